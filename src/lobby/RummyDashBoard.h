#pragma once
// The rummy dashboard (scene "RumyyDashboard"): the player's header kept current while the scene is open,
// the verification prompts after sign-in, the practice / cash switch, the side screens, and the rummy
// lobby's mode content: the variant list or the private-table view (create a table or join one by code).
// First instance wins.

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "shell/SharedEnums.h"

namespace engine {
class SceneObject;
}

class RummyDashBoard : public engine::Singleton<RummyDashBoard> {
  public:
    static constexpr double kScrollEnableDelaySeconds = 0.5;
    static constexpr double kSupportFetchDelaySeconds = 2.0;

    /// The scroll view of the variant list (scene field: its object's name).
    engine::Handle<engine::SceneObject> RummyTypeScroll;

    void readFields(engine::FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    /// The dashboard's buttons, by name.
    void OnClickBtn(const std::string& btnName);
    /// Sets the rummy game mode (the confirmed mode-change pop-ups name the mode they switch to).
    void SetGameMode(GameMode mode);
    void ResetJoinCodeInput();
    void OpenRummyModeScreen();
    void SetPrivateTableView();
    void SetRummyTypeView();
    void EnableRummyScroll();
    void CloseRummyModeScreen();
    void OnPointerEnterOnButtton(const std::string& btnName);
    void OnPointerExitOnButton(const std::string& btnName);
    void UpdateChips(double chips, double cash);
    void UpdateAvtar(std::int32_t AvtarId);
    void UpdateUserName(std::string userName);
    engine::Routine GetSupportData();

    /// Header fill and mode layout from the signed-in player's record.
    void SetDashBoardData();

  private:
    void RunVerificationPrompts();
    void AskModeChange(const std::string& popUpType);
    void JoinPrivateTable();
    void StepBack();
    void SetScrollOn(bool on);

    std::string scrollName_ = "Scroll View_RummyType";
};
