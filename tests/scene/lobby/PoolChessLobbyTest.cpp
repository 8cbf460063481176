// The chess and pool dashboard, the matchmaking screen for both games, the seat records and the pool rejoin.

#include "LobbySceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/MainDashboard.h"
#include "lobby/MatchMacking.h"
#include "lobby/VentroController.h"
#include "pool/Cues.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/ReConnectionHandler.h"
#include "shell/ErrorPopUp.h"
#include "shell/GlobalClass.h"
#include "shell/Preloader.h"
#include "shell/VentrosConfig.h"
#include "wallet/Wallete.h"

using namespace lobbytest;

namespace {

using Sent = std::vector<std::string>;

// Follows a chess or pool player from the dashboard's level cards through the confirmation and the
// opponent search to the loaded table, and checks the way back after a lost match. The server's
// part is played by JSON answers: the stake list brings up the dashboard and fills its cards, seat
// messages open the matchmaking screen, and a message with both players ends the search.
// VentroController holds the selection, stake and seat lists that these steps share. Many tests
// plant stale seats or stakes there first, to show that they are replaced or kept as intended.
// Delays run on the manual clock.
const char* kStakes =
    R"({"en":"CBVL","data":{"list":[{"leveltype":"rabit","prize":"90","fee":"50"},{"leveltype":"chitah","prize":"900","fee":"500"},)"
    R"({"leveltype":"bronze","prize":"18","fee":"10"},{"leveltype":"2x_diamond","prize":"1800","fee":"1000"},)"
    R"({"leveltype":"rabit","prize":"95","fee":"55"},{"leveltype":"dragon","prize":"1","fee":"1"}]}})";

class PoolChessLobby : public LobbyScene {
  protected:
    // The order matters: the selection must be chess before the stake list arrives, because that
    // answer brings up the dashboard, which lays itself out by the selection.
    void SetUp() override {
        open("GameSelection");
        VentrosConfig::Inst->DELAY_MSG = "Finding a worthy opponent";
        VentroController::Inst->_ventroSelectionType = VentroSelectionType::Chess;
        // The list names the rabbit level twice and holds one unknown level, "dragon"; Falcon and
        // Silver are left out, so later tests can use them as levels without a card.
        receive(kStakes);
        ASSERT_TRUE(runUntil([] { return static_cast<bool>(MainDashboard::Inst); })) << dumpLog();
        frames(2);
        // Requests sent while the dashboard came up are dropped, so the tests compare just their
        // own.
        sent().clear();
    }
    VentroController& game() { return *VentroController::Inst; }
    ErrorPopUp& popUp() { return *ErrorPopUp::Inst; }
    std::string spriteOf(const std::string& name) {
        engine::SceneObject* o = find(name);
        auto* image = o ? o->getComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name : "<none>";
    }
    // A missing object or button also reads as not interactable, so the tests check the true state
    // as well.
    bool interactable(const char* name) {
        engine::SceneObject* o = find(name);
        auto* b = o ? o->getComponent<engine::Button>() : nullptr;
        return b && b->interactable();
    }
    // data is pasted in without quotes, so it must be complete JSON text.
    void seatPool(const char* event, const std::string& data) {
        receive(std::string(R"({"en":")") + event + R"(","data":)" + data + "}");
    }
};

TEST_F(PoolChessLobby, TheHeadersAddCashOpensTheWalletOnEitherSide) {
    ASSERT_TRUE(Wallete::Inst) << "no wallet in the pool and chess dashboard";
    // A player's click: the button is neither hidden nor covered by the side's header buttons.
    for (const auto side : {VentroSelectionType::Chess, VentroSelectionType::EightBallPool}) {
        SCOPED_TRACE(static_cast<int>(side));
        // The selection comes first, because the layout call below reads it.
        game()._ventroSelectionType = side;
        MainDashboard::Inst->SetDashBoardBasedOnGameType();
        frames(1);
        ASSERT_EQ(click("Btn_AddCash"), "");
        EXPECT_EQ(Wallete::Inst->OpenTab(), "AddFund");
        // The wallet must be gone before the second round, or it could cover the button and the
        // click would be refused.
        Wallete::Inst->CloseWalleteScreen();
    }
}

TEST_F(PoolChessLobby, StartLaysOutChessAndFillsTheLevelCards) {
    EXPECT_EQ(game()._ventroSelectionType, VentroSelectionType::Chess);
    EXPECT_EQ(scaleOf("CenterContent_Chess"), 1);
    EXPECT_EQ(scaleOf("CenterContent_Pool"), 0);
    EXPECT_EQ(scaleOf("HeaderButtons_Chess"), 1);
    EXPECT_EQ(textOf("Rabit/PrizeDetails/Txt_Prize"), "95");  // the later entry of a level wins
    EXPECT_EQ(textOf("Rabit/PrizeDetails/Txt_EntryFees"), "55");
    EXPECT_EQ(textOf("TwoX_Diamond/PrizeDetails/Txt_EntryFees"), "1000");
    EXPECT_EQ(textOf("Falcon/PrizeDetails/Txt_Prize"), "0");    // not in the list: the scene's text
    // The list keeps both rabbit entries: rabbit, cheetah, bronze, double diamond and rabbit again
    // make five. The cards alone show the later one.
    EXPECT_EQ(MainDashboard::Inst->_PoolTableData.size(), 5u);  // "dragon" is no level
    EXPECT_EQ(textOf("UserName"), "Asha");
    // The header shows the player's cash, 120.5, and not the 2500 chips of the record.
    EXPECT_EQ(textOf("Txt_UserChips"), "120.5");
    EXPECT_EQ(textOf("Txt_AvailableCashVal_Withdrawal"), "₹ 40");
    EXPECT_EQ(spriteOf("UserProfile_Hdr"), "3");
    EXPECT_EQ(spriteOf("gameDescription"), "chessfooterinstruction");
    // Changes the header's amount alone; the amount open to withdrawal stays at 40.
    GS::UpdateChips(1, 75);
    EXPECT_EQ(textOf("Txt_UserChips"), "75");
    EXPECT_EQ(textOf("Txt_AvailableCashVal_Withdrawal"), "₹ 40");
}

// The game selection's choice stands: "8ballpool" opens the pool layout with its practice button, which
// loads the pool table; a selection that is no pool game (rummy, none) opens on chess.
TEST_F(PoolChessLobby, APoolSelectionOpensThePoolLayoutAndItsPracticeButtonLoadsTheTable) {
    // Pairs each selection made before loading with the one expected afterwards: both pool games
    // stand, while rummy and none turn into chess.
    for (const auto& [chosen, shown] :
         {std::pair{VentroSelectionType::EightBallPool, VentroSelectionType::EightBallPool},
          std::pair{VentroSelectionType::NineBallPool, VentroSelectionType::NineBallPool},
          std::pair{VentroSelectionType::Rummy, VentroSelectionType::Chess},
          std::pair{VentroSelectionType::None, VentroSelectionType::Chess}}) {
        game()._ventroSelectionType = chosen;
        ASSERT_EQ(engine().loadSceneNow("EightBallPoolDashboard"), "");
        frames(2);
        const bool pool = shown != VentroSelectionType::Chess;
        EXPECT_EQ(game()._ventroSelectionType, shown);
        EXPECT_EQ(scaleOf("CenterContent_Pool"), pool ? 1 : 0);
        EXPECT_EQ(scaleOf("HeaderButtons"), pool ? 1 : 0);
    }
    // The last round ended on chess, so pool is chosen again and the scene reloaded to get its
    // practice button.
    game()._ventroSelectionType = VentroSelectionType::EightBallPool;
    ASSERT_EQ(engine().loadSceneNow("EightBallPoolDashboard"), "");
    frames(2);
    ASSERT_EQ(click("Btn_Practice"), "");
    ASSERT_TRUE(runUntil([] { return GlobalClass::GetCurrentScene() == "Pool"; }, 3));
    EXPECT_EQ(game()._gameMode, GameMode::Practice);
}

TEST_F(PoolChessLobby, TheCueButtonOpensTheCueScreenAtTheTopOfItsList) {
    game()._ventroSelectionType = VentroSelectionType::EightBallPool;
    MainDashboard::Inst->SetDashBoardBasedOnGameType();
    engine::SceneObject* content = find("Content_Cues");
    ASSERT_TRUE(content && Cues::Inst);
    auto* list = content->getComponent<engine::RectTransform>();
    ASSERT_TRUE(list);
    // Scrolls the list down before the screen opens; opening must set y from 240 to 0 and leave x
    // at 5.
    list->setAnchoredPosition3D({5, 240, 0});
    EXPECT_EQ(scaleOf("CueScreen"), 0);
    ASSERT_EQ(click("Btn_Cues"), "");
    EXPECT_EQ(scaleOf("CueScreen"), 1);
    EXPECT_EQ(list->anchoredPosition3D(), (engine::Vec3{5, 0, 0}));
    ASSERT_EQ(click("Btn_CloseCues"), "");
    EXPECT_EQ(scaleOf("CueScreen"), 0);
}

// A level click sets mode and stake and asks for confirmation; the request is sent when the popup
// is accepted, with the stake taken from the level's entry.
TEST_F(PoolChessLobby, ChessLevelsConfirmWithTheirStakeAndLockTheButtonsForASecond) {
    ASSERT_EQ(click("Btn_Chitah"), "");
    EXPECT_EQ(game()._gameMode, GameMode::Cash);
    EXPECT_EQ(game().CurrentPlaingBootValue, 500);
    EXPECT_EQ(popUp().HeaderText(), "Welcome");
    EXPECT_EQ(popUp().MessageText(), "Confirm entry to play <Color=cyan> Cheetah</Color>?");
    EXPECT_EQ(popUp().PopUpType, "ConfirmChitah");
    EXPECT_TRUE(popUp().CancelShown());
    // The lock covers the other level buttons too, not just the one clicked.
    EXPECT_FALSE(interactable("Btn_Rabit"));
    runFor(1.05);
    EXPECT_TRUE(interactable("Btn_Rabit"));
    // A seat left from an earlier match; confirming must empty the list before the new search adds
    // its own.
    game()._ChessUserData.push_back({});
    ASSERT_EQ(click("Btn_Ok"), "");
    EXPECT_TRUE(game()._ChessUserData.empty());
    EXPECT_EQ(
        takeSent(),
        (Sent{
            R"({"en":"PC","data":{"uid":"u-1","leveltype":"chitah","bv":"500","mode":"cash","tbid":""}})"}));

    // Free play sends stake 0 though the rabbit level's fee is the record's stake.
    ASSERT_EQ(click("Btn_FreePlayChess"), "");
    EXPECT_EQ(popUp().HeaderText(), "Alert");
    EXPECT_EQ(popUp().MessageText(), "Confirm entry to play <Color=orange> Free Play</Color>?");
    // The controller's stake is 55, the fee of the later rabbit entry, while the request below
    // carries "0" and the practice mode.
    EXPECT_EQ(game().CurrentPlaingBootValue, 55);
    popUp().OnClickBtn("ok");
    EXPECT_EQ(
        takeSent(),
        (Sent{
            R"({"en":"PC","data":{"uid":"u-1","leveltype":"rabit","bv":"0","mode":"practice","tbid":""}})"}));
}

TEST_F(PoolChessLobby, ALevelWithoutACardIsRefusedAndAnEarlierStakeIsNeverSent) {
    // Leaves a stake of 55 behind from a cancelled confirmation, to show that the refused level
    // does not send it.
    ASSERT_EQ(click("Btn_Rabit"), "");
    popUp().OnClickBtn("cancel");
    // The level buttons are locked for a second after a click; without this wait the next click
    // would be refused.
    runFor(1.05);
    ASSERT_EQ(click("Btn_Falcon"), "");
    // An empty type means that "ok" has nothing to confirm: it closes a notice and sends no
    // request.
    EXPECT_EQ(popUp().PopUpType, "");
    EXPECT_EQ(popUp().MessageText(), "This level is not available right now. Please try again later.");
    popUp().OnClickBtn("ok");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(game().CurrentPlaingBootValue, 55);
}

TEST_F(PoolChessLobby, TheChessSearchSeatsBothPlayersThenLoadsTheTable) {
    // The first seat alone opens the search. The picture "07" is read as a number and gives the
    // sprite "7".
    receive(
        R"({"en":"CJT","data":{"uinfo":[{"name":"Asha","userId":"u-1","pp":"07","turn":"0","chips":"5","index":"0",)"
        R"("token":"w","timer":"600","cash":"9","bv":"50","si":"0","killed":[]}]}})");
    EXPECT_EQ(scaleOf("MatchMakingScreen"), 1);
    EXPECT_EQ(textOf("User/Txt_UserName"), "Asha");
    EXPECT_EQ(spriteOf("UserProfilePicture_MatchMaking"), "7");
    EXPECT_EQ(scaleOf("OpponentSearchAnim"), 1);
    engine::SceneObject* anim = find("OpponentSearchAnim");
    ASSERT_NE(anim, nullptr);
    const engine::Animator* search = anim->getComponent<engine::Animator>();
    ASSERT_TRUE(search && search->controller());
    EXPECT_TRUE(search->getBool("search"));  // the screen's parameter exists in the scene's controller
    EXPECT_TRUE(game().isUserAlowed);
    EXPECT_EQ(scaleOf("Btn_MatchMakingClose"), 1);
    // The waiting text appears 30 s after the search began; the small extra puts the clock past
    // that moment.
    runFor(30.05);
    EXPECT_EQ(textOf("Txt_MatchMakingInstruction"), "Finding a worthy opponent");

    // The full table ends the search. The opponent is given a name with markup, a picture that is
    // no number and killed tokens of mixed types, which must come out as 3 and 4.
    receive(
        R"({"en":"CGTI","data":{"table":{"plyer":[)"
        R"({"name":"Asha","userId":"u-1","pp":"7","turn":"0","chips":"5","index":"0","token":"w","timer":"600","cash":"9","bv":"50","si":"0","killed":[]},)"
        R"({"name":"<b>Ravi</b>","userId":"u-2","pp":"x","turn":"1","chips":"8","index":"1","token":"b","timer":"600","cash":"3","bv":"50","si":"1","killed":[3,"4"]}]}}})");
    ASSERT_EQ(game()._ChessUserData.size(), 2u);
    EXPECT_EQ(game()._ChessUserData[1].MyKilledTokenList, (std::vector<std::int32_t>{3, 4}));
    // With both players seated the search can no longer be closed, and the waiting text is
    // cleared.
    EXPECT_EQ(scaleOf("Btn_MatchMakingClose"), 0);
    EXPECT_EQ(textOf("Txt_MatchMakingInstruction"), "");
    runFor(2.1);  // the poll finds both pictures, waits 1 s and shows the opponent
    EXPECT_EQ(textOf("Oponent/Txt_OponentName"), "<noparse><b>Ravi</b></noparse>");
    EXPECT_EQ(spriteOf("OpponentProfilePicture_Matchmaking"), "0");  // no usable picture: the default avatar
    EXPECT_EQ(GS::Inst->_opponentData.Id, "u-2");
    ASSERT_TRUE(runUntil([] { return GlobalClass::GetCurrentScene() == "Chess"; }, 3));
}

// Closing a chess search has two steps: the click hides the screen and sends "CBL", but the
// player's seat is given up when the server's answer confirms it.
TEST_F(PoolChessLobby, ClosingAChessSearchWaitsForTheLeaveAnswer) {
    receive(
        R"({"en":"CJT","data":{"uinfo":[{"name":"Asha","userId":"u-1","pp":"","turn":"0","chips":"5","index":"0",)"
        R"("token":"w","timer":"600","cash":"9","bv":"50","si":"0","killed":[]}]}})");
    EXPECT_EQ(scaleOf("MatchMakingScreen"), 1);  // no picture: still opens, with the default avatar
    EXPECT_EQ(spriteOf("UserProfilePicture_MatchMaking"), "0");
    ASSERT_EQ(click("Btn_MatchMakingClose"), "");
    EXPECT_EQ(scaleOf("MatchMakingScreen"), 0);
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"CBL","data":{"uid":"u-1","isLeave":false}})"}));
    EXPECT_TRUE(game().isUserAlowed);
    // An answer for another player must not end this one's search.
    receive(R"({"en":"CBL","data":{"uid":"u-9","isLeave":false}})");
    EXPECT_TRUE(game().isUserAlowed);
    // The id is right here, but "maybe" is no yes or no, so the answer is ignored.
    receive(R"({"en":"CBL","data":{"uid":"u-1","isLeave":"maybe"}})");
    EXPECT_TRUE(game().isUserAlowed);
    // The quoted id matches after trimming, and now the search ends and its seat list is emptied.
    receive(R"({"en":"CBL","data":{"uid":"\"u-1\"","isLeave":false}})");
    EXPECT_FALSE(game().isUserAlowed);
    EXPECT_TRUE(game()._ChessUserData.empty());
    // The search's delayed footer call went with it.
    runFor(31);
    EXPECT_EQ(textOf("Txt_MatchMakingInstruction"), "");
}

