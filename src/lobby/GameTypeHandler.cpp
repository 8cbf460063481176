/*
 * Runs the rummy table chooser: option buttons, a stake slider with one step per category, and the
 * confirmation before joining. A category answer enters through SetSelectGameData, which fills
 * ServerList and CatidList in parallel, lays out the slider and selects step 0. Slider moves and
 * the plus and minus buttons end in SelectStep, which sets _catid; Confirm refuses to go on while
 * that is empty. The current variant, looked up afresh on each use, decides field names, panel and
 * texts.
 */
#include "lobby/GameTypeHandler.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "link/SocketEventManager.h"
#include "lobby/LobbyView.h"
#include "lobby/PointFinder.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/RummyVariants.h"

using engine::Json;

namespace {

// Points rummy is the fallback while there is no playing manager.
TypeOfRummy variant() {
    return RummyPlayingManager::Inst ? RummyPlayingManager::Inst->_TypeOfRummy : TypeOfRummy::POINTS_RUMMY;
}

bool cash() {
    return RummyPlayingManager::CurrentGameMode() == GameMode::Cash;
}

std::string modeText() {
    return cash() ? "cash" : "practice";
}

std::string pngFolder() {
    return GS::Inst ? GS::Inst->DASHBOARDPNGFOLDER : std::string("Rummy/");
}

/// The value text of an entry-fee panel: its third child.
engine::SceneObject* entryText(const engine::Component& self, const char* panel) {
    // The third child is child(2), so the panel needs at least three children; with fewer the
    // result is null.
    engine::SceneObject* p = lobby::Find(self, panel);
    return p && p->childCount() > 2 ? p->child(2) : nullptr;
}

const RummyVariant* current() {
    return RummyVariantOf(variant());
}

/// The option of that button in the variant's groups, and its group.
std::pair<const RummyOptionGroup*, const RummyOption*> optionOf(const RummyVariant& v,
                                                                const std::string& button) {
    // Only the given variant's groups are searched, so a button that belongs to another variant
    // finds nothing. The pointers lead into v and are valid only as long as it is.
    for (const RummyOptionGroup& group : v.options) {
        for (const RummyOption& option : group.options) {
            if (button == option.button) return {&group, &option};
        }
    }
    return {nullptr, nullptr};
}

constexpr const char* kPlayButtons[] = {"Btn_PlayPointRummy", "Btn_Play_DealRummy", "Btn_PlayPoolRummy"};

}  // namespace

void GameTypeHandler::Start() {
    if (engine::SceneObject* s = lobby::Find(*this, "SliderPointValue_PointRummy"))
        SliderPointValue_PointRummy = s->getComponent<engine::Slider>();
    // A missing slider or marker is only logged: the chooser still works with labels and category,
    // and later uses test the pointer again.
    if (!SliderPointValue_PointRummy)
        engine::Log::warning("the table chooser has no slider \"SliderPointValue_PointRummy\"");
    engine::Resources resources(engine().loader().assetsDir() / "resources");
    const std::string markerPath =
        (GS::Inst ? GS::Inst->PrefabFolder : std::string("Rummy/PlayingPrefab/")) + "PointFinder";
    checkPoint = resources.templateAt(markerPath);
    if (!checkPoint)
        engine::Log::warning("the table chooser's step marker \"" + markerPath + "\" is missing");
    // Marks the default options of all variants, not just the current one, because the variant can
    // change after Start.
    for (const RummyVariant& v : RummyVariants()) {
        for (const RummyOptionGroup& group : v.options) {
            if (group.firstIsDefault) Select(group, group.options.front());
        }
    }
}

// The chosen option is recognised by its address, so selected must be an element of this very
// group; an equal copy would leave every button deselected.
void GameTypeHandler::Select(const RummyOptionGroup& group, const RummyOption& selected) {
    for (const RummyOption& option : group.options) {
        lobby::SetSprite(lobby::Find(*this, option.sprite),
                         pngFolder() + (&option == &selected ? "select_playerbtn" : "deselect_playerbtn"));
    }
}

