#pragma once
// The audio of one engine, headless: the recorder of what played and the bookkeeping that ends clips
// (phase P10: a non-looping source whose clip has played out stops playing).

#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/ui/PerEngine.h"

namespace engine {

class AudioSource;

class AudioSystem : public PerEngine<AudioSystem> {
  public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem();

    AudioRecorder& recorder() { return recorder_; }
    /// Records one vibration of the device.
    void vibrate();
    /// Sources that are playing are checked each P10.
    void playing(AudioSource& source);
    /// P10: stops the sources whose clip has ended.
    void step();

  private:
    AudioRecorder recorder_;
    std::vector<Handle<AudioSource>> playing_;
    Engine::HookId hook_ = 0;
};

}  // namespace engine