// The pool search differs from chess: confirming is not needed, the search starts with the level
// click, and three seat messages in a row build up the match.
TEST_F(PoolChessLobby, ThePoolSearchSeatsBothPlayersThenStartsTheRoom) {
    game()._ventroSelectionType = VentroSelectionType::EightBallPool;
    MainDashboard::Inst->SetDashBoardBasedOnGameType();
    ASSERT_EQ(click("Btn_TwoX_Diamond"), "");
    EXPECT_EQ(game().PoolTableType, "TwoXDiamond");
    EXPECT_EQ(game().CurrentPlaingBootValue, 1000);
    // No popup comes in between: the click on the card has already started the room search.
    EXPECT_TRUE(logged("RadivezIvarevUravere.StartRandomGame"));
    // The search's loading overlay would take the next touch; this runner has no rooms service to end it.
    ASSERT_TRUE(Preloader::Inst);
    Preloader::Inst->stopPreLoader();
    ASSERT_EQ(click("Btn_Silver"), "");  // no card of the list: refused, the stake stays
    EXPECT_EQ(popUp().MessageText(), "This level is not available right now. Please try again later.");
    EXPECT_EQ(game().CurrentPlaingBootValue, 1000);
    EXPECT_EQ(game().PoolTableType, "TwoXDiamond");

    const std::string own = R"({"name":"Asha","userId":"u-1","pp":"4","turn":"1","chips":"10","index":"0"})";
    const std::string other =
        R"({"name":"Ravi","userId":"u-2","pp":"5","turn":"0","chips":"12","index":"1"})";
    seatPool("JT", R"({"uinfo":[)" + own + "]}");
    EXPECT_EQ(scaleOf("MatchMakingScreen"), 1);
    EXPECT_EQ(spriteOf("UserProfilePicture_MatchMaking"), "4");
    // The own seat arrives after the opponent's here. The list of the match stays empty, since it
    // is filled by "SET" and not by this message.
    seatPool("GTI", R"({"plyer":[)" + other + "," + own + "]}");  // the own seat again changes nothing
    EXPECT_TRUE(game()._PoolUsersData.empty());
    game()._PoolUsersData.push_back({});  // a list left from an earlier match
    // The stale entry must go: two seats remain and not three. The quotes around the table id are
    // trimmed, so it reads pt-77.
    seatPool("SET", R"({"table":{"_id":"\"pt-77\"","plyer":[)" + own + "," + other + "]}}");
    ASSERT_EQ(game()._PoolUsersData.size(), 2u);
    EXPECT_EQ(game()._PoolUsersData[1].UserId, "u-2");
    EXPECT_EQ(GS::Inst->CurrentPoolPlayingTableId, "pt-77");
    EXPECT_EQ(scaleOf("Btn_MatchMakingClose"), 0);
    // Gives the search time to find both pictures and reveal the opponent before the table is
    // loaded.
    runFor(2.1);
    EXPECT_EQ(textOf("Oponent/Txt_OponentName"), "Ravi");
    EXPECT_EQ(GS::Inst->_opponentData.Name, "Ravi");
    ASSERT_TRUE(runUntil([] { return GlobalClass::GetCurrentScene() == "Pool"; }, 3));
}

