/*
 * Binds the server's sign-in and account event names to the code that answers them, in one table
 * handed to Routes::Add. Many rows only forward the payload to a screen's method or show a fixed
 * pop-up. The sign-in answer "SP" takes the longest path: it is read into a SignInAnswer, stored
 * in the shared GS record and the preferences, and then leads to the dashboard or back to a
 * running table. A rummy rejoin also starts a timed coroutine that falls back to the lobby. Game
 * modules are reached through HandOver hooks, each tested before its call, so an unset hook is
 * skipped.
 */
#include "account/AccountRoutes.h"

#include <string>

#include "account/AvtarScreen.h"
#include "account/EmailVerifyScreen.h"
#include "account/FeedBack.h"
#include "account/FindFriend.h"
#include "account/LoginProcess.h"
#include "account/MobileLoginVerification.h"
#include "account/MobileVarification.h"
#include "account/Registration.h"
#include "account/SignInAnswer.h"
#include "account/UserProfile.h"
#include "account/UserSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/device/Screen.h"
#include "link/SocketEventManager.h"
#include "link/SocketHandler.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/HandOver.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/Preloader.h"
#include "shell/Routes.h"
#include "shell/VentrosConfig.h"

using engine::Json;

namespace {

// Takes the id and name from the shared record, so ApplySignIn must have stored the new user
// first. GS::Inst must be set; ReceiveSignIn tests it before this path is reached.
void OpenDashboard(const Received& r) {
    const UserData& user = GS::Inst->_userData;
    if (HandOver::ConnectRooms) HandOver::ConnectRooms(user.Id, user.Name);
    if (Preloader::Inst) Preloader::Inst->StartPreLoader();
    r.Owner().startCoroutine(GS::Inst->LoadScene(std::string(GlobalClass::RummyDashboard)), "LoadScene");
}

/// Seconds the "Reconnecting..." overlay of a rummy rejoin waits for the server's answer.
constexpr double kRummyRejoinAnswerSeconds = 10.0;

/// The rummy rejoin's wait: with no answer in time the overlay closes, the lobby opens and the player is
/// told; an answer that comes later still rebuilds the table.
engine::Routine WaitForRummyRejoin(engine::Component& owner) {
    // The hook is asked only after the full wait. An answer at 3 s leaves this coroutine asleep
    // until 10 s, when it ends without touching the overlay or the scene.
    co_await engine::WaitSeconds(kRummyRejoinAnswerSeconds);
    if (HandOver::RummyRejoinAnswered && HandOver::RummyRejoinAnswered()) co_return;
    engine::Log::warning("the rummy rejoin had no answer within 10 s: the lobby opens");
    // An unset RummyRejoinAnswered hook counts as no answer, so control arrives here in that case
    // too.
    if (HandOver::GiveUpRummyRejoin) HandOver::GiveUpRummyRejoin();
    if (Preloader::Inst) Preloader::Inst->stopPreLoader();
    const std::string lobby(GlobalClass::RummyDashboard);
    // With the lobby already active there is nothing to load, and only the alert below is shown.
    if (owner.engine().activeSceneName() != lobby && GS::Inst) {
        const UserData& user = GS::Inst->_userData;
        if (HandOver::ConnectRooms) HandOver::ConnectRooms(user.Id, user.Name);
        // The load runs as its own coroutine while the loop below watches the scene name, so the
        // alert appears over the lobby and not over the scene being left.
        owner.startCoroutine(GS::Inst->LoadScene(lobby), "LoadScene");
        // Polled frame by frame: a wait-condition lambda built inside the co_await expression is released
        // twice by this compiler.
        while (owner.engine().activeSceneName() != lobby) co_await engine::WaitNextFrame();
        // An answer that came while the lobby loaded has its own way to the table.
        if (HandOver::RummyRejoinAnswered && HandOver::RummyRejoinAnswered()) co_return;
    }
    ErrorPopUp::ShowOneButtonPopUp("Alert", "Your running game could not be reached. Please try again.", "");
}

// Sends the user id and game type as they stand in the shared record, so both must belong to the
// current answer. ApplySignIn clears the game type when an answer brings none.
void SendRejoin() {
    const UserData& user = GS::Inst->_userData;
    SocketHandler::Send(SocketEventManager::RJT(user.Id, user.GameType));
}

/// Applies an answer read whole: the record, the shared state and the preferences, then the way on.
void ApplySignIn(const Received& r, GS& gs, const SignInAnswer& a) {
    // The order matters here: record first, then preferences, then the hooks, and the choice of
    // screen last, because the later steps read what the earlier ones stored.
    engine::Preferences& prefs = Prefs::Get();
    UserData& user = gs._userData;
    gs.IsMobileVerified = a.isMobileVerified;
    if (gs.IsMobileVerified == 1) engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
    // `user` refers to the shared record, and this replaces all of it. Fields set separately, such
    // as Ult below, must be written after this line or they would be lost.
    user = a.user;
    gs.RFCCode = a.rfc;
    gs.RFCLink = a.rfl;
    // An answer that doesn't say whether the user is new leaves the earlier flag as it was.
    if (a.newUser) gs.IsNewUser = *a.newUser;

    if (LoginProcess::Inst) LoginProcess::Inst->Ult = a.ult;
    user.Ult = a.ult;
    prefs.setString(PrefKeys::ult, a.ult);
    // "ULT" (and "GoogleID" for a Google sign-in) follow the latest accepted sign-in.
    if (LoginProcess::Inst) {
        // Uses the value just put in the record. Without a LoginProcess only the "ULT" preference
        // is written, in the branch below.
        LoginProcess::Inst->StoreSignInKeys(user.Ult);
    } else {
        prefs.setString(PrefKeys::ULT, user.Ult);
    }
    prefs.setString(PrefKeys::USERNAME, user.Name);
    prefs.setString(PrefKeys::EMAILID, user.EmailId);
    // An answer without a mobile number keeps the number stored by an earlier sign-in.
    if (!user.MobileNumber.empty()) prefs.setString(PrefKeys::MOBILE, user.MobileNumber);

    // The hooks run once the new user is stored and before any rejoin or scene load starts, so
    // they can read the new record. Empty entries are passed over.
    for (const auto& [owner, reset] : HandOver::OnSignedIn) {
        if (reset) reset();
    }

    // No table id means no game is running, and the sign-in ends at the dashboard.
    if (a.tbid.empty()) return OpenDashboard(r);

    user.CurrentTableId = a.tbid;
    if (!a.game) {
        // A running table without its game cannot be rejoined: the game type of an earlier answer is stale.
        engine::Log::warning("the sign-in answer names table " + a.tbid + " without its game: not rejoined");
        user.GameType.clear();
        return OpenDashboard(r);
    }
    if (user.GameType == "rummy") {
        // Marked before the request goes out, so no answer can arrive ahead of the mark.
        if (HandOver::MarkRummyRejoin) HandOver::MarkRummyRejoin();
        SendRejoin();
        if (Preloader* p = Preloader::Inst.get()) {
            p->SetPreLoaderText("Reconnecting...");
            p->StartPreLoader();
        }
        // A second sign-in answer restarts the wait on the same owner. With answers at 0 s and 6
        // s, the lobby fallback comes at 16 s; without the stop, the first wait would still fire
        // at 10 s.
        r.Owner().stopCoroutine("WaitForRummyRejoin");
        r.Owner().startCoroutine(WaitForRummyRejoin(r.Owner()), "WaitForRummyRejoin");
    } else if (user.GameType == "chess") {
        // Chess sends the rejoin with neither overlay nor time limit here.
        SendRejoin();
    } else if (prefs.getString(PrefKeys::APP_PAUSE) == "F") {
        // Other games rejoin only when the stored APP_PAUSE value is exactly "F". With any other
        // value the dashboard opens, while CurrentTableId still holds the table's id.
        SendRejoin();
    } else {
        OpenDashboard(r);
    }
}

/// "SP": the sign-in answer, read whole, then applied; an answer that cannot be read changes nothing.
void ReceiveSignIn(const Received& r) {
    // An answer without "ult" is dropped silently, whereas a missing global state or an unreadable
    // answer is logged as an error.
    if (!engine::hasField(r.data, "ult")) return;
    GS* gs = GS::Inst.get();
    if (!gs) {
        engine::Log::error("the sign-in answer stopped: no global state");
        return;
    }
    std::string problem;
    const auto answer = SignInAnswer::Read(r.data, gs->_userData, problem);
    if (!answer) {
        engine::Log::error("the sign-in answer stopped: " + problem);
        return;
    }
    ApplySignIn(r, *gs, *answer);
}

/// "VFM": the one-time-password screen, or the "number already used" pop-up.
void ReceiveVerifyMobile(const Received& r) {
    MobileVarification* screen = Screen<MobileVarification>(r);
    if (!screen) return;
    const Json* success = engine::getField(r.data, "success");
    // A missing or unreadable "success" leaves by exception instead of counting as false, so a
    // malformed answer doesn't tell the player that the number is taken.
    if (!success) throw std::runtime_error("no \"success\"");
    const auto ok = engine::readBool(*success, VentrosConfig::TrimChars());
    if (!ok) throw std::runtime_error("\"success\" is not true or false");
    if (*ok) {
        // The payload is handed over before the screen opens, so it opens with the right panel
        // set.
        screen->SetAndOpenOtpScreen(r.data);
        screen->OpenMobileVarificationScreen();
    } else {
        ErrorPopUp::ShowOneButtonPopUp("Alert", "This mobile number already used, Try with another one.", "");
    }
}

}  // namespace

