#pragma once
// The information screen of the game selection: three texts on tabs (terms and conditions, privacy
// policy, legality) and links to the platform's web site. Each tab change, and opening from "help", puts
// the texts back at their top with scrolling off for half a second. First instance wins.
//
// Scene fields: "websiteAddress", the platform's web-site address without a scheme ("www.example.in"), a
// deployment setting; "webLinkText", the rich text whose link clicks go to OnClickVentroUrl.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

namespace engine {
class ScrollRect;
}

class Information : public engine::Singleton<Information> {
  public:
    /// How long the scroll views stay off after a reset.
    static constexpr double kScrollOffSeconds = 0.5;

    std::string websiteAddress;
    std::string webLinkText;
    engine::Handle<engine::SceneObject> Btn_TermAndCondition, Btn_Privacy, Btn_Legality;
    engine::Handle<engine::SceneObject> ScrollView_TAndC, ScrollView_Privacy, ScrollView_Legality;

    void readFields(engine::FieldReader& fields) override;
    void Awake() override;
    /// Shows the "terms" tab.
    void Start() override;

    void OpenInformationScreen();
    void CloseInformationScreen();
    /// "terms", "privacy" or "legality": that tab pressed, its text shown, the others hidden.
    void SetView(const std::string& viewName);
    /// Scrolling off, every text back at its top; on again half a second later.
    void DisableScroll();
    void EnableScroll();
    void OnClickInformationBtns(const std::string& btnName);
    /// A link inside a rich text: opens the web site when the link is its address.
    void OnClickVentroUrl(const std::string& hrefName);

    /// The web-site address as a link the browser takes ("http://" added when it has no scheme).
    std::string WebsiteLink() const;

  private:
    engine::ScrollRect* ScrollOf(const engine::Handle<engine::SceneObject>& view) const;
};