// A pool search ends at once on the click: the room is left, the flags are reset, and no request
// goes to the server, in contrast to the chess search.
TEST_F(PoolChessLobby, ClosingAPoolSearchLeavesTheRoomAndClearsTheSearch) {
    game()._ventroSelectionType = VentroSelectionType::NineBallPool;
    seatPool("JT",
             R"({"uinfo":[{"name":"Asha","userId":"u-1","pp":"4","turn":"1","chips":"10","index":"0"}]})");
    ASSERT_TRUE(game().isUserAlowed);
    ASSERT_EQ(click("Btn_MatchMakingClose"), "");
    EXPECT_FALSE(game().isUserAlowed);
    EXPECT_FALSE(GS::Inst->IsUserProfileLoadedOnMatchMaking);
    EXPECT_TRUE(logged("leaving the room"));
    EXPECT_TRUE(sent().empty());
}

// The snapshot is held for 2 s before the match is rebuilt, and a check for the table follows 12 s
// after the snapshot. A new snapshot restarts that check.
TEST_F(PoolChessLobby, ThePoolRejoinRebuildsTheMatchAfterTwoSecondsAndChecksTheTableOnce) {
    engine().createObject("Reconnection")->addComponent<ReConnectionHandler>();
    ReConnectionHandler& r = *ReConnectionHandler::Inst;
    game()._PoolUsersData.push_back({});
    const std::string snapshot =
        R"({"en":"RJT_GTI","data":{"game":"pool","tbid":"\"pt-5\"","allballs":[{"ballName":"1"}],"turnId":"u-2","isballdecided":"true",)"
        R"("solidballuserid":"u-1","leveltype":"Ruby","pooltype":"9ballpool","plyer":[{"name":"Asha","userId":"u-1","pp":"4","turn":"1","chips":"10","index":"0"}]}})";
    receive(snapshot);
    // The clock stands at 1.9 s, and nothing may be rebuilt yet; the next step takes it to 2.1 s.
    runFor(1.9);
    EXPECT_FALSE(RadivezIvarevUravere::Inst->IsFromRJT);
    runFor(0.2);
    EXPECT_TRUE(RadivezIvarevUravere::Inst->IsFromRJT);
    EXPECT_EQ(r.currentTurnId, "u-2");
    EXPECT_TRUE(r.IsBallDecidedFlag);
    EXPECT_EQ(r.SolidUserId, "u-1");
    EXPECT_EQ(r.UpdatedAllBallPosList.size(), 1u);
    EXPECT_EQ(game().PoolTableType, "Ruby");
    EXPECT_EQ(game()._ventroSelectionType, VentroSelectionType::NineBallPool);
    EXPECT_EQ(game()._PoolUsersData.size(), 1u);  // afresh, not appended
    EXPECT_TRUE(logged("RadivezIvarevUravere.ReConnectPlaying pt-5"));
    // The second snapshot arrives at 2.1 s, so its check is due at 14.1 s.
    receive(snapshot);
    runFor(2.1);
    EXPECT_EQ(game()._PoolUsersData.size(), 1u);
    // The clock goes from 4.2 s to 13.7 s, past the first check's 12 s but before the second one's
    // 14.1 s.
    runFor(9.5);  // the first check was due 12 s after the first snapshot: cancelled by the second
    EXPECT_EQ(log->count("ReConnectionHandler.CheckIfTableIsPresentOrNot"), 0u);
    // At 14.3 s the second check has run, which makes one call for two snapshots.
    runFor(0.6);
    EXPECT_EQ(log->count("ReConnectionHandler.CheckIfTableIsPresentOrNot"), 1u);
}