void GameTypeHandler::OnClickBtns(const std::string& btnName) {
    // Cleared on each press, so a join event from an earlier confirmation cannot linger; only
    // Confirm fills it again.
    eventType.clear();
    gamemode = modeText();
    const RummyVariant* v = current();
    const auto [group, option] =
        v ? optionOf(*v, btnName) : std::pair<const RummyOptionGroup*, const RummyOption*>{};
    if (option) {
        Select(*group, *option);
        // A Count option changes which categories exist and asks the server for them; a pool point
        // option is only remembered in PoolPoint.
        if (group->kind == RummyOptionGroup::Kind::Count) {
            lobby::Send(SocketEventManager::CategoryRequest(*v, option->value, gamemode));
        } else {
            PoolPoint = static_cast<std::int32_t>(option->value);
        }
    } else if (btnName == "playnow") {
        Confirm();
    } else if (btnName == "close") {
        // Closing puts the groups with a default back to their first option, so the next opening
        // starts there. Groups without a default keep their marking. PoolPoint is reset along with
        // its sprite, or the two would disagree.
        for (const RummyOptionGroup& g : v ? v->options : std::vector<RummyOptionGroup>{}) {
            if (!g.firstIsDefault) continue;
            Select(g, g.options.front());
            if (g.kind == RummyOptionGroup::Kind::PoolPoints)
                PoolPoint = static_cast<std::int32_t>(g.options.front().value);
        }
        ManageGameTypePopUp(0);
    }
}

void GameTypeHandler::Confirm() {
    const RummyVariant* v = current();
    const GameMode mode = RummyPlayingManager::CurrentGameMode();
    if (_catid.empty()) {
        // A stale or another mode's category must never go out with a join.
        ErrorPopUp::ShowOneButtonPopUp("Alert", "Please select a table first.", "");
        return;
    }
    // Any other mode leaves eventType empty and shows no question, though the play buttons are
    // still locked below.
    if (v && (mode == GameMode::Practice || mode == GameMode::Cash)) {
        const bool practice = mode == GameMode::Practice;
        eventType = practice ? v->practiceJoin : v->cashJoin;
        const std::string text = std::string("Confirm to play <Color=") + (practice ? "orange" : "cyan") +
                                 ">" + v->confirmWords + "</Color>?";
        ErrorPopUp::ShowTwoButtonPopUp("Welcome", text, v->confirmType);
    }
    // Locks all three play buttons against a second press; EnablePlayButtons frees them after
    // kPlayUnlockSeconds, whatever the player answers.
    for (const char* name : kPlayButtons) lobby::SetInteractable(lobby::Find(*this, name), false);
    reinvoke("EnablePlayButtons", kPlayUnlockSeconds, &GameTypeHandler::EnablePlayButtons);
}

void GameTypeHandler::EnablePlayButtons() {
    for (const char* name : kPlayButtons) lobby::SetInteractable(lobby::Find(*this, name), true);
}

