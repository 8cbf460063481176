// The chess table's back menu on the real scene: the eight-row decision read from the clicked button's
// sprite with the stored switches, the menu's own buttons and the leave road; and the offered board
// operations nothing in play calls: the local move rules drawn on the squares and the piece lists by side.

#include "ChessSceneFixture.h"
#include "chess/BackMenuChess.h"
#include "chess/ChessPlayerController.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

using namespace chesstest;

namespace {

// Shortcuts for the menu tests. The accessors dereference the singletons, so they may be used only
// once openTable() has brought the scene up.
class ChessMenu : public ChessScene {
  protected:
    BackMenuChess& menu() { return *BackMenuChess::Inst; }
    AudioManager& audio() { return *AudioManager::Inst; }
    std::string sprite(const char* button) { return spriteOf(find(button)); }
    static std::string stored(std::string_view key) { return Prefs::Get().getString(key); }
    void setSprite(const char* button, const char* name) {
        find(button)->getComponent<engine::Image>()->setSprite(LoadAssetBundle::Inst->SetBackUISprite(name));
    }
    // The asserts end only this helper, not the calling test. The menu must be opened again before
    // each button, because every switch and the leave button hide it.
    void more() {
        ASSERT_EQ(click("Btn_More"), "");
        ASSERT_TRUE(menu().IsOpen());
    }
};

}  // namespace

TEST_F(ChessMenu, TheDecisionTableReadsTheClickedButtonsSprite) {
    openTable();
    struct Row {
        bool music;  // which pair
        int isOn;
        const char* shows;
        bool turnsOn;
        const char* clickedThen;
        const char* otherThen;
    };
    // The sprite, not the stored switch, decides. For example, Btn_MusicOff showing off_selected
    // means music is off now, so a click turns it on: that button goes to off_unselected and
    // Btn_MusicOn to on_selected. The four sound rows mirror the four music rows.
    const Row rows[] = {
        {true, 1, "on_unselected", true, "on_selected", "off_unselected"},
        {true, 1, "on_selected", false, "on_unselected", "off_selected"},
        {true, 0, "off_unselected", false, "off_selected", "on_unselected"},
        {true, 0, "off_selected", true, "off_unselected", "on_selected"},
        {false, 1, "on_unselected", true, "on_selected", "off_unselected"},
        {false, 1, "on_selected", false, "on_unselected", "off_selected"},
        {false, 0, "off_unselected", false, "off_selected", "on_unselected"},
        {false, 0, "off_selected", true, "off_unselected", "on_selected"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.music ? "music " : "sound ") + std::to_string(r.isOn) + " " + r.shows);
        menu().OpenBackMenu();
        // Both switches start the other way round from the result, so every store is seen.
        audio().isBgSoundOn = r.music ? !r.turnsOn : r.turnsOn;
        audio().isPlayingSoundOn = r.music ? r.turnsOn : !r.turnsOn;
        const char* clicked =
            r.music ? (r.isOn ? "Btn_MusicOn" : "Btn_MusicOff") : (r.isOn ? "Btn_SoundOn" : "Btn_SoundOff");
        const char* other =
            r.music ? (r.isOn ? "Btn_MusicOff" : "Btn_MusicOn") : (r.isOn ? "Btn_SoundOff" : "Btn_SoundOn");
        // Comes after OpenBackMenu(), which draws the buttons from the switches and would replace
        // the sprite. Here the sprite may contradict the switch on purpose, to show which of the
        // two the decision follows.
        setSprite(clicked, r.shows);
        if (r.music) {
            menu().OnClickMusicOnOffBtns(r.isOn);
        } else {
            menu().OnClickSoundOnOffBtns(r.isOn);
        }
        const bool musicNow = audio().isBgSoundOn, soundsNow = audio().isPlayingSoundOn;
        EXPECT_EQ(r.music ? musicNow : soundsNow, r.turnsOn);
        // Both keys are compared with the live switches whichever pair was clicked, because
        // turning one on changes both. The values are stored as the words "True" and "False".
        EXPECT_EQ(stored(PrefKeys::BGSound), musicNow ? "True" : "False");
        EXPECT_EQ(stored(PrefKeys::PlayingSound), soundsNow ? "True" : "False");
        // Switching one on switches the other off; switching one off leaves the other.
        if (r.turnsOn) {
            EXPECT_FALSE(r.music ? soundsNow : musicNow);
        }
        EXPECT_EQ(sprite(clicked), r.clickedThen);
        EXPECT_EQ(sprite(other), r.otherThen);
        EXPECT_FALSE(menu().IsOpen());
    }
    // A button showing neither of its sprites only hides the menu; an isOn other than 0 or 1 does nothing.
    audio().isBgSoundOn = true;
    menu().OpenBackMenu();
    // This sprite belongs to the other button of the pair, so it matches neither of the two that
    // Btn_MusicOn is checked for: the music stays on, yet the menu closes.
    setSprite("Btn_MusicOn", "off_selected");
    menu().OnClickMusicOnOffBtns(1);
    EXPECT_TRUE(audio().isBgSoundOn);
    EXPECT_FALSE(menu().IsOpen());
    menu().OpenBackMenu();
    menu().OnClickSoundOnOffBtns(2);
    EXPECT_TRUE(menu().IsOpen());
}

