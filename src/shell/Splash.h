#pragma once
// The first scene's screen: the loading bar with its glow and percentage label, and the splash animation.
// First instance wins.
//
// Scene fields: "FillSpeed" (fill added per second, 0.5 by default).

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Splash : public engine::Singleton<Splash> {
  public:
    float FillSpeed = 0.5f;
    /// The fill the bar moves toward.
    float targetProgress = 0;
    engine::Handle<engine::Image> LoadingFilledImg;
    engine::Handle<engine::Image> LoadingFilledGlow;
    engine::Handle<engine::Text> Txt_LoadingValue;
    /// True stops the bar: set when it is full, and by the sign-in when it leaves for "Login".
    bool check = false;

    void readFields(engine::FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    /// Moves the target to the bar's current fill plus `newProgress`.
    void IncrementProgress(float newProgress);
    /// Shows "SplashBgAnimation" with its "splash" state; the logo follows after 2 s.
    void StartSplashAnimation();
    /// Stops the splash animation and shows "Logo".
    void ShowLogo();
    /// Hides "SplashBgAnimation" and clears its "splash" state.
    void StopSplashAnimation();
    /// Loads the login bundle, then scene "Login".
    void LoadLoginScreen();
};
