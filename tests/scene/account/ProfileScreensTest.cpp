// The profile, avatar, friends, support chat and feedback screens of the lobby scenes, with the help
// contact of the rummy dashboard: their fills, their requests, their answers and the bad-input paths.

#include "../lobby/LobbySceneFixture.h"
#include "account/AccountView.h"
#include "account/AvtarScreen.h"
#include "account/FeedBack.h"
#include "account/FindFriend.h"
#include "account/UserProfile.h"
#include "account/UserSupport.h"
#include "engine/device/Device.h"
#include "engine/device/OnScreenKeyboard.h"
#include "engine/device/PluginBridge.h"
#include "engine/device/PluginStandIns.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/WhatsappChat.h"
#include "shell/ErrorPopUp.h"
#include "shell/GlobalClass.h"
#include "shell/LoadAssetBundle.h"

using namespace lobbytest;
using Strings = std::vector<std::string>;

namespace {

// Tests the account screens from both ends: a button or its handler is pressed and the request
// read with takeSent(), then the server's answer is played with receive() and the texts, pictures
// and scales are read back. A panel counts as open at scale 1 and closed at scale 0. The steps of
// a test build on one another, since the screens keep what they were given, and several tests
// start by receiving kAccount to have a filled profile. HelpContact reuses the helpers in another
// scene.
class AccountScreens : public LobbyScene {
  protected:
    void SetUp() override { open("GameSelection"); }
    ErrorPopUp& popUp() { return *ErrorPopUp::Inst; }
    std::string spriteOf(const std::string& name) { return spriteOn(find(name)); }
    static std::string spriteOn(engine::SceneObject* o) {
        auto* image = o ? o->getComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name : "<none>";
    }
    /// The text of an object below a screen.
    std::string under(const std::string& screen, const std::string& name) {
        // Looks below the screen's own root because names repeat between screens: a search of the
        // whole scene could find another screen's object of the same name.
        engine::SceneObject* root = find(screen);
        return account::TextOf(root ? account::Under(*root, name) : nullptr);
    }
    void loadBundle(const std::string& name) {
        LoadAssetBundle::Inst->assetsLoadAfterBundle(name, "GameSelection");
        // Waits up to 10 seconds of game time for both the bundle and a UserProfile instance,
        // which the steps after it use. A failed assertion here leaves only this helper; the
        // calling test goes on.
        ASSERT_TRUE(runUntil([&] { return LoadAssetBundle::Inst->bundle() && UserProfile::Inst; }, 10))
            << dumpLog();
        frames(2);
    }
    // The values are awkward on purpose of the checks: markup in the name, quote marks inside the
    // id, a leading zero in the avatar number and amounts sent as strings. They come out as
    // literal text, VN1001, sprite "7" and "₹ 10.5".
    static constexpr const char* kAccount =
        R"({"en":"MYACCOUNT","data":{"un":"Asha <b>","unique_id":"\"VN1001\"","ue":"asha@example.in","pp":"07",)"
        R"("Winning":"10.5","Bonus":"2","deposit":"100","isEmailVerified":"-1"}})";
};

}  // namespace

