/*
 * Turns mouse and touch input into pointer events on UI objects. For each pointer, process calls
 * handle, which raycasts, updates hover and selection, and runs the press, drag and click
 * sequence; events go out through deliver and send. Raycasts search a flat list of hit targets in
 * drawing order, rebuilt once a new frame starts or a handler has run. State between steps is kept
 * per pointer id, with targets held as handles because a handler may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/HookCall.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Zero on one axis is enough. The hit list and isVisible share this test, so an object too flat to
// be hit is also sent nothing by deliver.
bool zeroScale(const Vec3& s) {
    return s.x == 0 || s.y == 0 || s.z == 0;
}

struct Found {
    Component* component;
    PointerHandler* handler;
};

// Calls f for the active components of this one object that take the kind; climbing to parents is
// left to handlerFor.
template <class F>
void forHandlers(SceneObject& o, PointerEventKind kind, F&& f) {
    for (Component* c : o.components()) {
        if (!c->isActiveAndEnabled()) continue;
        auto* h = dynamic_cast<PointerHandler*>(c);
        if (h && h->handlesPointer(kind)) f(Found{c, h});
    }
}

bool hasHandler(SceneObject& o, PointerEventKind kind) {
    bool any = false;
    forHandlers(o, kind, [&](const Found&) { any = true; });
    return any;
}

// The selectable that a press on `hit` would select: the nearest enabled one up the chain.
SceneObject* selectableFor(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->parent()) {
        if (auto* s = o->getComponent<Selectable>(); s && s->isActiveAndEnabled()) return o;
    }
    return nullptr;
}

}  // namespace

const char* pointerEventName(PointerEventKind kind) {
    switch (kind) {
        case PointerEventKind::Enter:
            return "enter";
        case PointerEventKind::Exit:
            return "exit";
        case PointerEventKind::Down:
            return "down";
        case PointerEventKind::Up:
            return "up";
        case PointerEventKind::Click:
            return "click";
        case PointerEventKind::BeginDrag:
            return "beginDrag";
        case PointerEventKind::Drag:
            return "drag";
        case PointerEventKind::EndDrag:
            return "endDrag";
        case PointerEventKind::Count:
            break;
    }
    return "?";
}

bool EventSystem::isVisible(const SceneObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        // A zero scale on an ancestor flattens everything below it, hence the walk up to the root.
        if (zeroScale(o->transform().localScale())) return false;
    }
    return true;
}

SceneObject* EventSystem::handlerFor(SceneObject* from, PointerEventKind kind) {
    // A hit on a label inside a button climbs to the button when the label itself takes no such
    // event.
    for (SceneObject* o = from; o; o = o->parent()) {
        if (hasHandler(*o, kind)) return o;
    }
    return nullptr;
}

// ---- Hit testing ----

void EventSystem::buildHitList() {
    entries_.clear();
    canvases_.clear();
    // Objects outside any canvas count as on an overlay canvas (world units are pixels).
    canvases_.push_back({RenderMode::Overlay, nullptr});
    const SceneGraph& g = ui_.engine().graph();
    // Scene roots are listed before persistent ones, so at equal sorting order a persistent object
    // is hit in front of a scene object.
    for (const auto& r : g.sceneRoots()) visit(*r, Affine{}, 0, 0);
    for (const auto& r : g.persistentRoots()) visit(*r, Affine{}, 0, 0);
    listFresh_ = true;
    listFrame_ = ui_.engine().time().frameCount();
}

bool EventSystem::listUsable() const {
    // Between frames anything may have changed; within a frame the list holds until an event is handled.
    return listFresh_ && ui_.engine().inFrame() && listFrame_ == ui_.engine().time().frameCount();
}

// Walks depth first, parent before children, which leaves entries_ in drawing order. World
// transform, sorting order and canvas index travel as arguments, so what a canvas sets covers its
// subtree but not its siblings. An inactive or flattened object ends the walk for its children
// too.
void EventSystem::visit(SceneObject& o, const Affine& parent, int order, std::size_t canvas) {
    if (!o.activeSelf()) return;
    const Transform& t = o.transform();
    if (zeroScale(t.localScale())) return;
    const Affine world = parent * Affine::trs(t.localPosition(), t.localRotation(), t.localScale());
    if (const UiIndexEntry* e = ui_.find(o)) {
        if (Canvas* c = e->canvas) {
            if (c->isRootCanvas()) {
                canvases_.push_back(
                    {c->renderMode(), c->renderMode() == RenderMode::Overlay ? nullptr : c->worldCamera()});
                // An index stays valid when canvases_ grows and reallocates; a pointer into it
                // would not.
                canvas = canvases_.size() - 1;
                order = c->sortingOrder();
            } else if (c->overrideSorting()) {
                // Only the order changes here: a nested canvas still casts rays with its root's
                // mode and camera.
                order = c->sortingOrder();
            }
        }
        if (e->hitTargets > 0 && e->rect) {
            const Rect r = e->rect->rect();
            if (r.width != 0 && r.height != 0) entries_.push_back({&o, world, r, order, canvas});
        }
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i), world, order, canvas);
}

bool EventSystem::hits(const Entry& e, Vec2 screen) const {
    const CanvasInfo& c = canvases_[e.canvas];
    // Follows the same rule as Canvas::screenRay, but with the mode and camera captured when the
    // list was built.
    const Ray ray = c.mode != RenderMode::Overlay && c.camera ? c.camera->screenPointToRay(screen)
                                                              : Ray{{screen.x, screen.y, -1e6f}, {0, 0, 1}};
    Vec2 local;
    return e.world.rayToLocal(ray, local) && e.rect.contains(local);
}

SceneObject* EventSystem::raycast(Vec2 screen) {
    if (!listUsable()) buildHitList();
    const Entry* best = nullptr;
    for (const Entry& e : entries_) {
        // Later entries draw above earlier ones of the same order.
        if (best && e.sortingOrder < best->sortingOrder) continue;
        // Replaces the best on equal order. If entries of order 0, 5, 5, 0 all lie under the
        // point, the third wins and the fourth is skipped untested.
        if (hits(e, screen)) best = &e;
    }
    return best ? best->object : nullptr;
}

std::vector<SceneObject*> EventSystem::raycastAll(Vec2 screen) {
    if (!listUsable()) buildHitList();
    std::vector<const Entry*> found;
    for (const Entry& e : entries_) {
        if (hits(e, screen)) found.push_back(&e);
    }
    // The sort must be stable: the loop below reverses each run of equal order and relies on the
    // run still being in list order.
    std::stable_sort(found.begin(), found.end(),
                     [](const Entry* a, const Entry* b) { return a->sortingOrder > b->sortingOrder; });
    std::vector<SceneObject*> out;
    // Within one order the later entry is on top.
    for (std::size_t i = 0; i < found.size();) {
        std::size_t j = i;
        while (j < found.size() && found[j]->sortingOrder == found[i]->sortingOrder) ++j;
        // The comparison comes before the decrement, so the body never sees an index below i, even
        // when i is 0. Entries A and B of order 0 and C of order 1 come out as C, B, A.
        for (std::size_t k = j; k-- > i;) out.push_back(found[k]->object);
        i = j;
    }
    return out;
}

bool EventSystem::isPointerOverUi(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Answers from the pointer's last handled step; an unknown id, or a finger whose touch has
    // ended, gives false.
    return it != pointers_.end() && it->second.overUi;
}

// ---- Delivery ----

bool EventSystem::send(SceneObject& object, PointerEventKind kind, const PointerEvent& e) {
    bool any = false;
    forHandlers(object, kind, [&](const Found& f) {
        any = true;
        callHook(*f.component, pointerEventName(kind), [&] { f.handler->onPointer(kind, e); });
    });
    if (any) listFresh_ = false;  // a handler may have shown, hidden or moved something
    return any;
}

void EventSystem::deliver(const Handle<SceneObject>& target, PointerEventKind kind, const PointerEvent& e) {
    SceneObject* o = target.get();
    // Checked at delivery, because an earlier handler in the same step may have destroyed or
    // hidden the target. A hidden target gets no Exit, Up or EndDrag either.
    if (o && isVisible(*o)) send(*o, kind, e);
}

void EventSystem::setSelected(SceneObject* object) {
    SceneObject* old = selected_.get();
    if (old == object) return;
    // Stored before the callbacks, so onDeselect already sees the new selection. If it selects
    // something else, the check below skips the outdated select calls.
    selected_ = object;
    if (old) {
        for (auto* s : old->getComponents<Selectable>()) {
            callHook(*s, "deselect", [&] { s->onDeselect(); });
        }
    }
    if (object && selected_.get() == object) {
        for (auto* s : object->getComponents<Selectable>()) {
            callHook(*s, "select", [&] { s->onSelect(); });
        }
    }
}

PointerEvent EventSystem::event(int id, const Pointer& p, Vec2 position, SceneObject* hit) const {
    PointerEvent e;
    e.pointerId = id;
    e.position = position;
    // Measured from the pointer's previous position, which is why handle updates p.position as its
    // last step.
    e.delta = position - p.position;
    e.pressPosition = p.pressPosition;
    e.hit = hit;
    e.dragging = p.dragBegan;
    return e;
}

void EventSystem::hover(int id, Pointer& p, SceneObject* hit, Vec2 position) {
    SceneObject* old = p.hovered.get();
    if (old == hit) return;
    // The deepest object both chains share gets neither exit nor enter.
    SceneObject* common = nullptr;
    // Climbs from the old hit, so the first match is the deepest. Moving between two buttons in
    // one panel exits the first and enters the second, and the panel hears nothing.
    for (SceneObject* a = old; a && !common; a = a->parent()) {
        for (SceneObject* b = hit; b; b = b->parent()) {
            if (a == b) {
                common = a;
                break;
            }
        }
    }
    const PointerEvent e = event(id, p, position, hit);
    std::vector<Handle<SceneObject>> exits, enters;
    // Both chains are gathered as handles before anything is sent, since a handler may reparent or
    // destroy objects along them. Each runs from the deepest object upward.
    for (SceneObject* a = old; a && a != common; a = a->parent()) exits.emplace_back(a);
    for (SceneObject* b = hit; b && b != common; b = b->parent()) enters.emplace_back(b);
    p.hovered = hit;
    for (const auto& h : exits) deliver(h, PointerEventKind::Exit, e);
    for (const auto& h : enters) deliver(h, PointerEventKind::Enter, e);
}

void EventSystem::handle(int id, Pointer& p, Vec2 position, bool down, bool up, bool isTouch) {
    SceneObject* hit = raycast(position);
    p.overUi = hit != nullptr;
    if (down) {
        p.pressed = true;
        p.dragBegan = false;
        p.pressPosition = position;
        // Gives the press events a zero delta, whatever distance the pointer covered since its
        // last step.
        p.position = position;
        hover(id, p, hit, position);
        // A press anywhere else ends the focused field's edit before the press is delivered.
        if (SceneObject* sel = selected_.get(); sel && selectableFor(hit) != sel) setSelected(nullptr);
        const PointerEvent e = event(id, p, position, hit);
        SceneObject* downTarget = handlerFor(hit, PointerEventKind::Down);
        SceneObject* clickTarget = handlerFor(hit, PointerEventKind::Click);
        // An object that takes clicks but not presses still becomes the press target, so the
        // release is offered to it.
        p.press = downTarget ? downTarget : clickTarget;
        p.click = clickTarget;
        SceneObject* dragTarget = handlerFor(hit, PointerEventKind::BeginDrag);
        if (!dragTarget) dragTarget = handlerFor(hit, PointerEventKind::Drag);
        p.drag = dragTarget;
        if (downTarget) deliver(Handle<SceneObject>(downTarget), PointerEventKind::Down, e);
    } else {
        hover(id, p, hit, position);
    }
    // The pressing step cannot begin a drag. When down and up arrive together, this block is
    // skipped and the release below still runs.
    if (p.pressed && !down) {
        if (p.drag && !p.dragBegan && Vec2::distance(position, p.pressPosition) > kDragThreshold) {
            p.dragBegan = true;
            deliver(p.drag, PointerEventKind::BeginDrag, event(id, p, position, hit));
        }
        // p.position still holds the previous step's value here, so a resting pointer sends no
        // Drag. A move that crosses the threshold sends BeginDrag and then Drag.
        if (p.dragBegan && !(position == p.position))
            deliver(p.drag, PointerEventKind::Drag, event(id, p, position, hit));
    }
    if (p.pressed && up) {
        // Built before the drag state is cleared, so EndDrag still reports dragging as true.
        const PointerEvent e = event(id, p, position, hit);
        deliver(p.press, PointerEventKind::Up, e);
        // The release must resolve to the same click handler as the press. Pressing a button's
        // label and releasing on its icon still clicks, provided both climb to that button.
        if (!p.dragBegan && p.click && handlerFor(hit, PointerEventKind::Click) == p.click.get()) {
            deliver(p.click, PointerEventKind::Click, e);
        }
        if (p.dragBegan) deliver(p.drag, PointerEventKind::EndDrag, e);
        p.pressed = p.dragBegan = false;
        p.press.reset();
        p.click.reset();
        p.drag.reset();
        // A lifted finger hovers over nothing, so the objects under it get Exit; a mouse keeps its
        // hover after release.
        if (isTouch) hover(id, p, nullptr, position);
    }
    p.position = position;
}

void EventSystem::process(const Input& input) {
    if (input.mousePresent()) {
        Pointer& p = pointers_[Input::kMousePointer];
        handle(Input::kMousePointer, p, input.mousePosition(), input.mouseButtonDown(), input.mouseButtonUp(),
               false);
    }
    for (std::size_t i = 0; i < input.fingerTouchCount(); ++i) {
        const ScreenTouch& t = input.touch(static_cast<int>(i));
        Pointer& p = pointers_[t.fingerId];
        // A cancelled touch takes the same path as a lifted one, so that its press and drag state
        // is cleared too.
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        handle(t.fingerId, p, t.position, t.phase == TouchPhase::Began, ended, true);
        // Comes after handle has sent the last events, and p dangles from here on. A later touch
        // with the same finger id starts from fresh state.
        if (ended) pointers_.erase(t.fingerId);
    }
}

}  // namespace engine
