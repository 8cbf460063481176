// The game selection screen: header fill, the server's counts and badge, the game cards, the listeners and
// the back key.

#include "LobbySceneFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "lobby/GameSelection.h"
#include "lobby/VentroController.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GlobalClass.h"

using namespace lobbytest;

namespace {

// Opens the game selection scene and checks it from both sides: what it shows when server messages
// or shared events arrive, and what it sends when a card or button is used. The receive calls feed
// envelopes in as the server would, click and OnClickBtn act as the player, and takeSent hands
// over the requests made since its last call. Choices are read back from VentroController and
// RummyPlayingManager, which hold them beyond the screen itself. Scene changes take some frames,
// so tests wait for them with runUntil.
class GameSelectionScreen : public LobbyScene {
  protected:
    void SetUp() override { open("GameSelection"); }
    std::string spriteOf(const std::string& name) {
        auto* image = find(name)->getComponent<engine::Image>();
        return image && image->sprite() ? image->sprite()->name : "<none>";
    }
};

TEST_F(GameSelectionScreen, StartFillsTheHeaderFromThePlayersRecord) {
    EXPECT_EQ(textOf("Txt_UserName"), "Asha");
    EXPECT_EQ(textOf("Txt_ID"), "VN1001");
    EXPECT_EQ(textOf("Txt_Coin"), "120.5");
    EXPECT_EQ(textOf("Txt_AvailableCashVal"), "₹ 120.5");
    EXPECT_EQ(textOf("Txt_AvailableCashVal_Withdrawal"), "₹ 40");  // the winnings
    EXPECT_EQ(spriteOf("UserProfile_Header"), "3");
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
}

TEST_F(GameSelectionScreen, CountsAndTheUnreadBadgeFollowTheServer) {
    receive(R"({"en":"GMS","data":{"obj":{"pool":12,"chess":7,"rummy":301}}})");
    EXPECT_EQ(textOf("Txt_OnlinePlayer_Rummy"), "301");
    EXPECT_EQ(textOf("Txt_OnlinePlayer_Chess"), "7");
    EXPECT_EQ(textOf("Txt_OnlinePlayer_8ballPool"), "12");
    EXPECT_EQ(textOf("Txt_OnlinePlayer_9BallPool"), "12");
    receive(R"({"en":"GMS","data":{"obj":{"pool":"x","chess":7,"rummy":1}}})");  // not numbers: dropped whole
    // The rummy count in the bad message was a valid 1, so a header still at 301 shows that no
    // part of it was applied.
    EXPECT_EQ(textOf("Txt_OnlinePlayer_Rummy"), "301");

    // The count may come as text or as a number. Expected scales alternate between 1 and 0, so a
    // message that was ignored would leave the previous value and fail; a negative count hides the
    // badge just as zero does.
    for (auto [count, shown] : {std::pair{"\"1\"", 1.0f}, {"0", 0.0f}, {"3", 1.0f}, {"-2", 0.0f}}) {
        receive(std::string(R"({"en":"GFNC","data":{"count":)") + count + "}}");
        EXPECT_EQ(scaleOf("MsgNotification"), shown) << count;
    }
}

TEST_F(GameSelectionScreen, GameCardsFillTheRunningGameRecordAndAskForStakes) {
    VentroController& v = *VentroController::Inst;
    EXPECT_EQ(click("Btn_Chess"), "");
    EXPECT_EQ(v._ventroSelectionType, VentroSelectionType::Chess);
    // Chess asks for its stakes with a request of its own that carries the player's id and mode,
    // while both pool cards share "BVL" with empty data.
    EXPECT_EQ(takeSent(), (std::vector<std::string>{R"({"en":"CBVL","data":{"uid":"u-1","mode":"cash"}})"}));

    EXPECT_EQ(click("Btn_8BallPool"), "");
    EXPECT_EQ(v._ventroSelectionType, VentroSelectionType::EightBallPool);
    EXPECT_EQ(v.CurrentGameType, "8ballpool");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{R"({"en":"BVL","data":""})"}));

    // The nine-ball card: its "coming soon" tag is hidden in this scene, so it chooses 9-ball; a card under
    // a shown tag does nothing.
    GameSelection::Inst->OnClickBtn("9ballpool");
    EXPECT_EQ(v._ventroSelectionType, VentroSelectionType::NineBallPool);
    EXPECT_EQ(takeSent(), (std::vector<std::string>{R"({"en":"BVL","data":""})"}));
    find("Tag_CommingSoon_8ball")->transform().setLocalScale(engine::Vec3::one());
    GameSelection::Inst->OnClickBtn("8ballpool");
    // Blocked means no request and no change of choice: the selection is still the nine-ball one
    // made before.
    EXPECT_TRUE(takeSent().empty());
    EXPECT_EQ(v._ventroSelectionType, VentroSelectionType::NineBallPool);

    // Starting from Cash makes the switch visible: the rummy card must put the mode back to
    // Practice.
    RummyPlayingManager::Inst->_GameMode = GameMode::Cash;
    EXPECT_EQ(click("Btn_Rummy"), "");
    EXPECT_EQ(RummyPlayingManager::Inst->_GameMode, GameMode::Practice);
    EXPECT_EQ(v._ventroSelectionType, VentroSelectionType::Rummy);
    ASSERT_TRUE(runUntil([&] { return GlobalClass::GetCurrentScene() == "RumyyDashboard"; }));
}

