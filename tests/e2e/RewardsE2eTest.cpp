// The new player and the rewards end to end: the runner `ventro` on the real clock, driven by console
// scripts, against the stand-in game server over TLS playing tests/standin/scenarios/rewards.json: a
// registration to the dashboard, the mobile number proved (a refused code and a resend on the way) and the
// bonus pop-up; a guest's e-mail road; a lucky-draw entry; a referral code checked and redeemed. The
// stand-in's record shows what the client sent.

#include <gtest/gtest.h>

#include <string>

#include "RunnerOnStandin.h"

namespace {

using Json = ventro::test::StandinProcess::Json;

// The pop-up lives outside the scene's own Canvas, so the same path serves on the dashboard and on
// the game selection.
constexpr const char* kPopUp = "PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp";
// Common prefix of the two steps of the number check: Bg_EnterMobile takes the number and the
// state, then Bg_EnterOTP takes the code.
constexpr const char* kVerify = "Canvas/MobileVarification/Bg_MobileVerification_PopUp";

// Each test joins its steps into one script, runs it, and only then checks the output and the
// recorded requests. Ordering during play therefore has to come from the script's own wait lines.
// Every fragment ends with a newline, or the next step would run into it.
class Rewards : public ventro::test::RunnerOnStandin {
  protected:
    Rewards() : RunnerOnStandin("rewards.json") {}

