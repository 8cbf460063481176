/*
 * Owns the trees of scene objects and drives the hooks of their components. Attached trees are
 * first numbered and entered in the live list, then awakened, and refresh decides from flags when
 * a component is enabled, disabled or queued for its start. Destroying has two stages: the object
 * or component is marked dead and its OnDisable runs at once, while OnDestroy and the release of
 * memory wait for finalizeDestroyed. Since hooks may call back into the graph at nearly every
 * step, flags and lists are updated before a hook runs, and loops use indexes or lists that were
 * taken aside.
 */
#include "engine/core/SceneGraph.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

SceneObject* findDeep(const SceneObject& o, std::string_view name, bool includeInactive);

SceneObject* findDeepIn(const std::vector<std::unique_ptr<SceneObject>>& list, std::string_view name,
                        bool includeInactive) {
    for (const auto& o : list) {
        if (SceneObject* hit = findDeep(*o, name, includeInactive)) return hit;
    }
    return nullptr;
}

SceneObject* findDeep(const SceneObject& o, std::string_view name, bool includeInactive) {
    // An inactive object hides its whole subtree, since nothing below it can be active in the
    // hierarchy.
    if (!includeInactive && !o.activeInHierarchy()) return nullptr;
    if (o.name() == name) return const_cast<SceneObject*>(&o);
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        if (SceneObject* hit = findDeep(*o.child(i), name, includeInactive)) return hit;
    }
    return nullptr;
}

// A scratch list lent from a small pool: destroying or placing a tree of many components would grow a new
// list each time, while a lent one comes back with its room. Each use takes its own list, so a hook that
// destroys or places more while one is in use gets another.
template <class T>
class LentList {
  public:
    LentList() {
        if (!pool().empty()) {
            list_ = std::move(pool().back());
            pool().pop_back();
        }
    }
    ~LentList() {
        list_.clear();
        // At most four lists per element type and thread are kept; one handed back beyond that is
        // freed.
        if (pool().size() < 4) pool().push_back(std::move(list_));
    }
    LentList(const LentList&) = delete;
    LentList& operator=(const LentList&) = delete;
    std::vector<T*>& get() { return list_; }

  private:
    static std::vector<std::vector<T*>>& pool() {
        thread_local std::vector<std::vector<T*>> lists;
        return lists;
    }
    std::vector<T*> list_;
};

}  // namespace

SceneGraph::SceneGraph(Engine& engine) : engine_(engine) {}

SceneGraph::~SceneGraph() {
    clear();
}

// The flag must match the list that holds the object. Code that moves a root therefore detaches it
// under the old flag and changes the flag only afterwards.
std::vector<std::unique_ptr<SceneObject>>& SceneGraph::rootsOf(const SceneObject& obj) {
    return obj.persistentRoot_ ? persistentRoots_ : sceneRoots_;
}

SceneObject* SceneGraph::attach(std::vector<std::unique_ptr<SceneObject>> trees, SceneObject* parent) {
    if (trees.empty()) return nullptr;
    SceneObject* first = trees.front().get();
    const bool persistent = parent && parent->persistent();
    LentList<SceneObject> lent;
    std::vector<SceneObject*>& order = lent.get();
    for (auto& t : trees) {
        SceneObject* raw = t.get();
        raw->parent_ = parent;
        raw->persistentRoot_ = !parent && persistent;
        raw->transform_.touch();
        if (parent) {
            parent->pushChild(std::move(t));
        } else {
            sceneRoots_.push_back(std::move(t));
        }
        registerTree(*raw, order);
    }
    // Every object is in place before the first hook runs, so created hooks can find the whole tree.
    for (SceneObject* o : order) {
        // A hook run earlier in this loop may have destroyed this object.
        if (!o->alive()) continue;
        for (std::size_t j = 0; j < o->components_.size() && o->alive(); ++j) {
            Component& c = *o->components_[j];
            // An Awake may add components, which componentAdded awakens at once; the flag keeps
            // this loop from awakening them a second time.
            if (c.alive() && !c.awoken_) awaken(c);
        }
    }
    return first;
}

void SceneGraph::registerTree(SceneObject& root, std::vector<SceneObject*>& order) {
    root.graph_ = this;
    // Numbers are given parent first, then children in order, and runStarts sorts by them.
    root.seq_ = nextSeq_++;
    // Remembers the place in the live list, so doomTree can clear it without a search.
    root.liveIndex_ = live_.size();
    live_.push_back(&root);
    // Reads the parent's flag, which is already settled because parents are registered before
    // their children.
    root.activeInHierarchy_ = root.activeSelf_ && (!root.parent_ || root.parent_->activeInHierarchy_);
    order.push_back(&root);
    // Detached children can leave empty slots, which must go before the loop dereferences each
    // one.
    root.settleChildren();
    for (auto& c : root.children_) {
        c->parent_ = &root;
        registerTree(*c, order);
    }
}