TEST_F(AccountScreens, TheProfileAsksWithMpAndTheAnswerFillsAndOpensIt) {
    EXPECT_EQ(click("Btn_Profile"), "");
    // The request is named MP but its answer comes as MYACCOUNT. The screen is still closed after
    // the click; it is the answer that opens it.
    EXPECT_EQ(takeSent(), Strings{R"({"en":"MP","data":{"uid":"u-1"}})"});
    EXPECT_EQ(scaleOf("UserProfileScreen"), 0);
    receive(kAccount);
    EXPECT_EQ(scaleOf("UserProfileScreen"), 1);
    // The name is expected in its Literal form, so that "<b>" from the server is shown as
    // characters and does not act as markup.
    EXPECT_EQ(under("UserProfileScreen", "Txt_Name"), account::Literal("Asha <b>"));
    EXPECT_EQ(under("UserProfileScreen", "Txt_UserUniqueID"), "VN1001");
    EXPECT_EQ(under("UserProfileScreen", "Txt_WinningAmount"), "₹ 10.5");
    EXPECT_EQ(under("UserProfileScreen", "Txt_DepositAmount"), "₹ 100");
    EXPECT_EQ(spriteOf("UserProfilePicture_Bg/ProfileMask/ProfilePicture"), "7");
    // The "-1" of isEmailVerified gives "Pending"; the "1" in the next answer gives "Verified" and
    // takes the underline of the address away.
    EXPECT_EQ(textOf("Btn_EmailVerify/Text"), "Pending");
    EXPECT_EQ(scaleOf("EditUserEmailUnderLine"), 1);
    // The game selection's header keeps its own name: the two "Txt_UserName" never meet.
    EXPECT_EQ(textOf("UserNameBg/Txt_UserName"), "Asha");

    receive(R"({"en":"MYACCOUNT","data":{"un":"B","pp":"x","isEmailVerified":"1"}})");
    EXPECT_EQ(spriteOf("UserProfilePicture_Bg/ProfileMask/ProfilePicture"),
              "<none>");  // not an avatar number
    EXPECT_EQ(textOf("Btn_EmailVerify/Text"), "Verified");
    EXPECT_EQ(scaleOf("EditUserEmailUnderLine"), 0);

    // Closed first, so that the scale of 0 below proves that the next answer did not open it. The
    // name is filled in before the value "yes" stops the fill, which is why Txt_Name already reads
    // "C".
    UserProfile::Inst->CloseProfileScreen();
    receive(R"({"en":"MYACCOUNT","data":{"un":"C","isEmailVerified":"yes"}})");  // stops: not opened
    EXPECT_EQ(under("UserProfileScreen", "Txt_Name"), "C");
    EXPECT_EQ(scaleOf("UserProfileScreen"), 0);
}

TEST_F(AccountScreens, RenamingChecksTheInputThenSendsTheTrimmedName) {
    receive(kAccount);
    type("InputField_UserName", "ignored");
    UserProfile::Inst->OnClickBtn("doneusername");  // the input is hidden
    EXPECT_EQ(popUp().MessageText(), "Please edit username first.");
    EXPECT_TRUE(takeSent().empty());

    EXPECT_EQ(click("Btn_EditUserName"), "");
    type("InputField_UserName", "");
    EXPECT_EQ(click("Btn_DoneUserName"), "");
    EXPECT_EQ(popUp().MessageText(), "Please enter username first.");
    EXPECT_TRUE(takeSent().empty());

    // The typed text carries quote marks at both ends and a blank before the last one. Only the
    // quote marks are taken off: "Asha K " goes out with its blank.
    type("InputField_UserName", "\"Asha K \"");
    EXPECT_EQ(click("Btn_DoneUserName"), "");
    EXPECT_EQ(takeSent(), Strings{R"({"en":"UUN","data":{"un":"Asha K "}})"});
    // The input closes when the request is sent, without waiting for the answer.
    EXPECT_EQ(scaleOf("InputField_UserName"), 0);

    // Both names take the server's version, here without the blank that was sent, so the header of
    // the game selection and the profile agree.
    receive(R"({"en":"UUN","data":{"un":"Asha K"}})");
    EXPECT_EQ(under("UserProfileScreen", "Txt_Name"), "Asha K");
    EXPECT_EQ(textOf("UserNameBg/Txt_UserName"), "Asha K");
}

TEST_F(AccountScreens, TheEmailIsValidatedAndTheLastValidOneIsVerified) {
    receive(kAccount);
    EXPECT_NE(click("Btn_EmailVerify"), "");  // pending: not clickable
    // The handler is called directly to get past the button that cannot be clicked. The address in
    // kAccount does not count as an entered one, so the check still refuses.
    UserProfile::Inst->OnClickBtn("verifyEmail");
    EXPECT_EQ(popUp().MessageText(), "Please enter valid email first.");
    popUp().OnClickBtn("ok");
    frames(1);

    // A click on the address opens the input and turns the button from "Pending" to "Verify",
    // which makes it clickable further down.
    EXPECT_EQ(click("Txt_Email_UserProfile"), "");
    EXPECT_EQ(scaleOf("InputField_UserEmail"), 1);
    EXPECT_EQ(textOf("Btn_EmailVerify/Text"), "Verify");
    type("InputField_UserEmail", "new@example.in");
    type("InputField_UserEmail", "not an address");
    EXPECT_EQ(popUp().MessageText(), "Please enter valid email first.");
    UserProfile::Inst->OnEditEndUserEmail();
    // The text is emptied without the driver, so the end of the edit is called by hand. Empty
    // input has a message of its own, and it does not drop the kept address either.
    account::SetInputText(find("InputField_UserEmail"), "");
    UserProfile::Inst->OnEditEndUserEmail();
    EXPECT_EQ(popUp().MessageText(), "Please enter email first.");
    popUp().OnClickBtn("ok");
    frames(1);
    EXPECT_EQ(click("Btn_EmailVerify"), "");
    EXPECT_EQ(takeSent(),
              Strings{R"({"en":"VF","data":{"ue":"new@example.in","uid":"u-1","playStore":true}})"});
    EXPECT_EQ(under("UserProfileScreen", "Txt_Email_UserProfile"), "new@example.in");
    EXPECT_EQ(scaleOf("InputField_UserEmail"), 0);
}