// ToCall, ToMessage and ToData wrap a single member function; rows that choose between screens or
// take several steps are written as functions or lambdas. "VERIFY_OTP" and "VMOBILE" share one
// handler.
void RegisterAccountRoutes() {
    Routes::Add(
        "account",
        {
            {"SP", &ReceiveSignIn},
            {"NR", PopUp("Registration", "User Not Registered.", "NR")},
            {"WP", PopUp("Wrong Password", "Wrong Password Entered !!", "WP")},
            {"ALREG", PopUp("Alert", "User Already Registered.", "")},
            {"NCC", PopUp("Alert", "Your account has been login with another device", "MultiLogin")},
            {"WOTP",
             [](const Received& r) {
                 ErrorPopUp::ShowOneButtonPopUp("OTP", MessageText(r.data), "OTP");
                 // Codes can be typed on two different screens, either of which may be absent, so
                 // both are cleared.
                 if (MobileLoginVerification::Inst) MobileLoginVerification::Inst->ClearOtp();
                 if (MobileVarification::Inst) MobileVarification::Inst->ClearOtp();
             }},
            {"FS",
             [](const Received& r) { ErrorPopUp::ShowOneButtonPopUp("Alert", MessageText(r.data), ""); }},
            {"DONE", ToCall(&LoginProcess::ConnectAgain)},
            {"SREG", ToMessage(&Registration::OnReceiveRegistrationData)},
            {"VF", ToData(&EmailVerifyScreen::OnReceiveEmailVerification)},
            {"VFM", &ReceiveVerifyMobile},
            {"VERIFY_OTP", ToData(&MobileVarification::OnReceiveMobileVarification)},
            {"VMOBILE", ToData(&MobileVarification::OnReceiveMobileVarification)},
            {"RESEND",
             [](const Received& r) {
                 // The login's code panel goes first when it exists, and the verification screen
                 // is looked for only without it. "RESEND_OTP" below goes to the verification
                 // screen alone.
                 if (MobileLoginVerification::Inst) {
                     MobileLoginVerification::Inst->OnReceiveResendOtp(r.data);
                 } else if (auto* s = Screen<MobileVarification>(r)) {
                     s->OnReceiveResendOtp(r.data);
                 }
             }},
            {"RESEND_OTP", ToData<MobileVarification>(&MobileVarification::OnReceiveResendOtp)},
            {"SMOTP",
             [](const Received& r) {
                 MobileVarification* s = MobileVarification::Inst.get();
                 // With no screen to show it, the message is held under the same key that
                 // "GETMOBILE" uses.
                 if (!s) return r.Hold(HeldInGs::Mobile);
                 engine::Log::info("____In The Mobile Is Not Null and SMOTP_____");
                 s->SetAndOpenOtpScreen(r.data);
                 s->OpenMobileVarificationScreen();
             }},
            {"GETMOBILE",
             [](const Received& r) {
                 MobileVarification* s = MobileVarification::Inst.get();
                 if (!s) return r.Hold(HeldInGs::Mobile);
                 s->SetAndOpenEnterMobileScreen(r.data);
                 s->OpenMobileVarificationScreen();
             }},
            {"OPENOTP",
             [](const Received& r) {
                 if (MobileLoginVerification::Inst) {
                     MobileLoginVerification::Inst->SetAndOpenOtpScreen(r.data);
                     return;
                 }
                 // Held until the sign-in's code panel starts in "Login".
                 r.Hold(HeldInGs::Otp);
                 // Loading comes after the hold, so the payload is already stored when the new
                 // scene's objects start.
                 r.Owner().engine().loadScene(std::string(GlobalClass::Login));
             }},
            {"UA", ToData(&AvtarScreen::OnReceiveUpdateAvtaar)},
            {"MYACCOUNT", ToData(&UserProfile::SetProfileData)},
            {"HISTORY", ToData(&UserProfile::OnReceiveGameHistoryData)},
            {"GFM", ToData(&UserSupport::OnReceiveUserSupport)},
            {"GAF", ToData(&FeedBack::OnReceiveFeedbackUsers)},
            {"IU", ToData(&FindFriend::OnReceveSearchFriendData)},
            {"ALLF", ToData(&FindFriend::OnReceiveRequestedUserList)},
            {"LPR", ToData(&FindFriend::OnReceivePendingFriendList)},
        });
}
