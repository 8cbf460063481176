#pragma once
// Base of every component. Hooks are named as the game code names them; the engine calls them in the
// order Engine.h documents. A component belongs to one scene object, which owns it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class FieldReader;
class SceneObject;
class Transform;
struct RoutineState;
struct TimerState;

/// The per-frame hooks, as bits: which of them a component's class overrides.
enum TickHook : std::uint8_t {
    kTickUpdate = 1,
    kTickLateUpdate = 2,
    kTickFixedUpdate = 4,
    kTickAll = kTickUpdate | kTickLateUpdate | kTickFixedUpdate,
};

/// The per-frame hooks that T overrides, found at compile time. A hook that cannot be named from here (not
/// public in T, or overloaded) counts as overridden, so it is always called.
template <class T>
constexpr std::uint8_t tickHooksOf();

class Component : public Tracked {
  public:
    Component() = default;
    ~Component() override;

    /// The object this component is on ("its game object").
    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    /// The engine running it; only valid once its object is in a scene.
    Engine& engine() const;
    /// Its object's name.
    const std::string& name() const;
    /// The registered type name, or the C++ type name when unregistered.
    std::string_view typeName() const;

    bool enabled() const { return enabled_; }
    /// Enables or disables; enabled/disabled hooks follow when the object is active.
    void setEnabled(bool on);
    /// Enabled, on an object active in hierarchy, not destroyed.
    bool isActiveAndEnabled() const { return hooked_; }

    /// First live component of type T on the same object.
    template <class T>
    T* getComponent() const;

    // --- Hooks ---
    virtual void Awake() {}      ///< created: once, when the object enters the scene
    virtual void OnEnable() {}   ///< enabled on an active object
    virtual void OnDisable() {}  ///< disabled, deactivated or destroyed
    virtual void Start() {}      ///< once, before the first update, after the whole scene was created
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}  ///< at the end of the frame it was destroyed in
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// Reads scene-set field values; report bad values through the reader.
    virtual void readFields(FieldReader& /*fields*/) {}

    // --- Waiting routines owned by this component ---
    /// Runs the routine up to its first wait. Refused (empty handle, warning) on an inactive object.
    RoutineHandle startCoroutine(Routine routine, std::string_view name = {});
    void stopCoroutine(const RoutineHandle& handle);
    /// Stops this component's routines started under `name`.
    void stopCoroutine(std::string_view name);
    void stopAllCoroutines();

    // --- Delayed and repeating calls, keyed by name ---
    /// Calls `call` once after `delay` seconds of scaled time.
    void invoke(std::string_view name, double delay, std::function<void()> call);
    /// Calls `call` after `delay`, then every `period` seconds.
    void invokeRepeating(std::string_view name, double delay, double period, std::function<void()> call);
    template <class T>
    void invoke(std::string_view name, double delay, void (T::*method)());
    template <class T>
    void invokeRepeating(std::string_view name, double delay, double period, void (T::*method)());
    /// Cancels every pending call of that name on this component, then schedules `call` under it: the one
    /// pending call of that name is the new one.
    void reinvoke(std::string_view name, double delay, std::function<void()> call);
    void reinvokeRepeating(std::string_view name, double delay, double period, std::function<void()> call);
    template <class T>
    void reinvoke(std::string_view name, double delay, void (T::*method)());
    template <class T>
    void reinvokeRepeating(std::string_view name, double delay, double period, void (T::*method)());
    /// Cancels every pending call of that name on this component.
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

  protected:
    /// Makes room for this many routines and delayed calls at once, so that starting them later (a ball's
    /// first pot, mid-game) does not grow the lists. For components that know their load; call in Awake.
    void reserveWaits(std::size_t routines, std::size_t timers);
    /// Asked before Awake; a component that refuses is destroyed with its object and gets no hook.
    virtual bool admitInstance() { return true; }

  private:
    friend class SceneGraph;
    friend class SceneObject;
    friend class ComponentRegistry;

    void dropRoutines();
    void dropTimers();

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool hooked_ = false;  // OnEnable delivered, OnDisable not yet
    bool destroyHookDone_ = false;
    // The per-frame hooks its class overrides; the frame walks skip the others, which are empty. Set where
    // the concrete type is known (typed addComponent, registry); every hook otherwise.
    std::uint8_t tickHooks_ = kTickAll;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::shared_ptr<TimerState>> timers_;
};

template <class T>
constexpr std::uint8_t tickHooksOf() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    using Base = void (Component::*)();
    std::uint8_t bits = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Base>; }) bits |= kTickUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Base>; })
        bits |= kTickLateUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Base>; })
        bits |= kTickFixedUpdate;
    return bits;
}

template <class T>
void Component::invoke(std::string_view name, double delay, void (T::*method)()) {
    T* self = static_cast<T*>(this);
    invoke(name, delay, [self, method] { (self->*method)(); });
}

template <class T>
void Component::invokeRepeating(std::string_view name, double delay, double period, void (T::*method)()) {
    T* self = static_cast<T*>(this);
    invokeRepeating(name, delay, period, [self, method] { (self->*method)(); });
}

template <class T>
void Component::reinvoke(std::string_view name, double delay, void (T::*method)()) {
    cancelInvoke(name);
    invoke(name, delay, method);
}

template <class T>
void Component::reinvokeRepeating(std::string_view name, double delay, double period, void (T::*method)()) {
    cancelInvoke(name);
    invokeRepeating(name, delay, period, method);
}

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

}  // namespace engine
