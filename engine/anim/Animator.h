#pragma once
// An animator on a scene object: runs an animator controller (or an override controller) headless,
// stepping in phase P10 on scaled time while enabled. Tests read the current state, the clip it plays
// and the parameters. Names that the controller lacks are logged and change nothing.
//
// Scene fields: "controller" (resource path of an animator controller), or "controllerData" (the
// controller's data inline); "state" (a state to play at start).

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorMachine.h"
#include "engine/core/Component.h"
#include "engine/json/Json.h"

namespace engine {

class Animator : public Component {
  public:
    /// Plays `controller` from its default state (null: none).
    void setController(std::shared_ptr<const AnimatorController> controller);
    /// Plays the override controller (its base with clips replaced).
    void setOverrideController(std::shared_ptr<const AnimatorOverrideController> controller);
    /// The controller the states come from, or null.
    const AnimatorController* controller() const { return machine_.controller(); }
    const AnimatorOverrideController* overrideController() const { return machine_.overrideController(); }

    /// Restarts the named state.
    void play(std::string_view state);
    void setBool(std::string_view name, bool value);
    void setInteger(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getBool(std::string_view name) const { return machine_.getBool(name); }
    int getInteger(std::string_view name) const { return machine_.getInteger(name); }
    float getFloat(std::string_view name) const { return machine_.getFloat(name); }

    const std::string& currentState() const { return machine_.stateName(); }
    std::string currentClip() const { return machine_.clipName(); }
    const AnimatorMachine& machine() const { return machine_; }

    /// P10: advances the state machine.
    void step(double seconds) { machine_.step(seconds); }

    void readFields(FieldReader& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void complain(bool ok, std::string_view what, std::string_view name) const;

    AnimatorMachine machine_;
    std::string controllerPath_, startState_;
    Json inlineData_;
};

}  // namespace engine
