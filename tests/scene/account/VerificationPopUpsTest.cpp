// The dashboard's mobile and e-mail verification pop-ups in scene "RumyyDashboard" on the scripted link,
// on the manual clock: the buttons' checks and requests, the countdown, the replayed queue, the state
// lists, the answers, and the e-mail pop-up's checks, request order and answer.

#include "../lobby/LobbySceneFixture.h"
#include "account/EmailVerifyScreen.h"
#include "account/MobileVarification.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/Preloader.h"
#include "shell/VentrosConfig.h"
#include "wallet/BonusScreen.h"

namespace {

using engine::Json;
using Sent = std::vector<std::string>;

// Full paths from the canvas, because shownAt() looks objects up by path. Tests also append child
// names to kOtp to read single texts on the code panel.
constexpr const char* kOtp = "Canvas/MobileVarification/Bg_MobileVerification_PopUp/Bg_EnterOTP";
constexpr const char* kMobile = "Canvas/MobileVarification/Bg_MobileVerification_PopUp/Bg_EnterMobile";

// Fixture for a signed-in player whose number is not verified yet. SetUp() already opens the
// scene, so whatever signedIn() copies into GS has to be set before open() runs; a test body is
// too late for it.
class Verification : public lobbytest::LobbyScene {
  protected:
    void SetUp() override { open("RumyyDashboard"); }
    void signedIn() override {
        // The 0 is what makes the dashboard open the mobile pop-up. EmailPopUp runs this method
        // first and then writes 1, and there the mobile pop-up stays at scale 0.
        GS::Inst->IsMobileVerified = 0;
        GS::Inst->IsNewUser = newUser;
        // One state carries quotes inside its string and the other does not, since both forms must
        // reach the lists as bare names: "\"Goa\"" has to show as Goa.
        VentrosConfig::Inst->AllStateJsonList = Json::parse(R"(["\"Goa\"", "Kerala"])");
        for (const Json& held : heldAtStart) GS::Inst->RemainingEventListForMobile.push_back(held);
    }
    MobileVarification& pop() { return *MobileVarification::Inst; }
    // The assertion is fatal only for this helper: on a missing field it records the failure and
    // returns, and the calling test goes on with the field unchanged.
    void put(const char* field, const std::string& text) {
        engine::SceneObject* o = find(field);
        auto* input = o ? o->getComponent<engine::InputField>() : nullptr;
        ASSERT_TRUE(input) << field;
        input->setText(text);
    }
    // A missing object, or one without a Button, also counts as not interactable. An EXPECT_FALSE
    // on it therefore says "cannot be pressed", not "exists and is disabled".
    bool interactable(const char* button) {
        engine::SceneObject* o = find(button);
        auto* b = o ? o->getComponent<engine::Button>() : nullptr;
        return b && b->interactable();
    }
    // Panels are hidden by scaling them to zero, so the horizontal scale decides, not an active
    // flag. During a tween a panel counts as shown as soon as its scale is above zero.
    bool shownAt(const char* path) {
        engine::SceneObject* o = engine().findPath(path);
        return o && o->transform().localScale().x > 0;
    }
    /// The alert's message, or "" when none shows; closes it.
    std::string takeAlert() {
        ErrorPopUp& p = *ErrorPopUp::Inst;
        if (!p.IsShown()) return "";
        EXPECT_EQ(p.HeaderText(), "Alert");
        // The text is copied before the pop-up closes, so the result does not depend on what
        // closing does to it. Closing matters too: an alert left open would be returned again by
        // the next takeAlert().
        const std::string m = p.MessageText();
        p.CloseErrorPopUp();
        return m;
    }
    // data is spliced in as raw JSON, so callers pass a complete value such as {} and do their own
    // escaping. The frame afterwards gives the scene a chance to act on the message before the
    // test looks.
    void answer(const std::string& en, const std::string& data) {
        receive(R"({"en":")" + en + R"(","data":)" + data + "}");
        frames(1);
    }
    bool playing(const char* source) {
        engine::SceneObject* o = find(source);
        auto* a = o ? o->getComponent<engine::AudioSource>() : nullptr;
        return a && a->isPlaying();
    }
    // Read once, in signedIn(). A derived fixture that wants another value must set it before it
    // calls open().
    bool newUser = false;
    std::vector<Json> heldAtStart;
};

TEST_F(Verification, TheDashboardOpensItOnTheNumberPanelWithTheStatesAfterTheScenesOwn) {
    EXPECT_EQ(pop().transform().localScale().x, 1.0f);
    EXPECT_TRUE(shownAt(kMobile));
    EXPECT_FALSE(shownAt(kOtp));
    // The scene's own entry keeps index 0, so the server's states start at 1. The other tests rely
    // on this: setValue(1) picks Goa, setValue(2) picks Kerala, and 0 means that no state is
    // chosen.
    const std::vector<std::string> states{"Select Your State", "Goa", "Kerala"};
    EXPECT_EQ(pop().StateDropDown->options(), states);
    EXPECT_EQ(EmailVerifyScreen::Inst->Email_StateDropDown->options(), states);
    EXPECT_TRUE(AudioManager::Inst->IsPlayingBg());
}

