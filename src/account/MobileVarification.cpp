/*
 * Runs the number check for a signed-in player and keeps the lobby music in step with it. Start
 * replays events that were held for the pop-up and fills the state drop-downs; after that, server
 * answers open the code panel, close the pop-up or report a refusal, while the buttons send the
 * requests. The number, the entry and the countdown live in the shared OTP panel, and the chosen
 * state is kept here until the code is confirmed. Closing is finished by a coroutine that stops
 * the loading overlay and looks at the music one second later.
 */
#include "account/MobileVarification.h"

#include "account/EmailVerifyScreen.h"
#include "account/ScreenActions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "link/SocketEventManager.h"
#include "link/SocketEventReceiver.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/Preloader.h"
#include "shell/SceneSearch.h"
#include "shell/VentrosConfig.h"
#include "wallet/BonusScreen.h"

void MobileVarification::Awake() {
    FindParts("the mobile verification pop-up");
    StateDropDown = FindComponentInChildren<engine::Dropdown>(object(), "StateDropDown");
    if (!StateDropDown) engine::Log::warning("the mobile verification pop-up has no \"StateDropDown\"");
}

engine::SceneObject& MobileVarification::PanelRoot() {
    // SetPanel searches below the object returned here, so the sub-panels scale inside the
    // content. Without that child the whole pop-up is searched.
    engine::SceneObject* content = FindInChildren(object(), "Bg_MobileVerification_PopUp");
    return content ? *content : object();
}

void MobileVarification::StartLobbyMusicIfSilent() {
    AudioManager* audio = AudioManager::Inst.get();
    // The bonus pop-up opening after a verification plays its own music instead.
    if (BonusScreen::Inst && BonusScreen::Inst->IsShowing()) return;
    if (audio && !audio->IsPlayingBg()) audio->PlayDashBoardBgSound();
}

void MobileVarification::Start() {
    engine::Json empty = engine::Json::array();
    // The reference binds to the shared list or, without GS, to the local empty array, so the rest
    // of the method needs no null test and the reset at the end works in both cases.
    engine::Json& held = GS::Inst ? GS::Inst->RemainingEventListForMobile : empty;
    engine::Log::info("______Remaining List Count________" +
                      std::to_string(held.is_array() ? held.size() : 0));
    if (held.is_array() && !held.empty()) {
        SocketEventReceiver::Replay(held);
    } else {
        // Music is started here only when nothing was held; a replayed event may open or close
        // screens that decide about the music themselves.
        StartLobbyMusicIfSilent();
    }
    // The names are collected once and then given to both drop-downs, so this loop must run before
    // either addOptions call.
    if (VentrosConfig::Inst && VentrosConfig::Inst->AllStateJsonList.is_array()) {
        for (const engine::Json& state : VentrosConfig::Inst->AllStateJsonList)
            StateStringList.push_back(Trim(state));
    }
    if (StateDropDown) StateDropDown->addOptions(StateStringList);
    // The e-mail pop-up's drop-down is filled only where that pop-up exists.
    if (EmailVerifyScreen::Inst && EmailVerifyScreen::Inst->Email_StateDropDown) {
        EmailVerifyScreen::Inst->Email_StateDropDown->addOptions(StateStringList);
        engine::Log::info("<b>____State Drop Down Count______</b>" +
                          std::to_string(EmailVerifyScreen::Inst->Email_StateDropDown->optionCount()));
    }
    // Assigning through the reference empties the shared list, so the events replayed above are
    // not found again by a later Start.
    held = engine::Json::array();
}

void MobileVarification::SetAndOpenOtpScreen(const engine::Json& data) {
    if (engine::fieldCount(data) == 0) return;
    if (const engine::Json* v = engine::getField(data, "mobile_no")) mobileNumber = Trim(*v);
    if (const engine::Json* v = engine::getField(data, "uid")) userId = Trim(*v);
    SetText("Txt_EnterOTP", "OTP  has been sent on \n" + engine::RichText::escape(mobileNumber));
    // "timer" is optional here: without it the countdown goes on from the value it has.
    if (engine::hasField(data, "timer")) {
        // A timer that is present but not a whole number ends the method before the code panel
        // opens; only an absent one takes the other branch.
        if (!StartCountdownFrom(data, "____SMOTP Error____ the code answer")) return;
    } else {
        // With 12 s left, for example, the label shows 12, the first tick 0.1 s later shows 12
        // again and leaves 11. With 0 left, that first tick gives the resend button back.
        ShowTimer(OtpTimer);
        SetInteractable("Btn_ResendOTP", false);
        StartCountdown();
    }
    // Must precede OpenEnterOTPScreen, which schedules the button's return after 10 s.
    SetInteractable("Btn_ReenterMobile", false);
    OpenEnterOTPScreen();
}

