// The pool table's words and heads-up layer on scene "Pool" with the manual clock: the footer and its hide,
// the banners, the result screen's timeline on both sides of a "WD" answer and the reports' mends, the HUD
// per game and mode with its buttons' gates, the spin marker, the settings pop-up and the practice tutorial.

#include <unistd.h>
#include <filesystem>
#include <string>

#include "PoolPlayerFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/PlayingChat.h"
#include "pool/PlayingInstructionController.h"
#include "pool/PlayingSetting.h"
#include "pool/PlayingUI.h"
#include "pool/PracticeGameHandler.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/UpdatedCueMarker.h"
#include "pool/Winning.h"
#include "shell/AudioManager.h"
#include "shell/GS.h"
#include "shell/HandOver.h"
#include "shell/Prefs.h"

namespace pooltest {
namespace {

using engine::Json;

// Adds to the PoolPlay fixture the players, sounds and header that the match interface needs, and
// readers for what it shows. A test calls table() first and may call it again for a new table;
// singletons are then read through their Inst pointers. Preferences go to a directory of this
// process, so the settings tests neither read nor change those of another run.
class MatchUi : public PoolPlay {
  protected:
    // The preferences are redirected in the constructor, before a test body can open a table and
    // read or write them.
    MatchUi() : prefsDir_(std::filesystem::temp_directory_path() / ("pool-ui-" + std::to_string(getpid()))) {
        Prefs::Use(prefsDir_);
    }
    ~MatchUi() override {
        // The overload with an error code reports a failed removal instead of throwing, since an
        // exception leaving a destructor would end the process.
        std::error_code ec;
        std::filesystem::remove_all(prefsDir_, ec);
    }
    /// The table with the signed-in player "u-1" (seat 0) and the opponent "u-2", sounds on.
    void table(VentroSelectionType type = VentroSelectionType::EightBallPool, GameMode mode = GameMode::Cash,
               std::vector<PoolUsersData> seats = {}) {
        open(type, mode);
        engine::SceneObject* keep = engine().createObject("GS");
        GS* gs = keep->addComponent<GS>();
        // The two ids decide which seat is the player's: records and answers with "u-1" go to the
        // near side, whatever their position in the list.
        gs->_userData.Id = "u-1";
        gs->_opponentData.Id = "u-2";
        engine().createObject("AudioManager")->addComponent<AudioManager>();
        engine().createObject("RadivezIvarevUravere")->addComponent<RadivezIvarevUravere>();
        AudioManager::Inst->isPlayingSoundOn = true;
        // The records must be stored before the header is seated below, because the seating takes
        // names and seat numbers from them. With no records given the list is empty.
        VentroController::Inst->_PoolUsersData = std::move(seats);
        if (PlayingUI::Inst) PlayingUI::Inst->SetAndSitUserOnHeader();
        frames(1);
    }
    PlayingInstructionController& hints() { return *PlayingInstructionController::Inst; }
    Winning& result() { return *Winning::Inst; }
    std::string text(const std::string& name) {
        auto* t = need(find(name)).getComponent<engine::Text>();
        // The marker string makes a missing Text component fail as a readable mismatch instead of
        // a null dereference.
        return t ? t->text() : "<no text>";
    }
    // These screens show and hide an object by its scale, so 1 reads as shown and 0 as hidden; x
    // stands for all axes.
    float scale(const std::string& name) { return need(find(name)).transform().localScale().x; }
    engine::Animator& anim(const std::string& name) {
        return need(need(find(name)).getComponent<engine::Animator>());
    }
    // Counts in the whole log, so a test that opens several tables compares with a count taken
    // just before its step.
    std::size_t wdSent() { return log->count("\"en\":\"WD\""); }
    static PoolUsersData Seat(std::string id, std::string name, double chips, int index) {
        PoolUsersData s;
        s.UserId = std::move(id);
        s.UserName = std::move(name);
        s.UserChips = chips;
        s.Index = index;
        return s;
    }

