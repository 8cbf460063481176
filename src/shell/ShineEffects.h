#pragma once
// Shine sweeps driven through the material property "_ShineLocation" of the object's image (a shared
// material: every image using it shines together). The value sweeps from 0 for 5 seconds.
//   ShineEffect_GameIcon  sweeps 5 s, rests 5 s, endlessly (game icons)
//   Shine_Hendler         one sweep per Shine_Start (bonus and lucky-draw screens)

#include <memory>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"

class ShineSweep : public engine::Component {
  public:
    static constexpr const char* kProperty = "_ShineLocation";
    static constexpr float kSweepSeconds = 5;

    std::shared_ptr<engine::Material> mat;
    /// The current sweep value, seconds.
    float av = 0;
    bool shine = false;

    void Start() override;

  protected:
    void Write(float value) const;
    /// One frame of a sweep; true when it has just ended.
    bool Sweep(float dt);
};

class ShineEffect_GameIcon : public ShineSweep {
  public:
    ShineEffect_GameIcon() { shine = true; }
    void Update() override;
};

class Shine_Hendler : public ShineSweep {
  public:
    void Update() override;
    /// Starts a sweep from the current value (not reset).
    void Shine_Start();
    /// Writes 0 and stops; the value is kept.
    void Shine_Stop();
};
