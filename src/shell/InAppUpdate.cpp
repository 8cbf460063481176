#include "shell/InAppUpdate.h"

#include "engine/core/Log.h"
#include "engine/device/PluginBridge.h"
#include "engine/device/PluginError.h"
#include "engine/device/PluginStandIns.h"
#include "shell/VentrosConfig.h"

void InAppUpdate::OnAppUpdateStart() {
    engine::PluginBridge& bridge = engine::PluginBridge::main();
    const engine::PluginRef activity = bridge.currentActivity();
    const engine::PluginRef download = bridge.create(engine::PluginStandIns::kDownloadApk, {activity});
    const std::string link = VentrosConfig::Inst ? VentrosConfig::Inst->Android_Web_Link : std::string();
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
