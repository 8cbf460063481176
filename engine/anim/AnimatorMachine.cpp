/*
 * Runs an animator controller: the setters write parameter values, and step advances the state's
 * clock, tests transitions against those values and enters the target of the first that holds.
 * Setting a controller or an override goes through restart, which gives values_ one entry per
 * parameter; the typed setters and getters rely on that when they dereference a lookup unchecked.
 * state_ points into the controller's own state list, so it is valid only while controller_ holds
 * that controller. The history and the fired triggers keep growing across restarts.
 */
#include "engine/anim/AnimatorMachine.h"

#include <cmath>

namespace engine {
namespace {
// stateName returns a reference, so the case without a state needs a string that outlives the
// call.
const std::string kNone;
}

void AnimatorMachine::setController(std::shared_ptr<const AnimatorController> controller) {
    override_.reset();
    controller_ = std::move(controller);
    restart();
}

// The base is read before the override is moved into place, since the moved-from pointer is null
// afterwards. A null override leaves the machine without a controller or a state.
void AnimatorMachine::setOverride(std::shared_ptr<const AnimatorOverrideController> override) {
    controller_ = override ? override->base() : nullptr;
    override_ = std::move(override);
    restart();
}

void AnimatorMachine::restart() {
    values_.clear();
    state_ = nullptr;
    stateTime_ = 0;
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) {
        values_[p.name] = p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue;
    }
    enter(controller_->defaultState());
}

// Entering the current state again restarts its clock and adds another history entry; null leaves
// the machine without a state and adds none.
void AnimatorMachine::enter(const AnimatorState* state) {
    state_ = state;
    stateTime_ = 0;
    if (state) history_.push_back(state->name);
}

bool AnimatorMachine::play(std::string_view name) {
    const AnimatorState* s = controller_ ? controller_->state(name) : nullptr;
    if (!s) return false;
    enter(s);
    return true;
}

const AnimationClip* AnimatorMachine::clipOf(const AnimatorState& s) const {
    return override_ ? override_->replacement(s.clip) : nullptr;
}

std::string AnimatorMachine::clipName() const {
    if (!state_) return {};
    const AnimationClip* c = clipOf(*state_);
    return c ? c->name : state_->clip;
}

float AnimatorMachine::clipLength() const {
    if (!state_) return 0;
    const AnimationClip* c = clipOf(*state_);
    return c ? c->length : state_->length;
}

// With a clip of 2 seconds and an exit time of 0.9, the transition can leave once the state's
// clock reaches 1.8. All conditions must hold; with none, the exit time alone decides.
bool AnimatorMachine::holds(const AnimatorTransition& t, double normalized) const {
    if (t.exitTime && normalized < *t.exitTime) return false;
    if (!t.exitTime && t.conditions.empty() && normalized < 1) return false;
    for (const auto& c : t.conditions) {
        const auto it = values_.find(c.parameter);
        const float v = it == values_.end() ? 0 : it->second;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v != 0;
                break;
            case ConditionMode::IfNot:
                ok = v == 0;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case ConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void AnimatorMachine::step(double seconds) {
    if (!state_ || !controller_) return;
    stateTime_ += seconds * state_->speed;
    const double length = clipLength();
    // Not wrapped for looping clips: 3 seconds into a 2 second clip is 1.5, so an exit time of 0.9
    // stays satisfied in later loops. A length of zero or less counts as played once, which also
    // avoids the division.
    const double normalized = length > 0 ? stateTime_ / length : 1.0;
    const AnimatorTransition* taken = nullptr;
    for (int pass = 0; pass < 2 && !taken; ++pass) {
        for (const auto& t : controller_->transitions()) {
            const bool fromHere = pass == 0 ? t.from.empty() : t.from == state_->name;
            // A from-any transition never re-enters the state it leads to.
            if (!fromHere || (pass == 0 && t.to == state_->name)) continue;
            if (holds(t, normalized)) {
                taken = &t;
                break;
            }
        }
    }
    if (!taken) return;
    // Only the triggers named by the transition taken are used up; others stay set for later
    // steps.
    for (const auto& c : taken->conditions) {
        if (const auto* p = controller_->parameter(c.parameter);
            p && p->type == AnimatorParameterType::Trigger) {
            values_[c.parameter] = 0;
        }
    }
    enter(controller_->state(taken->to));
}

// A name of the wrong type gives null just like an unknown name, which is how the typed setters
// and getters reject it.
const AnimatorParameter* AnimatorMachine::param(std::string_view name, AnimatorParameterType type) const {
    const AnimatorParameter* p = controller_ ? controller_->parameter(name) : nullptr;
    return p && p->type == type ? p : nullptr;
}

bool AnimatorMachine::setBool(std::string_view name, bool value) {
    if (!param(name, AnimatorParameterType::Bool)) return false;
    values_.find(name)->second = value ? 1.0f : 0.0f;
    return true;
}

bool AnimatorMachine::setInteger(std::string_view name, int value) {
    if (!param(name, AnimatorParameterType::Int)) return false;
    values_.find(name)->second = static_cast<float>(value);
    return true;
}

bool AnimatorMachine::setFloat(std::string_view name, float value) {
    if (!param(name, AnimatorParameterType::Float)) return false;
    values_.find(name)->second = value;
    return true;
}

bool AnimatorMachine::setTrigger(std::string_view name) {
    if (!param(name, AnimatorParameterType::Trigger)) return false;
    values_.find(name)->second = 1;
    fired_.emplace_back(name);
    return true;
}

bool AnimatorMachine::resetTrigger(std::string_view name) {
    if (!param(name, AnimatorParameterType::Trigger)) return false;
    values_.find(name)->second = 0;
    return true;
}

bool AnimatorMachine::getBool(std::string_view name) const {
    return param(name, AnimatorParameterType::Bool) && values_.find(name)->second != 0;
}

int AnimatorMachine::getInteger(std::string_view name) const {
    // Values are stored as floats, so an integer is rounded to the nearest on reading: a default
    // of 2.6 reads as 3.
    return param(name, AnimatorParameterType::Int) ? static_cast<int>(std::lround(values_.find(name)->second))
                                                   : 0;
}

float AnimatorMachine::getFloat(std::string_view name) const {
    return param(name, AnimatorParameterType::Float) ? values_.find(name)->second : 0.0f;
}

bool AnimatorMachine::triggerSet(std::string_view name) const {
    return param(name, AnimatorParameterType::Trigger) && values_.find(name)->second != 0;
}

const std::string& AnimatorMachine::stateName() const {
    return state_ ? state_->name : kNone;
}

}  // namespace engine
