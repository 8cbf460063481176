#pragma once
// Vibrates the device once. Headless the vibration is recorded by the current engine's audio system.

namespace engine {

class Vibration {
  public:
    /// Records a vibration (logged when no audio system is attached).
    static void vibrate();
};

}  // namespace engine
