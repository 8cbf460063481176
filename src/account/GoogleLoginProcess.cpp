/*
 * Starts a Google sign-in through an Android plug-in and turns its answer into a sign-up request.
 * Configuration read from the scene fields is packed into JSON and handed over together with the
 * name of this object and of two methods. The result does not come back as a return value but as a
 * later call to one of those methods. On success the account data is copied into LoginProcess,
 * which must exist by then, and the request is built from there.
 */
#include "account/GoogleLoginProcess.h"

#include "account/LoginProcess.h"
#include "account/ScreenActions.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/PluginBridge.h"
#include "link/SocketEventManager.h"
#include "shell/GS.h"

void GoogleLoginProcess::readFields(engine::FieldReader& fields) {
    fields.read("appId", appId);
    fields.read("api_key", api_key);
    fields.read("firebase_url", firebase_url);
    fields.read("project_id", project_id);
    fields.read("storage_bucket", storage_bucket);
    fields.read("googleWebAppId", googleWebAppId);
}

engine::Json GoogleLoginProcess::GoogleData() const {
    return {{"appId", appId},
            {"api_key", api_key},
            {"firebase_url", firebase_url},
            {"project_id", project_id},
            {"storage_bucket", storage_bucket},
            {"googleWebAppId", googleWebAppId}};
}

void GoogleLoginProcess::GoogleLogin() {
    CallPlugin("loginWithGoogle");
}

void GoogleLoginProcess::GoogleLoginSilently() {
    CallPlugin("loginWithGoogleSilently");
}

// On any platform but Android this returns without a message, and neither answer method is called.
// Plug-in errors are caught and logged here, so callers need not handle them.
void GoogleLoginProcess::CallPlugin(const char* method) {
    if (engine::Device::platform() != engine::Platform::Android) return;
    engine::PluginBridge& bridge = engine::PluginBridge::main();
    try {
        const engine::PluginRef activity = bridge.currentActivity();
        bridge.create(kPluginClass);
        // The plug-in gets the answer methods as plain text. Renaming either method means changing
        // its string here too, which the compiler will not point out.
        bridge.callStatic(
            kPluginClass, method,
            {activity, name(), GoogleData().dump(), "OnGoogleLogin_Success", "OnGoogleLogin_Failed"});
    } catch (const engine::PluginError& e) {
        engine::Log::error(std::string("the Google sign-in could not start: ") + e.what());
    }
}

void GoogleLoginProcess::OnGoogleLogin_Success(const std::string& res) {
    std::string error;
    const auto parsed = engine::parseJson(res, &error);
    if (!parsed || !parsed->is_object()) {
        engine::Log::error("the Google sign-in answer is not a JSON object: " + error);
        return;
    }
    // The token stays out of the log; the account's identity is masked.
    engine::Json shown = *parsed;
    // Works on the copy, because the real values in parsed are still needed below.
    shown.erase("oft");
    for (const char* key : {"gid", "ue", "name"}) {
        if (shown.contains(key)) shown[key] = "***";
    }
    engine::Log::info("<Color=cyan><b>________Google Success Response________</b></Color>" + shown.dump());
    if (!LoginProcess::Inst) {
        engine::Log::error("no sign-in process for the Google answer");
        return;
    }
    LoginProcess& login = *LoginProcess::Inst;
    // Each value is overwritten only if the answer has it. Without "name", for instance, the
    // request goes out with the UserName that LoginProcess already held.
    if (const auto ue = engine::fieldText(*parsed, "ue")) login.EmailID = *ue;
    if (const auto oft = engine::fieldText(*parsed, "oft")) {
        googleAccessToken = *oft;
        if (GS::Inst) GS::Inst->AT = *oft;
    }
    if (const auto gid = engine::fieldText(*parsed, "gid")) {
        googleId = *gid;
    }
    if (const auto userName = engine::fieldText(*parsed, "name")) login.UserName = *userName;
    // Taken from LoginProcess after the update above, so it matches the address sent even when the
    // answer had no "ue".
    googleEmailId = login.EmailID;
    login.Ult = "google";
    // Stored as "GoogleID" once the server accepts this sign-in.
    login.PendingGoogleID = googleId;
    SendRequest(
        SocketEventManager::GoogleSingUp(login.UserName, googleId, login.EmailID, login.Ult, "", "signup"));
}

void GoogleLoginProcess::OnGoogleLogin_Failed(const std::string& res) {
    engine::Log::info("<Color=red><b>________Google Error Response________</b></Color>" + res);
}