TEST_F(AccountScreens, HistoryButtonsSendTheirRequestsAndTheListIsBuiltFromTheBundleTemplate) {
    receive(kAccount);
    // Six names but five requests: "8ballhistory" sends nothing and shows the "Coming Soon..."
    // message instead.
    for (const char* b : {"RummyGameHistory", "ChessGameHistory", "AllTransactions", "DepositeHistory",
                          "WithdrawalHistory", "8ballhistory"})
        UserProfile::Inst->OnClickBtn(b);
    EXPECT_EQ(takeSent(),
              (Strings{R"({"en":"GH","data":{"type":"Rummy"}})", R"({"en":"GH","data":{"type":"Chess"}})",
                       R"({"en":"RT","data":{"filter":"all"}})", R"({"en":"RT","data":{"filter":"deposit"}})",
                       R"({"en":"RT","data":{"filter":"withdraw"}})"}));
    EXPECT_EQ(popUp().MessageText(), "Coming Soon...");

    const std::string history =
        R"({"en":"HISTORY","data":{"HISTORY":[{"cd":"2021-07-14T18:05:09Z","level":"Gold","tp":"Won","c":"<i>40"}]}})";
    receive(history);  // no bundle is current: logged, the panel stays closed
    EXPECT_TRUE(logged("no \"GameHistory\" template"));
    EXPECT_EQ(scaleOf("GameHistory"), 0);

    // With a bundle current the same answer finds its row template, and its single entry becomes a
    // single row.
    loadBundle("login");
    receive(kAccount);
    receive(history);
    EXPECT_EQ(scaleOf("GameHistory"), 1);
    frames(1);
    engine::SceneObject* content = find("Content_GameHistory");
    ASSERT_EQ(content->children().size(), 1u);
    engine::SceneObject* row = content->children()[0];
    // The time of day is carried over as sent: 18:05:09 stays 18:05:09, with no shift to a local
    // zone, and the weekday is worked out from the date.
    EXPECT_EQ(account::TextOf(account::Under(*row, "Txt_Date")), "Wednesday, 14 July 2021 18:05:09");
    // The colour tags are the screen's own and stay live, while the amount from the server goes
    // between them in Literal form. Without that its "<i>" would join the markup.
    EXPECT_EQ(account::TextOf(account::Under(*row, "Txt_Won_Loss")),
              "Won<Color=red>(" + account::Literal("<i>40") + ")</Color>");

    // The panel is closed before the bad answer, so that the scale of 0 shows that a date which
    // cannot be read keeps the list from opening.
    UserProfile::Inst->OnClickBtn("closehistory");
    receive(R"({"en":"HISTORY","data":{"HISTORY":[{"cd":"yesterday","level":"Gold","tp":"Won","c":"1"}]}})");
    EXPECT_EQ(scaleOf("GameHistory"), 0);  // stopped at the row without a date
}

