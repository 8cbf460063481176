/*
 * Signs the player in without input as soon as that is possible. Awake copies the stored keys into
 * memory and starts a repeating check; the check waits until both the network and the socket are
 * up, then picks a road from Ult and cancels itself. That road sends a request, starts a delayed
 * load of scene "Login", or only logs. ConnectAgain starts the same check again, and
 * StoreSignInKeys writes the keys that Awake and the check read on a later run.
 */
#include "account/LoginProcess.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "link/NetworkCheck.h"
#include "link/SocketEventManager.h"
#include "link/SocketHandler.h"
#include "shell/ErrorPopUp.h"
#include "shell/GlobalClass.h"
#include "shell/LoadAssetBundle.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/Splash.h"

void LoginProcess::Awake() {
    // The keys have to be in memory before the check starts, since CheckAndLogin chooses its road
    // from Ult and not from the preferences.
    engine::Preferences& prefs = Prefs::Get();
    Ult = prefs.getString(PrefKeys::ULT);
    UserName = prefs.getString(PrefKeys::USERNAME);
    EmailID = prefs.getString(PrefKeys::EMAILID);
    BeginChecking();
}

void LoginProcess::BeginChecking() {
    invokeRepeating("CheckAndLogin", kFirstCheck, kCheckPeriod, &LoginProcess::CheckAndLogin);
}

void LoginProcess::CheckAndLogin() {
    // Returning without cancelling keeps the repetition alive: offline, the test runs at about 0.1
    // s, 2.1 s, 4.1 s and so on until the link is up.
    if (!NetworkCheck::IsInternetConnection() || !SocketHandler::Inst ||
        !SocketHandler::Inst->IsConnected()) {
        return;
    }
    engine::Preferences& prefs = Prefs::Get();
    if (Ult.empty()) {
        LoginGuest();
    } else if (Ult == "FB") {
        // No screen offers this road any more: nothing is sent and the player stays where he is.
        engine::Log::warning("the stored sign-in type is one no screen offers; no automatic sign-in");
    } else if (Ult == "google") {
        SocketHandler::Inst->SendData(SocketEventManager::GoogleSingUp(
            prefs.getString(PrefKeys::USERNAME), prefs.getString(PrefKeys::GoogleID),
            prefs.getString(PrefKeys::EMAILID), Ult, "", "signup"));
    } else {
        const std::string mobile = prefs.getString(PrefKeys::MOBILE);
        // A stored type without a stored number cannot be sent, so it ends in scene "Login" just
        // like an empty type.
        if (mobile.empty()) {
            LoginGuest();
        } else {
            SocketHandler::Inst->SendData(SocketEventManager::MobileNumberSignUp(mobile, Ult));
        }
    }
    // At most one request per start of the check (a ConnectAgain may have added a second repetition).
    cancelInvoke("CheckAndLogin");
}

void LoginProcess::LoginGuest() {
    if (Splash::Inst) Splash::Inst->check = true;
    startCoroutine(loadScene(std::string(GlobalClass::Login)), "loadScene");
}

engine::Routine LoginProcess::loadScene(std::string sceneName) {
    // The name is a by-value parameter, so the coroutine keeps its own copy across this wait,
    // after the caller's temporary string is gone.
    co_await engine::WaitSeconds(0.3);
    // Scene "Login" takes its art from the "login" bundle.
    if (sceneName == GlobalClass::Login && LoadAssetBundle::Inst) {
        LoadAssetBundle& loader = *LoadAssetBundle::Inst;
        loader.assetsLoadAfterBundle(loader.login, sceneName, loader.loginbundleUrl);
    } else {
        engine().loadScene(sceneName);
    }
}

void LoginProcess::ConnectAgain() {
    if (ErrorPopUp::Inst) {
        if (ErrorPopUp::Inst->ReppleEffect) ErrorPopUp::Inst->ReppleEffect->setActive(false);
        ErrorPopUp::Inst->CloseErrorPopUp();
    }
    BeginChecking();
}

void LoginProcess::StoreSignInKeys(const std::string& ult) {
    engine::Preferences& prefs = Prefs::Get();
    prefs.setString(PrefKeys::ULT, ult);
    if (ult == "google" && !PendingGoogleID.empty()) prefs.setString(PrefKeys::GoogleID, PendingGoogleID);
    // Cleared for every sign-in type, so that the id of an abandoned Google attempt cannot be
    // stored with a later sign-in.
    PendingGoogleID.clear();
}
