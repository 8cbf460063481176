#pragma once
// The game selection: the first lobby screen after sign-in (scene "GameSelection"). Header with name, id,
// avatar and cash; players online per game; the unread-support badge; one card per game. Choosing a game
// fills the running-game record and opens the rummy lobby, or asks for the stake list whose answer opens
// the chess and pool dashboard. First instance wins.

#include <cstdint>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class GameSelection : public engine::Singleton<GameSelection> {
  public:
    static constexpr double kSupportFetchDelaySeconds = 2.0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    /// Header from the signed-in player's record.
    void SetGameSelectionData();
    /// The uploaded photo replaces the numbered avatar, when there is one.
    void UpdateHeaderProfile();
    /// Every button of the screen, by name.
    void OnClickBtn(const std::string& btnName);
    /// Waits 2 s, then asks for the support chat's messages.
    engine::Routine GetSupportData();
    /// "GMS": players online per game.
    void OnReceiveOnlinePlayer(const engine::Json& data);
    /// "GFNC": unread support messages.
    void OnReceiveMassageNotification(const engine::Json& data);
    void PlayCashBlastAnimOnMrBonus();
    void OpenGameselection();
    void CloseGameSelection();

    void UpdateChips(double chips, double cash);
    void UpdateAvtar(std::int32_t AvtarId);
    void UpdateUserName(std::string userName);

  private:
    void ShowExitPopUp();
};
