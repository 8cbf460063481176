/*
 * Switches between the rules pages and the example strip by scale, and rewinds them a moment after
 * one opens. Opening a page turns its scrolling off and schedules ScrollFromStart, which resets
 * the positions and turns scrolling back on. Counter is the example shown, and the dots and the
 * strip's position are moved along with it. Awake finds the strip and Start collects its examples
 * and dots, so both must have run before paging works.
 */
#include "lobby/RummyRulesHandler.h"

#include <array>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/LobbyView.h"
#include "lobby/PageStrip.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/SceneSearch.h"

namespace {

// Ties a page's key to the scene objects that make it up; ShowRules compares the key with its
// argument, so the two spellings must agree.
struct RulesPage {
    const char* kind;
    const char* tab;
    const char* scrollView;
    const char* content;
};
constexpr std::array<RulesPage, 3> kPages{{
    {"point", "Btn_Rules_PointRummy", "ScrollView_Rules_PointRummy", "Content_Rules_PointRummy"},
    {"pool", "Btn_Rules_PoolRummy", "ScrollView_Rules_PoolRummy", "Content_Rules_PoolRummy"},
    {"deal", "Btn_Rules_DealRummy", "ScrollView_Rules_DealRummy", "Content_Rules_DealRummy"},
}};
constexpr const char* kPointScrollView = "ScrollView_PointCalculation";

std::string DashboardPngFolder() {
    return RummyPlayingManager::Inst ? RummyPlayingManager::Inst->DashboardPngFolder
                                     : std::string("Rummy/DashboardPngs/");
}

}  // namespace

void RummyRulesHandler::readFields(engine::FieldReader& fields) {
    fields.read("pointCalculationContent", contentName_);
}

void RummyRulesHandler::Awake() {
    engine::SceneObject* strip = Below(contentName_);
    pointCalculationContent = strip ? strip->getComponent<engine::RectTransform>() : nullptr;
    // Without the strip the screen still works: the rules pages open, and the swipe methods skip
    // the slide.
    if (!pointCalculationContent)
        engine::Log::warning("the rummy rules have no example strip \"" + contentName_ + "\"");
}

void RummyRulesHandler::Start() {
    lobby::CollectPages(pointCalculationContent.get(), Below("Bg_DotHandler"), "the rummy rules",
                        PointCalculationCellList, bottomDotList);
}

engine::SceneObject* RummyRulesHandler::Below(std::string_view name) const {
    return FindInChildren(object(), name);
}

void RummyRulesHandler::SetScrolling(std::string_view scrollView, bool on) const {
    engine::SceneObject* o = Below(scrollView);
    if (auto* scroll = o ? o->getComponent<engine::ScrollRect>() : nullptr) scroll->setEnabled(on);
}

void RummyRulesHandler::OpenRummyRuledScreen() {
    lobby::SetScale(&object(), 1);
    lobby::SetScale(Below("Bg_PointsCaculation"), 0);
    lobby::SetScale(Below("Bg_Rules"), 1);
    ShowRules("point");
}

void RummyRulesHandler::OnCliskBtns(const std::string& btnName) {
    if (btnName == "rules") {
        OpenRummyRuledScreen();
    } else if (btnName == "pointcalculation") {
        OpenPointCalculation();
    } else if (btnName == "pointrules") {
        ShowRules("point");
    } else if (btnName == "poolrules") {
        ShowRules("pool");
    } else if (btnName == "dealrules") {
        ShowRules("deal");
    } else if (btnName == "close") {
        lobby::SetScale(&object(), 0);
    }
}

// The first loop restyles the tabs and hides the other pages, the second shows the chosen one. A
// kind that is not in the table would hide all three.
void RummyRulesHandler::ShowRules(const std::string& kind) {
    const std::string folder = DashboardPngFolder();
    for (const RulesPage& page : kPages) {
        const bool chosen = kind == page.kind;
        lobby::SetSprite(Below(page.tab),
                         folder + (chosen ? "btn_selected_rummyrules" : "btn_unselected_rummyrules"));
        if (!chosen) lobby::SetScale(Below(page.scrollView), 0);
    }
    for (const RulesPage& page : kPages) {
        if (kind != page.kind) continue;
        SetScrolling(page.scrollView, false);
        lobby::SetScale(Below(page.scrollView), 1);
    }
    invoke("ScrollFromStart", kScrollResetSeconds, &RummyRulesHandler::ScrollFromStart);
}

void RummyRulesHandler::OpenPointCalculation() {
    // The counter and dot go to the first example at once, while the strip itself follows 0.1 s
    // later in ScrollFromStart.
    Counter = 0;
    SetDotObject(0);
    SetScrolling(kPointScrollView, false);
    lobby::SetScale(Below("Bg_PointsCaculation"), 1);
    lobby::SetScale(Below("Bg_Rules"), 0);
    invoke("ScrollFromStart", kScrollResetSeconds, &RummyRulesHandler::ScrollFromStart);
}

// Rewinds all pages, shown or hidden, so it need not know which one was opened. Positions are
// reset before scrolling is enabled.
void RummyRulesHandler::ScrollFromStart() {
    lobby::ToStart(Below("Content_PointCalculation"));
    for (const RulesPage& page : kPages) lobby::ToTop(Below(page.content));
    SetScrolling(kPointScrollView, true);
    for (const RulesPage& page : kPages) SetScrolling(page.scrollView, true);
}

void RummyRulesHandler::SetDotObject(int index) {
    lobby::MarkDot(bottomDotList, index, "the rummy rules");
}

void RummyRulesHandler::MoveLeft() {
    // The cast keeps the subtraction signed: an empty list gives 0 - 1 = -1 and returns, where an
    // unsigned size would wrap to a huge limit. With three examples paging stops at Counter 2.
    if (Counter >= static_cast<int>(PointCalculationCellList.size()) - 1) return;
    ++Counter;
    SetDotObject(Counter);
    if (pointCalculationContent) lobby::SlideStrip(*pointCalculationContent, -kExampleWidth);
}

void RummyRulesHandler::MoveRight() {
    // Stops at the first example, so Counter stays a valid index and the strip is not pushed past
    // its start.
    if (Counter <= 0) return;
    --Counter;
    SetDotObject(Counter);
    if (pointCalculationContent) lobby::SlideStrip(*pointCalculationContent, kExampleWidth);
}