    // Waits for the pop-up before printing it, so the message lands in the output for the later
    // checks. It does not close the pop-up: a script that goes on needs its own click on Btn_Ok.
    static std::string waitPopUp() { return std::string("wait shown ") + kPopUp + "\npopup\n"; }
    /// Signed in with the stand-in's code, then on the game selection.
    static std::string toGameSelection() {
        // The wait for CenterContent_Rummy comes before the back button is clicked, since that
        // button leads from there to the game selection. The script must start from a fresh
        // launch, at the Login scene.
        return std::string("wait scene Login 30\n") + kMobileSignIn +
               "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\n"
               "click Btn_BackRummyType\nwait scene GameSelection 30\n";
    }
};

// The first code, 111111, is refused and its pop-up closed. The script then waits for the timer to
// reach 0 before it asks for a resend; the timer showing 4 afterwards proves that the countdown
// restarted. Only then is 654321 entered, which opens the bonus screen.
TEST_F(Rewards, ANewPlayerRegistersProvesTheNumberAndSeesTheBonus) {
    const std::string out =
        run(std::string("wait scene Login 30\nclick Btn_SignUp\nwait shown Canvas/RegistrationScreen\n") +
            "type FirstName_Registration Neha\ntype LastName_Registration Rao\n"
            "type EmailAddress_Registration neha@example.in\ntype PhoneNumber_Registration 9988776655\n"
            "type EnterPassword_Registration pass-1\ntype ConfirmPassword_Registration pass-1\n"
            "click Btn_Register\nwait scene RumyyDashboard 30\n" +
            "wait shown " + kVerify + "/Bg_EnterMobile\n" +
            "type InputMobileNumber 9988776655\npick StateDropDown 2\nclick Btn_GetOtp\n" + "wait shown " +
            kVerify + "/Bg_EnterOTP\ntexts\n" + "type EnterOtp 111111\nclick Btn_Confirm\n" + waitPopUp() +
            "click Btn_Ok\n" + "wait text " + kVerify + "/Bg_EnterOTP/Txt_OTPTimer 0\n" +
            "click Btn_ResendOTP\nwait text " + kVerify + "/Bg_EnterOTP/Txt_OTPTimer 4\n" +
            "type EnterOtp 654321\nclick Btn_Confirm\nwait shown Canvas/BonusScreen\ntexts\n");
    // The doubled backslash looks for a literal backslash and n: the texts command prints a line
    // break inside a label that way, keeping each label on one output line.
    EXPECT_TRUE(
        has(out, std::string(kVerify) + "/Bg_EnterOTP/Txt_EnterOTP: OTP  has been sent on \\n9988776655"))
        << out;
    EXPECT_TRUE(has(out, "popup message \"The code is not right.\"")) << out;
    EXPECT_TRUE(has(out, "Canvas/BonusScreen/PopUpBg_BonusScreen/Txt_BonusTitle: Welcome bonus!")) << out;
    // An ASSERT stops the test here when the count is wrong, so the element read next exists.
    ASSERT_EQ(requests("REG").size(), 1u) << log();
    // The whole message is compared, so a field added to or missing from the registration fails
    // too, not just a changed value.
    EXPECT_EQ(requests("REG")[0],
              Json::parse(R"({"en":"REG","data":{"fn":"Neha","ln":"Rao",)"
                          R"("mobile_no":"9988776655","ue":"neha@example.in","pwd":"pass-1"}})"));
    // The script never types u-4004, so this also shows that the client attaches the player's id
    // to the request by itself.
    EXPECT_EQ(requests("VFM")[0],
              Json::parse(R"({"en":"VFM","data":{"mobile_no":"9988776655","uid":"u-4004"}})"));
    // Both attempts must reach the server, in the order typed: the refusal comes from its answer,
    // not from a check on the device.
    const auto codes = requests("VERIFY_OTP");
    ASSERT_EQ(codes.size(), 2u) << log();
    EXPECT_EQ(codes[0]["data"]["otp"], "111111");
    EXPECT_EQ(codes[1]["data"]["otp"], "654321");
    ASSERT_EQ(requests("UUS").size(), 2u);
    // The state picked as entry 2 of the drop-down travels as its name, not as its position.
    EXPECT_EQ(requests("UUS")[1]["data"]["state"], "Kerala");
    // The refused code alone triggers no new one; the single request comes from the click on
    // Btn_ResendOTP.
    EXPECT_EQ(requests("RESEND_OTP").size(), 1u);
    // The password is masked in the log.
    EXPECT_EQ(log().find("pass-1"), std::string::npos);
}

// The address abc is refused first, and its pop-up has to be closed before the form is filled in
// again. The closing wait on the header checks that the new name, Kiran, replaces the old one on
// the dashboard.
TEST_F(Rewards, AGuestWithoutAnAddressGivesOneWithANameAndAState) {
    const std::string out = run(
        std::string("wait scene Login 30\n") +
        "type InputLoginMobileNumber 9123400000\nclick Btn_Proceed\n"
        "wait shown Canvas/MobileLoginVerification/Bg_EnterOTP\ntype EnterOtp 123456\nclick Btn_Confirm\n"
        "wait scene RumyyDashboard 30\nwait shown Canvas/EmailVerifyScreen\n"
        "type InputField_EmailId_VerifyPopUP abc\nendedit InputField_EmailId_VerifyPopUP\n" +
        waitPopUp() + "click Btn_Ok\n" +
        "type InputField_EmailId_VerifyPopUP kiran@example.in\ntype InputField_UserName_VerifyPopUP Kiran\n"
        "pick Email_StateDropDown 1\nclick Btn_Verify\nwait sent UUS\n" +
        waitPopUp() + "wait hidden Canvas/EmailVerifyScreen\n" +
        "wait text Canvas/RummyDashboard/Header/UserNameDetails/Txt_UserName Kiran\n");
    EXPECT_TRUE(has(out, "popup message \"Please enter valid Email.\"")) << out;
    EXPECT_TRUE(has(out, "popup message \"A verification link is on its way.\"")) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    const auto sent = requests();
    // The record also holds the sign-in traffic, so only the three events of this form are kept,
    // in the order sent. An entry without an en field reads as empty and is skipped.
    std::vector<std::string> order;
    for (const Json& e : sent) {
        const std::string en = e.value("en", "");
        if (en == "VF" || en == "UUN" || en == "UUS") order.push_back(en);
    }
    // Exactly three entries also proves that abc was stopped on the device: had it been sent, VF
    // would appear twice.
    EXPECT_EQ(order, (std::vector<std::string>{"VF", "UUN", "UUS"}));
    EXPECT_EQ(requests("VF")[0], Json::parse(R"({"en":"VF","data":{"ue":"kiran@example.in","uid":"u-5005",)"
                                             R"("playStore":true}})"));
}

// The same button does two things: on the first visit it enters the draw, and on the second, after
// the entry is confirmed, it opens the winners. Leaving the winners takes two clicks on close,
// where the main panel took one.
TEST_F(Rewards, ThePlayerEntersTheLuckyDrawAndLaterSeesTheWinners) {
    const std::string draw = "Canvas/GameSelection/LuckyDraw/PopUpBg_LuckyDraw";
    const std::string out = run(
        toGameSelection() + "click Btn_MrBonus\nwait shown Canvas/GameSelection/LuckyDraw\n" +
        "click Btn_Participate\nwait sent PARTICIPATE\n" + "wait text " + draw +
        "/Bg_LuckyDraw_Main/Btn_Participate/Txt_Participate \"Entry Confirmed\"\n" +
        "click Btn_Close_LuckyDraw\nwait hidden Canvas/GameSelection/LuckyDraw\n" +
        "click Btn_MrBonus\nwait shown Canvas/GameSelection/LuckyDraw\n" + "click Btn_Participate\n" +
        "wait shown " + draw + "/Bg_LuckyDraw_Result\ntexts\n" +
        "click Btn_Close_LuckyDraw\nclick Btn_Close_LuckyDraw\nwait hidden Canvas/GameSelection/LuckyDraw\n");
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    EXPECT_TRUE(has(out, draw + "/Bg_LuckyDraw_Result/Txt_Result_Title_LuckyDraw: Winnners of this month"))
        << out;
    EXPECT_TRUE(has(out, draw + "/Bg_LuckyDraw_Result/Bg_Results_LuckyDraw/Row2/Txt: 2) Meena (ME3003) "))
        << out;
    // One request per opening of the draw, so the second visit asks the server again and can learn
    // of the winners.
    EXPECT_EQ(requests("GLDD").size(), 2u);
    // Still one after two clicks on Btn_Participate: the second click does not enter the player
    // again.
    EXPECT_EQ(requests("PARTICIPATE").size(), 1u);
}

// ASHA10 is the player's own code, copied and shared; RAVI20 is the one redeemed. The script waits
// for the confirmation text before clicking Btn_Redeem, so the check has been answered by then.
// Opening the redeem form again afterwards brings a pop-up naming the code already used.
TEST_F(Rewards, AReferralCodeIsCopiedSharedCheckedAndRedeemed) {
    const std::string screen = "Canvas/GameSelection/RefferanceProgramme";
    const std::string out =
        run(toGameSelection() + "click Btn_ReffProgramme\nwait shown " + screen + "\n" +
            "click Btn_MyTeam\nwait shown " + screen +
            "/MyTeamBg/ScrollView_MyTeam/Content_MyTeamList/ReferralCell\n" +
            "texts\nclick Btn_CopyReferral\nclick Btn_ShareReferral\ndevice\n" +
            "click Btn_SetReferralCode\nwait shown " + screen + "/RedeemReferralPopup\n" +
            "type InputField_RedeemReferral RAVI20\nclick Btn_CheckReferral\n" + "wait text " + screen +
            "/RedeemReferralPopup/Txt_CodeExists \"<Color=green>The code exist.</Color>\"\n" +
            "click Btn_Redeem\n" + waitPopUp() +
            "click Btn_Ok\nclick Btn_CancelRedeem\nclick Btn_SetReferralCode\n" + waitPopUp());
    EXPECT_TRUE(has(out, screen + "/CodeBg/Txt_YourRefferalCode: ASHA10")) << out;
    EXPECT_TRUE(
        has(out, screen + "/MyTeamBg/ScrollView_MyTeam/Content_MyTeamList/ReferralCell/Txt_UserName: Meena"))
        << out;
    // The device command prints what was copied and shared, which no label on the screen would
    // show.
    EXPECT_TRUE(has(out, "device clipboard \"ASHA10\"")) << out;
    EXPECT_TRUE(
        has(out,
            "device shared \"This is your premium invitation link to join the Zemkora family and play "
            "Rummy games -https://example.in/r/ASHA10 Post downloading the app, go to Refer n Earn > My "
            "Team > Enter referral code and input ASHA10\" titled \"invite Your Friend\""))
        << out;
    EXPECT_TRUE(has(out, "popup message \"Referral bonus of ₹ 25 added.\"")) << out;
    EXPECT_TRUE(has(out, "popup message \"You have already refer with <Color=green>RAVI20</Color> code.\""))
        << out;
    EXPECT_EQ(requests("CHECK_RFC")[0], Json::parse(R"({"en":"CHECK_RFC","data":{"rfc":"RAVI20"}})"));
    EXPECT_EQ(requests("RRB")[0], Json::parse(R"({"en":"RRB","data":{"rfc":"RAVI20"}})"));
    // One request for each of the two clicks on Btn_SetReferralCode: whether a code was already
    // redeemed is asked anew each time.
    EXPECT_EQ(requests("CHECK_RF_USER").size(), 2u);
}

}  // namespace
