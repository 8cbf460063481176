/*
 * Runs a three-tab text screen whose panel and texts are shown and hidden by scale instead of by
 * activation. Awake finds the buttons and scroll views by name, and Start hooks up the link text
 * and selects the first tab. A tab click first resets and freezes the scrolling, then switches the
 * view, and a delayed call turns scrolling on again. Button clicks and clicks on a text link both
 * end at the same website setting.
 */
#include "shell/Information.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shell/AudioManager.h"
#include "shell/LoadAssetBundle.h"

namespace {

// Scale 0 makes an object invisible while it stays active, so it can still be found and its
// components keep their state; scale 1 brings it back.
void SetScale(engine::SceneObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

// A missing object or image is passed over silently, but a picture that cannot be fetched is
// logged and the old one stays on the button.
void SetBundleSprite(engine::SceneObject* o, const std::string& name) {
    auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    if (!image) return;
    auto sprite = LoadAssetBundle::Inst ? LoadAssetBundle::Inst->SetBackUISprite(name) : nullptr;
    if (sprite) {
        image->setSprite(std::move(sprite));
    } else {
        engine::Log::warning("the lobby bundle has no picture \"" + name + "\"");
    }
}

// One row describes the whole screen for one view: the picture name for each of the three buttons
// and the index of the text that is visible.
struct Tab {
    const char* view;
    const char* terms;
    const char* privacy;
    const char* legality;
    int shown;  ///< 0 terms, 1 privacy, 2 legality
};
// Each row has exactly one pressed picture, and it belongs to the button whose text `shown`
// selects. The names must match the pictures in the current bundle.
constexpr std::array<Tab, 3> kTabs{{
    {"terms", "t&c_pressed", "privacy_unpressed", "legality_unpressed", 0},
    {"privacy", "t&c_unpressed", "privacy_pressed", "legality_unpressed", 1},
    {"legality", "t&c_unpressed", "privacy_unpressed", "legality_pressed", 2},
}};

}  // namespace

void Information::readFields(engine::FieldReader& fields) {
    fields.read("websiteAddress", websiteAddress);
    fields.read("webLinkText", webLinkText);
}

void Information::Awake() {
    engine::SceneGraph& g = engine().graph();
    Btn_TermAndCondition = g.findAny("Btn_TermAndCondition");
    Btn_Privacy = g.findAny("Btn_Privacy");
    Btn_Legality = g.findAny("Btn_Legality");
    ScrollView_TAndC = g.findAny("ScrollView_TAndC");
    ScrollView_Privacy = g.findAny("ScrollView_Privacy");
    ScrollView_Legality = g.findAny("ScrollView_Legality");
}

// The link text is optional: with an empty name, no such object or no text on it, only the tab is
// set. The listener holds a handle, so a click after this component is destroyed does nothing.
void Information::Start() {
    engine::SceneObject* o = webLinkText.empty() ? nullptr : engine().graph().findAny(webLinkText);
    if (auto* text = o ? o->getComponent<engine::Text>() : nullptr) {
        text->addLinkListener([self = engine::Handle<Information>(this)](const std::string& href) {
            if (self) self->OnClickVentroUrl(href);
        });
    }
    SetView("terms");
}

void Information::OpenInformationScreen() {
    SetScale(&object(), 1);
}

void Information::CloseInformationScreen() {
    SetScale(&object(), 0);
}

// An unknown name matches no row and leaves the screen as it is. For "privacy" the second row
// applies: its button gets "privacy_pressed", the other two their unpressed pictures, and the
// scales become 0, 1 and 0.
void Information::SetView(const std::string& viewName) {
    for (const Tab& tab : kTabs) {
        if (viewName != tab.view) continue;
        SetBundleSprite(Btn_TermAndCondition.get(), tab.terms);
        SetBundleSprite(Btn_Privacy.get(), tab.privacy);
        SetBundleSprite(Btn_Legality.get(), tab.legality);
        SetScale(ScrollView_TAndC.get(), tab.shown == 0 ? 1.f : 0.f);
        SetScale(ScrollView_Privacy.get(), tab.shown == 1 ? 1.f : 0.f);
        SetScale(ScrollView_Legality.get(), tab.shown == 2 ? 1.f : 0.f);
        return;
    }
}

engine::ScrollRect* Information::ScrollOf(const engine::Handle<engine::SceneObject>& view) const {
    return view ? view->getComponent<engine::ScrollRect>() : nullptr;
}

// Treats all three views, hidden ones included, so a text opened later also starts at its top.
// Only y is cleared; x and z of the content keep their values.
void Information::DisableScroll() {
    for (const auto* view : {&ScrollView_TAndC, &ScrollView_Privacy, &ScrollView_Legality}) {
        engine::ScrollRect* scroll = ScrollOf(*view);
        if (!scroll) continue;
        // Scrolling goes off before the content is moved, so the scroll view does not work against
        // the new position during the pause.
        scroll->setEnabled(false);
        if (engine::RectTransform* content = scroll->content()) {
            engine::Vec3 at = content->anchoredPosition3D();
            at.y = 0;
            content->setAnchoredPosition3D(at);
        }
    }
    invoke("EnableScroll", kScrollOffSeconds, &Information::EnableScroll);
}

void Information::EnableScroll() {
    for (const auto* view : {&ScrollView_TAndC, &ScrollView_Privacy, &ScrollView_Legality}) {
        if (engine::ScrollRect* scroll = ScrollOf(*view)) scroll->setEnabled(true);
    }
}

std::string Information::WebsiteLink() const {
    if (websiteAddress.find("://") != std::string::npos) return websiteAddress;
    return "http://" + websiteAddress;
}

// Unknown names are ignored. The tab names are the same strings that SetView looks up, so a new
// tab needs both this condition and a table row.
void Information::OnClickInformationBtns(const std::string& btnName) {
    if (btnName == "terms" || btnName == "privacy" || btnName == "legality") {
        AudioManager::ClickSound();
        DisableScroll();
        SetView(btnName);
    } else if (btnName == "ventroweb" || btnName == "link") {
        // Of the two website buttons only "link" plays the click sound here.
        if (btnName == "link") AudioManager::ClickSound();
        // The address is the panel's setting: without it there is nothing to open.
        if (websiteAddress.empty())
            engine::Log::warning("the information panel has no website address to open");
        else
            engine::UrlOpener::open(btnName == "link" ? "http://" + websiteAddress : WebsiteLink());
    } else if (btnName == "close") {
        AudioManager::ClickSound();
        CloseInformationScreen();
    }
}

// The link name must equal the setting exactly, as written there and without an added scheme; the
// empty check keeps an unset address from matching an empty link name.
void Information::OnClickVentroUrl(const std::string& hrefName) {
    if (!websiteAddress.empty() && hrefName == websiteAddress) engine::UrlOpener::open(WebsiteLink());
}
