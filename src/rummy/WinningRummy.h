#pragma once
// The rummy result screen: this component's object, hidden by scale zero during play and shown by scale
// one with a result. "RMWD" builds one row per player under "Content_WinningUser" (the dispatcher runs the
// result routine on its own component, so that the screen stopping its routines never stops it). After a
// round of a pool or deals game the screen opens at once; at the end of a game the winners' seats glow,
// the prize chips land on the winner's seat and the screen opens 2.5 s after them. The footer shows the
// wild card and the between-round countdown.
//
// Objects found by name when created: "FooterWildCard", "Footer_WinningScreen", "Txt_StartInstructionTime",
// "Txt_EndInstructionTime", "Txt_CenterInstructionTime", "Txt_TempTimer"; when used:
// "Content_WinningUser", "Txt_GameScoreTitle", "Txt_AmountWinTitle". The button "close" calls OnClickBtns.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/ui/Text.h"

class WinningCell;

class WinningRummy : public engine::Singleton<WinningRummy> {
  public:
    static constexpr const char* kBuildError = "<Color=red><b>____________WD Error___________</b></Color>";
    static constexpr const char* kCardError = "<b>_____Card Set Error______</b>";
    static constexpr double kOpenAfterChipsSeconds = 2.5;
    /// The first card slot's x; the gaps before a card by its place.
    static constexpr float kFirstCardX = -200;
    static constexpr float kSameGroupGap = 18;
    static constexpr float kNewGroupGap = 60;
    static constexpr float kLooseCardGap = 25;

    engine::Handle<engine::SceneObject> FooterWildCard;
    engine::Handle<engine::SceneObject> WinFooter;
    engine::Handle<engine::Text> StartInstuctionForTimer;
    engine::Handle<engine::Text> EndInstructionForTimer;
    engine::Handle<engine::Text> CenterInstructionForTimer;
    engine::Handle<engine::Text> tempTimerText;
    /// Handed to the prize chips' routine, which does not read it.
    engine::Json UserData = engine::Json::array();

    /// Raised by nothing in the table; kept for listeners of a profile reset.
    static inline std::function<void()> ResetProfile;
    static void OnResetProfile() {
        if (ResetProfile) ResetProfile();
    }

    void Awake() override;
    /// The column titles by the kind of rummy.
    void Start() override;

    /// The result routine of "RMWD" (`screenType` "winning"); run on the dispatcher's component.
    engine::Routine OnReceiveWinningData(engine::Json data, std::string screenType);
    /// Opens the screen, stops this component's routines, frees memory and stops the seats' glow.
    void OpenWinningUi();
    /// Counts the results shown so far; a countdown notes it at its start.
    unsigned ResultCount() const { return resultCount_; }
    /// A countdown started after result number `result` has closed the screen: at that result's delayed
    /// opening everything but the showing runs (the players check, the glow stopped) and the screen stays
    /// closed. A newer result keeps its own opening.
    void DropDelayedOpen(unsigned result);
    /// The score-board sound, this component's routines stopped, memory freed, the screen shown, then the
    /// check for enough players for the next deal.
    void OpenWinningScreen();
    void CloseWinningScreen();
    /// The screen's buttons: "close" frees the menu and closes the screen.
    void OnClickBtns(const std::string& btnName);
    /// Shows or hides the screen; the confirmation pop-up closes first, and a shown screen frees the menu.
    void ManageWinningScreen(float scale);
    /// Sets the scale of the three round-timer texts; the centre one shows "-".
    void ShowRoundTimer(float scale);
    /// The scale of the text shown while no countdown runs.
    void ShowTempTimer(float scale);
    /// The centre counter: the seconds, or "-" when their whole number is 0.
    void SetTimerText(const std::string& seconds);
    /// The temporary timer text shown, the round-timer texts hidden.
    void ResetTimerText();
    /// "GAME SCORE" and "TOTAL SCORE" on pool and deals tables; "CHIPS" or "AMOUNT" on points and raise.
    void SetWinningUiBasedOnRummyType();
    /// Destroys every row.
    void ClearList();
    /// Lays one row's cards out in its slots: pure groups, sequences, sets, then the loose cards. A card
    /// that does not read, or a card beyond the last slot, ends the layout with a log line.
    void SetCardDataForUser(const engine::Json& pure, const engine::Json& seq, const engine::Json& set,
                            const engine::Json& loose, WinningCell& cell, int wildNumber);
    /// The footer shows the wild card's picture.
    void SetFooterWildCard(const std::string& wildCard);

    // Read back (the console, tests).
    bool IsOpen() const;
    float ScreenScale() const;
    float RoundTimerScale() const;
    float TempTimerScale() const;
    std::string CenterText() const;
    /// The rows, in order.
    std::vector<WinningCell*> Rows() const;

  private:
    /// One row of "pi"; throws on a missing or unreadable key.
    void BuildRow(const engine::Json& entry, const std::vector<std::string>& winners, std::size_t winCount,
                  bool gameEnd, int wildNumber);
    engine::SceneObject* Content() const;
    engine::TemplatePtr rowTemplate_;
    /// All the delayed opening does but showing the screen and its sound: this component's routines
    /// stopped, memory freed, the check for enough players for the next deal, the seats' glow stopped.
    void KeepWinningUiClosed();
    /// The end of OpenWinningUi: this component's routines stopped, memory freed, the seats' glow stopped.
    void AfterWinningUi();
    unsigned resultCount_ = 0;
    /// The result whose delayed opening a countdown has dropped (0: none).
    unsigned droppedOpen_ = 0;
};