TEST_F(AccountScreens, TheAvatarChooserAndTheAnswerReachEveryListener) {
    receive(kAccount);
    EXPECT_EQ(click("Btn_EditPicture"), "");
    EXPECT_EQ(scaleOf("SelectPhoto"), 1);
    EXPECT_FALSE(SelectPhoto::Inst->isAvtaarClicked);
    // A press on the panel keeps it; a press anywhere else closes it in that frame.
    SelectPhoto::Inst->OnPointerEnterSelectPhoto();
    // Both taps land on the same spot. What differs is the enter or exit call before them, so it
    // is the pointer state, not the position of the tap, that decides whether the panel closes.
    facilities().driver().tap({5, 5});
    settle();
    EXPECT_EQ(scaleOf("SelectPhoto"), 1);
    SelectPhoto::Inst->OnPointerExitSelectPhoto();
    facilities().driver().tap({5, 5});
    settle();
    EXPECT_EQ(scaleOf("SelectPhoto"), 0);

    // On the phone an unknown name keeps the chooser open; elsewhere every name closes it.
    SelectPhoto::Inst->OpenSelectPhotoScreen();
    SelectPhoto::Inst->OnClickBtn("unknown");
    EXPECT_EQ(scaleOf("SelectPhoto"), 1);
    engine::Device::setPlatform(engine::Platform::Editor);
    SelectPhoto::Inst->OnClickBtn("unknown");
    EXPECT_EQ(scaleOf("SelectPhoto"), 0);
    // The platform is shared state and not part of the scene, so it is put back for the rest of
    // the test, which runs as on the phone.
    engine::Device::setPlatform(engine::Platform::Android);

    SelectPhoto::Inst->OpenSelectPhotoScreen();
    SelectPhoto::Inst->OnClickBtn("avtar");
    EXPECT_EQ(scaleOf("SelectPhoto"), 0);
    EXPECT_EQ(scaleOf("AvtarScreen"), 1);
    // The number in the object's name becomes the avatarid, sent as a number and not as a string.
    // The chooser closes at once, before the server answers.
    EXPECT_EQ(click("Avtar_9"), "");
    EXPECT_EQ(takeSent(), Strings{R"({"en":"UA","data":{"avatarid":9}})"});
    EXPECT_EQ(scaleOf("AvtarScreen"), 0);

    receive(R"({"en":"UA","data":{"pp":"x9"}})");  // not a number: nothing changes
    EXPECT_EQ(GS::Inst->_userData.ProfilePicture, "3");
    // The stored value stays "09" as received, while the sprite is looked up by its number, 9.
    // Both the profile's picture and the header follow the one answer.
    receive(R"({"en":"UA","data":{"pp":"09"}})");
    EXPECT_EQ(GS::Inst->_userData.ProfilePicture, "09");
    EXPECT_EQ(spriteOf("UserProfilePicture_Bg/ProfileMask/ProfilePicture"), "9");
    EXPECT_EQ(spriteOf("UserProfile_Header"), "9");
    EXPECT_FALSE(GlobalClass::Inst->_userProfile);
    // "99" passes as a number, unlike "x9", so the answer is acted on and the lookup finds no
    // sprite.
    receive(R"({"en":"UA","data":{"pp":"99"}})");  // no such avatar: the pictures are left empty
    EXPECT_EQ(spriteOf("UserProfilePicture_Bg/ProfileMask/ProfilePicture"), "<none>");
}