void MobileVarification::OnReceiveMobileVarification(const engine::Json& data) {
    if (engine::fieldCount(data) == 0) return;
    const auto verified = engine::fieldInt32(data, "isMobileVerified");
    // An unreadable flag is kept apart from a refusal: it is logged, the player sees no message
    // and the entry keeps its text.
    if (!verified) {
        engine::Log::warning("the mobile verification answer without a whole-number \"isMobileVerified\"");
        return;
    }
    if (*verified == 1) {
        const std::string mobile = engine::fieldText(data, "mobile_no").value_or("");
        if (GS::Inst) GS::Inst->_userData.MobileNumber = mobile;
        // The stored number is replaced only by a non-empty one, because the automatic sign-in
        // reads this key.
        if (!mobile.empty()) Prefs::Get().setString(PrefKeys::MOBILE, mobile);
        CloseMobileVarificationScreen();
        // Opened right after the close, within the one-second wait of
        // StopLoaderMobileVerification, so the music test made there already sees whether the
        // bonus pop-up is showing.
        if (BonusScreen::Inst) BonusScreen::Inst->OpenBonusScreenAfterMobileVerification();
        return;
    }
    // Any whole number other than 1 is a refusal. The pop-up stays open and the entry is emptied
    // for another try.
    const std::string msg = engine::fieldText(data, "msg").value_or("");
    ErrorPopUp::ShowOneButtonPopUp("Alert", engine::RichText::escape(msg), "");
    ClearOtp();
}

void MobileVarification::OnUpdateState() {
    const std::string caption = StateDropDown ? StateDropDown->captionText() : std::string();
    engine::Log::info("<b>_____StateDropDown.value_____</b>" + caption);
    // Kept for "confirm", which sends this copy and does not read the drop-down again. Without a
    // drop-down it becomes empty.
    currentState = caption;
}

void MobileVarification::OnClickBtn(const std::string& btnName) {
    if (btnName == "confirm") {
        AudioManager::ClickSound();
        const std::string code = CodeText();
        // Both requests below depend on a full six-character entry; with "12345" neither the code
        // nor the state is sent.
        if (code.size() != kCodeLength) return;
        SendRequest(SocketEventManager::VMOBILE(mobileNumber, code));
        SendRequest(SocketEventManager::UUS(currentState));
    } else if (btnName == "resendotp") {
        AudioManager::ClickSound();
        SendRequest(SocketEventManager::RESEND_OTP(mobileNumber));
        // Stays off until StartOptTimer reaches 0 in a countdown.
        SetInteractable("Btn_ResendOTP", false);
    } else if (btnName == "reentermobile") {
        AudioManager::ClickSound();
        OpenEnterMobileScreen();
    } else if (btnName == "getotp") {
        AudioManager::ClickSound();
        const std::string text = MobileFieldText();
        // Without a drop-down the caption counts as "no state chosen", so the button ends in the
        // kEnterData message and no code is requested.
        const std::string caption = StateDropDown ? StateDropDown->captionText() : std::string(kNoState);
        if (text.empty() || caption == kNoState) {
            ErrorPopUp::ShowOneButtonPopUp("Alert", kEnterData, "");
        } else if (!GlobalClass::IsMobileNumberAlso(text)) {
            ErrorPopUp::ShowOneButtonPopUp("Alert", kValidMobile, "");
        } else {
            // The number checked just now is the one the code goes to.
            mobileNumber = text;
            SendRequest(SocketEventManager::SENDOTP(text));
        }
    } else if (btnName == "close") {
        // This button leaves for scene "Login"; hiding the pop-up in place is done by
        // CloseMobileVarificationScreen.
        engine().loadScene(std::string(GlobalClass::Login));
    }
}

void MobileVarification::SetConfirmSprite(const char* sprite) {
    engine::SceneObject* button = FindPart("Btn_Confirm");
    auto* image = button ? button->getComponent<engine::Image>() : nullptr;
    if (!image) return;
    // The folder must end with a slash because the sprite name is appended directly, as in
    // "sprites/dashboard/confirm_pressed".
    const std::string folder = GlobalClass::Inst ? GlobalClass::Inst->dashboardFolder : "sprites/dashboard/";
    image->setSprite(engine::AssetLookup::spriteFor(*button, folder + sprite, "the confirm button"));
}

void MobileVarification::OnPointerEnterOnBtn(const std::string& btnName) {
    if (btnName == "confirm") SetConfirmSprite("confirm_pressed");
}

void MobileVarification::OnPointerExitOnBtn(const std::string& btnName) {
    if (btnName == "confirm") SetConfirmSprite("confirm_unpressed");
}

void MobileVarification::OpenMobileVarificationScreen() {
    if (BonusScreen::Inst) BonusScreen::Inst->CloseBonusScreenDirect();
    if (AudioManager* audio = AudioManager::Inst.get()) {
        // The bonus sound is stopped before the lobby music starts, so the two do not play
        // together.
        audio->StopBonusSound();
        audio->PlayDashBoardBgSound();
    }
    transform().setLocalScale({1, 1, 1});
}

void MobileVarification::CloseMobileVarificationScreen() {
    transform().setLocalScale({0, 0, 0});
    startCoroutine(StopLoaderMobileVerification(), "StopLoaderMobileVerification");
}

engine::Routine MobileVarification::StopLoaderMobileVerification() {
    // The overlay and the music are examined after the wait, so what opened or started during that
    // second is taken into account.
    co_await engine::WaitSeconds(1);
    if (Preloader::Inst) Preloader::Inst->stopPreLoader();
    StartLobbyMusicIfSilent();
}
