/*
 * Fetches the current activity, then the plug-in's instance, then calls that instance with the
 * activity, group and label. Each step needs the one before it, so Start logs the first failure
 * and returns.
 */
#include "shell/CreateNotificationChannels.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/PluginBridge.h"

void CreateNotificationChannels::Start() {
    if (engine::Device::platform() != engine::Platform::Android) return;
    engine::PluginBridge& bridge = engine::PluginBridge::main();
    engine::PluginRef activity;
    try {
        activity = bridge.currentActivity();
    } catch (const engine::PluginError&) {
        // Turns an exception into a null activity, so the single check below covers both cases.
        activity = nullptr;
    }
    if (!activity) {
        engine::Log::error("notification channels: no current activity");
        return;
    }
    engine::PluginValue instance;
    try {
        instance = bridge.callStatic(kPluginClass, "getInstance");
    } catch (const engine::PluginError& e) {
        if (e.kind() == engine::PluginErrorKind::ClassNotFound) {
            engine::Log::error(std::string("Could not find plugin class named: ") + kPluginClass);
            return;
        }
        // Failures other than a missing class become an empty value, which the next check reports
        // as a missing instance.
        instance = engine::PluginValue();
    }
    // An object value can itself hold a null reference, so that is tested besides the null value.
    if (instance.isNull() || (instance.type() == engine::PluginType::Object && !instance.asObject())) {
        engine::Log::error(std::string("Could not get instance of the plugin: ") + kPluginClass);
        return;
    }
    try {
        bridge.call(instance.asObject(), "createNotificationChannels", {activity, kGroup, ChannelLabel});
    } catch (const engine::PluginError& e) {
        engine::Log::error(std::string("notification channels: ") + e.what());
    }
}