TEST_F(GameSelectionScreen, StakeAnswerOpensTheChessAndPoolDashboard) {
    // The answer alone opens the dashboard; no card was clicked in this test.
    receive(R"({"en":"CBVL","data":{"list":[{"leveltype":"rabit","prize":"90","fee":"50"}]}})");
    EXPECT_EQ(VentroController::Inst->bootValueList.size(), 1u);
    ASSERT_TRUE(runUntil([&] { return GlobalClass::GetCurrentScene() == "EightBallPoolDashboard"; }));
    // Sent after the scene change, with one level still stored from the first answer. A missing
    // list must empty the stored levels, not keep the old ones.
    receive(R"({"en":"BVL","data":{}})");  // no list: no levels
    EXPECT_TRUE(VentroController::Inst->bootValueList.empty());
}

TEST_F(GameSelectionScreen, ListenersRewriteTheHeader) {
    // The header follows the second amount, 310; the first, 99, appears in none of the three
    // texts.
    GS::UpdateChips(99, 310);
    EXPECT_EQ(textOf("Txt_Coin"), "310");
    EXPECT_EQ(textOf("Txt_AvailableCashVal"), "₹ 310");
    EXPECT_EQ(textOf("Txt_AvailableCashVal_Withdrawal"), "₹ 40");  // still the winnings
    GlobalClass::UpdateUserAvtar(7);
    EXPECT_EQ(spriteOf("UserProfile_Header"), "7");
    GlobalClass::UpdateUserName("<b>Ravi</b>");
    // The wrapper keeps tags inside a player's name from being applied as formatting.
    EXPECT_EQ(textOf("Txt_UserName"), "<noparse><b>Ravi</b></noparse>");  // shown as typed
}

TEST_F(GameSelectionScreen, BackKeyAsksBeforeLeavingAndFriendsIsComingSoon) {
    engine::Input::current().keyPress(engine::KeyCode::Escape);
    // The key press is only acted on when the screen runs its next frame.
    frames(1);
    ErrorPopUp& p = *ErrorPopUp::Inst;
    EXPECT_TRUE(p.IsShown());
    EXPECT_EQ(p.HeaderText(), "Exit Game");
    EXPECT_EQ(p.MessageText(), "Are you sure, you want to leave the game?");
    EXPECT_EQ(p.PopUpType, "ExitVentro");
    EXPECT_TRUE(p.CancelShown());
    p.OnClickBtn("cancel");
    EXPECT_FALSE(engine().hasQuit());

    EXPECT_EQ(click("Btn_Friends"), "");
    EXPECT_EQ(p.HeaderText(), "FRIENDS");
    EXPECT_EQ(p.MessageText(), "Coming Soon...");
    // The same pop-up object is used again, so the "ExitVentro" type and the cancel button of the
    // previous question must not carry over. A leftover type could make its button act as the
    // answer to leaving the game.
    EXPECT_EQ(p.PopUpType, "");
    EXPECT_FALSE(p.CancelShown());
}

TEST_F(GameSelectionScreen, SupportFetchesItsMessagesTwoSecondsLater) {
    GameSelection::Inst->OnClickBtn("mrbonus");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{R"({"en":"GLDD","data":""})"}));
    // The routine is started by hand, and its delay counts from here: nothing is sent by 1.9 s,
    // and the request is out by 2.1 s. The earlier takeSent already removed "GLDD", so the list
    // starts empty.
    GameSelection::Inst->startCoroutine(GameSelection::Inst->GetSupportData());
    runFor(1.9);
    EXPECT_TRUE(takeSent().empty());
    runFor(0.2);
    EXPECT_EQ(takeSent(), (std::vector<std::string>{R"({"en":"GFM","data":""})"}));
}

}  // namespace
