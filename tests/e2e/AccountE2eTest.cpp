// The profile and contact screens end to end: the runner `ventro` on the real clock, driven by console
// scripts, against the stand-in game server over TLS playing tests/standin/scenarios/lobby.json. From the
// rummy dashboard the player renames the account, picks an avatar, gives an e-mail address, sends a
// feedback and opens the help contact; from the game selection looks a player up, sends a friend request
// and writes to support. The stand-in's record shows what the client sent.

#include <gtest/gtest.h>

#include <string>

#include "RunnerOnStandin.h"

namespace {

using Json = ventro::test::StandinProcess::Json;

class Account : public ventro::test::RunnerOnStandin {
  protected:
    Account() : RunnerOnStandin("lobby.json") {}
    static std::string signIn() { return std::string("wait scene Login 30\n") + kMobileSignIn; }
};

TEST_F(Account, ProfileRenameAvatarEmailFeedbackAndHelpFromTheRummyDashboard) {
    const std::string out =
        run(signIn() +
            "click Btn_Profile\nwait shown Canvas/UserProfileScreen\n"
            "wait text Canvas/UserProfileScreen/Txt_Name Asha\n"
            "click Btn_EditUserName\ntype InputField_UserName AshaK\nendedit InputField_UserName\n"
            "click Btn_DoneUserName\nwait text Canvas/UserProfileScreen/Txt_Name AshaK\n"
            "click Btn_EditPicture\nwait shown Canvas/SelectPhoto\nclick Btn_Avtar\nwait shown "
            "Canvas/AvtarScreen\n"
            "click Avtar_7\nwait received UA\n"
            "click Txt_Email_UserProfile\ntype InputField_UserEmail asha.k@example.in\n"
            "endedit InputField_UserEmail\nclick Btn_EmailVerify\nwait sent VF\n"
            "click Btn_CloseProfile\n"
            "click Btn_Feedback\nwait shown Canvas/FeedBackScreen\n"
            "type InputField_UserFeedBack Great\nendedit InputField_UserFeedBack\nclick Btn_SendFeedback\n"
            "wait received FS\npopup\nclick Btn_Ok\nclick Btn_BackFeedback\n"
            "click Btn_Help\npopup\nclick Btn_Ok\n"
            "device packages add com.whatsapp\ncalls clear\nclick Btn_Help\ncalls\npause\nresume\ndevice\n");
    ASSERT_EQ(requests("MYACCOUNT").size(), 1u) << out << log();
    EXPECT_EQ(requests("UUN").at(0), Json::parse(R"({"en":"UUN","data":{"un":"AshaK"}})"));
    EXPECT_EQ(requests("UA").at(0), Json::parse(R"({"en":"UA","data":{"avatarid":7}})"));
    EXPECT_EQ(
        requests("VF").at(0),
        Json::parse(R"({"en":"VF","data":{"ue":"asha.k@example.in","uid":"u-1001","playStore":true}})"));
    EXPECT_EQ(requests("GAF").at(0), Json::parse(R"({"en":"GAF","data":{"uid":"u-1001"}})"));
    EXPECT_EQ(requests("FS").at(0), Json::parse(R"({"en":"FS","data":{"FeedBackText":"Great"}})"));
    EXPECT_TRUE(has(out, "popup message \"Thank you for your feedback.\"")) << out;
    EXPECT_TRUE(has(out, "popup message \"WhatsApp is not installed on this phone.\"")) << out;
    // With the app installed the view request of the support link goes to its package.
    EXPECT_TRUE(has(out, "call android.content.Intent.setPackage(\"com.whatsapp\")")) << out;
    EXPECT_NE(
        out.find(
            "call android.app.Activity.startActivity(android.content.Intent{action=\"android.intent.action."
            "VIEW\", data=android.net.Uri{text=\"https://api.whatsapp.com/send?phone=+910000000000&text=Hi,"),
        std::string::npos)
        << out;
    EXPECT_TRUE(has(out, "device packages android com.android.settings com.whatsapp")) << out;
}

TEST_F(Account, FriendRequestAndSupportChatFromTheGameSelection) {
    const std::string out =
        run(signIn() +
            "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\nclick "
            "Btn_BackRummyType\nwait scene GameSelection 30\n"
            "click Btn_Profile\nwait shown Canvas/UserProfileScreen\nclick Btn_CloseProfile\n"
            "click Btn_FindFriend\nwait shown Canvas/FindFriendScreen\nclick Btn_SearchFriend\n"
            "type InputField_SearchFriend RV2002\nendedit InputField_SearchFriend\nclick Btn_Search\n"
            "wait received IU\nclick Btn_SendRequest\nwait sent SR\n"
            "click Btn_Approval\nwait received LPR\nclick Btn_CloseFindFriend\n"
            "click Btn_Support\nwait shown Canvas/UserSupportScreen\nwait received GFM\n"
            "type ChatInput My deposit is missing\nclick Btn_SendMsg\nwait sent FM\n"
            "click Btn_CloseSupport\nwait received GFNC\n");
    EXPECT_EQ(requests("MP").at(0), Json::parse(R"({"en":"MP","data":{"uid":"u-1001"}})")) << out << log();
    EXPECT_EQ(requests("SU").at(0), Json::parse(R"({"en":"SU","data":{"unique_id":"RV2002"}})"));
    EXPECT_EQ(requests("SR").at(0), Json::parse(R"({"en":"SR","data":{"oid":"u-2002"}})"));
    EXPECT_EQ(requests("LPR").size(), 1u);
    EXPECT_EQ(requests("FM").at(0),
              Json::parse(R"({"en":"FM","data":{"text":"My deposit is missing","ct":""}})"));
    EXPECT_EQ(requests("GFNC").at(0), Json::parse(R"({"en":"GFNC","data":{"close":1}})"));
    // The conversation after the message came back with the staff's answer.
    EXPECT_NE(log().find("We are looking into it."), std::string::npos) << log();
}

}  // namespace