TEST_F(Verification, GetOtpChecksTheFieldAndTheStateThenSendsTheNumberChecked) {
    struct Case {
        const char* number;
        int state;
        const char* alert;
    } cases[] = {
        {"", 1, MobileVarification::kEnterData},
        {"9988776655", 0, MobileVarification::kEnterData},  // no state chosen
        {"99887766", 1, MobileVarification::kValidMobile},
        {"9988776655", 1, ""},
    };
    // Only the last row passes both checks. What was sent is read once after the loop, so the
    // single VFM expected there also proves that the three refused rows sent nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " state " + std::to_string(c.state));
        put("InputMobileNumber", c.number);
        pop().StateDropDown->setValue(c.state);
        pop().OnClickBtn("getotp");
        EXPECT_EQ(takeAlert(), c.alert);
    }
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"VFM","data":{"mobile_no":"9988776655","uid":"u-1"}})"}));
    EXPECT_EQ(pop().currentState, "Goa");
    // success arrives as the string "false", not as a JSON boolean. The refusal raises the alert
    // and leaves the player on the number panel to try another number.
    answer("VFM", R"({"success":"false"})");
    EXPECT_EQ(takeAlert(), "This mobile number already used, Try with another one.");
    EXPECT_TRUE(shownAt(kMobile));
}

TEST_F(Verification, TheCodeAnswerCountsDownOnceAndReEnteringLeavesItRunning) {
    answer("VFM", R"({"success":"true","mobile_no":"9988776655","uid":"u-1","timer":"3"})");
    EXPECT_TRUE(shownAt(kOtp));
    EXPECT_FALSE(shownAt(kMobile));
    EXPECT_EQ(textOf(std::string(kOtp) + "/Txt_EnterOTP"), "OTP  has been sent on \n9988776655");
    EXPECT_FALSE(interactable("Btn_ResendOTP"));
    EXPECT_FALSE(interactable("Btn_ReenterMobile"));
    // A second answer while the first countdown runs replaces it: one step a second.
    runFor(0.5);
    // This arrives half a second into the first countdown. If both kept running, the number would
    // drop twice in each second and the samples below would skip values instead of reading 3, 2,
    // 1, 0.
    answer("SMOTP", R"({"mobile_no":"9988776655","timer":"3"})");
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        runFor(1);
        seen.push_back(textOf("Txt_OTPTimer"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_TRUE(interactable("Btn_ResendOTP"));
    pop().OnClickBtn("resendotp");
    EXPECT_FALSE(interactable("Btn_ResendOTP"));
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"RESEND_OTP","data":{"mobile_no":"9988776655"}})"}));
    answer("RESEND_OTP", R"({"timer":"2"})");
    // The handler is called directly, so it runs although Btn_ReenterMobile is still disabled at
    // this point. That lets the test leave the code panel while the new count of 2 is running.
    pop().OnClickBtn("reentermobile");
    EXPECT_TRUE(shownAt(kMobile));
    runFor(2.2);
    EXPECT_EQ(textOf("Txt_OTPTimer"), "0");
    EXPECT_TRUE(interactable("Btn_ResendOTP")) << "the countdown went on behind the number panel";
    EXPECT_FALSE(interactable("Btn_ReenterMobile"));
    // Adds up to 0.5 + 4 + 2.2 + 4 = 10.7 s since the first code answer and 10.2 s since the
    // second, just past the ten seconds the button waits. The check before it, at 6.7 s, still
    // finds it disabled.
    runFor(4);
    EXPECT_TRUE(interactable("Btn_ReenterMobile")) << "10 s after the code panel opened";
}

TEST_F(Verification, ACodeAnswerWithoutTimerGoesOnFromTheCountLeftAndABadOneIsLogged) {
    // Stands for a count left over from an earlier answer. With no timer in the message the
    // countdown starts from this field, so 5 shows at once and 4 after a little more than a
    // second.
    pop().OtpTimer = 5;
    answer("SMOTP", R"({"mobile_no":"9111111111","uid":"u-1"})");
    EXPECT_TRUE(shownAt(kOtp));
    EXPECT_EQ(textOf("Txt_OTPTimer"), "5");
    runFor(1.15);
    EXPECT_EQ(textOf("Txt_OTPTimer"), "4");
    // The panel has to be closed first; otherwise it would still be showing from the previous
    // answer, and the last check could not tell that the unreadable timer kept it from opening.
    pop().CloseEnterOTPScreen();
    answer("SMOTP", R"({"mobile_no":"9111111111","timer":"soon"})");
    EXPECT_TRUE(logged("____SMOTP Error____"));
    EXPECT_FALSE(shownAt(kOtp));
}

