#pragma once
// The live scene: top-level objects of the active scene and the persistent ones, every object in creation
// order, and the lifecycle rules that run the hooks (created, enabled, disabled, start, destroyed).
// Engine owns one; scene objects and components call into it. Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Component;
class Engine;
class SceneObject;

class SceneGraph {
  public:
    explicit SceneGraph(Engine& engine);
    ~SceneGraph();
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    Engine& engine() const { return engine_; }
    const std::vector<std::unique_ptr<SceneObject>>& sceneRoots() const { return sceneRoots_; }
    const std::vector<std::unique_ptr<SceneObject>>& persistentRoots() const { return persistentRoots_; }
    /// Live objects in the scene.
    std::size_t objectCount() const { return live_.size() - holes_; }

    /// Puts detached trees under `parent` (null: top of the active scene), as last children in order, then
    /// runs created and enabled hooks depth first. Returns the first tree's root.
    SceneObject* attach(std::vector<std::unique_ptr<SceneObject>> trees, SceneObject* parent);
    /// Dooms an object and its subtree: out of every lookup, disabled hooks now, destroyed hooks in P14.
    void destroy(SceneObject& obj);
    void destroy(Component& component);
    /// Keeps a top-level object (and its subtree) across scene loads.
    void dontDestroyOnLoad(SceneObject& obj);

    /// First object of that name active in hierarchy (any scale): scene roots in order, then persistent
    /// roots, each depth first.
    SceneObject* find(std::string_view name) const;
    /// The same search including inactive objects, optionally among persistent objects only.
    SceneObject* findAny(std::string_view name, bool persistentOnly = false) const;

    /// P4: start hooks of the components that became ready since the last call.
    void runStarts();
    /// Update, late update and fixed update of started, enabled components on active objects, in order.
    void runUpdate();
    void runLateUpdate();
    void runFixedUpdate();
    /// Calls `hook` on every enabled component on an active object, in order.
    template <class F>
    void broadcast(const char* hookName, F&& hook);
    /// P14: destroyed hooks of everything doomed, then release.
    void finalizeDestroyed();
    /// Dooms every non-persistent object and finalises at once (scene load).
    void unloadScene();
    /// Destroys everything, persistent objects included (engine shutdown).
    void clear();

    // Called by SceneObject and Component.
    void setActive(SceneObject& obj, bool active);
    void setEnabled(Component& c, bool on);
    void setParent(SceneObject& obj, SceneObject* parent, bool keepWorld);
    void componentAdded(Component& c);
    std::vector<std::unique_ptr<SceneObject>>& rootsOf(const SceneObject& obj);

  private:
    template <class F>
    void forEachTicking(std::uint8_t hook, F&& f);
    void registerTree(SceneObject& root, std::vector<SceneObject*>& order);
    void awaken(Component& c);
    void refresh(Component& c);
    void propagateActive(SceneObject& o);
    void doomTree(SceneObject& root, std::vector<Component*>& disabling);
    void doomComponent(Component& c, std::vector<Component*>& disabling);
    void runDisabled(std::vector<Component*>& disabling);
    void doomRoots(std::vector<std::unique_ptr<SceneObject>>& list);
    std::unique_ptr<SceneObject> detach(SceneObject& obj);
    void compact();
    void dropDoomedStarts();

    Engine& engine_;
    std::vector<std::unique_ptr<SceneObject>> sceneRoots_;
    std::vector<std::unique_ptr<SceneObject>> persistentRoots_;
    std::vector<SceneObject*> live_;  // creation order; null where an object was doomed
    std::size_t holes_ = 0;
    std::uint64_t nextSeq_ = 1;
    // Components waiting for their start hook. Plain pointers (a handle would give every component a
    // token): a doomed one is taken out before its memory goes (see dropDoomedStarts).
    std::vector<Component*> startQueue_, startBatch_;
    std::vector<std::unique_ptr<SceneObject>> doomed_;
    std::vector<Component*> doomedComponents_;
};

}  // namespace engine

#include "engine/core/HookCall.h"
#include "engine/core/SceneObject.h"

namespace engine {

template <class F>
void SceneGraph::forEachTicking(std::uint8_t hook, F&& f) {
    // Index loops: hooks may create objects or components, which are appended and not started yet.
    // Components whose class keeps the empty hook are passed over: calling it would do nothing.
    for (std::size_t i = 0; i < live_.size(); ++i) {
        SceneObject* o = live_[i];
        if (!o || !o->activeInHierarchy_ || !(o->tickHooks_ & hook)) continue;
        for (std::size_t j = 0; j < o->components_.size(); ++j) {
            Component* c = o->components_[j].get();
            if (!(c->tickHooks_ & hook)) continue;
            if (c->started_ && c->hooked_) f(*c);
            if (!o->activeInHierarchy_) break;
        }
    }
}

template <class F>
void SceneGraph::broadcast(const char* hookName, F&& hook) {
    for (std::size_t i = 0; i < live_.size(); ++i) {
        SceneObject* o = live_[i];
        if (!o || !o->activeInHierarchy_) continue;
        for (std::size_t j = 0; j < o->components_.size(); ++j) {
            Component* c = o->components_[j].get();
            if (c->hooked_) callHook(*c, hookName, [&] { hook(*c); });
        }
    }
}

}  // namespace engine