// Without a table id the rejoin must stop before it touches anything, so the seats, selection and
// table type set up earlier have to be the same afterwards.
TEST_F(PoolChessLobby, APoolRejoinWithoutATableIdChangesNothing) {
    // The shared end of both received messages, which then differ just in the id: one has none,
    // the other an empty one.
    const std::string rest =
        R"("game":"pool","leveltype":"Ruby","pooltype":"9ballpool",)"
        R"("plyer":[{"name":"Asha","userId":"u-1","pp":"4","turn":"1","chips":"10","index":"0"}]}})";
    const std::string snapshot = R"({"en":"RJT_GTI","data":{"tbid":"pt-5",)" + rest;
    // Two seats that a rebuild would replace with the single player of the message.
    game()._PoolUsersData.resize(2);
    // The rejoin handler lives on the run-wide root; no table id to rejoin.
    ASSERT_TRUE(ReConnectionHandler::Inst);
    receive(R"({"en":"RJT_GTI","data":{)" + rest);
    receive(R"({"en":"RJT_GTI","data":{"tbid":"",)" + rest);
    // Longer than the 2 s a rejoin waits, so one that had been started would show by now.
    runFor(2.5);
    EXPECT_TRUE(logged("pool rejoin without a table id: dropped"));
    EXPECT_TRUE(ReConnectionHandler::Inst->ReconnectionData.empty());
    EXPECT_FALSE(RadivezIvarevUravere::Inst->IsFromRJT);
    EXPECT_EQ(game()._PoolUsersData.size(), 2u);
    EXPECT_EQ(game().PoolTableType, "");
    EXPECT_EQ(game()._ventroSelectionType, VentroSelectionType::Chess);
    EXPECT_FALSE(logged("RadivezIvarevUravere.ReConnectPlaying"));
}

