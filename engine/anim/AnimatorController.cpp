/*
 * Turns JSON into an immutable animator controller and answers lookups on it by name. Parameters
 * and states are read before the default state and the transitions, since those refer to them by
 * name and are checked against what has been read. A problem marks the parse as failed while
 * reading goes on where it can, and the caller gets either a complete controller or null with the
 * first message.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/json/Json.h"

namespace engine {
namespace {

// Reads typed fields and remembers failure for one parse. An empty result can mean absent or wrong
// type, so callers may carry on with a default: `failed` is what decides the outcome at the end.
struct Parser {
    std::string* error;
    bool failed = false;

    bool fail(std::string what) {
        // Only the first message is kept, as later ones are often consequences of it. `error` may
        // be null when the caller wants no text.
        if (!failed && error) *error = std::move(what);
        failed = true;
        return false;
    }
    std::optional<std::string> text(const Json& o, std::string_view key, std::string_view where,
                                    bool required) {
        const Json* v = getField(o, key);
        if (!v) {
            if (required) fail(std::string(where) + ": \"" + std::string(key) + "\" is missing");
            return std::nullopt;
        }
        if (!v->is_string()) {
            fail(std::string(where) + ": \"" + std::string(key) + "\" is not a text");
            return std::nullopt;
        }
        return v->get<std::string>();
    }
    std::optional<float> number(const Json& o, std::string_view key, std::string_view where) {
        const Json* v = getField(o, key);
        if (!v) return std::nullopt;
        // Booleans count as numbers, so "loop": true and a bool parameter's "default": true both
        // read as 1.
        if (v->is_boolean()) return v->get<bool>() ? 1.0f : 0.0f;
        if (!v->is_number()) {
            fail(std::string(where) + ": \"" + std::string(key) + "\" is not a number");
            return std::nullopt;
        }
        return v->get<float>();
    }
    // Null for an absent list, which is allowed, and for a value of another type, which fails the
    // parse.
    const Json* list(const Json& o, std::string_view key) {
        const Json* v = getField(o, key);
        if (v && !v->is_array()) {
            fail("\"" + std::string(key) + "\" is not a list");
            return nullptr;
        }
        return v;
    }
};

std::optional<AnimatorParameterType> parameterType(std::string_view s) {
    if (s == "bool") return AnimatorParameterType::Bool;
    if (s == "int") return AnimatorParameterType::Int;
    if (s == "float") return AnimatorParameterType::Float;
    if (s == "trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

std::optional<ConditionMode> conditionMode(std::string_view s) {
    if (s == "if") return ConditionMode::If;
    if (s == "ifNot") return ConditionMode::IfNot;
    if (s == "greater") return ConditionMode::Greater;
    if (s == "less") return ConditionMode::Less;
    if (s == "equals") return ConditionMode::Equals;
    if (s == "notEqual") return ConditionMode::NotEqual;
    return std::nullopt;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::fromData(const AnimatorControllerData& asset,
                                                                       std::string* error) {
    return fromJson(asset.name, asset.data, error);
}

std::shared_ptr<const AnimatorController> AnimatorController::fromJson(std::string name, const Json& data,
                                                                       std::string* error) {
    Parser p{error};
    auto c = std::make_shared<AnimatorController>();
    c->name_ = std::move(name);
    // Null data is accepted and gives a controller without states; an array, text or number is
    // refused.
    if (!data.is_null() && !data.is_object()) {
        p.fail("controller data is not an object");
        return nullptr;
    }
    // Has to outlive `d`, which may refer to it for the rest of the function.
    const Json empty = Json::object();
    const Json& d = data.is_object() ? data : empty;

    if (const Json* params = p.list(d, "parameters")) {
        for (const Json& e : *params) {
            auto n = p.text(e, "name", "parameter", true);
            // Read before the check on `n`, so the message can name the parameter when only its
            // type is missing.
            auto t = p.text(e, "type", "parameter " + n.value_or(""), true);
            // The breaks in these loops leave just the current list. Each follows a recorded
            // failure, so the partly filled controller is never returned.
            if (!n || !t) break;
            auto type = parameterType(*t);
            if (!type) {
                p.fail("parameter " + *n + ": unknown type \"" + *t + "\"");
                break;
            }
            c->parameters_.push_back({*n, *type, p.number(e, "default", *n).value_or(0)});
        }
    }
    if (const Json* states = p.list(d, "states")) {
        for (const Json& e : *states) {
            auto n = p.text(e, "name", "state", true);
            if (!n) break;
            AnimatorState s;
            s.name = *n;
            s.clip = p.text(e, "clip", *n, false).value_or("");
            // Absent means 1 and negatives are raised to 0, so a length of -2 is stored as 0.
            s.length = std::max(0.0f, p.number(e, "length", *n).value_or(1));
            s.loop = p.number(e, "loop", *n).value_or(0) != 0;
            s.speed = p.number(e, "speed", *n).value_or(1);
            // Names must be unique because state() returns the first match, which would hide a
            // second one.
            if (c->state(s.name)) {
                p.fail("state " + s.name + " is listed twice");
                break;
            }
            c->states_.push_back(std::move(s));
        }
    }
    if (auto def = p.text(d, "default", "controller", false)) {
        const auto it = std::find_if(c->states_.begin(), c->states_.end(),
                                     [&](const AnimatorState& s) { return s.name == *def; });
        if (it == c->states_.end()) p.fail("default state " + *def + " does not exist");
        // Stored as a position: with states Idle and Run, a default of Run gives 1. A name not
        // found gives the size of the list, but that parse has already failed.
        c->defaultIndex_ = static_cast<std::size_t>(it - c->states_.begin());
    }
    if (const Json* transitions = p.list(d, "transitions")) {
        for (const Json& e : *transitions) {
            AnimatorTransition t;
            auto from = p.text(e, "from", "transition", true);
            auto to = p.text(e, "to", "transition", true);
            if (!from || !to) break;
            // An empty `from` stands for any state, which is why the check below skips it.
            t.from = *from == "any" ? "" : *from;
            t.to = *to;
            const std::string where = "transition " + *from + " -> " + *to;
            if ((!t.from.empty() && !c->state(t.from)) || !c->state(t.to)) {
                p.fail(where + " names an unknown state");
                break;
            }
            // Left optional, so a transition without an exit time stays distinct from one with an
            // exit time of 0.
            t.exitTime = p.number(e, "exitTime", where);
            if (const Json* conds = p.list(e, "conditions")) {
                for (const Json& ce : *conds) {
                    auto param = p.text(ce, "parameter", where, true);
                    if (!param) break;
                    if (!c->parameter(*param)) {
                        p.fail(where + " tests an unknown parameter " + *param);
                        break;
                    }
                    // A condition without a mode is read as "if", which suits bool and trigger
                    // tests that give only a parameter.
                    auto mode = conditionMode(p.text(ce, "mode", where, false).value_or("if"));
                    if (!mode) {
                        p.fail(where + " has an unknown condition mode");
                        break;
                    }
                    t.conditions.push_back({*param, *mode, p.number(ce, "threshold", where).value_or(0)});
                }
            }
            c->transitions_.push_back(std::move(t));
        }
    }
    if (p.failed) return nullptr;
    return c;
}

// Null when there are no states. The pointer refers into this controller, so it must not outlive
// it.
const AnimatorState* AnimatorController::defaultState() const {
    return defaultIndex_ < states_.size() ? &states_[defaultIndex_] : nullptr;
}

const AnimatorState* AnimatorController::state(std::string_view name) const {
    for (const auto& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

const AnimatorParameter* AnimatorController::parameter(std::string_view name) const {
    for (const auto& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// Lists each clip once, in order of first use, and skips states without one: clips walk, run,
// none, walk give walk, run.
std::vector<std::string> AnimatorController::clipNames() const {
    std::vector<std::string> out;
    for (const auto& s : states_) {
        if (!s.clip.empty() && std::find(out.begin(), out.end(), s.clip) == out.end()) out.push_back(s.clip);
    }
    return out;
}

}  // namespace engine
