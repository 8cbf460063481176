#pragma once
// The rummy table's UI layer: the action buttons under the hand (Group, Sort, Drop, Discard, Finish) and
// the one handler every table button acts through, the discarded-cards panel, the declare banner, the drop
// view, the score box, the countdown text, the sound button, the alert strip and the table header. It
// holds no game state: it reads the table model, the controller's phase and the hand, and sends requests.
// Shown and hidden means scale 1 and 0; a shown action button sits under "BtnHandler", a hidden one under
// "UserFooter", and the order of attachment is the order of the visible buttons (Drop kept last).
//
// Buttons: OnClickBtns with "Group", "Sort", "Drop", "Declare", "InvitePrivateTable", "backMenu",
// "DiscardedCard"; OnClickDiscardBtn, OnClickFinishBtn, OnClickSoundBtn. They act only while exactly one
// touch is on the screen this frame (the mouse's press and release frames count as one).

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Vec3.h"
#include "engine/json/Json.h"
#include "engine/ui/Text.h"

class PlayingUIRummy : public engine::Singleton<PlayingUIRummy> {
  public:
    static constexpr const char* kWatchingMode =
        "You're in watching mode. Wait for this round to complete to begin playing.";

    engine::Handle<engine::SceneObject> GroupBtn, DiscardBtn, FinishBtn, DropBtn, ShortBtn;
    /// The tab of the discarded-cards panel and its closed position.
    engine::Handle<engine::SceneObject> DiscardedCardBtn;
    engine::Vec3 DiscardBtnStartPos;
    engine::Handle<engine::SceneObject> DiscardedCardBg, DiscardedCardParent;
    /// The containers of the shown and the hidden action buttons.
    engine::Handle<engine::SceneObject> BtnHandler, btnMainParent;
    /// The declare banner; its first child holds the text.
    engine::Handle<engine::SceneObject> DeclareLable;
    engine::Handle<engine::Text> StartTimerText;
    engine::Handle<engine::SceneObject> CardDisableBg, DropViewBg;
    // The header, left to right as laid out.
    engine::Handle<engine::SceneObject> GameTypeHeader, RummyTypeTxt, HeaderDevider, Cup,
        TotalWinningUiForPull, TableIdTxt, TableIdDevider, BetChips, iconBg, DealdDevider, dealPrizeScreenBtn,
        raiseD_1, currentPointTxtObject, currentPtBgObject, currentPtValueObject, nextPtBgObject, raiseD_2,
        nextPointTxtObject, nextPtValueObject, raiseD_3, maxPointTxtObject, maxPtBgObject, maxPtValueObject;
    /// The words before the between-round countdown.
    std::string timerStartInstruction = "New Game Start In";
    engine::Handle<engine::SceneObject> YourScore;
    /// The alert strip; its first child holds the text.
    engine::Handle<engine::SceneObject> AlertMsgBg;
    /// 1 when exactly one touch is on the screen this frame, else 0.
    int touchId = 0;

    void Awake() override;
    /// Closes the loading overlay, fills the header and sets the sound icon.
    void Start() override;
    void Update() override;

    // Buttons.
    void OnClickBtns(const std::string& btnName);
    /// With exactly one card selected in the discard phase: discards it.
    void OnClickDiscardBtn();
    /// With exactly one card selected in the discard phase: moves it onto the finish slot and asks.
    void OnClickFinishBtn();
    void OnClickSoundBtn();
    /// The discard of DiscardName: in the discard phase with 14 cards in the hand, the turn passes and
    /// "DSCRD" is sent. False when refused.
    bool SendDiscard();
    /// The finish with `card`: in the discard phase with 14 cards and the finish slot free, the card moves
    /// onto the slot and the confirmation asks. False when refused.
    bool StartFinish(const std::string& card);
    /// Shares the private table's invite text.
    void ShareInviteCode();

    // Shown and hidden by the table.
    void ShowGroupBtn(float scale);
    void ShowShortBtn(float scale);
    void ShowDropBtn(float scale);
    void ShowDiscardBtn(float scale);
    void ShowFinishBtn(float scale);
    /// Hides Discard, Drop, Finish and Group (Sort keeps its state).
    void HideAllBtn();
    /// Hides Discard, Drop, Finish, Sort and Group.
    void HideAllBtnForNewRound();
    /// The banner to `scale`, reading `UserName` + " finished. Group your cards and declare.".
    void ShowDeclareLable(float scale, const std::string& UserName);
    void ShowDropView(float scale);
    void ResetUiForNewRound();
    /// Makes "Btn_Menu" interactive or not.
    void EnablePlayingBtn(bool isEnable);
    void SetTimerText(const std::string& msg);
    /// The score box "YourScoreBg" to `scale`; `fromwhere` names the caller.
    void ShowTotalScore(float scale, const std::string& fromwhere);
    void SetTotalScoreUi();
    /// The alert routine: shows `msg` for `waitTimeForClose` s, then hides it when `isAutoDisable` (the
    /// watching-mode message stays). `_width` has no effect.
    engine::Routine ShowAlertMsg(std::string msg, float _width, float waitTimeForClose, bool isAutoDisable);
    /// Starts ShowAlertMsg on this component.
    void StartAlertMsg(const std::string& msg, float _width, float waitTimeForClose, bool isAutoDisable);
    void HideAlertmsg();
    /// The discarded-cards panel to `scale`, its tab back at its closed position.
    void CloseDiscardedCardView(float scale);

    // The header.
    /// "Txt_UserChipsPlaying" shows the signed-in player's chips.
    void UpdatePlayingChipsHeader();
    /// Bet, kind, prize and table-number texts, then the layout.
    void SetTableBetValue(double chips, const std::string& tableName);
    /// After a winner: bet, round "0", no pool prize; a pool table's kind text and layout anew.
    void ResetTableHeader(double chips, const std::string& tableName);
    /// "Txt_WinAmount" shows "Win Amount : " + amount.
    void setWinAmount(const std::string& amount);
    /// Lays the header out left to right by the kind of rummy.
    void ArrangeHeaderSize();
    /// The kind text of `tableName` by the kind of rummy ("" for a kind that writes none); a round of "0"
    /// is stored as "1" first, and a deals tie-breaker renames the table.
    static std::string KindText(const std::string& tableName);
    /// Writes the kind text into RummyTypeTxt (kinds that write none leave it).
    void WriteKindText(const std::string& tableName);

    /// The declaration "DECL" of the hand's current groups; sends nothing.
    static engine::Json SetDeclareList();

    // Read back (the console, tests).
    std::string AlertText() const;
    bool AlertShown() const;
    std::string DeclareText() const;
    /// The names of the visible action buttons, in order.
    std::string VisibleButtons() const;
    /// The header's texts, left to right as laid out, of the elements shown.
    std::string HeaderLine() const;

  private:
    void attach(engine::SceneObject* button, bool shown);
    void showBeforeDrop(engine::SceneObject* button, float scale);
    void toggleDiscardedCards();
    /// The header's layout (throws on a missing element; ArrangeHeaderSize ends there silently).
    void layOutHeader();

    std::uint64_t alertsShown_ = 0;  ///< alerts shown so far; the last one shown owns the strip
};
