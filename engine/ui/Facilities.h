#pragma once
// Everything the UI, tween, animation and audio modules attach to one engine, in one object: the asset
// lookup, the UI (input, events, layout, player driver), tweens, animators and audio. Make it right after
// the engine and let it go before the engine; it registers the modules' component types with the global
// registry, so scene files can name them.
//
//   engine::Engine engine(settings);
//   engine::Facilities facilities(engine);
//   facilities.driver().click("Btn_Login");

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TweenSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class Facilities {
  public:
    explicit Facilities(Engine& engine);

    /// Registers the component types of the UI, animation and audio modules.
    static void registerTypes();

    Engine& engine() { return engine_; }
    AssetLookup& assets() { return assets_; }
    UiSystem& ui() { return ui_; }
    InputDriver& driver() { return ui_.driver(); }
    Input& input() { return ui_.input(); }
    TweenSystem& tweens() { return tweens_; }
    AnimationSystem& animation() { return animation_; }
    AudioSystem& audio() { return audio_; }

  private:
    Engine& engine_;
    AssetLookup assets_;
    UiSystem ui_;
    TweenSystem tweens_;
    AnimationSystem animation_;
    AudioSystem audio_;
};

}  // namespace engine