void SceneGraph::componentAdded(Component& c) {
    awaken(c);
}

void SceneGraph::awaken(Component& c) {
    SceneObject& o = *c.object_;
    // A refused component never gets awoken_ set, so refresh will not enable it and it gets no
    // OnDestroy.
    if (!c.admitInstance()) {
        Log::info(std::string(c.typeName()) + " on \"" + o.name() +
                  "\" is a second copy; destroying its object");
        destroy(o);
        return;
    }
    c.awoken_ = true;
    callHook(c, "Awake", [&] { c.Awake(); });
    // Runs after Awake so that it sees the outcome: if Awake disabled the component or destroyed
    // its object, OnEnable is not called.
    refresh(c);
}

// Brings hooked_, which means enabled hook run and not yet undone, in line with the flags. It acts
// only on a change, so callers may call it freely, and OnEnable and OnDisable alternate.
void SceneGraph::refresh(Component& c) {
    const bool want = c.enabled_ && c.awoken_ && c.alive() && c.object_->activeInHierarchy_;
    if (want == c.hooked_) return;
    // Set before the hook, so a nested refresh from inside it compares with the new state.
    c.hooked_ = want;
    if (want) {
        // Start comes once in a component's life, and startQueued_ keeps repeated enabling from
        // queueing it twice.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.emplace_back(&c);
        }
        callHook(c, "OnEnable", [&] { c.OnEnable(); });
    } else {
        callHook(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void SceneGraph::setEnabled(Component& c, bool on) {
    c.enabled_ = on;
    refresh(c);
}

void SceneGraph::setActive(SceneObject& obj, bool active) {
    if (obj.activeSelf_ == active) return;
    obj.activeSelf_ = active;
    propagateActive(obj);
}

void SceneGraph::propagateActive(SceneObject& o) {
    const bool now = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
    // If this object's result is unchanged, so is that of everything below it. Switching on a
    // child under an inactive parent ends here.
    if (now == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = now;
    for (std::size_t j = 0; j < o.components_.size(); ++j) {
        Component& c = *o.components_[j];
        // Routines end when the object goes inactive, even on components already disabled;
        // setEnabled alone does not drop them.
        if (!now) c.dropRoutines();
        refresh(c);
    }
    // The count is read again each time (settling the list): a hook may add or destroy children.
    for (std::size_t i = 0; i < o.childCount(); ++i) propagateActive(*o.children_[i]);
}

// Takes the object out of the list that owns it and hands over ownership, or returns null if it is
// not found there. The parent pointer is left for the caller to change.
std::unique_ptr<SceneObject> SceneGraph::detach(SceneObject& obj) {
    if (SceneObject* parent = obj.parent_) {
        // Leaves an empty slot, squeezed out at the next look at the children (the last one goes at once).
        auto& slots = parent->children_;
        std::size_t at = obj.slot_;
        // The stored slot is only a hint, as earlier removals may have shifted the list, so it is
        // verified and otherwise searched for.
        if (at >= slots.size() || slots[at].get() != &obj) {
            const auto it =
                std::find_if(slots.begin(), slots.end(), [&](const auto& p) { return p.get() == &obj; });
            if (it == slots.end()) return nullptr;
            at = static_cast<std::size_t>(it - slots.begin());
        }
        auto held = std::move(slots[at]);
        // From slots A, B, C, taking B leaves a hole and childHoles_ at 1, while taking C just
        // shortens the list.
        if (at + 1 == slots.size()) {
            slots.pop_back();
        } else {
            ++parent->childHoles_;
        }
        return held;
    }
    auto& list = rootsOf(obj);
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &obj; });
    if (it == list.end()) return nullptr;
    auto held = std::move(*it);
    // An ordinary erase keeps the order of the remaining roots, which decides which object a
    // search finds first.
    list.erase(it);
    return held;
}

void SceneGraph::setParent(SceneObject& obj, SceneObject* parent, bool keepWorld) {
    if (obj.parent_ == parent) return;
    Transform& t = obj.transform_;
    // World values and the persistent side are read while the old parent chain is still in place;
    // after the move they would come from the new one.
    const Vec3 pos = t.position();
    const Quaternion rot = t.rotation();
    const Vec3 scale = t.lossyScale();
    const bool wasPersistent = obj.persistent();
    // Must precede the changes to parent_ and persistentRoot_, because detach uses both to find
    // the owning list.
    auto held = detach(obj);
    if (!held) return;
    obj.parent_ = parent;
    // Moved to the top, an object stays on the side (scene or persistent) it came from.
    obj.persistentRoot_ = !parent && wasPersistent;
    if (parent) {
        parent->pushChild(std::move(held));
    } else {
        rootsOf(obj).push_back(std::move(held));
    }
    t.touch();  // its world values (and its subtree's) now come from another chain
    if (keepWorld) {
        t.setPosition(pos);
        t.setRotation(rot);
        const Vec3 ps = parent ? parent->transform_.lossyScale() : Vec3::one();
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        // Local scale is the wanted world scale over the parent's: 6 under a parent scaled by 2
        // gives 3. An axis where the parent's scale is 0 gets 0 instead of a division by zero.
        t.setLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    // Comes last because it may run hooks, which then see the object in its new place.
    propagateActive(obj);
}

void SceneGraph::dontDestroyOnLoad(SceneObject& obj) {
    if (!obj.alive() || obj.graph_ != this || obj.persistentRoot_) return;
    if (obj.parent_) {
        Log::warning("only top-level objects are kept across scene loads: \"" + obj.path() + "\"");
        return;
    }
    auto held = detach(obj);
    if (!held) return;
    // Set only after the detach, which still had to look in the scene's list.
    obj.persistentRoot_ = true;
    persistentRoots_.push_back(std::move(held));
}

SceneObject* SceneGraph::find(std::string_view name) const {
    if (SceneObject* hit = findDeepIn(sceneRoots_, name, false)) return hit;
    return findDeepIn(persistentRoots_, name, false);
}

SceneObject* SceneGraph::findAny(std::string_view name, bool persistentOnly) const {
    if (SceneObject* hit = persistentOnly ? nullptr : findDeepIn(sceneRoots_, name, true)) return hit;
    return findDeepIn(persistentRoots_, name, true);
}

void SceneGraph::destroy(SceneObject& obj) {
    if (!obj.alive() || obj.graph_ != this) return;
    auto held = detach(obj);
    if (!held) return;
    obj.parent_ = nullptr;
    LentList<Component> disabling;
    doomTree(obj, disabling.get());
    // The graph holds the tree before any hook runs, so the component pointers gathered above stay
    // valid after held goes.
    doomed_.push_back(std::move(held));
    runDisabled(disabling.get());
}

void SceneGraph::destroy(Component& component) {
    if (!component.alive() || !component.object_ || component.object_->graph_ != this) return;
    LentList<Component> disabling;
    doomComponent(component, disabling.get());
    // The component stays in its object's list, marked dead, until finalizeDestroyed removes it.
    doomedComponents_.push_back(&component);
    runDisabled(disabling.get());
}

void SceneGraph::doomTree(SceneObject& root, std::vector<Component*>& disabling) {
    root.markDead();
    if (root.liveIndex_ < live_.size() && live_[root.liveIndex_] == &root) {
        // The slot is cleared, not erased, so index loops now running over the list keep their
        // place; compact closes the gaps later.
        live_[root.liveIndex_] = nullptr;
        ++holes_;
    }
    for (auto& c : root.components_) doomComponent(*c, disabling);
    root.settleChildren();
    for (auto& child : root.children_) doomTree(*child, disabling);
}

void SceneGraph::doomComponent(Component& c, std::vector<Component*>& disabling) {
    // A component destroyed on its own before its object is passed over here.
    if (!c.alive()) return;
    c.markDead();
    c.dropRoutines();
    c.dropTimers();
    if (c.hooked_) {
        c.hooked_ = false;
        // OnDisable is only noted here, so the whole tree is dead before the first of these hooks
        // runs, and components that were not enabled get none.
        disabling.push_back(&c);
    }
}

void SceneGraph::runDisabled(std::vector<Component*>& disabling) {
    for (Component* c : disabling) callHook(*c, "OnDisable", [&] { c->OnDisable(); });
}

void SceneGraph::runStarts() {
    if (startQueue_.empty()) return;
    // Components that become ready during these hooks land in the emptied queue and start in the
    // next call.
    startBatch_.swap(startQueue_);
    auto bySeq = [](const Component* a, const Component* b) {
        // Live objects are numbered from 1, so null and dead entries, taken as 0, gather at the
        // front. The stable sort keeps components of one object in the order they were queued.
        const auto sa = a && a->alive() ? a->object_->seq_ : 0, sb = b && b->alive() ? b->object_->seq_ : 0;
        return sa < sb;
    };
    if (!std::is_sorted(startBatch_.begin(), startBatch_.end(), bySeq)) {
        std::stable_sort(startBatch_.begin(), startBatch_.end(), bySeq);
    }
    // An index loop: a hook may load a scene, which empties slots of this batch (dropDoomedStarts).
    for (std::size_t i = 0; i < startBatch_.size(); ++i) {
        Component* c = startBatch_[i];
        if (!c || !c->alive()) continue;
        // Cleared even if the component is disabled by now, so that refresh can queue it again
        // when it is next enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->hooked_) continue;
        c->started_ = true;
        callHook(*c, "Start", [&] { c->Start(); });
    }
    startBatch_.clear();
}

void SceneGraph::runUpdate() {
    forEachTicking(kTickUpdate, [](Component& c) { callHook(c, "Update", [&] { c.Update(); }); });
}

void SceneGraph::runLateUpdate() {
    forEachTicking(kTickLateUpdate, [](Component& c) { callHook(c, "LateUpdate", [&] { c.LateUpdate(); }); });
}

void SceneGraph::runFixedUpdate() {
    forEachTicking(kTickFixedUpdate,
                   [](Component& c) { callHook(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
}

void SceneGraph::dropDoomedStarts() {
    std::erase_if(startQueue_, [](const Component* c) { return !c->alive(); });
    for (Component*& c : startBatch_) {
        // This batch may be in the middle of runStarts, so entries are nulled in place to keep its
        // index right.
        if (c && !c->alive()) c = nullptr;
    }
}

void SceneGraph::finalizeDestroyed() {
    // An OnDestroy may destroy further objects, which gather in the emptied lists and are handled
    // in another round.
    while (!doomedComponents_.empty() || !doomed_.empty()) {
        dropDoomedStarts();
        auto comps = std::move(doomedComponents_);
        doomedComponents_.clear();
        auto objs = std::move(doomed_);
        doomed_.clear();
        auto destroyedHook = [](Component& c) {
            // A component that was never awakened gets no OnDestroy. The second flag covers one
            // destroyed both by itself and with its object, which is reached by both loops below.
            if (!c.awoken_ || c.destroyHookDone_) return;
            c.destroyHookDone_ = true;
            callHook(c, "OnDestroy", [&] { c.OnDestroy(); });
        };
        for (Component* c : comps) destroyedHook(*c);
        LentList<SceneObject> lent;
        std::vector<SceneObject*>& stack = lent.get();
        for (auto& root : objs) {
            stack.push_back(root.get());
            while (!stack.empty()) {
                SceneObject* o = stack.back();
                stack.pop_back();
                for (auto& c : o->components_) destroyedHook(*c);
                o->settleChildren();
                // Pushed in reverse so that the first child is popped first: the hooks run parent,
                // then first child with its subtree, then the next.
                for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
                    stack.push_back(it->get());
            }
        }
        // Must come before the trees are released, since the object a component belongs to may be
        // in one of them.
        for (Component* c : comps) {
            SceneObject& o = *c->object_;
            std::erase_if(o.components_, [c](const auto& p) { return p.get() == c; });
            o.tickHooks_ = 0;
            // Rebuilt from the components that remain, so the tick loops can pass over an object
            // whose last component with a given hook is gone.
            for (const auto& left : o.components_) o.tickHooks_ |= left->tickHooks_;
        }
        objs.clear();
    }
    compact();
}

void SceneGraph::compact() {
    if (holes_ == 0) return;
    std::erase(live_, nullptr);
    // Places shift when gaps close: a, null, c becomes a, c, and the stored index of c goes from 2
    // to 1.
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
    holes_ = 0;
}

void SceneGraph::doomRoots(std::vector<std::unique_ptr<SceneObject>>& list) {
    std::vector<Component*> disabling;
    // The whole list is taken at once, so objects that hooks attach meanwhile go to the emptied
    // member and are not part of this sweep.
    auto roots = std::move(list);
    list.clear();
    for (auto& r : roots) doomTree(*r, disabling);
    for (auto& r : roots) doomed_.push_back(std::move(r));
    runDisabled(disabling);
    finalizeDestroyed();
}

void SceneGraph::unloadScene() {
    doomRoots(sceneRoots_);
}

void SceneGraph::clear() {
    // Hooks may create objects while everything goes; a few rounds settle it.
    for (int round = 0; round < 8 && !(sceneRoots_.empty() && persistentRoots_.empty() && doomed_.empty());
         ++round) {
        // Scene objects go before persistent ones in each round, and the limit of eight ends the
        // loop even if hooks keep creating objects.
        doomRoots(sceneRoots_);
        doomRoots(persistentRoots_);
    }
    startQueue_.clear();
    live_.clear();
    holes_ = 0;
}

}  // namespace engine
