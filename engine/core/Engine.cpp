/*
 * Drives the frame loop and owns everything a running scene needs: clocks, routines, timers, the
 * object graph and the per-phase hook lists. Calls that would disturb a running frame only leave a
 * request behind: scene loads, quits and asset unloads are stored in members and carried out at a
 * fixed point by runFrame or commit. Objects enter the scene in two steps, built detached from
 * JSON by the loader and then attached to the graph, so a failed build leaves the live scene
 * untouched. The flag inFrame_ guards against nested frames and immediate scene loads. Failures in
 * hooks and message targets are logged, and the loop goes on.
 */
#include "engine/core/Engine.h"

#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Set by the constructor and put back by the destructor: with engine A and then B constructed,
// destroying B makes A current again.
Engine* g_current = nullptr;

/// How errors name a template: `template "Name"`. Written into one buffer kept for the thread, as it is
/// only read while the template is built (an error copies it), and rows are built by the thousand.
std::string_view templateOrigin(const nlohmann::ordered_json& tpl) {
    // The returned view points into this buffer, so it holds only until the next call on the same
    // thread. A name that is absent or not a text leaves the plain word template.
    thread_local std::string origin;
    origin.assign("template");
    if (tpl.is_object()) {
        const auto n = tpl.find("name");
        if (const std::string* name = n != tpl.end() ? n->get_ptr<const std::string*>() : nullptr) {
            origin += " \"";
            origin += *name;
            origin += '"';
        }
    }
    return origin;
}

}  // namespace

Engine::Engine() : Engine(Settings{}) {}

Engine::Engine(Settings settings)
    : previous_(g_current),
      loader_(std::move(settings.assetsDir)),
      routines_(time_),
      graph_(*this),
      hooks_(kPhaseCount) {
    // Done after previous_ has saved the old value; the other order would make the engine its own
    // predecessor.
    g_current = this;
}

Engine::~Engine() {
    // loadSceneNow and runFrame both refuse while this flag is set.
    inFrame_ = true;  // no scene loads from hooks while everything goes
    // Cleared while g_current still points here and the other members are alive, so code run by
    // the teardown can still reach the engine, its timers and its routines.
    graph_.clear();
    if (g_current == this) g_current = previous_;
}

Engine* Engine::current() {
    return g_current;
}

Engine::HookId Engine::addPhaseHook(Phase phase, PhaseHook hook) {
    // Ids come from one counter across all phases and are not reused, which lets removal search by
    // id without knowing the phase.
    const HookId id = nextHook_++;
    hooks_[static_cast<std::size_t>(phase)].push_back(Hook{id, std::make_shared<PhaseHook>(std::move(hook))});
    return id;
}

// Only empties the slot. Erasing here would shift the indices runHooks is walking when a hook
// removes itself or another one.
void Engine::removePhaseHook(HookId id) {
    for (auto& list : hooks_) {
        for (auto& h : list) {
            if (h.id == id) h.fn = nullptr;  // compacted after the phase's next run
        }
    }
}

// Walks by index up to the size at the start, because a hook may append to this list and move its
// storage. Example with hooks 1, 2, 3: if 1 removes 3, slot 3 is skipped and erased in this run;
// if 2 removes 1, slot 1 has already passed and stays empty until the next run.
void Engine::runHooks(Phase phase) {
    auto& list = hooks_[static_cast<std::size_t>(phase)];
    if (list.empty()) return;
    // Hooks added while running start with the next frame.
    const std::size_t n = list.size();
    bool removed = false;
    for (std::size_t i = 0; i < n; ++i) {
        // The copied pointer keeps the function alive while it runs, even if it removes itself.
        const std::shared_ptr<PhaseHook> fn = list[i].fn;
        if (!fn) {
            removed = true;
            continue;
        }
        // Caught per hook, so one that throws does not stop those after it.
        try {
            (*fn)();
        } catch (const std::exception& e) {
            Log::error(std::string("phase hook failed: ") + e.what());
        } catch (...) {
            Log::error("phase hook failed");
        }
    }
    if (removed) std::erase_if(list, [](const Hook& h) { return !h.fn; });
    // A hook removed while this phase ran goes at its next run.
}

