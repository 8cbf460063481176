#pragma once
// The running state of one animator: parameter values, the current state and its time, and the triggers
// set. Headless, nothing is drawn; a step advances the state's time and takes at most one transition whose
// conditions hold (from-any transitions first, then the current state's, in listed order). A transition
// with neither conditions nor an exit time leaves when the state's clip has played once.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"

namespace engine {

class AnimatorMachine {
  public:
    /// Plays `controller` from its default state with every parameter at its default.
    void setController(std::shared_ptr<const AnimatorController> controller);
    /// Plays the override's base with its clips replaced; parameters and state restart.
    void setOverride(std::shared_ptr<const AnimatorOverrideController> override);
    const AnimatorController* controller() const { return controller_.get(); }
    const AnimatorOverrideController* overrideController() const { return override_.get(); }

    /// Restarts the named state from its beginning; false (and nothing changes) when there is none.
    bool play(std::string_view state);
    /// Advances the current state by `seconds` and takes a transition that is due.
    void step(double seconds);

    /// Setters return false when the controller has no parameter of that name and type.
    bool setBool(std::string_view name, bool value);
    bool setInteger(std::string_view name, int value);
    bool setFloat(std::string_view name, float value);
    bool setTrigger(std::string_view name);
    bool resetTrigger(std::string_view name);
    bool getBool(std::string_view name) const;
    int getInteger(std::string_view name) const;
    float getFloat(std::string_view name) const;
    /// True while the trigger is set and not yet used by a transition.
    bool triggerSet(std::string_view name) const;

    /// The current state's name; "" without a controller.
    const std::string& stateName() const;
    /// Seconds since the current state began, times its speed.
    double stateTime() const { return stateTime_; }
    /// The clip the current state plays after overrides, and its length.
    std::string clipName() const;
    float clipLength() const;
    /// Every state entered, in order (tests read it).
    const std::vector<std::string>& history() const { return history_; }
    /// Every trigger set, in order.
    const std::vector<std::string>& triggersFired() const { return fired_; }

  private:
    void restart();
    void enter(const AnimatorState* state);
    bool holds(const AnimatorTransition& t, double normalized) const;
    const AnimatorParameter* param(std::string_view name, AnimatorParameterType type) const;
    const AnimationClip* clipOf(const AnimatorState& s) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const AnimatorOverrideController> override_;
    std::map<std::string, float, std::less<>> values_;
    const AnimatorState* state_ = nullptr;
    double stateTime_ = 0;
    std::vector<std::string> history_;
    std::vector<std::string> fired_;
};

}  // namespace engine