TEST_F(Verification, ConfirmSendsTheCodeThenTheStateAndTheEntryHoldsNoMoreThanItsPlaces) {
    answer("VFM", R"({"success":"true","mobile_no":"9988776655","timer":"30"})");
    pop().StateDropDown->setValue(2);
    // Five digits are one short of the six places, so confirm sends nothing. The seven digits
    // typed next are cut to 654321, which fills the sixth place with 1 and lets both requests out,
    // the code before the state.
    put("EnterOtp", "65432");
    pop().OnClickBtn("confirm");
    EXPECT_TRUE(takeSent().empty());
    put("EnterOtp", "6543219");
    EXPECT_EQ(pop().EnterOtp->text(), "654321");
    EXPECT_EQ(textOf(std::string(kOtp) + "/OTPParent/OTP6/Txt"), "1");
    pop().OnClickBtn("confirm");
    EXPECT_EQ(
        takeSent(),
        (Sent{R"({"en":"VERIFY_OTP","data":{"mobile_no":"9988776655","otp":"654321","playStore":true}})",
              R"({"en":"UUS","data":{"state":"Kerala","playStore":true}})"}));
}

TEST_F(Verification, ARefusedCodeShowsTheServersTextLiterallyAndClearsTheEntry) {
    answer("VFM", R"({"success":"true","mobile_no":"9988776655","timer":"30"})");
    put("EnterOtp", "111111");
    answer("VERIFY_OTP", R"({"isMobileVerified":"0","msg":"\"Wrong <b>code</b>\""})");
    // The alert's message is rich text, so plainText() gives what the player reads. The tags must
    // survive as visible characters rather than make the word bold, and the quotes around the
    // server's text must be gone.
    EXPECT_EQ(engine::RichText::plainText(takeAlert()), "Wrong <b>code</b>");
    EXPECT_EQ(pop().EnterOtp->text(), "");
    EXPECT_EQ(textOf(std::string(kOtp) + "/OTPParent/OTP1/Txt"), "-");
    EXPECT_EQ(pop().transform().localScale().x, 1.0f);
}

TEST_F(Verification, AVerifiedNumberIsKeptClosesThePopUpAndStopsTheOverlayASecondLater) {
    // Started by hand so that there is an overlay to stop. It must still show right after the
    // answer and be gone 1.05 s later, which pins the delay to about one second.
    Preloader::Inst->StartPreLoader();
    const std::int32_t before = GS::Inst->IsMobileVerified;
    answer("VMOBILE", R"({"isMobileVerified":"1","mobile_no":"9988776655"})");
    EXPECT_EQ(pop().transform().localScale().x, 0.0f);
    EXPECT_EQ(GS::Inst->_userData.MobileNumber, "9988776655");
    EXPECT_EQ(Prefs::Get().getString(PrefKeys::MOBILE), "9988776655");
    EXPECT_EQ(GS::Inst->IsMobileVerified, before) << "the next sign-in answer changes it";
    EXPECT_TRUE(Preloader::Inst->IsShown());
    runFor(1.05);
    EXPECT_FALSE(Preloader::Inst->IsShown());
    EXPECT_EQ(BonusScreen::Inst->transform().localScale().x, 0.0f) << "a returning player gets no bonus";
    EXPECT_TRUE(AudioManager::Inst->IsPlayingBg());
}

TEST_F(Verification, CloseGoesToTheLoginAndKeepsTheStoredPreferences) {
    pop().OnClickBtn("close");
    frames(2);
    EXPECT_EQ(engine().activeSceneName(), "Login");
    EXPECT_EQ(Prefs::Get().getString(PrefKeys::MOBILE), "9876543210");
    EXPECT_EQ(Prefs::Get().getString(PrefKeys::ULT), "mobile");
}

class VerificationWithHeld : public Verification {
  protected:
    // Does not call the base SetUp(), which would open the scene before the queue is filled. The
    // message is stored first, and signedIn() then moves it into GS for the pop-up to replay when
    // it starts.
    void SetUp() override {
        heldAtStart.push_back(
            Json::parse(R"({"en":"SMOTP","data":{"mobile_no":"9111111111","timer":"20"}})"));
        open("RumyyDashboard");
    }
};

TEST_F(VerificationWithHeld, AHeldCodeAnswerOpensTheCodePanelWhenTheSceneStarts) {
    EXPECT_TRUE(shownAt(kOtp));
    EXPECT_EQ(pop().mobileNumber, "9111111111");
    EXPECT_EQ(pop().OtpTimer, 20);
    EXPECT_TRUE(GS::Inst->RemainingEventListForMobile.empty());
    EXPECT_TRUE(logged("______Remaining List Count________1"));
}