TEST_F(ChessMenu, MoreShowsTheSwitchesAndTheButtonsWorkWithClicks) {
    openTable();
    // The steps below build on each other and need both switches on at the start. Sounds go off,
    // then music, then sounds come back, then music comes back and takes the sounds with it.
    ASSERT_TRUE(audio().isBgSoundOn);
    ASSERT_TRUE(audio().isPlayingSoundOn);
    EXPECT_FALSE(menu().IsOpen());
    more();
    EXPECT_EQ(sprite("Btn_MusicOn"), "on_selected");
    EXPECT_EQ(sprite("Btn_MusicOff"), "off_unselected");
    EXPECT_EQ(sprite("Btn_SoundOn"), "on_selected");
    // Sounds on, music on: "Btn_SoundOn" turns sounds off and keeps the music.
    ASSERT_EQ(click("Btn_SoundOn"), "");
    EXPECT_FALSE(audio().isPlayingSoundOn);
    EXPECT_TRUE(audio().isBgSoundOn);
    EXPECT_FALSE(menu().IsOpen());
    more();
    EXPECT_EQ(sprite("Btn_SoundOff"), "off_selected");
    ASSERT_EQ(click("Btn_MusicOff"), "");
    EXPECT_FALSE(audio().isBgSoundOn);
    EXPECT_FALSE(audio().IsPlayingBg());
    more();
    // Sounds are off, so this button shows off_selected and the click turns them on. Music was
    // already off and has to stay so.
    ASSERT_EQ(click("Btn_SoundOff"), "");
    EXPECT_TRUE(audio().isPlayingSoundOn);
    EXPECT_FALSE(audio().isBgSoundOn);
    EXPECT_EQ(stored(PrefKeys::BGSound), "False");
    EXPECT_EQ(stored(PrefKeys::PlayingSound), "True");
    // Music on stores "PlayingSound" "False" too.
    more();
    ASSERT_EQ(click("Btn_MusicOn"), "");
    EXPECT_EQ(stored(PrefKeys::BGSound), "True");
    EXPECT_EQ(stored(PrefKeys::PlayingSound), "False");
    EXPECT_TRUE(audio().IsPlayingBg());
    more();
    ASSERT_EQ(click("Btn_BackMenuClose"), "");
    EXPECT_FALSE(menu().IsOpen());
}

TEST_F(ChessMenu, LeaveAsksFirstAndItsOkSendsTheLeave) {
    openTable();
    more();
    ASSERT_EQ(click("Btn_Leave"), "");
    EXPECT_FALSE(menu().IsOpen());
    ErrorPopUp& popUp = *ErrorPopUp::Inst;
    EXPECT_TRUE(popUp.IsShown());
    EXPECT_EQ(popUp.HeaderText(), "ExitGame");
    EXPECT_EQ(popUp.MessageText(), "Are you sure, you want to leave the game?");
    EXPECT_EQ(popUp.PopUpType, "ExitChess");
    EXPECT_TRUE(popUp.CancelShown());
    // Cancelling must send nothing. The menu was hidden when the question appeared, so it is
    // opened again for the second try, where OK sends the leave.
    ASSERT_EQ(click("Btn_Cancel"), "");
    EXPECT_TRUE(sent().empty());
    more();
    ASSERT_EQ(click("Btn_Leave"), "");
    ASSERT_EQ(click("Btn_Ok"), "");
    EXPECT_EQ(takeSent(), std::vector<std::string>{R"({"en":"CBL","data":{"uid":"u-1","isLeave":false}})"});
    // The server's answer ends the match and asks for the stake list.
    receive(R"({"en":"CBL","data":{"uid":"u-1","isLeave":false}})");
    EXPECT_EQ(takeSent(), std::vector<std::string>{R"({"en":"CBVL","data":{"uid":"u-1","mode":"cash"}})"});
}

