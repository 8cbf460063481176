#pragma once
// The engine: the live scene, time, routines, timed calls and the frame loop.
//
// One frame (runFrame) runs these phases in this order; phase hooks (addPhaseHook) run at the point given.
//   P1  Begin       advance the clocks; finish operations due (unload unused assets); hooks: input snapshot
//   P2  FixedStep   0..10 fixed steps of 0.02 s from an accumulator of scaled time; each step: FixedUpdate
//                   hooks, then phase hooks (simulation, contact and trigger reports), then routines
//                   waiting for the fixed step
//   P3  Inbox       drain Inbox::main() (focus/pause, plug-in messages, push, web results, socket events,
//                   rooms, in its channel order); then hooks
//   P4  Start       Start hooks of components that became ready since the last P4; then hooks
//   P5  UiInput     hooks only: pointer and widget events
//   P6  Update      Update hooks; then hooks
//   P7  Routines    routines whose wait ended (time, frame, condition, operation), by due time then the
//                   order their waits began; a routine waited on resumes its parent at once; then hooks
//   P8  Timers      delayed and repeating calls due, by due time then scheduling order; then hooks
//   P9  Tweens      hooks only
//   P10 Animation   hooks only: animator and audio bookkeeping
//   P11 LateUpdate  LateUpdate hooks; then hooks
//   P12 Layout      hooks only: text measurement and layout
//   P13 EndOfFrame  routines waiting for the end of the frame; then hooks
//   P14 Commit      destroyed hooks and release of objects destroyed this frame; then a pending scene load
//                   (the last request wins); then a pending quit (quit hooks); then hooks
// Inside a phase components run in object creation order (a scene's objects depth first in file order,
// then instantiated objects as created), then in component order on the object.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Phase.h"
#include "engine/core/Quaternion.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneGraph.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/TimerScheduler.h"
#include "engine/core/Vec3.h"

namespace engine {

class Engine {
public:
    struct Settings {
        std::filesystem::path assetsDir = "assets";
    };
    using PhaseHook = std::function<void()>;
    using HookId = std::uint64_t;

    Engine();
    explicit Engine(Settings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine most recently constructed and still alive (the game code's global access), or null.
    static Engine* current();

    // --- Frame loop ---
    /// Runs one frame that lasted `realDelta` real seconds (see the phase table above).
    void runFrame(double realDelta);
    /// Runs `hook` in `phase` of every frame, after earlier hooks of that phase.
    HookId addPhaseHook(Phase phase, PhaseHook hook);
    void removePhaseHook(HookId id);
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    /// Asks the loop to end after this frame's P14 (the quit hooks run then).
    void quit() { quitRequested_ = true; }
    /// True once a quit has been carried out.
    bool hasQuit() const { return quit_; }
    bool inFrame() const { return inFrame_; }

    // --- Objects ---
    /// A new empty object under `parent` (null: the top of the active scene).
    SceneObject* createObject(std::string name, SceneObject* parent = nullptr);
    /// Copies a template (one object tree) as the last child of `parent` (null: top level), keeping the
    /// template's local values; created and enabled hooks run inside the call. Null (and a logged error)
    /// when the template is malformed.
    SceneObject* instantiate(const nlohmann::ordered_json& tpl, SceneObject* parent = nullptr);
    /// The same, placed at a world position and rotation.
    SceneObject* instantiate(const nlohmann::ordered_json& tpl, Vec3 position, Quaternion rotation,
                             SceneObject* parent = nullptr);
    /// Destroys an object and its subtree: at once out of every lookup and handle, disabled hooks now,
    /// destroyed hooks and release in P14. With a delay (scaled seconds), later; skipped if already gone.
    void destroy(SceneObject* obj, double delay = 0);
    void destroy(Component* component);
    /// Keeps a top-level object and its subtree across scene loads.
    void dontDestroyOnLoad(SceneObject* obj);
    /// First object of that name active in hierarchy, hidden by scale or not (see SceneGraph::find).
    SceneObject* find(std::string_view name) const { return graph_.find(name); }
    /// Path "A/B/C" from a top-level object named A (active scene first, then persistent).
    SceneObject* findPath(std::string_view path) const;
    SceneGraph& graph() { return graph_; }
    const SceneGraph& graph() const { return graph_; }

    // --- Scenes ---
    /// Requests a scene load by name; it happens in P14 of this frame (the next frame when called between
    /// frames). A second request before then replaces the first, with a warning.
    void loadScene(std::string name);
    /// Loads a scene at once (between frames only). Returns the error, or empty on success; on error the
    /// current scene stays.
    std::string loadSceneNow(std::string_view name);
    const std::string& activeSceneName() const { return activeScene_; }
    SceneLoader& loader() { return loader_; }
    /// Starts unloading unused assets; the operation is done at the next P1, after every unused-asset
    /// dropper has run.
    std::shared_ptr<AsyncOperation> unloadUnusedAssets();
    /// Adds a step run when unused assets are unloaded (resources, bundles drop what nothing holds).
    void addUnusedAssetDropper(std::function<void()> dropper);

    // --- Application events (injected by the device layer, normally from the inbox in P3) ---
    void sendApplicationFocus(bool focused);
    void sendApplicationPause(bool paused);

    RoutineScheduler& routines() { return routines_; }
    TimerScheduler& timers() { return timers_; }

private:
    void runHooks(Phase phase);
    void commit();
    BuildResult buildTemplate(const nlohmann::ordered_json& tpl, SceneObject* parent);
    SceneObject* place(BuildResult built, SceneObject* parent);
    std::string performLoad(std::string_view name);

    struct Hook {
        HookId id;
        std::shared_ptr<PhaseHook> fn;  // shared: a running hook may add or remove hooks
    };

    Engine* previous_;
    Time time_;
    SceneLoader loader_;
    RoutineScheduler routines_;
    TimerScheduler timers_;
    SceneGraph graph_;
    std::vector<std::vector<Hook>> hooks_;
    HookId nextHook_ = 1;
    std::string activeScene_;
    std::optional<std::string> pendingScene_;
    std::vector<std::shared_ptr<PendingOperation>> finishAtBegin_;
    std::vector<std::function<void()>> unusedAssetDroppers_;
    bool quitRequested_ = false;
    bool quit_ = false;
    bool inFrame_ = false;
};

}  // namespace engine
