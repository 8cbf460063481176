// The message pop-up's confirmation actions by PopUpType, and the side screens the lobbies open.

#include "LobbySceneFixture.h"
#include "account/FeedBack.h"
#include "account/UserProfile.h"
#include "engine/device/Screen.h"
#include "engine/ui/Image.h"
#include "lobby/GameSelection.h"
#include "lobby/LobbyView.h"
#include "lobby/MainDashboard.h"
#include "lobby/RummyDashBoard.h"
#include "lobby/VentroController.h"
#include "shell/ErrorPopUp.h"
#include "shell/GlobalClass.h"
#include "wallet/AddMoney.h"
#include "wallet/RefferanceProgramme.h"
#include "wallet/VIPMember.h"

using namespace lobbytest;

namespace {

using Sent = std::vector<std::string>;

class PopUpActions : public LobbyScene {
  protected:
    void SetUp() override { open("RumyyDashboard"); }
    /// Raises the pop-up with that key and presses the button.
    void press(const std::string& popUpType, const std::string& button = "ok") {
        ErrorPopUp::Inst->ShowErrorMsg("Alert", "?");
        ErrorPopUp::Inst->PopUpType = popUpType;
        ErrorPopUp::Inst->OnClickBtn(button);
    }
};

TEST_F(PopUpActions, EachKeyRunsItsActionAndEveryButtonEmptiesTheJoinCode) {
    VentroController& v = *VentroController::Inst;
    v.CurrentPlaingBootValue = 250;
    const std::pair<const char*, const char*> sends[] = {
        {"ExitChess", R"({"en":"CBL","data":{"uid":"u-1","isLeave":false}})"},
        {"ConfirmFalcon",
         R"({"en":"PC","data":{"uid":"u-1","leveltype":"falcon","bv":"250","mode":"cash","tbid":""}})"},
        {"ConfirmSailfish",
         R"({"en":"PC","data":{"uid":"u-1","leveltype":"sailfish","bv":"250","mode":"cash","tbid":""}})"},
        {"Exit", R"({"en":"BL","data":{"uid":"u-1"}})"},  // in cash: the server is told
        {"ChessTimeOut", R"({"en":"CBVL","data":{"uid":"u-1","mode":"cash"}})"},
    };
    for (const auto& [key, request] : sends) {
        v._gameMode = GameMode::Cash;
        press(key);
        EXPECT_EQ(takeSent(), (Sent{request})) << key;
        EXPECT_FALSE(ErrorPopUp::Inst->IsShown()) << key;
        EXPECT_EQ(ErrorPopUp::Inst->PopUpType, key) << "OK keeps the key";
    }
    // "LogoutPopup" logs out (the settings tests follow it to scene "Login").
    for (const char* quiet : {"", "OTP", "NR"}) {
        press(quiet);
        EXPECT_TRUE(sent().empty()) << quiet;
    }
    // The deposit panel's payment: with no amount typed its own alert is raised, and stays shown.
    ASSERT_TRUE(AddMoney::Inst);
    press("AddMoneyAlert");
    EXPECT_TRUE(ErrorPopUp::Inst->IsShown());
    EXPECT_EQ(ErrorPopUp::Inst->MessageText(), "Please enter amount first.");
    engine::Screen::setOrientation(engine::ScreenOrientation::Portrait);
    press("AddMoneyAlert", "cancel");
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(ErrorPopUp::Inst->PopUpType, "");

    RummyDashBoard::Inst->SetPrivateTableView();
    lobby::SetScale(find("CenterContent_Rummy"), 1);
    ASSERT_EQ(type("InputField_EnterCodeJoinTable", "AB12"), "");
    press("");
    EXPECT_EQ(textOf("InputField_EnterCodeJoinTable/Text"), "");
    ASSERT_EQ(type("InputField_EnterCodeJoinTable", "AB12"), "");
    press("ConfirmRabbit", "cancel");
    EXPECT_EQ(textOf("InputField_EnterCodeJoinTable/Text"), "");
    EXPECT_TRUE(sent().empty());
}

TEST_F(PopUpActions, LeavingAPracticePoolGameReturnsToTheDashboardInCash) {
    VentroController::Inst->_gameMode = GameMode::Practice;
    press("Exit");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(VentroController::Inst->_gameMode, GameMode::Cash);
    ASSERT_TRUE(runUntil([] { return GlobalClass::GetCurrentScene() == "EightBallPoolDashboard"; }));
}

TEST_F(PopUpActions, TheRummyDashboardsSideScreensAskTheServerOnlyWhenTheyExist) {
    // The scene's own profile and feedback screens go first: the buttons then find no screen.
    engine().destroy(find("UserProfileScreen"));
    engine().destroy(find("FeedBackScreen"));
    // The scene's own referral screen and VIP panel go first: the buttons then find none.
    engine().destroy(&RefferanceProgramme::Inst->object());
    engine().destroy(&VIPMember::Inst->object());
    frames(1);
    for (const char* b :
         {"profile", "feedback", "ReferAndEarn", "vipmember", "settings", "help", "rules", "backdashboard"}) {
        RummyDashBoard::Inst->OnClickBtn(b);
    }
    EXPECT_TRUE(sent().empty());
    engine::SceneObject* screens = engine().createObject("SideScreens");
    screens->addComponent<UserProfile>();
    screens->addComponent<FeedBack>();
    screens->addComponent<RefferanceProgramme>();
    screens->addComponent<VIPMember>();
    for (const char* b : {"profile", "feedback", "ReferAndEarn", "vipmember"})
        RummyDashBoard::Inst->OnClickBtn(b);
    EXPECT_EQ(takeSent(),
              (Sent{R"({"en":"MYACCOUNT","data":""})", R"({"en":"GAF","data":{"uid":"u-1"}})",
                    R"({"en":"GET_REFERAL_LIST","data":""})", R"({"en":"VIP_MAMBER","data":""})"}));
    EXPECT_EQ(VIPMember::Inst->transform().localScale().x, 1.0f);
}

class SideScreens : public LobbyScene {
  protected:
    void SetUp() override { open("GameSelection"); }
};

TEST_F(SideScreens, TheGameSelectionsSideScreensAskTheServerOnlyWhenTheyExist) {
    // The scene's own profile and feedback screens go first: the buttons then find no screen.
    engine().destroy(find("UserProfileScreen"));
    engine().destroy(find("FeedBackScreen"));
    engine().destroy(&RefferanceProgramme::Inst->object());
    frames(1);
    for (const char* b : {"profile", "feedback", "reffProgramme", "addmoney", "addchips", "help",
                          "information", "settings"}) {
        GameSelection::Inst->OnClickBtn(b);
    }
    EXPECT_TRUE(sent().empty());
    engine::SceneObject* screens = engine().createObject("SideScreens");
    screens->addComponent<UserProfile>();
    screens->addComponent<FeedBack>();
    screens->addComponent<RefferanceProgramme>();
    for (const char* b : {"profile", "feedback", "reffProgramme"}) GameSelection::Inst->OnClickBtn(b);
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"MP","data":{"uid":"u-1"}})", R"({"en":"GAF","data":{"uid":"u-1"}})",
                                R"({"en":"RU","data":{"code":""}})", R"({"en":"RL","data":""})"}));
    EXPECT_EQ(RefferanceProgramme::Inst->transform().localScale().x, 1.0f);
}

TEST_F(SideScreens, TheChessAndPoolDashboardsBackAndPracticeButtons) {
    receive(R"({"en":"BVL","data":{"list":[]}})");
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(MainDashboard::Inst); }));
    frames(2);
    MainDashboard::Inst->OnPointerEnterOnButtton("cues");
    MainDashboard::Inst->OnPointerExitOnButton("cues");
    engine::SceneObject* cues = find("Btn_Cues");
    auto* image = cues ? cues->getComponent<engine::Image>() : nullptr;
    ASSERT_TRUE(image && image->sprite());
    EXPECT_EQ(image->sprite()->name, "cues_unpressed");
    MainDashboard::Inst->OnClickButton("practice");
    EXPECT_EQ(VentroController::Inst->_gameMode, GameMode::Practice);
    ASSERT_TRUE(runUntil([] { return GlobalClass::GetCurrentScene() == "Pool"; }));
    ASSERT_EQ(engine().loadSceneNow("EightBallPoolDashboard"), "");
    frames(1);
    MainDashboard::Inst->OnClickButton("back");
    ASSERT_TRUE(runUntil([] { return GlobalClass::GetCurrentScene() == "GameSelection"; }));
}

}  // namespace
