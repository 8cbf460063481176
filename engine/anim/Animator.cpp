/*
 * Connects a scene object to its state machine. Loading stores the scene fields, waking turns them
 * into a controller and plays the start state, and enabling or disabling adds or removes the
 * animator in the engine's animation system, whose steps drive the machine. Calls that take a name
 * go to the machine, and a refusal becomes a logged warning.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AssetLookup.h"

namespace engine {

// The warning text is built only on failure, so successful calls made every frame skip that cost.
void Animator::complain(bool ok, std::string_view what, std::string_view name) const {
    if (!ok) {
        Log::warning("animator \"" + object().path() + "\": no " + std::string(what) + " \"" +
                     std::string(name) + "\"");
    }
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    machine_.setController(std::move(controller));
}

void Animator::setOverrideController(std::shared_ptr<const AnimatorOverrideController> controller) {
    machine_.setOverride(std::move(controller));
}

void Animator::play(std::string_view state) {
    complain(machine_.play(state), "state", state);
}
void Animator::setBool(std::string_view n, bool v) {
    complain(machine_.setBool(n, v), "bool parameter", n);
}
void Animator::setInteger(std::string_view n, int v) {
    complain(machine_.setInteger(n, v), "int parameter", n);
}
void Animator::setFloat(std::string_view n, float v) {
    complain(machine_.setFloat(n, v), "float parameter", n);
}
void Animator::setTrigger(std::string_view n) {
    complain(machine_.setTrigger(n), "trigger", n);
}
void Animator::resetTrigger(std::string_view n) {
    complain(machine_.resetTrigger(n), "trigger", n);
}

void Animator::readFields(FieldReader& f) {
    f.read("controller", controllerPath_);
    f.read("state", startState_);
    if (const auto* d = f.raw("controllerData")) {
        inlineData_ = *d;
        std::string error;
        // This parse only checks the data and its result is dropped; Awake parses again, under the
        // object's name.
        if (!AnimatorController::fromJson("inline", inlineData_, &error)) f.fail("controllerData", error);
    }
}

void Animator::Awake() {
    // Inline data wins over a path. With neither, a controller set earlier from code stays in
    // place.
    if (!inlineData_.is_null()) {
        setController(AnimatorController::fromJson(object().name(), inlineData_));
    } else if (!controllerPath_.empty()) {
        AssetLookup* assets = AssetLookup::of(object().engine());
        auto data = assets ? assets->animatorController(controllerPath_) : nullptr;
        std::string error;
        auto c = data ? AnimatorController::fromData(*data, &error) : nullptr;
        if (!c) {
            // A null `data` covers both no asset lookup and no such asset; otherwise the parser's
            // message is added.
            Log::warning("animator \"" + object().path() + "\": controller \"" + controllerPath_ + "\" " +
                         (data ? "is malformed: " + error : "is missing"));
        }
        setController(std::move(c));
    }
    // Must follow setController, because the name is looked up among that controller's states.
    if (!startState_.empty()) play(startState_);
}

void Animator::OnEnable() {
    if (AnimationSystem* a = AnimationSystem::of(object().engine())) a->add(*this);
}

void Animator::OnDisable() {
    if (AnimationSystem* a = AnimationSystem::of(object().engine())) a->remove(*this);
}

}  // namespace engine