// Stays on "GameSelection" and sends no stake list, so seat messages arrive while there is no
// matchmaking screen to take them.
class SeatsWithoutMatchmaking : public LobbyScene {
  protected:
    void SetUp() override { open("GameSelection"); }
};

TEST_F(SeatsWithoutMatchmaking, AreDroppedAndLogged) {
    receive(
        R"({"en":"JT","data":{"uinfo":[{"name":"Asha","userId":"u-1","pp":"4","turn":"1","chips":"10","index":"0"}]}})");
    receive(
        R"({"en":"CJT","data":{"uinfo":[{"name":"Asha","userId":"u-1","pp":"4","turn":"1","chips":"10","index":"0",)"
        R"("token":"w","timer":"600","cash":"9","bv":"50","si":"0","killed":[]}]}})");
    EXPECT_TRUE(logged("pool seat without a matchmaking screen: dropped"));
    EXPECT_TRUE(logged("chess seat without a matchmaking screen: dropped"));
    // A dropped seat must not mark the player as being in a search.
    EXPECT_FALSE(VentroController::Inst->isUserAlowed);
    // This seat lacks most of its values and is reported for that, so the values are checked apart
    // from the missing screen.
    receive(R"({"en":"CJT","data":{"uinfo":[{"name":"Asha","userId":"u-1"}]}})");
    EXPECT_TRUE(logged("chess seat with a missing or bad value: dropped"));
}

}  // namespace