void GameTypeHandler::SetSelectGameData(const Json& data) {
    engine::Log::info("GameTypeHandler.SetSelectGameData " + engine::writeJson(data));
    // A new answer never keeps the category of an earlier one.
    _catid.clear();
    SelectGameJsonData = data;
    GPTCLData = data;
    ServerList.clear();
    CatidList = {};
    const RummyVariant* view = current();
    if (!view) return;
    try {
        // Each failure inside the try ends in the one warning below. A bad category stops the work
        // before the popup opens, with _catid still empty, so Confirm cannot join on a half-read
        // answer.
        if (!data.is_array()) throw std::runtime_error("the answer is no array");
        for (std::size_t i = 0; i < data.size(); ++i) {
            const Json& category = data[i];
            const Json* value = engine::getField(category, view->entryKey);
            const auto f = value ? engine::readFloat(*value) : std::nullopt;
            const auto d = value ? engine::readDouble(*value) : std::nullopt;
            if (!f || !d)
                throw std::runtime_error(std::string("category ") + std::to_string(i) + " has no number \"" +
                                         view->entryKey + "\"");
            // Both the number and the "_id" are checked before either list grows, which keeps
            // ServerList and CatidList the same length and index i the same category in both.
            const Json* id = engine::getField(category, "_id");
            if (!id) throw std::runtime_error("category " + std::to_string(i) + " has no \"_id\"");
            ServerList.push_back(*f);
            CatidList.push_back(engine::trimmedValue(*id));
            // The range is taken by position and not by comparison: the first category gives
            // minval and the last maxval, so it relies on the server's order.
            if (i == 0)
                minval = *d;
            else if (i + 1 == data.size())
                maxval = *d;
        }
        // Must run before PlaceMarkers, which reads the positions measured here.
        SliderPart(static_cast<std::int32_t>(data.size()));
        lobby::SetText(*this, "Txt_PopUpHeader_RummyType", view->header);
        ShowPanelOf(*view);
        SetCurrencyIcons();
        ManageGameTypePopUp(1);
        PlaceMarkers();
        // Checked late on purpose of order: an empty answer still opens the popup, but no category
        // is selected.
        if (ServerList.empty()) throw std::runtime_error("the answer lists no category");
        SelectStep(0);
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("GPTC ERROR________________") + e.what());
    }
}

// Sets the icon of every variant's panel, so switching panels needs no further update. Size
// changes with the sprite: 25 by 25 for cash, 40 by 35 for chips.
void GameTypeHandler::SetCurrencyIcons() {
    const bool c = cash();
    for (const RummyVariant& v : RummyVariants()) {
        engine::SceneObject* icon = lobby::Below(lobby::Find(*this, v.entryPanel), "Icon_Chips");
        lobby::SetSprite(icon, c ? "Rummy/PlayingPngs/Icon_RummyCash" : "Rummy/PlayingPngs/Icon_RummyChips");
        if (auto* rect = icon ? icon->getComponent<engine::RectTransform>() : nullptr)
            rect->setSizeDelta(c ? engine::Vec2{25, 25} : engine::Vec2{40, 35});
    }
}

// Every child of the background counts as a marker, so anything else parented there would be
// destroyed too.
void GameTypeHandler::DestroyCheckPoint() {
    engine::SceneObject* background = lobby::Find(*this, "SliderBackground_PointRummy");
    if (!background) return;
    for (engine::SceneObject* marker : background->children()) engine().destroy(marker);
}

// Measures where the handle stands at each step by moving the slider there and reading the
// handle's position. For 3 parts the slider runs from 0 to 2, while intValues becomes 0, 1, 2, 3
// with four positions; PlaceMarkers stops at the number of categories and leaves the last one out.
void GameTypeHandler::SliderPart(std::int32_t NumberOfParts) {
    DestroyCheckPoint();
    AllpartPos.clear();
    intValues.clear();
    Diff = 0;
    engine::Slider* slider = SliderPointValue_PointRummy.get();
    auto handlePosition = [&] {
        engine::RectTransform* h = slider ? slider->handleRect() : nullptr;
        // Without a slider or handle, each step gets a default position, so both lists still fill
        // up.
        return h ? h->object().transform().position() : engine::Vec3{};
    };
    intValues.push_back(0);
    if (slider) slider->setValue(0);
    AllpartPos.push_back(handlePosition());
    if (slider) {
        slider->setMinValue(0);
        slider->setMaxValue(static_cast<float>(NumberOfParts - 1));
    }
    for (std::int32_t i = 1; i <= NumberOfParts; ++i) {
        intValues.push_back(i);
        if (slider) slider->setValue(static_cast<float>(i));
        AllpartPos.push_back(handlePosition());
    }
    // Returns the slider to the start after the measuring moves.
    if (slider) slider->setValue(0);
}