TEST_F(AccountScreens, FriendsViewsListsAndRowEvents) {
    // The lobby's own "friends" keeps its pop-up.
    EXPECT_EQ(click("Btn_Friends"), "");
    EXPECT_EQ(popUp().HeaderText(), "FRIENDS");
    EXPECT_EQ(popUp().MessageText(), "Coming Soon...");
    popUp().OnClickBtn("ok");
    frames(1);

    EXPECT_EQ(scaleOf("FindFriendScreen"), 0);
    EXPECT_EQ(click("Btn_FindFriend"), "");
    EXPECT_EQ(scaleOf("FindFriendScreen"), 1);
    // The first view is "Approval"; nothing is asked until a tab is pressed.
    EXPECT_EQ(scaleOf("ApprovalBg"), 1);
    EXPECT_EQ(scaleOf("FriendBg"), 0);
    EXPECT_TRUE(takeSent().empty());

    FindFriend& f = *FindFriend::Inst;
    // Without a kept id the search is dropped silently: no request goes out.
    f.OnClickFindFriendBtns("search");  // no id yet
    EXPECT_TRUE(takeSent().empty());
    f.OnClickFindFriendBtns("searchfriend");
    EXPECT_EQ(scaleOf("FriendBg"), 1);
    type("InputField_SearchFriend", "RV2002");
    // Emptying the field does not clear the id kept from the edit before, so the search still asks
    // for RV2002.
    type("InputField_SearchFriend", "");
    f.OnClickFindFriendBtns("search");
    EXPECT_EQ(takeSent(), Strings{R"({"en":"SU","data":{"unique_id":"RV2002"}})"});

    // Two results share the id "u-2" on purpose: the row buttons work through an event that
    // carries the id, and this shows that both rows react to it.
    receive(
        R"({"en":"IU","data":[{"un":"Ravi <3","_id":"u-2","pp":"5"},{"un":"Ravi twin","_id":"u-2","pp":"6"}]})");
    frames(1);
    engine::SceneObject* results = find("Content_FindFriend");
    ASSERT_EQ(results->children().size(), 2u) << dumpLog();
    EXPECT_EQ(account::TextOf(account::Under(*results->children()[0], "Txt_UserName")),
              account::Literal("Ravi <3"));
    // One row's button: every row with that id sends.
    results->children()[0]->getComponent<SearchedFrndPrefabe>()->OnClickSendRequest();
    EXPECT_EQ(takeSent(),
              (Strings{R"({"en":"SR","data":{"oid":"u-2"}})", R"({"en":"SR","data":{"oid":"u-2"}})"}));
    receive(R"({"en":"IU","data":[]})");
    frames(1);
    EXPECT_TRUE(find("Content_FindFriend")->children().empty());
    // Calls the shared event directly with the old id. A row that had stayed registered after its
    // removal would send a request here.
    FindFriend::OnClickSearchedFrndButton("u-2");  // the destroyed rows no longer listen
    EXPECT_TRUE(takeSent().empty());

    // The "friends" tab asks with ALLF, and its answer fills the list called
    // Content_ApprovalFrndList; the names of tab and list do not match.
    f.OnClickFindFriendBtns("friends");
    EXPECT_EQ(takeSent(), Strings{R"({"en":"ALLF","data":""})"});
    receive(R"({"en":"ALLF","data":{"users":[{"fn":"Meena","unique_id":"MN3","_id":"u-3","pp":"2"}]}})");
    frames(1);
    engine::SceneObject* received = find("Content_ApprovalFrndList");
    ASSERT_EQ(received->children().size(), 1u);
    EXPECT_EQ(account::TextOf(account::Under(*received->children()[0], "Txt_UserID")), "MN3");
    auto* cell = received->children()[0]->getComponent<ApprovalFriendCell>();
    // Approve and reject send different events, AB and RBR, with the same id. Pressing one does
    // not disable the other.
    cell->OnClickApproveBtn();
    cell->OnClickRejectBtn();
    EXPECT_EQ(takeSent(),
              (Strings{R"({"en":"AB","data":{"oid":"u-3"}})", R"({"en":"RBR","data":{"oid":"u-3"}})"}));
    EXPECT_EQ(received->children().size(), 1u);  // the row stays until the next list

    // The "approve" tab shows WaitingBg and asks with LPR, whose answer fills
    // Content_PendingFrndList.
    f.OnClickFindFriendBtns("approve");
    EXPECT_EQ(takeSent(), Strings{R"({"en":"LPR","data":""})"});
    EXPECT_EQ(scaleOf("WaitingBg"), 1);
    // This entry has neither "_id" nor "pp", and its row is built all the same.
    receive(R"({"en":"LPR","data":{"users":[{"fn":"Kiran","unique_id":"KR4"}]}})");
    frames(1);
    ASSERT_EQ(find("Content_PendingFrndList")->children().size(), 1u);
    f.OnClickFindFriendBtns("close");
    EXPECT_EQ(scaleOf("FindFriendScreen"), 0);
}