  private:
    std::filesystem::path prefsDir_;
};

// ---- Footer and banners ----

TEST_F(MatchUi, EveryFooterTextAndItsLoggedWordingByTheTurn) {
    table();
    struct Case {
        int turn;
        // A callable, because the message has to be built after the loop has set the turn; calling
        // it while the table of cases is filled would use the wrong one.
        std::function<void()> show;
        // The two wordings are kept apart because they can differ: a potted cue ball shows "Pot
        // the CueBall" but is logged as "Pot a CueBall".
        std::string footer, logged;
    };
    const Case cases[] = {
        {0, [&] { hints().ShowUserBreakingInstruction(); }, "You are Breaking!", "You are Breaking!"},
        {1, [&] { hints().ShowUserBreakingInstruction(); }, "Opponent is Breaking!", "Opponent is Breaking!"},
        {1, [&] { hints().ShowCueBallPotedInstruction(); }, "Opponent Pot the CueBall",
         "Opponent Pot a CueBall"},
        {0, [&] { hints().ShowCueBallPotedInstruction(); }, "You Pot the CueBall", "You Pot a CueBall"},
        {0, [&] { hints().ballInhand(); }, "You have a CueBall In Hand!", "You have a CueBall In Hand!"},
        {1, [&] { hints().ShowBallInHandInstruction(); }, "Opponent has a CueBall In Hand!",
         "Opponent has a CueBall In Hand!"},
        {0, [&] { hints().ShowNoBallHitToBorderInstruction(); }, "No balls hit the rail.",
         "No balls hit the rail."},
        {1, [&] { hints().ShowCueNotHitAnyBallInstruction(" Failed to hit Stripe ball."); },
         "Opponent Failed to hit Stripe ball.", "Opponent Failed to hit Stripe ball."},
        {0, [&] { hints().ShowWrongBallHitedInstruction(" need to hit lowest ball."); },
         "You need to hit lowest ball.", "You need to hit lowest ball."},
        {0, [&] { hints().ShowEightBallPotEarlyMsgs("Opponent Pot the 8 ball early."); },
         "Opponent Pot the 8 ball early.", "Opponent Pot the 8 ball early."},
        {0, [&] { hints().ShowInstructionOnFooter("You have only 8ball to Pot"); },
         "You have only 8ball to Pot", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.footer);
        // The turn picks the subject of the sentence: 0 gives "You" and 1 gives "Opponent" for the
        // same call.
        UserController::Inst->current_Turn = c.turn;
        // Emptied for each case, so a message that logs nothing, such as the direct footer call in
        // the last row, is not mistaken for the previous entry.
        hints().MsgList.clear();
        c.show();
        EXPECT_EQ(hints().FooterShown(), c.footer);
        // back() on an empty list is undefined, so an empty log is read as an empty string.
        EXPECT_EQ(hints().MsgList.empty() ? std::string() : hints().MsgList.back(), c.logged);
    }
    // Sized to the text; the background 50 wider; at the anchor's x.
    auto& textRect = need(find("FooterInstruction")->getComponent<engine::RectTransform>());
    auto& bgRect = need(find("FooterInstruction_Bg")->getComponent<engine::RectTransform>());
    // The footer still holds the text of the last case, so the widths below are measured on "You
    // have only 8ball to Pot".
    const float preferred = find("FooterInstruction")->getComponent<engine::Text>()->preferredWidth();
    EXPECT_GT(preferred, 0);
    EXPECT_FLOAT_EQ(textRect.sizeDelta().x, preferred);
    EXPECT_FLOAT_EQ(bgRect.sizeDelta().x, preferred + 50);
    EXPECT_FLOAT_EQ(find("FooterInstruction")->transform().localPosition().x,
                    find("InstructionX")->transform().localPosition().x);
}

TEST_F(MatchUi, ANewFooterReplacesTheOldAndItsHideRestartsInBothModes) {
    for (GameMode mode : {GameMode::Cash, GameMode::Practice}) {
        SCOPED_TRACE(mode == GameMode::Cash ? "cash" : "practice");
        table(VentroSelectionType::EightBallPool, mode);
        // The footer stays 2 seconds in a cash game and 3 in practice, and each mode has its own
        // call to show it.
        const double hide = mode == GameMode::Cash ? 2 : 3;
        const auto show = [&](const std::string& m) {
            if (mode == GameMode::Cash)
                hints().ShowInstructionOnFooter(m);
            else
                hints().ShowPracticeInstructionOnFooter(m);
        };
        // Clears whatever the opened table already shows, such as the tutorial's first hint in
        // practice, so the timing starts from an empty footer.
        hints().HideFooterInstruction();
        show("first");
        runFor(1.5);
        show("second");
        // In a cash game the second message appears at 1.5 s, is checked at 3.4 s and must be gone
        // by 3.6 s. If the first message's timer still ran, the footer would vanish at 2 s.
        runFor(hide - 0.1);
        EXPECT_EQ(hints().FooterShown(), "second") << "the second stays its full time";
        runFor(0.2);
        EXPECT_EQ(hints().FooterShown(), "");
        EXPECT_EQ(scale("FooterInstruction_Bg"), 0);
    }
    // In practice a match message shows nothing (and is still recorded).
    hints().ShowCueBallPotedInstruction();
    // The practice table from the loop's last pass is still open, so this depends on the order of
    // the modes above.
    EXPECT_EQ(hints().FooterShown(), "");
    EXPECT_EQ(hints().MsgList.back(), "You Pot a CueBall");
}

TEST_F(MatchUi, TheDisconnectionFooterStaysThroughOtherMessagesUntilTheOpponentIsBack) {
    table();
    hints().ShowDisconectionInstructionOnFooter("Opponent is Reconnecting..");
    EXPECT_FLOAT_EQ(find("FooterDisconnectInstruction")->transform().localPosition().y, 18);
    hints().ShowInstructionOnFooter("No balls hit the rail.");
    // Ten seconds is well past the ordinary footer's 2-second hide, which must clear its own line
    // and leave the disconnection line alone.
    runFor(10);
    EXPECT_EQ(hints().FooterShown(), "");
    EXPECT_EQ(hints().DisconnectionShown(), "Opponent is Reconnecting..");
    hints().DisableDisconnectionMsg();
    EXPECT_EQ(hints().DisconnectionShown(), "");
    EXPECT_EQ(scale("FooterDisconnectionInstruction_Bg"), 0);
}

TEST_F(MatchUi, TheGroupAndTimeUpBannersFireTheirTriggers) {
    table();
    auto* banner = &need(find("BallDeciderInstruction")->getComponent<engine::Image>());
    hints().ShowBallDecision("solid");
    EXPECT_EQ(banner->spriteName(), "solid_msg");
    // The banner's picture follows the text passed in: "solid" and "stripes" each choose their own
    // sprite.
    hints().ShowBallDecision("stripes");
    EXPECT_EQ(banner->spriteName(), "stripes_msg");
    hints().ShowBallDecision("other");
    EXPECT_EQ(banner->spriteName(), "stripes_msg") << "another text keeps the picture";
    EXPECT_EQ(scale("BallDeciderInstruction"), 1);
    // The trigger is taken up by the animator as frames run, so the state is read after them, not
    // straight after the call.
    frames(2);
    EXPECT_EQ(anim("BallDeciderInstruction").currentState(), "K1");
    hints().ShowTimeUpInstruction();
    EXPECT_EQ(scale("TimesUpInstruction"), 1);
    frames(3);
    EXPECT_EQ(anim("TimesUpInstruction").currentState(), "D1") << "m1, then d1";
}

// ---- The result ----

TEST_F(MatchUi, TheResultTimelineOnBothSidesOfAWdAnswer) {
    // The opponent comes first in the list, so a screen that filled its sides by position would
    // swap the names and chips. The chips arrive as strings, and one name carries markup.
    const Json players = Json::parse(R"([{"userId":"u-2","name":"<b>Ravi</b>","chips":"10"},
                                         {"userId":"u-1","name":"Asha","chips":"5190"}])");
    struct Case {
        std::string winner;
        int side;
        // The winner first sees the banner and gets the result screen after 2 seconds; the loser
        // has no banner and gets it after 0.2.
        double opensAt;
        // The chips animation is a single object turned about y to face the winning side: 180
        // degrees for the player, 0 for the opponent.
        float chipsAngle;
        std::string crownOwner;
    };
    for (const Case& c :
         {Case{"u-1", 0, 2.0, 180, "Winning_User"}, Case{"u-2", 1, 0.2, 0, "Winning_Opponent"}}) {
        SCOPED_TRACE(c.winner);
        // Only the player has a seat record here, so the opponent's name and chips on the screen
        // can come only from the answer.
        table(VentroSelectionType::EightBallPool, GameMode::Cash, {Seat("u-1", "Asha", 5000, 0)});
        result().OnReceiveWinningData(Json{{"uid", c.winner}, {"chips", "190"}, {"players", players}});
        EXPECT_EQ(text("Txt_TotalWinningChips"), "190");
        EXPECT_EQ(scale("WinningAnimationScreen"), c.side == 0 ? 1 : 0) << "the banner only for the winner";
        if (c.side == 0) {
            EXPECT_EQ(text("UserWinInstruction"), "Asha Won The Game.");
            EXPECT_TRUE(anim("YouWin").getBool("win"));
        }
        // Brackets the opening moment by 0.05 s on each side: for the winner it is closed at 1.95
        // s and open at 2.05 s.
        runFor(c.opensAt - 0.05);
        EXPECT_FALSE(result().IsOpen());
        runFor(0.1);
        EXPECT_TRUE(result().IsOpen());
        EXPECT_EQ(scale("WinningAnimationScreen"), 0);
        EXPECT_FALSE(anim("YouWin").getBool("win"));
        EXPECT_EQ(text("Txt_WinningUserName"), "You");
        EXPECT_EQ(text("Txt_WinningUserChips"), "5190");
        EXPECT_EQ(text("Txt_WinningOpponentChips"), "10");
        // Two checks are needed: the name must still be readable, but the stored text must differ
        // from the raw one, or its tags would act as formatting.
        EXPECT_NE(text("Txt_WinningOpponentName").find("Ravi"), std::string::npos);
        EXPECT_NE(text("Txt_WinningOpponentName"), "<b>Ravi</b>") << "a received name shows literally";
        // Counted from the opening, the checks fall at 1.55 s for the crown with no chips yet,
        // 3.05 s for the chips and the coin sound, and 4.3 s for the silence after it.
        runFor(1.5);
        engine::SceneObject* crown = need(find(c.crownOwner)).findChild("WinnigCrownAnim");
        EXPECT_EQ(need(crown->getComponent<engine::Animator>()).currentState(), "WinningCrownAnim");
        EXPECT_EQ(scale("WinningChipsAnim"), 0);
        runFor(1.5);
        EXPECT_EQ(scale("WinningChipsAnim"), 1);
        EXPECT_NEAR(find("WinningChipsAnim")->transform().localEulerAngles().y, c.chipsAngle, 1e-3);
        auto* coin = &need(result().getComponent<engine::AudioSource>());
        EXPECT_TRUE(coin->isPlaying());
        runFor(1.25);
        EXPECT_FALSE(coin->isPlaying()) << "the coin sound stops 1.2 s on";
        EXPECT_TRUE(result().RoomLeft);
    }
}

TEST_F(MatchUi, TheReasonLineAndTheSoundsOff) {
    struct Case {
        // The flag is sent as a string. An empty value here means the field is absent from the
        // answer, in which case the reason line keeps its earlier text; "false" clears it.
        std::string isLeft;
        std::string reason;
    };
    for (const Case& c : {Case{"true", "Opponent Has Left the Room, You Won The Game."}, Case{"false", ""},
                          Case{"", "before"}}) {
        SCOPED_TRACE(c.isLeft);
        table();
        // Has to follow table(), which turns the sounds on.
        AudioManager::Inst->isPlayingSoundOn = false;
        need(find("Txt_WinReson")->getComponent<engine::Text>()).setText("before");
        Json data{{"uid", "u-2"}, {"chips", "5"}, {"players", Json::array()}};
        if (!c.isLeft.empty()) data["isLeft"] = c.isLeft;
        result().OnReceiveWinningData(data);
        // The opponent wins, so the screen opens at 0.2 s and its chips are up about 3 seconds
        // later, inside this wait.
        runFor(3.5);
        EXPECT_EQ(text("Txt_WinReson"), c.reason);
        EXPECT_EQ(scale("WinningChipsAnim"), 1);
        EXPECT_FALSE(need(result().getComponent<engine::AudioSource>()).isPlaying())
            << "no coin sound with sounds off";
    }
}

TEST_F(MatchUi, AnAnswerWithoutPlayersOpensFromTheSeatRecordsAndTakesTheBannerDown) {
    // The opponent's record is first, so taking the player from the front of the list would fail
    // here as well.
    table(VentroSelectionType::EightBallPool, GameMode::Cash,
          {Seat("u-2", "Ravi", 100, 1), Seat("u-1", "Asha", 5000, 0)});
    result().OnReceiveWinningData(Json{{"uid", "u-1"}, {"chips", "190"}});
    runFor(2.1);
    EXPECT_TRUE(result().IsOpen());
    EXPECT_EQ(scale("WinningAnimationScreen"), 0);
    EXPECT_EQ(text("Txt_WinningUserName"), "You");
    // This is the seat record's 5000 as it stands; the 190 won is not added to it.
    EXPECT_EQ(text("Txt_WinningUserChips"), "5000");
    EXPECT_EQ(text("Txt_WinningOpponentName"), "Ravi");
    EXPECT_EQ(text("Txt_WinningOpponentChips"), "100");
}

TEST_F(MatchUi, WdGoesOutOnceAndALateWulAnswerSendsNothing) {
    // Two reports of one table: one "WD".
    table();
    result().ShareWinningData(0);
    // The second report names the other winner and still sends nothing, so the first report
    // stands.
    result().ShareWinningData(1);
    EXPECT_EQ(wdSent(), 1u);
    result().CheckOpponentAndDecideWinner(Json::object());
    EXPECT_EQ(wdSent(), 1u) << "nothing after a report";

    // A claim on the absence answer marks the winner decided; a second absence answer sends nothing.
    table();
    std::size_t before = wdSent();
    // An empty answer means the opponent is absent, which lets the player claim the win.
    result().CheckOpponentAndDecideWinner(Json::object());
    EXPECT_EQ(wdSent(), before + 1);
    EXPECT_TRUE(gp().IsWinnerDecided);
    result().CheckOpponentAndDecideWinner(Json::object());
    EXPECT_EQ(wdSent(), before + 1);

    // Settled by the answer, then the referee's reset: still nothing.
    table();
    before = wdSent();
    result().OnReceiveWinningData(Json{{"uid", "u-2"}, {"players", Json::array()}});
    // With this flag cleared by hand it can no longer hold the report back, so the result screen
    // has to remember by itself that an answer settled the table.
    gp().IsWinnerDecided = false;
    result().CheckOpponentAndDecideWinner(Json::object());
    result().ShareWinningData(0);
    EXPECT_EQ(wdSent(), before);

    // The opponent back on the table: nothing.
    table();
    before = wdSent();
    // Nothing is decided on this new table, so the opponent's presence alone has to stop the
    // claim.
    RadivezIvarevUravere::Inst->OpponentInPlaying = true;
    result().CheckOpponentAndDecideWinner(Json::object());
    EXPECT_EQ(wdSent(), before);
    RadivezIvarevUravere::Inst->OpponentInPlaying = false;
}

TEST_F(MatchUi, ADecidedPracticeFrameEndsOnScreenAndTakesNoFurtherShot) {
    for (int winner : {0, 1}) {
        SCOPED_TRACE(winner);
        table(VentroSelectionType::EightBallPool, GameMode::Practice);
        place(-6.5f, -0.7f);
        // Builds the winning case by hand: seat 0 holds the stripes and none of them is left. For
        // winner 1 the table stays open, so the same call loses.
        if (winner == 0) {
            gp().IsBallDecided = true;
            gp().stripes = 0;
            gp().solid = 1;
            gp().StripesBall_List.clear();
        }
        gp().DecideWinner();  // the 8 down: a cleared group wins, an open table loses
        ASSERT_EQ(gp().Result.winner, winner);
        // Uses the result timeline's delays with 0.1 s to spare: 2 seconds for a win and 0.2 for a
        // loss.
        runFor(winner == 0 ? 2.1 : 0.3);
        EXPECT_TRUE(result().IsOpen());
        EXPECT_EQ(result().ScreenOpenedFor, winner);
        EXPECT_EQ(text("Txt_WinningUserName"), "You");
        EXPECT_EQ(scale("WinningAnimationScreen"), 0);
        EXPECT_TRUE(find("Btn_BackToLobby") != nullptr);
        // The count is taken after the frame is decided, so a full-power release that changed it
        // would be a stroke past the end.
        const int shots = gp().ShotsStruck;
        gp().OnStickSliderUp(1);
        EXPECT_EQ(gp().ShotsStruck, shots);
        EXPECT_TRUE(log->contains("no further shot"));
    }
}

TEST_F(MatchUi, ABannerForASeatOutsideTheListNamesNobody) {
    table();
    // Seat 5 finds no name in the empty list, so the sentence begins with the space that would
    // follow the name, and the log records the bad seat.
    hints().ShowResultInstruction(5, Json{{"players", Json::array()}});
    EXPECT_EQ(text("UserWinInstruction"), " Won The Game.");
    EXPECT_TRUE(log->contains("seat 5 is not a seat of the table"));
}

// ---- The HUD ----

TEST_F(MatchUi, TheHudPerGameAndMode) {
    struct Case {
        VentroSelectionType game;
        GameMode mode;
        bool eight, header;
    };
    for (const Case& c : {Case{VentroSelectionType::EightBallPool, GameMode::Cash, true, true},
                          Case{VentroSelectionType::NineBallPool, GameMode::Cash, false, true},
                          Case{VentroSelectionType::EightBallPool, GameMode::Practice, true, false}}) {
        // Packs game and mode into one number for the failure message, with the game in the tens
        // and the mode in the units.
        SCOPED_TRACE(static_cast<int>(c.game) * 10 + static_cast<int>(c.mode));
        table(c.game, c.mode);
        EXPECT_EQ(scale("Header"), c.header ? 1 : 0);
        EXPECT_EQ(scale("Btn_Chat"), c.header ? 1 : 0);
        // A practice table hides the header that holds these parts, so their own state is not
        // checked.
        if (c.mode == GameMode::Practice) continue;
        EXPECT_EQ(scale("UserPotedBalls_Bg"), c.eight ? 1 : 0);
        EXPECT_EQ(scale("OponentPotedBalls_Bg"), c.eight ? 1 : 0);
        EXPECT_EQ(scale("NineBallToShow"), c.eight ? 0 : 1);
        EXPECT_EQ(scale("9BallChipBg"), c.eight ? 0 : 1);
        EXPECT_EQ(scale("chipsIcon_8ball"), c.eight ? 1 : 0);
        // The chips background is hidden through its alpha, not its scale like the other parts, so
        // the check reads its colour.
        EXPECT_FLOAT_EQ(need(find("Chips_Bg")->getComponent<engine::Image>()).color().a, c.eight ? 1 : 0);
        if (c.eight) {
            EXPECT_FLOAT_EQ(
                find("chipsValue_8ball")->getComponent<engine::RectTransform>()->anchoredPosition().y,
                -12.5f);
            EXPECT_FLOAT_EQ(find("Chips_Bg")->getComponent<engine::RectTransform>()->sizeDelta().y, 7.5f);
        }
    }
}

TEST_F(MatchUi, ALayoutObjectMissingFromTheSceneIsLogged) {
    table();
    engine().destroy(find("9BallChipBg"));
    frames(1);
    // Runs the layout again now that one of its objects is gone. It has to name the object in the
    // log and stop there, not go on with a null pointer.
    PlayingUI::Inst->SetPlayingBasedOnGame();
    EXPECT_TRUE(log->contains("pool HUD: the scene has no \"9BallChipBg\""));
    EXPECT_TRUE(log->contains("the layout stops at the missing object"));
}

TEST_F(MatchUi, TheHeaderSeatsByIdNeverByPosition) {
    table(VentroSelectionType::EightBallPool, GameMode::Cash,
          {Seat("u-2", "<i>Ravi</i>", 100, 1), Seat("u-1", "Asha", 5000, 0)});
    // The two Txt_Name objects share one path, so each is looked up under its own seat and not by
    // a search of the scene.
    EXPECT_EQ(PlayingUI::Inst->User->find("Seat/Username_Bg/Txt_Name")->getComponent<engine::Text>()->text(),
              "Asha");
    const std::string opponent =
        PlayingUI::Inst->Opponent->find("Seat/Username_Bg/Txt_Name")->getComponent<engine::Text>()->text();
    EXPECT_NE(opponent, "<i>Ravi</i>");
    EXPECT_NE(opponent.find("Ravi"), std::string::npos);
    EXPECT_EQ(PlayingUI::Inst->User->getComponent<User>()->UserSeatIndex, 0);
    EXPECT_EQ(PlayingUI::Inst->Opponent->getComponent<User>()->UserSeatIndex, 1);
    // Neither is the player: both go to the opponent's seat, the later last.
    table(VentroSelectionType::EightBallPool, GameMode::Cash,
          {Seat("u-7", "A", 1, 3), Seat("u-8", "B", 1, 4)});
    // Both records go to the same seat in list order, so index 4 from "u-8" replaces index 3 from
    // "u-7". The player's side keeps its "You".
    EXPECT_EQ(PlayingUI::Inst->Opponent->getComponent<User>()->UserSeatIndex, 4);
    EXPECT_EQ(PlayingUI::Inst->User->find("Seat/Username_Bg/Txt_Name")->getComponent<engine::Text>()->text(),
              "You");
}

TEST_F(MatchUi, TheCueAdjustersGates) {
    table(VentroSelectionType::EightBallPool, GameMode::Cash);
    // In a cash game this flag tells whose turn it is: false is the opponent's, and the adjuster
    // stays shut.
    RadivezIvarevUravere::Inst->isServer = false;
    PlayingUI::Inst->OnClickBtn("cueadjuster");
    EXPECT_FALSE(PlayingUI::Inst->CueAdjusterOpen()) << "not on the opponent's turn";
    RadivezIvarevUravere::Inst->isServer = true;
    engine::SceneObject* chat = find("PlayingChat");
    ASSERT_TRUE(chat && chat->getComponent<PlayingChat>());
    // An open chat is recognised by its scale, so setting it to 1 is enough to stand in for a real
    // opening.
    chat->transform().setLocalScale({1, 1, 1});
    PlayingUI::Inst->OnClickBtn("cueadjuster");
    EXPECT_FALSE(PlayingUI::Inst->CueAdjusterOpen()) << "not with the chat open";
    chat->transform().setLocalScale({0, 0, 0});
    // Moves the small marker off centre first, or the check that opening recentres it would pass
    // without any work done.
    find("Btn_Marker")->transform().setLocalPosition({3, 4, 0});
    PlayingUI::Inst->OnClickBtn("cueadjuster");
    EXPECT_TRUE(PlayingUI::Inst->CueAdjusterOpen());
    EXPECT_EQ(find("Btn_Marker")->transform().localPosition(), engine::Vec3());
    PlayingUI::Inst->OnClickBtn("cueclose");
    EXPECT_FALSE(PlayingUI::Inst->CueAdjusterOpen());
    RadivezIvarevUravere::Inst->isServer = false;

    // Practice: the stick-drag hand keeps it closed; the tap hand is stopped by the press.
    table(VentroSelectionType::EightBallPool, GameMode::Practice);
    // The rest depends on the drag hand that a new practice table starts by itself, so its absence
    // ends the test here.
    ASSERT_TRUE(PracticeGameHandler::Inst->IsDragIndicatorRunning);
    PlayingUI::Inst->OnClickBtn("cueadjuster");
    EXPECT_FALSE(PlayingUI::Inst->CueAdjusterOpen());
    // Takes the drag hand away before showing the tap hand, because the drag hand alone keeps the
    // adjuster closed.
    PracticeGameHandler::Inst->StopAllAnimation();
    PracticeGameHandler::Inst->ShowTapIndicator();
    PlayingUI::Inst->OnClickBtn("cueadjuster");
    EXPECT_FALSE(PracticeGameHandler::Inst->IsTapIndicatorRunning);
    EXPECT_TRUE(PlayingUI::Inst->CueAdjusterOpen());
}

TEST_F(MatchUi, TheSliderEventsPullAndShoot) {
    table(VentroSelectionType::EightBallPool, GameMode::Practice);
    // The slider sends 0 when the pull begins and 2 when the knob is let go. No pull happens in
    // between, so the release comes with no power.
    PlayingUI::Inst->GetValueFromSlider(0);
    EXPECT_TRUE(StickController::Inst->IsStickPulling);
    PlayingUI::Inst->GetValueFromSlider(2);
    EXPECT_FALSE(StickController::Inst->IsStickPulling);
    EXPECT_TRUE(log->contains("strikes nothing")) << "a release at 0 still asks for the shot";
}

// ---- The spin marker ----

TEST_F(MatchUi, TheSpinMarkersReleaseRuleAndTheSpinTheCueBallUses) {
    table(VentroSelectionType::EightBallPool, GameMode::Cash);
    RadivezIvarevUravere::Inst->isServer = true;
    engine::SceneObject* centre = find("CueBg");
    const engine::Canvas* canvas = engine::Canvas::rootOf(*centre);
    // Turns a point in the spin area's own units into screen pixels through the canvas, so the
    // distances in this test do not depend on the window's size.
    const auto screen = [&](float x, float y) {
        return canvas->worldToScreen(centre->transform().transformPoint({x, y, 0}));
    };
    const auto dragTo = [&](float x, float y) {
        ui().driver().drag(screen(0, 0), screen(x, y), 0.2);
        drain();
    };
    PlayingUI::Inst->OnClickBtn("cueadjuster");
    ASSERT_TRUE(PlayingUI::Inst->CueAdjusterOpen());
    // A release within 30 units of the centre counts as unfinished: the panel stays open and no
    // spin is set.
    dragTo(20, 0);
    EXPECT_TRUE(PlayingUI::Inst->CueAdjusterOpen()) << "within 30: the panel stays";
    EXPECT_FALSE(gp().IsCueAdjusterActive);
    dragTo(0, 200);
    EXPECT_FALSE(PlayingUI::Inst->CueAdjusterOpen());
    EXPECT_TRUE(gp().IsCueAdjusterActive);
    // The recorded distance keeps the real 200 units of the drag, while the marker drawn stops at
    // the circle's 120.
    EXPECT_NEAR(UpdatedCueMarker::Inst->markerDist, 200, 1);
    const auto* marker = find("CueMarker")->getComponent<engine::RectTransform>();
    EXPECT_NEAR(marker->anchoredPosition().y, 120, 1e-2) << "pinned on the circle";
    EXPECT_NEAR(gp().AfterCueAdjustCueDir.x, 0, 1e-3);
    EXPECT_GT(gp().AfterCueAdjustCueDir.z, 0) << "the panel's vertical is the table's depth";
    EXPECT_GT(find("Btn_Marker")->transform().localPosition().y, 0);

    // A touch away from the spin area closes the panel and keeps the spin.
    const engine::Vec3 spin = gp().AfterCueAdjustCueDir;
    PlayingUI::Inst->OnClickBtn("cueadjuster");
    // 500 units is far outside the area, so the touch counts as a dismissal and not as a new spin.
    ui().driver().tap(screen(500, 0));
    drain();
    EXPECT_FALSE(PlayingUI::Inst->CueAdjusterOpen());
    EXPECT_TRUE(gp().IsCueAdjusterActive);
    EXPECT_EQ(gp().AfterCueAdjustCueDir, spin);

    // A panel opened under a pointer resting on its area: a touch beginning there is on the area.
    ui().driver().tap(screen(0, 0));
    drain();
    PlayingUI::Inst->OnClickBtn("cueadjuster");
    frames(2);
    // The pointer was already on the area when the panel opened, so no new entry is needed for
    // this drag to count. It goes down, and the spin's z turns negative.
    dragTo(0, -100);
    EXPECT_FALSE(PlayingUI::Inst->CueAdjusterOpen());
    EXPECT_LT(gp().AfterCueAdjustCueDir.z, 0) << "the new spin, toward the player";

    // The cue ball's first contact with a ball uses it and puts the small marker back.
    cue().body->setVelocity({0, 0, 5});
    cue().OnCollisionEnter(Contact(*find("1"), {0, 0, -1}, {0, 0, 5}));
    EXPECT_FALSE(gp().IsCueAdjusterActive);
    EXPECT_EQ(find("Btn_Marker")->transform().localPosition(), engine::Vec3());
    const engine::Vec3 v = cue().body->velocity().normalized();
    EXPECT_NEAR(v.z, -1, 1e-3) << "the cue ball leaves along the spin";
    RadivezIvarevUravere::Inst->isServer = false;
}

// ---- Settings ----

TEST_F(MatchUi, BothSettingsPairsWithTheirPreferences) {
    table();
    PlayingSetting& s = *PlayingSetting::Inst;
    EXPECT_EQ(s.Shows("Btn_MusicOn"), "on_unselected") << "music shown off whatever is stored";
    struct Case {
        const char* what;
        bool music;
        // The button pressed: 1 is On and 0 is Off. A press on the On button while it is already
        // on switches it off.
        int isOn;
        // Music and table sounds exclude each other: turning one on turns the other off, and no
        // row ends with both on.
        bool musicBefore, soundBefore, musicAfter, soundAfter;
    };
    const Case cases[] = {
        {"music on from off turns the sound off", true, 1, false, true, true, false},
        {"music off pressed while on", true, 0, true, false, false, false},
        {"music on pressed while on toggles", true, 1, true, false, false, false},
        {"sound on from off turns the music off", false, 1, true, false, false, true},
        {"sound on pressed while on toggles", false, 1, false, true, false, false},
        {"sound off pressed while off turns it on", false, 0, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioManager::Inst->isPlayingSoundOn = c.soundBefore;
        s.SetBackMenuOnOpen();
        // The music pair shows what the case starts from.
        if (c.musicBefore != (s.Shows("Btn_MusicOn") == "on_selected")) {
            s.OpenPlayingPopUp();
            s.OnClickMusicOnOffBtns(1);
            // Turning the music on also turns the sound off, so the case's starting value has to
            // be written again.
            AudioManager::Inst->isPlayingSoundOn = c.soundBefore;
            s.SetBackMenuOnOpen();
        }
        // The press made while preparing the case closes the pop-up, so it is opened again for the
        // press under test.
        s.OpenPlayingPopUp();
        if (c.music)
            s.OnClickMusicOnOffBtns(c.isOn);
        else
            s.OnClickSoundOnOffBtns(c.isOn);
        EXPECT_EQ(s.Shows("Btn_MusicOn"), c.musicAfter ? "on_selected" : "on_unselected");
        EXPECT_EQ(s.Shows("Btn_MusicOff"), c.musicAfter ? "off_unselected" : "off_selected");
        EXPECT_EQ(s.Shows("Btn_SoundOn"), c.soundAfter ? "on_selected" : "on_unselected");
        EXPECT_EQ(AudioManager::Inst->isBgSoundOn, c.musicAfter);
        EXPECT_EQ(AudioManager::Inst->isPlayingSoundOn, c.soundAfter);
        // The preferences hold the words "True" and "False", not numbers, and must agree with the
        // flags after each press.
        EXPECT_EQ(Prefs::Get().getString("BGSound"), c.musicAfter ? "True" : "False");
        EXPECT_EQ(Prefs::Get().getString("PlayingSound"), c.soundAfter ? "True" : "False");
        EXPECT_FALSE(s.IsOpen) << "every press closes the pop-up";
    }
    s.OpenPlayingPopUp();
    s.OnClickMusicOnOffBtns(2);
    EXPECT_TRUE(s.IsOpen) << "another argument does nothing";
}

TEST_F(MatchUi, TheSettingsOpenFromTheHudAndATouchOutsideClosesThem) {
    table();
    PlayingSetting& s = *PlayingSetting::Inst;
    // Changed while the pop-up is closed, so the button is right only if opening reads the flag
    // again.
    AudioManager::Inst->isPlayingSoundOn = false;
    PlayingUI::Inst->OnClickBtn("more");
    EXPECT_TRUE(s.IsOpen);
    EXPECT_EQ(s.Shows("Btn_SoundOff"), "off_selected") << "refreshed on opening";
    s.IsPointerOnBackPopUp = true;
    RadivezIvarevUravere::Inst->isServer = true;
    HandOver::SetMyTurnSet(true);
    // Both taps hit the same point. The flag saying that the pointer is on the pop-up is all that
    // differs between them, and it decides whether the tap closes it.
    ui().driver().tap({200, 200});
    drain();
    EXPECT_TRUE(s.IsOpen) << "a touch on the pop-up leaves it open";
    s.IsPointerOnBackPopUp = false;
    ui().driver().tap({200, 200});
    drain();
    EXPECT_FALSE(s.IsOpen);
    // Leave: the pop-up closes at once (the confirmation is the message pop-up's "Exit").
    s.OpenPlayingPopUp();
    s.OnClickBtn("leave");
    EXPECT_FALSE(s.IsOpen);
    RadivezIvarevUravere::Inst->isServer = false;
}

// ---- The practice tutorial ----

TEST_F(MatchUi, TheTutorialsOrderReschedulesAndCancellations) {
    table(VentroSelectionType::EightBallPool, GameMode::Practice);
    PracticeGameHandler& t = *PracticeGameHandler::Inst;
    EXPECT_TRUE(t.IsDragIndicatorRunning);
    EXPECT_EQ(hints().FooterShown(), "Drag On Table to Rotate Stick and Aim Your Target.");
    EXPECT_TRUE(anim("StickRotateIndicatorHand").getBool("drag"));
    // Two touches 1 s apart: the drag hand ends 1.5 s after the second, the pull hand starts 2 s after it.
    t.StopDragIndicator();
    runFor(1);
    t.StopDragIndicator();
    // With touches at 0 s and 1 s, the first one's timer would end the hand at 1.5 s. At 2.4 s it
    // still runs, at 2.6 s it has stopped, and the pull hand, due at 3 s, is up at 3.1 s.
    runFor(1.4);
    EXPECT_TRUE(t.IsDragIndicatorRunning);
    runFor(0.2);
    EXPECT_FALSE(t.IsDragIndicatorRunning);
    EXPECT_FALSE(t.IsPullIndicatorRunning);
    runFor(0.5);
    EXPECT_TRUE(t.IsPullIndicatorRunning);
    EXPECT_EQ(scale("StickPullIndicatorHand"), 1);
    // Pressing the stick ends it at once.
    t.StopPullIndicator();
    t.StopAllAnimation();
    EXPECT_FALSE(t.IsPullIndicatorRunning);
    EXPECT_FALSE(anim("StickPullIndicatorHand").getBool("pull"));

    // Pressing the stick before the pull hand started: it never shows.
    table(VentroSelectionType::NineBallPool, GameMode::Practice);
    // Fetched again for the new table; t was bound before the reopening and is not used after it.
    PracticeGameHandler& u = *PracticeGameHandler::Inst;
    u.StopDragIndicator();
    // Half a second is before the pull hand's start at 2 seconds, so the press has to cancel a
    // start that is still waiting.
    runFor(0.5);
    u.StopPullIndicator();
    u.StopAllAnimation();
    // Waits beyond both delays, so a timer that was not cancelled would have shown its hand by
    // now.
    runFor(3);
    EXPECT_FALSE(u.IsPullIndicatorRunning);
    EXPECT_FALSE(u.IsDragIndicatorRunning);
    // The first opening of the adjuster: the spin-point hand 0.2 s later, the description 4 s after that.
    PlayingUI::Inst->OpenCueAdjuster(1);
    runFor(0.25);
    EXPECT_TRUE(u.IsCueAdjusterRunning);
    // Brings the time since the opening to 4.25 s, just past the 4.2 s at which the description is
    // due. Its words are the nine-ball rule, which is why this table is a nine-ball one.
    runFor(4);
    EXPECT_EQ(hints().FooterShown(), "You have to Pot Lowest Ball First.");
    u.StopCueAdjust();
    // The adjuster is closed and opened a second time to show that the hand belongs to the first
    // opening alone.
    PlayingUI::Inst->OpenCueAdjuster(0);
    PlayingUI::Inst->OpenCueAdjuster(1);
    runFor(0.5);
    EXPECT_FALSE(u.IsCueAdjusterRunning) << "once per match";
}

TEST_F(MatchUi, TheFirstShotBringsTheTapHandOnceAndCashShowsNoHints) {
    table(VentroSelectionType::EightBallPool, GameMode::Practice);
    place(-6.5f, -0.7f);
    ASSERT_TRUE(aimAt("1"));
    // The shot passes through the stick press, which ends the opening hands, and its end brings up
    // the tap hand.
    shoot(0.4f);
    ASSERT_TRUE(rest());
    EXPECT_TRUE(PracticeGameHandler::Inst->IsCueAdjusterTapIndicationDone);
    EXPECT_TRUE(PracticeGameHandler::Inst->IsTapIndicatorRunning);
    EXPECT_FALSE(PracticeGameHandler::Inst->IsDragIndicatorRunning)
        << "the stick press ended the first hands";

    table(VentroSelectionType::EightBallPool, GameMode::Cash);
    PracticeGameHandler& t = *PracticeGameHandler::Inst;
    // The hints are asked for directly, so the cash mode itself has to refuse them.
    t.ShowTapIndicator();
    t.CueAdjustIndicate();
    t.StartCueBallMoveAnimation();
    // A hint may start late, as the spin-point hand does after 0.2 s, so the flags are read once
    // such a delay has passed.
    runFor(1);
    EXPECT_FALSE(t.IsDragIndicatorRunning || t.IsTapIndicatorRunning || t.IsCueAdjusterRunning ||
                 t.IsCueBallMoveIndicatorRunning);
}

}  // namespace
}  // namespace pooltest