void Engine::runFrame(double realDelta) {
    if (inFrame_) {
        Log::error("a frame was started inside a frame; ignored");
        return;
    }
    inFrame_ = true;
    // P1
    const int steps = time_.beginFrame(realDelta);
    // The droppers run once however many operations wait, and before any finish(), so an operation
    // reported as done means the assets have been dropped.
    if (!finishAtBegin_.empty()) {
        for (auto& drop : unusedAssetDroppers_) drop();
    }
    for (auto& op : finishAtBegin_) op->finish();
    finishAtBegin_.clear();
    runHooks(Phase::Begin);
    // P2
    for (int i = 0; i < steps; ++i) {
        // With zero steps this frame nothing waiting for a fixed step runs; with three, the whole
        // sequence runs three times, each between its own enter and leave.
        time_.enterFixedStep();
        graph_.runFixedUpdate();
        runHooks(Phase::FixedStep);
        routines_.runFixedStep();
        time_.leaveFixedStep();
    }
    // P3 (drain allocates, so only when there is work)
    if (Inbox::main().pending() > 0) Inbox::main().drain();
    runHooks(Phase::Inbox);
    // P4
    graph_.runStarts();
    runHooks(Phase::Start);
    // P5
    runHooks(Phase::UiInput);
    // P6
    graph_.runUpdate();
    runHooks(Phase::Update);
    // P7
    routines_.runDue();
    runHooks(Phase::Routines);
    // P8
    timers_.runDue(time_.time());
    runHooks(Phase::Timers);
    // P9, P10
    runHooks(Phase::Tweens);
    runHooks(Phase::Animation);
    // P11
    graph_.runLateUpdate();
    runHooks(Phase::LateUpdate);
    // P12
    runHooks(Phase::Layout);
    // P13
    routines_.runEndOfFrame();
    runHooks(Phase::EndOfFrame);
    // P14
    commit();
    // Still inside the frame: a loadScene call from these hooks is stored after commit() has
    // looked, so it is carried out in the next frame's P14.
    runHooks(Phase::Commit);
    inFrame_ = false;
}

void Engine::commit() {
    // Comes first, so a scene load or quit requested by a destroyed hook is still honoured in this
    // same commit.
    graph_.finalizeDestroyed();
    if (pendingScene_) {
        // The request is moved out and cleared before loading. A loadScene call made by a hook
        // during the load then stays pending for the next frame instead of being wiped afterwards.
        const std::string name = std::move(*pendingScene_);
        pendingScene_.reset();
        performLoad(name);
    }
    // Checked after the load, so the quit hooks go to the components of the new scene. The quit_
    // test keeps them from running again in later frames.
    if (quitRequested_ && !quit_) {
        graph_.broadcast("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
        quit_ = true;
    }
}

SceneObject* Engine::createObject(std::string name, SceneObject* parent) {
    // A parent must be live and belong to this engine, as the new object goes into this engine's
    // graph.
    if (parent && (!parent->alive() || parent->engine() != this)) {
        Log::warning("cannot create \"" + name + "\" under an object that is not in the scene");
        return nullptr;
    }
    std::vector<std::unique_ptr<SceneObject>> trees;
    trees.push_back(std::make_unique<SceneObject>(std::move(name)));
    return graph_.attach(std::move(trees), parent);
}

// Checks the parent before building, so no tree is made that could not be attached. Failures come
// back in the result, unlogged, and place() reports them.
BuildResult Engine::buildTemplate(const nlohmann::ordered_json& tpl, SceneObject* parent) {
    const std::string_view origin = templateOrigin(tpl);
    if (parent && (!parent->alive() || parent->engine() != this)) {
        return BuildResult{
            {}, "cannot instantiate " + std::string(origin) + " under an object that is not in the scene"};
    }
    return loader_.buildObject(tpl, origin, [this](std::string_view n) { return graph_.findAny(n); });
}

// Second half of instantiation: logs a failed build and returns null, or hands the trees to the
// graph, which makes them live.
SceneObject* Engine::place(BuildResult built, SceneObject* parent) {
    if (!built.ok()) {
        Log::error(built.error);
        return nullptr;
    }
    return graph_.attach(std::move(built.roots), parent);
}

SceneObject* Engine::instantiate(const nlohmann::ordered_json& tpl, SceneObject* parent) {
    return place(buildTemplate(tpl, parent), parent);
}

SceneObject* Engine::instantiate(const nlohmann::ordered_json& tpl, Vec3 position, Quaternion rotation,
                                 SceneObject* parent) {
    BuildResult built = buildTemplate(tpl, parent);
    if (built.ok()) {
        // Placed before any hook runs, so created hooks see the final place.
        Transform& t = built.roots.front()->transform();
        if (parent) {
            // The built tree has no parent yet, so the world position is converted by hand. Under
            // an unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) becomes local (2, 0,
            // 0).
            t.setLocalPosition(parent->transform().inverseTransformPoint(position));
            // World rotation is parent times local, hence the inverse on the left: a parent turned
            // 90 degrees about y and a wanted 120 about y leave a local 30.
            t.setLocalRotation(parent->transform().rotation().inverse() * rotation);
        } else {
            t.setLocalPosition(position);
            t.setLocalRotation(rotation);
        }
    }
    return place(std::move(built), parent);
}

void Engine::destroy(SceneObject* obj, double delay) {
    if (!obj || !obj->alive()) return;
    if (delay > 0) {
        // A handle rather than the raw pointer, since the object may be gone before the timer
        // fires. At time 10 with delay 2.5 the call is due at 12.5.
        Handle<SceneObject> h(obj);
        timers_.schedule(nullptr, "Destroy", time_.time(), delay, 0, false, [this, h] {
            if (SceneObject* o = h.get()) graph_.destroy(*o);
        });
        return;
    }
    graph_.destroy(*obj);
}

void Engine::destroy(Component* component) {
    if (component) graph_.destroy(*component);
}

void Engine::dontDestroyOnLoad(SceneObject* obj) {
    if (obj) graph_.dontDestroyOnLoad(*obj);
}

SceneObject* Engine::findPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    // For "A/B/C" the head is "A" and the root searches for "B/C". A root of the right name
    // without that child does not end the search, as a later root may share the name.
    const std::string_view head = path.substr(0, slash);
    for (const auto* roots : {&graph_.sceneRoots(), &graph_.persistentRoots()}) {
        for (const auto& r : *roots) {
            if (r->name() != head) continue;
            if (slash == std::string_view::npos) return r.get();
            if (SceneObject* hit = r->find(path.substr(slash + 1))) return hit;
        }
    }
    return nullptr;
}

