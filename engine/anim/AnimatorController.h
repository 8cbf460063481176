#pragma once
// An animator controller as data: parameters (bool, int, float, trigger), named states each playing a
// clip, and transitions with conditions. Read from the "data" of an animator-controller asset:
//   {"parameters":  [{"name": "win", "type": "bool", "default": false}, {"name": "k1", "type": "trigger"}],
//    "states":      [{"name": "Idle", "clip": "IdleClip", "length": 1, "loop": true, "speed": 1}],
//    "default":     "Idle",                                  (optional: the first state)
//    "transitions": [{"from": "Idle" | "any", "to": "Win", "exitTime": 0.9,       (exitTime optional)
//                     "conditions": [{"parameter": "win", "mode": "if" | "ifNot" | "greater" | "less"
//                                     | "equals" | "notEqual", "threshold": 0}]}]}
// A state's clip length (seconds) comes from the state or, when a clip asset replaces it, from the clip.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetTypes.h"

namespace engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  ///< bools and triggers: 0 or 1
};

struct AnimatorState {
    std::string name;
    std::string clip;  ///< clip name; "" for an empty state
    float length = 1;  ///< seconds of the authored clip
    bool loop = false;
    float speed = 1;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  ///< "" means from any state
    std::string to;
    std::optional<float> exitTime;  ///< normalised time of the source state before it may leave
    std::vector<AnimatorCondition> conditions;
};

class AnimatorController {
  public:
    /// Parses an asset; none (and `error` set) when the data is malformed.
    static std::shared_ptr<const AnimatorController> fromData(const AnimatorControllerData& asset,
                                                              std::string* error = nullptr);
    /// Parses `data` directly; `name` names the controller.
    static std::shared_ptr<const AnimatorController> fromJson(std::string name, const Json& data,
                                                              std::string* error = nullptr);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    /// The state entered on start; null for a controller without states.
    const AnimatorState* defaultState() const;
    const AnimatorState* state(std::string_view name) const;
    const AnimatorParameter* parameter(std::string_view name) const;
    /// Names of the clips its states play, each once, in state order.
    std::vector<std::string> clipNames() const;

  private:
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::size_t defaultIndex_ = 0;
};

}  // namespace engine
