#pragma once
// The small legal panel: opens the terms, the privacy policy or the legality page of the server's
// configuration in the browser. Its handlers are bound to buttons in the scene. A new copy takes over the
// instance.
//
// Scene field: "websiteAddress", as on the information screen.

#include <string>

#include "engine/core/Singleton.h"

class TermsAndCondition : public engine::Singleton<TermsAndCondition, engine::SingletonRule::Overwrite> {
  public:
    std::string websiteAddress;

    void readFields(engine::FieldReader& fields) override;
    /// "term", "privacy" or "legality": the configuration's link in the browser; other values nothing.
    void OpenTAndCScreen(const std::string& type);
    void CloseTAndCScreen();
    /// Scrolling of "Scroll View_TAndC" and "Scroll View_PAndP" off / on.
    void DisableScroll();
    void EnableScroll();
    /// "link": "http://" and the web-site address in the browser.
    void OnClickBtn(const std::string& BtnName);

  private:
    void SetScrolling(bool on);
};
