#pragma once
// The pool table's heads-up layer: the header with both seats' names and pictures ("Header" holding
// "User" and "Opponent"; the own seat is the record whose id is the signed-in player's, never a position),
// the potted-ball strips or the 9-ball strip with the stake ("Chips_Bg"), the power slider's events, the
// cue adjuster (the spin panel "CueAdjuster") and the settings button. A practice game hides the header and
// the chat button. It applies no rules.
//
// Buttons ("more", "light", "cueadjuster", "cueclose") play the click first. "cueadjuster" opens nothing
// during a practice hint that keeps it closed (ball in hand, stick drag, stick pull), on the opponent's
// turn of a cash game, or while the chat is open. A layout object missing from the scene is logged.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"

namespace engine {
class SceneObject;
class Slider;
}  // namespace engine

class PlayingUI : public engine::Singleton<PlayingUI> {
  public:
    engine::Handle<engine::Slider> stickSlider;
    engine::Handle<engine::SceneObject> User;
    engine::Handle<engine::SceneObject> Opponent;
    engine::Handle<engine::SceneObject> Chips_Bg;
    engine::Handle<engine::SceneObject> CueAdjuster;

    void Awake() override;
    void Start() override;

    void SetAndSitUserOnHeader();
    void SetPlayingBasedOnGame();
    void SetHeaderForPracticeMode();
    /// 0 pressed, 1 value changed, 2 released.
    void GetValueFromSlider(int num);
    void OnClickBtn(const std::string& btnName);
    void OpenCueAdjuster(float scale);
    void OnCueBtnPointerEnter();
    void OnCueBtnPointerExit();
    void UpdateUserProfile();

    bool CueAdjusterOpen() const;

  private:
    engine::SceneObject* Named(const char* name) const;
    bool LayOut(const char* name, bool shown);
};
