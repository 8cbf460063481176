#pragma once
// The chess and pool dashboard (scene "EightBallPoolDashboard"): one level card per stake of the server's
// list, free play, the confirmation of a chess level, the pool room search, and the side screens. On every
// start it lays itself out for chess. First instance wins.

#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "lobby/SeatRecords.h"

class MainDashboard : public engine::Singleton<MainDashboard> {
  public:
    static constexpr double kChessButtonLockSeconds = 1.0;

    std::vector<PoolTableData> _PoolTableData;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void UpdateChips(double chips, double cash);
    void SetDashBoardBasedOnGameType();
    void SetBootValueBasedOnLevel();
    void SetLevel(const std::string& levelType, double prize, double fee);
    void SetDashboardData();
    void SetFooterDiscriptionBasedOnGameType();
    void SetUserProfile();
    /// The stake becomes the fee of the last level card of that type; false when there is none.
    bool SetCurrentBootValueOnUserSelection(const std::string& tableType);
    void DisableAllChessBtns();
    void EnableAllChessBtns();
    /// Every button of the screen, by name.
    void OnClickButton(const std::string& btnName);
    void OnPointerEnterOnButtton(const std::string& btnName);
    void OnPointerExitOnButton(const std::string& btnName);

  private:
    void ConfirmChessLevel(const std::string& btnName);
    void StartPoolSearch(const std::string& btnName);
};