// The e-mail pop-up of a guest without an address.
class EmailPopUp : public Verification {
  protected:
    // The base has to run first: it fills the state list but also sets IsMobileVerified to 0,
    // which the 1 here must replace so that the e-mail pop-up opens instead of the mobile one.
    void signedIn() override {
        Verification::signedIn();
        GS::Inst->IsMobileVerified = 1;
        GS::Inst->_userData.Ult = "guest";
        GS::Inst->_userData.EmailId = "";
    }
    EmailVerifyScreen& mail() { return *EmailVerifyScreen::Inst; }
};

TEST_F(EmailPopUp, TheDashboardOpensItWithItsTweenAndItsFieldsAreCheckedAtTheirEdit) {
    EXPECT_EQ(MobileVarification::Inst->transform().localScale().x, 0.0f);
    runFor(0.5);
    EXPECT_EQ(mail().transform().localScale().x, 1.0f);
    put("InputField_EmailId_VerifyPopUP", "");
    mail().OnEditEndEmail();
    EXPECT_EQ(takeAlert(), EmailVerifyScreen::kEnterData);
    put("InputField_EmailId_VerifyPopUP", "abc");
    mail().OnEditEndEmail();
    EXPECT_EQ(takeAlert(), EmailVerifyScreen::kValidEmail);
    put("InputField_EmailId_VerifyPopUP", "kiran@example.in");
    mail().OnEditEndEmail();
    EXPECT_EQ(takeAlert(), "");
    EXPECT_EQ(mail().UserEmail, "kiran@example.in");
    put("InputField_UserName_VerifyPopUP", "");
    mail().OnEditEndUserName();
    EXPECT_EQ(takeAlert(), "");
    EXPECT_EQ(mail().UserName, "");
}

TEST_F(EmailPopUp, VerifySendsTheValuesItCheckedInOrderAndTheAnswerClosesIt) {
    put("InputField_EmailId_VerifyPopUP", "kiran@example.in");
    put("InputField_UserName_VerifyPopUP", "Kiran");
    mail().OnClickButton("Verify");
    EXPECT_EQ(takeAlert(), EmailVerifyScreen::kEnterData) << "no state chosen";
    EXPECT_TRUE(takeSent().empty());
    mail().Email_StateDropDown->setValue(1);
    // An address accepted at its edit, then changed to one that fails: nothing goes out.
    mail().OnEditEndEmail();
    put("InputField_EmailId_VerifyPopUP", "kiran");
    mail().OnClickButton("Verify");
    // The click reports a malformed address with the same text as missing data, whereas the edit
    // handler answers one with kValidEmail. It checks the field's present text, not the address
    // accepted at the earlier edit.
    EXPECT_EQ(takeAlert(), EmailVerifyScreen::kEnterData);
    EXPECT_TRUE(takeSent().empty());
    put("InputField_EmailId_VerifyPopUP", "kiran.r@example.in");
    mail().OnClickButton("verify");
    EXPECT_TRUE(takeSent().empty()) << "only \"Verify\" acts";
    mail().OnClickButton("Verify");
    EXPECT_EQ(takeSent(),
              (Sent{R"({"en":"VF","data":{"ue":"kiran.r@example.in","uid":"u-1","playStore":true}})",
                    R"({"en":"UUN","data":{"un":"Kiran"}})",
                    R"({"en":"UUS","data":{"state":"Goa","playStore":true}})"}));
    // The address is stored by the click itself, since no answer from the server has come in yet.
    EXPECT_EQ(GS::Inst->_userData.EmailId, "kiran.r@example.in");
    runFor(0.5);
    answer("VF", "{}");
    EXPECT_EQ(takeAlert(), "") << "no \"message\": no alert";
    runFor(0.3);
    EXPECT_EQ(mail().transform().localScale().x, 0.0f);
    // The profile's verify button (the scene's own, or one made here) shows the state.
    engine::SceneObject* profileButton = engine().find("Btn_EmailVerify");
    // Makes the button and its label only where the scene has none, so the test works either way.
    // The label must be the first child, because that is the one read here after the answer.
    if (!profileButton) profileButton = engine().createObject("Btn_EmailVerify");
    if (profileButton->childCount() == 0) engine().createObject("Label", profileButton);
    engine::SceneObject* labelObject = profileButton->child(0);
    auto* label = labelObject->getComponent<engine::Text>();
    if (!label) label = labelObject->addComponent<engine::Text>();
    answer("VF", R"({"message":"Check your inbox"})");
    EXPECT_EQ(takeAlert(), "Check your inbox");
    EXPECT_EQ(label->text(), "Pending");
}

}  // namespace
