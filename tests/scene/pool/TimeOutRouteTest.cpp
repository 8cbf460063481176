// The pool time-out row: what the watcher and the shooter do, and nothing outside the pool scene.

#include "../lobby/LobbySceneFixture.h"
#include "pool/GamePlayController.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/UserController.h"

using namespace lobbytest;

namespace {

// Feeds TIMEOUT messages to the running game as JSON and reads the outcome from the pool
// singletons' flags and the log. Setup goes through GameSelection before loading Pool and runs one
// frame; if Pool fails to load, the fatal assertion keeps the test body from running. The test
// then covers the opponent's time-out, the player's own, and one that arrives in another scene.
class PoolTimeOutBranch : public LobbyScene {
  protected:
    void SetUp() override {
        open("GameSelection");
        ASSERT_EQ(engine().loadSceneNow("Pool"), "");
        frames(1);
    }
};

TEST_F(PoolTimeOutBranch, TheWatcherTakesTheTurnWhenTheOpponentLeftAndNothingHappensOutsidePool) {
    RadivezIvarevUravere::Inst->isServer = false;
    RadivezIvarevUravere::Inst->WhenOpponentLeft = true;
    // Set to true so that finding it false afterwards proves the message changed it.
    GamePlayController::Inst->IsTurnTaken = true;
    GamePlayController::Inst->IsCueBallMovable = true;
    receive(R"({"en":"TIMEOUT","data":{"timeout":"u-2"}})");
    EXPECT_FALSE(UserController::Inst->IsTimeOut);
    EXPECT_FALSE(GamePlayController::Inst->IsTurnTaken);
    EXPECT_TRUE(logged("RadivezIvarevUravere.TellOponentSetMyTurn true"));
    EXPECT_TRUE(logged(
        "GamePlayController.ShareTableDataToOurServer u-1 Time Out Received and Turn Pass On Oponent Left"));

    receive(R"({"en":"TIMEOUT","data":{"timeout":"u-1"}})");  // the player's own turn: passed on
    EXPECT_TRUE(logged("GamePlayController.TurnManagement TimeOut Received And Pass Turn"));
    EXPECT_FALSE(UserController::Inst->IsTimeOut) << "the time-out was taken";
    EXPECT_TRUE(logged("RadivezIvarevUravere.SetOpponentTurn"));

    ASSERT_EQ(engine().loadSceneNow("Chess"), "");
    // The messages handled in Pool already logged both names checked below, so the log must be
    // emptied first or the negative checks would fail.
    log->clear();
    receive(R"({"en":"TIMEOUT","data":{"timeout":"u-2"}})");
    EXPECT_FALSE(logged("TurnManagement"));
    EXPECT_FALSE(logged("ShareTableDataToOurServer"));
}

}  // namespace
