#pragma once
// The bridge to the Android package-download plug-in: downloads the web flavour's package from the
// configuration's "WEB_LINK" and hands it to the system installer. The latest copy takes `Inst`.

#include <string>

#include "engine/core/Singleton.h"

class InAppUpdate : public engine::Singleton<InAppUpdate, engine::SingletonRule::Overwrite> {
  public:
    /// Title the plug-in shows while downloading.
    static constexpr const char* kTitle = "Zemkora Rummy";

    /// Asks the plug-in to download and install the package; a link that is not https gets the alert
    /// "Download link not Available." instead. A plug-in failure is thrown.
    void OnAppUpdateStart();
    /// "update": the same, with a failure logged.
    void OnClickBtn(const std::string& btnName);
};
