/*
 * Reads the package link from the configuration, checks its scheme and passes it to the download
 * plug-in with the current activity. OnClickBtn is the button route and logs a plug-in error,
 * whereas a direct caller of OnAppUpdateStart has to catch it.
 */
#include "shell/InAppUpdate.h"

#include "engine/core/Log.h"
#include "engine/device/PluginBridge.h"
#include "engine/device/PluginError.h"
#include "engine/device/PluginStandIns.h"
#include "shell/ErrorPopUp.h"
#include "shell/VentrosConfig.h"

void InAppUpdate::OnAppUpdateStart() {
    const std::string link = VentrosConfig::Inst ? VentrosConfig::Inst->Android_Web_Link : std::string();
    // Whichever button starts it, a package is only downloaded over https.
    if (link.size() <= 8 || link.compare(0, 8, "https://") != 0) {
        if (!link.empty()) engine::Log::warning("the package link is not https and is not used: " + link);
        if (ErrorPopUp::Inst) ErrorPopUp::Inst->ShowAlert("Download link not Available.");
        return;
    }
    engine::PluginBridge& bridge = engine::PluginBridge::main();
    const engine::PluginRef activity = bridge.currentActivity();
    // The activity must be fetched first because it is the constructor argument of the download
    // object.
    const engine::PluginRef download = bridge.create(engine::PluginStandIns::kDownloadApk, {activity});
    bridge.call(download, "startDownloadingApk", {link, kTitle});
}

void InAppUpdate::OnClickBtn(const std::string& btnName) {
    if (btnName != "update") return;
    try {
        OnAppUpdateStart();
    } catch (const engine::PluginError& e) {
        engine::Log::error(std::string("____In App Update Error____") + e.what());
    }
}