TEST_F(AccountScreens, SupportChatOrientationRequestsAndBubbles) {
    EXPECT_EQ(click("Btn_Support"), "");
    EXPECT_EQ(scaleOf("UserSupportScreen"), 1);
    // The screen turns to portrait within the first moments, but the messages are asked for later:
    // nothing has gone out after 0.05 seconds, and the request is there 2 seconds on.
    runFor(0.05);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_TRUE(takeSent().empty());
    runFor(2.0);
    EXPECT_EQ(takeSent(), Strings{R"({"en":"GFM","data":""})"});

    // The two senders differ only in the case of one letter. The comparison is exact, so "admin"
    // is the staff on the left and "Admin" lands on the player's side.
    receive(
        R"({"en":"GFM","data":{"msg":[{"message":"Hello <b>","from":"admin"},{"message":"Hi","from":"Admin"}]}})");
    frames(2);
    engine::SceneObject* content = find("Content_Chat");
    ASSERT_EQ(content->children().size(), 2u);
    EXPECT_EQ(ChatManager::Inst->lastUser, "1");  // "Admin" is not the staff
    EXPECT_EQ(scaleOf("Txt_DropUrMsgInstruction"), 0);
    auto* staff = content->children()[0]->getComponent<ChatListObject>();
    EXPECT_EQ(account::TextOf(staff->childText.get()), account::Literal("Hello <b>"));
    EXPECT_EQ(spriteOn(staff->chatbarImage.get()), "left_msg");
    auto rect = [](engine::SceneObject* o) { return o->getComponent<engine::RectTransform>(); };
    const float w = rect(content->children()[1])->rect().width;
    const float h = rect(content->children()[1])->rect().height;
    auto* mine = content->children()[1]->getComponent<ChatListObject>();
    // Checks that the layout has run. With a width of 0 the size checks below could hold without
    // proving anything.
    EXPECT_GT(w, 0);
    // The bubble is 20 units larger than its row in both directions, so a row of 200 by 30 gets a
    // bubble of 220 by 50.
    EXPECT_EQ(rect(mine->chatbarImage.get())->sizeDelta().x, w + 20);
    EXPECT_EQ(rect(mine->chatbarImage.get())->sizeDelta().y, h + 20);
    EXPECT_EQ(rect(mine->childText.get())->anchoredPosition().y, -7);
    // The player's side: the content's width less both margins (10 + 10) less the bubble's width.
    EXPECT_EQ(rect(mine->chatbarImage.get())->anchoredPosition().x, rect(content)->rect().width - 20 - w);
    // The staff side needs no width: its bubble stays at a fixed place on the left.
    EXPECT_EQ(rect(staff->chatbarImage.get())->anchoredPosition().x, -3);

    // An empty answer keeps the bubbles and shows the instruction.
    receive(R"({"en":"GFM","data":{"msg":[]}})");
    frames(1);
    EXPECT_EQ(content->children().size(), 2u);
    EXPECT_EQ(scaleOf("Txt_DropUrMsgInstruction"), 1);

    // Empty input is dropped without a request and without a new bubble; the count of four further
    // down includes only the two sent messages.
    UserSupport::Inst->OnclickBtn("send");  // empty input
    EXPECT_TRUE(takeSent().empty());
    type("ChatInput", "first");
    UserSupport::Inst->OnclickBtn("send");
    type("ChatInput", "second");
    UserSupport::Inst->OnclickBtn("send");
    EXPECT_EQ(takeSent(), (Strings{R"({"en":"FM","data":{"text":"first","ct":""}})",
                                   R"({"en":"FM","data":{"text":"second","ct":""}})"}));
    frames(2);
    // The sent messages are shown without waiting for an answer, after the two received ones and
    // in the order they were sent.
    ASSERT_EQ(content->children().size(), 4u);
    EXPECT_EQ(account::TextOf(content->children()[2]->getComponent<ChatListObject>()->childText.get()),
              "first");
    EXPECT_EQ(account::TextOf(content->children()[3]->getComponent<ChatListObject>()->childText.get()),
              "second");
    EXPECT_EQ(account::InputText(find("ChatInput")), "");

    UserSupport::Inst->OnclickBtn("close");
    EXPECT_EQ(takeSent(), Strings{R"({"en":"GFNC","data":{"close":1}})"});
    EXPECT_EQ(scaleOf("UserSupportScreen"), 0);
    // Closing hides the screen at once, but the turn back to landscape is given some frames to
    // happen.
    frames(2);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
}