// Returns true once an enabled component was called, even if its method threw.
bool Engine::sendMessage(std::string_view objectName, std::string_view method, const std::string& text) {
    SceneObject* target = find(objectName);
    if (!target) {
        Log::warning("message " + std::string(method) + " to \"" + std::string(objectName) +
                     "\": no active object of that name; dropped");
        return false;
    }
    // Collected before any call, because a called method may add or remove components, or destroy
    // the target, while the list is being walked.
    std::vector<std::pair<Handle<Component>, const BindableMethod*>> takers;
    for (Component* c : target->components()) {
        const ComponentType* type = ComponentRegistry::global().find(typeid(*c));
        const BindableMethod* m = type ? type->method(method) : nullptr;
        // A message carries only a text, so methods wanting an integer are passed over; those
        // without an argument are called and the text is ignored.
        if (m && m->arg != ArgKind::Integer) takers.emplace_back(c, m);
    }
    bool taken = false;
    for (const auto& [handle, m] : takers) {
        Component* c = handle.get();
        if (!c || !c->isActiveAndEnabled()) continue;  // gone or disabled by an earlier taker
        taken = true;
        try {
            m->call(*c, m->arg == ArgKind::Text ? BindArg(text) : BindArg());
        } catch (const std::exception& e) {
            Log::error("message " + std::string(method) + " to \"" + std::string(objectName) +
                       "\" failed: " + e.what());
        } catch (...) {
            Log::error("message " + std::string(method) + " to \"" + std::string(objectName) + "\" failed");
        }
    }
    if (!taken) {
        Log::warning("message " + std::string(method) + " to \"" + std::string(objectName) +
                     "\": no enabled component takes it; dropped");
    }
    return taken;
}

void Engine::loadScene(std::string name) {
    if (pendingScene_) {
        Log::warning("scene load \"" + *pendingScene_ + "\" replaced by \"" + name + "\" in the same frame");
    }
    pendingScene_ = std::move(name);
}

std::string Engine::loadSceneNow(std::string_view name) {
    // Loading unloads the current scene, whose components a running phase may still be walking.
    if (inFrame_) {
        const std::string e = "scene \"" + std::string(name) + "\": cannot load at once inside a frame";
        Log::error(e);
        return e;
    }
    return performLoad(name);
}

// Builds the new scene completely before touching the old one, which is why an error leaves the
// current scene in place.
std::string Engine::performLoad(std::string_view name) {
    // Bindings may target persistent objects; the outgoing scene is about to go.
    auto built = loader_.loadScene(name, [this](std::string_view n) { return graph_.findAny(n, true); });
    if (!built.ok()) {
        Log::error(built.error);
        return built.error;
    }
    graph_.unloadScene();
    // Set before attaching, so hooks run by the attach already see the new scene name.
    activeScene_ = std::string(name);
    graph_.attach(std::move(built.roots), nullptr);
    Log::info("scene \"" + activeScene_ + "\" loaded");
    return {};
}

std::shared_ptr<AsyncOperation> Engine::unloadUnusedAssets() {
    auto op = std::make_shared<PendingOperation>();
    // A request made after this frame's P1 has passed waits for the next frame. The engine shares
    // ownership, so the caller may let go of the result.
    finishAtBegin_.push_back(op);
    return op;
}

void Engine::addUnusedAssetDropper(std::function<void()> dropper) {
    unusedAssetDroppers_.push_back(std::move(dropper));
}

void Engine::sendApplicationFocus(bool focused) {
    graph_.broadcast("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::sendApplicationPause(bool paused) {
    graph_.broadcast("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

}  // namespace engine