TEST_F(ChessMenu, TheLocalRulesDrawOnTheSquaresLikeAReply) {
    openTable();
    // Rows count down from White's side, so White's pawn goes from row 6 to 4 and Black's from 1
    // to 3. That puts them diagonally next to each other and opens the lines used by the king and
    // queen checks below.
    play(6, 4, 4, 4);
    play(1, 3, 3, 3);
    // The white pawn on [4][4] steps once (it has moved) and takes on [3][3].
    board().CheckForPown(box(4, 4));
    EXPECT_EQ(highlighted(), (std::vector<std::string>{"3 3", "3 4"}));
    EXPECT_EQ(highlighted("RedBox"), (std::vector<std::string>{"3 3"}));
    EXPECT_TRUE(redImage(*box(3, 3)._boxInfo._PresentChessPlayer));
    ASSERT_EQ(board().CurrentPathList.size(), 2u);
    // The path list keeps the order in which the squares were found, the step ahead before the
    // capture, while highlighted() names "3 3" first.
    EXPECT_EQ(board().CurrentPathList[0]->_boxInfo.BoxName, "3 4");
    // Each list replaces the one before; the queen's knight has two squares.
    board().CheckForKnight(box(7, 1));
    EXPECT_EQ(highlighted(), (std::vector<std::string>{"5 0", "5 2"}));
    EXPECT_TRUE(highlighted("RedBox").empty());
    board().CheckForKing(box(7, 4));
    EXPECT_EQ(highlighted(), (std::vector<std::string>{"6 4"}));
    // Black's queen can only go down the column its pawn left: [1][3] and [2][3], then its own
    // pawn on [3][3] stops it. The king before it had just [6][4], the square White's pawn came
    // from.
    board().CheckForQueen(box(0, 3));
    EXPECT_EQ(highlighted(), (std::vector<std::string>{"1 3", "2 3"}));
    EXPECT_TRUE(board().IsSafeMove(box(6, 4), box(7, 4)));
    // Without a colour nothing is listed.
    manager().MyPlayerID = -1;
    board().CheckForRook(box(7, 0));
    EXPECT_TRUE(highlighted().empty());
    EXPECT_TRUE(board().CurrentPathList.empty());
}

TEST_F(ChessMenu, FillingTheSquaresFromThePieceObjects) {
    openTable();
    board().SetChessBoxPropertiesBasedOnChessPlayer();
    EXPECT_EQ(code(0, 4), -6);
    EXPECT_EQ(code(7, 4), 6);
    EXPECT_EQ(code(3, 3), 0);
    // Objects 16 to 31 fill the last two rows from left to right, eight to a row. Object 16 is on
    // [6][0], and 15 further on is 31 on [7][7], as checked below.
    EXPECT_EQ(box(6, 0)._boxInfo._PresentChessPlayer.get(), board().PieceObject(16));
    board().PlaceChessPlayerBasedOnMyID(1);
    // The sign of a code gives the colour and its size the kind of piece, so the near king's
    // square changes from 6 to -6 when the near rows are filled for Black.
    EXPECT_EQ(code(7, 4), -6);  // child 60 is [7][4] on White's device
    EXPECT_EQ(code(6, 0), -1);
    EXPECT_EQ(box(7, 7)._boxInfo._PresentChessPlayer.get(), board().PieceObject(31));
}

TEST_F(ChessMenu, ThePieceListsBySideForWhite) {
    openTable();
    ChessPlayerController& lists = *ChessPlayerController::Inst;
    lists.AddandSetMyplayerList();
    lists.AddAndSetOpponentPlayerList();
    ASSERT_EQ(lists.MyPlayerList.size(), 16u);
    // The opponent call names the other side's objects and gives them their sprites, as the checks
    // on objects 3 and 8 show, but adds nothing to this list.
    EXPECT_TRUE(lists.OpponentPlayerList.empty());
    EXPECT_EQ(lists.MyPlayerList[0].get(), board().PieceObject(16));
    EXPECT_EQ(board().PieceObject(27)->_ChessPlayerInfo.PlayerName, "White_Queen 0");
    EXPECT_EQ(board().PieceObject(28)->_ChessPlayerInfo.PlayerType, 6);
    EXPECT_EQ(board().PieceObject(3)->_ChessPlayerInfo.PlayerName, "Black_Queen 0");
    EXPECT_EQ(spriteOf(board().PieceObject(8)->object().child(0)), "Black_Pown");
    // A second call appends without clearing, so the same pieces are listed twice: 16 + 16 = 32.
    lists.AddandSetMyplayerList();
    EXPECT_EQ(lists.MyPlayerList.size(), 32u);
    lists.PlacedPlayerBasedOnMyID(1);
}

namespace {
// Set in the constructor, which GoogleTest runs before SetUp() and the test body, so the values
// are in place before openTable() is called.
class BlackMenu : public ChessMenu {
  protected:
    BlackMenu() {
        ownToken = "black";
        bundle = "chess";
    }
};
}  // namespace

TEST_F(BlackMenu, ThePieceListsBySideForBlackSwapKingAndQueen) {
    openTable();
    ChessPlayerController& lists = *ChessPlayerController::Inst;
    lists.AddandSetMyplayerList();
    lists.AddAndSetOpponentPlayerList();
    // Objects 16 to 31 stay the player's own side, so object 16 now carries a black pawn. King and
    // queen trade places: object 27 was the queen for White and is the king here, while 28 becomes
    // -5, Black's queen.
    EXPECT_EQ(board().PieceObject(27)->_ChessPlayerInfo.PlayerName, "Black_King 0");
    EXPECT_EQ(board().PieceObject(28)->_ChessPlayerInfo.PlayerType, -5);
    EXPECT_EQ(board().PieceObject(3)->_ChessPlayerInfo.PlayerName, "White_King 0");
    EXPECT_EQ(spriteOf(board().PieceObject(16)->object().child(0)), "Black_Pown");
}