TEST_F(AccountScreens, TheKeyboardLiftConvertsPixelsToTheScreensUnits) {
    UserSupport::Inst->OpenUserSupportScreen();
    frames(2);
    engine::OnScreenKeyboard::setHeight(640);
    UserSupport::Inst->OnClickInputField();
    EXPECT_TRUE(engine::OnScreenKeyboard::hideInput());
    // The second press comes 0.1 seconds after the first, while the first measurement is still
    // waiting.
    runFor(0.1);
    UserSupport::Inst->OnClickInputField();  // the pending measurement starts again
    auto* overlay = UserSupport::Inst->ChatOverlay->getComponent<engine::RectTransform>();
    // This reaches 0.25 seconds after the first press but only 0.15 after the second. The overlay
    // has not moved, so the wait is counted from the second press; the next 0.1 seconds complete
    // it.
    runFor(0.15);
    EXPECT_EQ(overlay->anchoredPosition().y, 0);
    runFor(0.1);
    const float screen = static_cast<float>(engine::Screen::height());
    const float own = UserSupport::Inst->object().getComponent<engine::RectTransform>()->rect().height;
    // The keyboard's height is in pixels and the overlay moves in the screen's own units. With
    // 1280 pixels for 640 units the factor is 2, and a keyboard of 640 pixels lifts the overlay by
    // 320.
    EXPECT_FLOAT_EQ(overlay->anchoredPosition().y, 640 / (screen / own));
    // A height of 0 stands for a keyboard that has gone: the next measurement brings the overlay
    // back down.
    engine::OnScreenKeyboard::setHeight(0);
    UserSupport::Inst->OnClickInputField();
    runFor(0.25);
    EXPECT_EQ(overlay->anchoredPosition().y, 0);
    // The keyboard's state is held outside the scene, so it is reset here to keep it from reaching
    // a later test.
    engine::OnScreenKeyboard::reset();
}

TEST_F(AccountScreens, FeedbackListAndTheKeptText) {
    EXPECT_EQ(click("Btn_Feedback"), "");
    EXPECT_EQ(takeSent(), Strings{R"({"en":"GAF","data":{"uid":"u-1"}})"});
    // One entry has a usable avatar number, one an empty string and one "-1". The last two are not
    // errors: their rows are built and keep the picture of the template.
    receive(R"({"en":"GAF","data":{"feedback":[{"message":"Great <b>","name":"Ravi","pp":"4"},)"
            R"({"message":"Ok","name":"Meena","pp":""},{"message":"Hm","name":"X","pp":"-1"}]}})");
    EXPECT_EQ(scaleOf("FeedBackScreen"), 1);
    frames(1);
    engine::SceneObject* content = find("Content_FeedBack");
    ASSERT_EQ(content->children().size(), 3u);
    auto header = [&](int i) {
        auto* image =
            account::PathUnder(content->children()[i], "UserProfileInfo/UserProfileMask/UserProfile_Header")
                ->getComponent<engine::Image>();
        return image->sprite() ? image->sprite()->name : std::string("<none>");
    };
    EXPECT_EQ(header(0), "4");
    EXPECT_EQ(header(1), "0");  // the template's own picture
    EXPECT_EQ(header(2), "0");
    EXPECT_EQ(account::TextOf(account::Under(*content->children()[0], "Txt_Feedback")),
              account::Literal("Great <b>"));
    EXPECT_EQ(account::TextOf(account::Under(*content->children()[0], "Txt_FeedbackName")), "Ravi");

    // Nothing has been typed yet, so the press ends in a message and sends no request.
    FeedBack::Inst->OnClickBtns("send");
    EXPECT_EQ(popUp().HeaderText(), "FeedBack");
    EXPECT_EQ(popUp().MessageText(), "Please Enter Feedback First.");
    type("InputField_UserFeedBack", "Nice");
    FeedBack::Inst->OnClickBtns("send");
    // Sending does not use the text up: a second press repeats the same request.
    FeedBack::Inst->OnClickBtns("send");
    EXPECT_EQ(takeSent(), (Strings{R"({"en":"FS","data":{"FeedBackText":"Nice"}})",
                                   R"({"en":"FS","data":{"FeedBackText":"Nice"}})"}));
    receive(R"({"en":"FS","data":{"msg":"Thanks"}})");
    EXPECT_EQ(popUp().MessageText(), "Thanks");

    FeedBack::Inst->OnClickBtns("back");
    EXPECT_EQ(scaleOf("FeedBackScreen"), 0);
    receive(R"({"en":"GAF","data":{}})");  // no list: cleared, opened, the input emptied
    frames(1);
    EXPECT_TRUE(find("Content_FeedBack")->children().empty());
    EXPECT_EQ(scaleOf("FeedBackScreen"), 1);
    EXPECT_EQ(account::InputText(find("InputField_UserFeedBack")), "");
    FeedBack::Inst->OnClickBtns("send");  // the earlier text is sent again
    EXPECT_EQ(takeSent(), Strings{R"({"en":"FS","data":{"FeedBackText":"Nice"}})"});
}