void GameTypeHandler::PlaceMarkers() {
    engine::SceneObject* background = lobby::Find(*this, "SliderBackground_PointRummy");
    if (!checkPoint || !background) return;
    // Marker k stands at step k and carries the value of category k as both name and label.
    for (std::size_t k = 0; k < ServerList.size() && k < AllpartPos.size(); ++k) {
        engine::SceneObject* marker =
            engine().instantiate(*checkPoint, AllpartPos[k], engine::Quaternion{}, background);
        if (!marker) continue;
        const std::string value = lobby::NumberText(ServerList[k]);
        marker->setName(value);
        if (auto* finder = marker->getComponent<PointFinder>()) {
            if (engine::Text* t = finder->ValueTxt.get()) t->setText(value);
        }
    }
}

void GameTypeHandler::SelectStep(std::size_t step) {
    // An out-of-range step changes neither the label nor _catid, so the last valid category stays
    // selected.
    if (step >= ServerList.size() || step >= CatidList.size()) {
        engine::Log::warning("GPTC ERROR________________no category at step " + std::to_string(step));
        return;
    }
    if (engine::Slider* slider = SliderPointValue_PointRummy.get())
        slider->setValue(static_cast<float>(step));
    SetvalueOfRs(ServerList[step]);
    _catid = CatidList[step];
}

void GameTypeHandler::SetvalueOfRs(float Value) {
    // The label shows the value times the variant's factor: a factor of 2 would show 5 as 10.
    // ServerList keeps the unscaled number.
    if (const RummyVariant* v = current())
        lobby::SetText(entryText(*this, v->entryPanel), lobby::NumberText(Value * v->entryFactor));
}

void GameTypeHandler::ShowPanelOf(const RummyVariant& shown) {
    // Compared by address, so shown must be an entry of RummyVariants() itself; a copy would hide
    // every panel.
    for (const RummyVariant& v : RummyVariants()) lobby::SetScale(*this, v.panel, &v == &shown ? 1.0f : 0.0f);
}

void GameTypeHandler::PlusValue() {
    engine::Slider* slider = SliderPointValue_PointRummy.get();
    if (!slider || engine::Input::current().touchCount() != 1) return;
    // Rounds down before stepping: 1.4 becomes 2. The value is then read back, so any limit the
    // slider applies also decides the step. Nothing happens unless exactly one finger is down.
    slider->setValue(std::floor(slider->value()) + 1);
    SelectStep(static_cast<std::size_t>(std::max(0.0f, slider->value())));
}

void GameTypeHandler::MinusValue() {
    engine::Slider* slider = SliderPointValue_PointRummy.get();
    if (!slider || engine::Input::current().touchCount() != 1) return;
    slider->setValue(std::floor(slider->value()) - 1);
    // The lower bound of 0 matters because converting a negative float to size_t is undefined.
    SelectStep(static_cast<std::size_t>(std::max(0.0f, slider->value())));
}

void GameTypeHandler::SliderUp() {
    engine::Slider* slider = SliderPointValue_PointRummy.get();
    if (!slider) return;
    // The cast drops the fraction, so releasing at 2.7 selects step 2.
    const auto v = static_cast<std::int32_t>(slider->value());
    for (std::size_t i = 0; i + 1 < intValues.size(); ++i) {
        const std::int32_t a = intValues[i], b = intValues[i + 1];
        // Steps are consecutive whole numbers, so v = 2 matches the pair 1 and 2 and selects 2.
        if (a < v && v <= b) {
            SelectStep(static_cast<std::size_t>(v == b ? b : a));
            break;
        }
    }
    // The loop cannot match 0, since its first pair needs a value above 0; the first step is
    // handled here.
    if (v <= 0) SelectStep(0);
}

// The parent is scaled along with the chooser, so it must not hold anything that should stay
// visible when this closes.
void GameTypeHandler::ManageGameTypePopUp(float scale) {
    lobby::SetScale(&object(), scale);
    lobby::SetScale(object().parent(), scale);
}
