/*
 * Checks that the messaging app is on the phone, then launches the chat through the platform's
 * Java objects, reached over the plugin bridge. `isProcessing` spans the launch and the wait for
 * focus, so further presses are ignored in that time. Bridge errors are caught and logged here and
 * do not reach the dashboard.
 */
#include "lobby/WhatsappChat.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/PluginBridge.h"
#include "engine/device/PluginStandIns.h"
#include "shell/ErrorPopUp.h"

void WhatsappChat::readFields(engine::FieldReader& fields) {
    fields.read("supportPhone", supportPhone);
    fields.read("serviceHost", serviceHost);
}

void WhatsappChat::OnApplicationFocus(bool focused) {
    isFocus = focused;
}

void WhatsappChat::OpenWhatsappChat() {
    // A launch still in progress swallows the press; the flag is cleared on both ways out of the
    // routine.
    if (isProcessing) return;
    const bool installed = CheckIfAppInstalled();
    engine::Log::info(std::string("WhatsApp installed: ") + (installed ? "true" : "false"));
    if (!installed) {
        // A view request restricted to a missing package cannot be served: tell the player, ask nothing.
        ErrorPopUp::ShowOneButtonPopUp("Alert", kNotInstalled, "");
        return;
    }
    startCoroutine(ShareTextToWhatsContact(), "ShareTextToWhatsContact");
}

// Walks the package manager's list and stops at the first exact match of the package name. A
// bridge error also ends in false, so the player then gets the same alert as when the app is
// absent.
bool WhatsappChat::CheckIfAppInstalled() {
    try {
        engine::PluginBridge& bridge = engine::PluginBridge::main();
        const engine::PluginRef activity = bridge.currentActivity();
        const engine::PluginValue manager = bridge.call(activity, "getPackageManager");
        const engine::PluginValue list =
            bridge.call(manager.asObject(), "getInstalledPackages", {engine::PluginValue(std::int32_t{1})});
        const std::int32_t size = bridge.call(list.asObject(), "size").asInt();
        for (std::int32_t i = 0; i < size; ++i) {
            const engine::PluginValue info = bridge.call(list.asObject(), "get", {engine::PluginValue(i)});
            if (bridge.getField(info.asObject(), "packageName").asText() == packageName) return true;
        }
    } catch (const engine::PluginError& e) {
        engine::Log::warning(std::string("the installed packages could not be read: ") + e.what());
    }
    return false;
}

// Both parts are joined as they are, without encoding, so the greeting has to be percent-encoded
// beforehand.
std::string WhatsappChat::ChatLink() const {
    return serviceHost + "/send?phone=" + supportPhone + "&text=" + kGreeting;
}

engine::Routine WhatsappChat::ShareTextToWhatsContact() {
    isProcessing = true;
    // The editor has no Android activity to start; there the routine goes straight to the focus
    // wait.
    if (engine::Device::platform() != engine::Platform::Editor) {
        try {
            engine::PluginBridge& bridge = engine::PluginBridge::main();
            const engine::PluginRef intent = bridge.create(engine::PluginStandIns::kIntent);
            bridge.call(intent, "setAction",
                        {bridge.getStatic(engine::PluginStandIns::kIntent, "ACTION_VIEW")});
            bridge.call(intent, "setData",
                        {bridge.callStatic(engine::PluginStandIns::kUri, "parse",
                                           {engine::PluginValue(ChatLink())})});
            // Limits the view request to the messaging app, so no browser or other handler can
            // take the link.
            bridge.call(intent, "setPackage", {engine::PluginValue(packageName)});
            bridge.call(bridge.currentActivity(), "startActivity", {engine::PluginValue(intent)});
        } catch (const engine::PluginError& e) {
            engine::Log::warning(std::string("the chat could not be opened: ") + e.what());
            // Must be cleared on this exit too, or the help button would ignore every later press.
            isProcessing = false;
            co_return;
        }
    }
    // OnApplicationFocus updates `isFocus`; the button becomes usable again once it is true.
    co_await engine::WaitUntil([this] { return isFocus; });
    isProcessing = false;
}