namespace {

// Runs the helpers on the rummy dashboard in place of the game selection. The list of installed
// packages outlives a test, so it is reset on both sides: each test starts with the messaging app
// absent and adds it when needed.
class HelpContact : public AccountScreens {
  protected:
    void SetUp() override {
        engine::InstalledPackages::reset();
        open("RumyyDashboard");
    }
    void TearDown() override { engine::InstalledPackages::reset(); }
    std::vector<std::string> calls() {
        std::vector<std::string> out;
        // Turns the recorded calls into text, so that the tests can search for a part of a call
        // without knowing its full form.
        for (const auto& c : engine::PluginBridge::main().calls()) out.push_back(c.describe(true));
        return out;
    }
};

}  // namespace

TEST_F(HelpContact, WithoutTheAppThePlayerIsToldAndNothingIsStarted) {
    // Drops what was recorded up to here, so that the checks see only the calls made by the click.
    engine::PluginBridge::main().clearCalls();
    EXPECT_EQ(click("Btn_Help"), "");
    EXPECT_EQ(popUp().MessageText(), WhatsappChat::kNotInstalled);
    EXPECT_FALSE(WhatsappChat::Inst->isProcessing);
    for (const auto& c : calls()) EXPECT_EQ(c.find("startActivity"), std::string::npos) << c;
}

TEST_F(HelpContact, WithTheAppTheViewRequestGoesToItsPackageAndWaitsForTheFocus) {
    engine::InstalledPackages::add("com.whatsapp");
    engine::PluginBridge::main().clearCalls();
    WhatsappChat& w = *WhatsappChat::Inst;
    // With the focus already gone the routine has to wait, which keeps isProcessing set long
    // enough to be checked. Focus is given back further down.
    w.isFocus = false;  // the app is about to lose the focus to the messaging app
    EXPECT_EQ(click("Btn_Help"), "");
    EXPECT_TRUE(w.isProcessing);
    std::string all;
    // Joined into one text, so that each part is found whichever call carries it.
    for (const auto& c : calls()) all += c + "\n";
    EXPECT_NE(all.find("android.intent.action.VIEW"), std::string::npos) << all;
    EXPECT_NE(all.find("\"com.whatsapp\""), std::string::npos) << all;
    EXPECT_NE(
        all.find("https://api.whatsapp.com/send?phone=+910000000000&text=Hi,%20I%20had%20a%20good%20time"),
        std::string::npos)
        << all;
    EXPECT_NE(all.find("startActivity"), std::string::npos) << all;

    // Cleared again, so that an empty list proves that the second press made no plugin call at
    // all.
    engine::PluginBridge::main().clearCalls();
    w.OpenWhatsappChat();  // a second press while it runs does nothing
    EXPECT_TRUE(calls().empty());
    // Frames alone do not end the routine: the flag stays set until the focus comes back.
    frames(3);
    EXPECT_TRUE(w.isProcessing);
    engine().sendApplicationFocus(true);
    frames(2);
    EXPECT_FALSE(w.isProcessing);

    // A failed request clears the flag: "help" keeps working.
    engine::PluginBridge::main().setOutcome(engine::PluginBridge::kActivityClass, "startActivity",
                                            engine::PluginOutcome::Fail);
    // The start of the activity is set to fail here. The flag is down as soon as the call returns,
    // with no frames run; if it stayed up, later presses would be ignored as in the case above.
    w.OpenWhatsappChat();
    EXPECT_FALSE(w.isProcessing);
    // The bridge is shared, and clearCalls is used elsewhere for the records only, so the set
    // outcome is taken back explicitly.
    engine::PluginBridge::main().resetFaults();

    // In the editor no intent is sent and the routine ends with the focus.
    engine::Device::setPlatform(engine::Platform::Editor);
    engine::PluginBridge::main().clearCalls();
    w.OpenWhatsappChat();
    // The focus was given back earlier, so the routine has nothing left to wait for and ends
    // within these frames.
    frames(2);
    EXPECT_FALSE(w.isProcessing);
    for (const auto& c : calls()) EXPECT_EQ(c.find("startActivity"), std::string::npos) << c;
}
