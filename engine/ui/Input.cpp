/*
 * Collects raw events in a queue and folds them into one snapshot per frame. beginFrame first
 * clears last frame's edges, then applies queued events in order until one has to wait; that event
 * and everything behind it stay queued for the next frame. The touch list is then rebuilt from the
 * finger and mouse state, and readers see it unchanged until the next beginFrame or reset.
 */
#include "engine/ui/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Input& Input::current() {
    if (UiSystem* ui = UiSystem::of(Engine::current())) return ui->input();
    // Shared fallback, so callers get a valid reference even without a UI.
    static Input idle;
    return idle;
}

float Input::axis(std::string_view name) const {
    // A move of 30 pixels to the right gives 30 * 0.1 = 3.
    if (name == "Mouse X") return pointerDelta_.x * kAxisPerPixel;
    if (name == "Mouse Y") return pointerDelta_.y * kAxisPerPixel;
    return 0;
}

bool Input::anyPressThisFrame() const {
    if (mouse_.down) return true;
    return std::any_of(touches_.begin(), touches_.end(),
                       [](const ScreenTouch& t) { return t.phase == TouchPhase::Began; });
}

void Input::touchDown(int id, Vec2 p) {
    queue_.push_back({RawKind::TouchDown, id, p});
}
void Input::touchMove(int id, Vec2 p) {
    queue_.push_back({RawKind::TouchMove, id, p});
}
void Input::touchUp(int id) {
    queue_.push_back({RawKind::TouchUp, id, {}});
}
void Input::touchCancel(int id) {
    queue_.push_back({RawKind::TouchCancel, id, {}});
}
void Input::mouseMove(Vec2 p) {
    queue_.push_back({RawKind::MouseMove, 0, p});
}
void Input::mouseDown(Vec2 p) {
    queue_.push_back({RawKind::MouseDown, 0, p});
}
void Input::mouseUp() {
    queue_.push_back({RawKind::MouseUp, 0, {}});
}
void Input::keyPress(KeyCode k) {
    queue_.push_back({RawKind::KeyDown, static_cast<int>(k), {}});
}
void Input::keyRelease(KeyCode k) {
    queue_.push_back({RawKind::KeyUp, static_cast<int>(k), {}});
}

Input::Finger* Input::finger(int id) {
    for (auto& f : fingers_) {
        if (f.id == id) return &f;
    }
    return nullptr;
}

// Applies one raw event to this frame; false when it must wait for the next frame (a second press or
// release of the same pointer or key within one frame).
bool Input::apply(const Raw& e) {
    switch (e.kind) {
        case RawKind::TouchDown: {
            if (Finger* f = finger(e.id)) {
                // A finger that ended this frame is still listed, so a new press must wait until
                // beginFrame has removed it and can then add a fresh one.
                if (f->began || f->ended) return false;
                f->position = e.position;  // a repeated down moves the finger
                return true;
            }
            fingers_.push_back({e.id, e.position, e.position, true, false, false});
            return true;
        }
        case RawKind::TouchMove:
            // Moves of an unknown or ended finger are consumed without effect, so they do not
            // block the queue.
            if (Finger* f = finger(e.id); f && !f->ended) f->position = e.position;
            return true;
        case RawKind::TouchUp:
        case RawKind::TouchCancel:
            if (Finger* f = finger(e.id)) {
                if (f->ended) return true;
                // Returning false here also holds back later events of other pointers and keys,
                // which keeps the overall order intact.
                if (f->began) return false;
                f->ended = true;
                f->canceled = e.kind == RawKind::TouchCancel;
            }
            return true;
        case RawKind::MouseMove:
            mouse_.position = e.position;
            mouse_.present = true;
            return true;
        case RawKind::MouseDown:
            if (mouse_.down || mouse_.up) return false;
            mouse_.position = e.position;
            mouse_.present = true;
            // A press while the button is already held only moves the mouse and makes no second
            // down edge.
            if (!mouse_.held) {
                mouse_.held = true;
                mouse_.down = true;
            }
            return true;
        case RawKind::MouseUp:
            // The down edge must last a whole frame before the release may clear held.
            if (mouse_.down) return false;
            if (mouse_.held) {
                mouse_.held = false;
                mouse_.up = true;
            }
            return true;
        case RawKind::KeyDown:
        case RawKind::KeyUp: {
            Key& k = keys_[static_cast<std::size_t>(e.id)];
            // One edge per key and frame. With press, press, release queued, the first frame takes
            // one press; the next finds the repeated press without effect and then applies the
            // release.
            if (k.down || k.up) return false;
            const bool press = e.kind == RawKind::KeyDown;
            if (press != k.held) {
                k.held = press;
                (press ? k.down : k.up) = true;
            }
            return true;
        }
    }
    return true;
}

void Input::beginFrame() {
    // Last frame's ended touches go; the rest start the frame unchanged.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
    // The previous position is saved before the queue is applied, as the deltas below are measured
    // from it.
    for (auto& f : fingers_) {
        f.previous = f.position;
        f.began = false;
    }
    const Vec2 mouseBefore = mouse_.position;
    mouse_.previous = mouse_.position;
    mouse_.down = mouse_.up = false;
    for (auto& k : keys_) k.down = k.up = false;

    while (!queue_.empty() && apply(queue_.front())) queue_.pop_front();

    touches_.clear();
    Vec2 delta;
    for (const auto& f : fingers_) {
        ScreenTouch t;
        t.fingerId = f.id;
        t.position = f.position;
        // Moves queued right behind the press shift the position, but the touch still begins with
        // a zero delta.
        t.deltaPosition = f.began ? Vec2{} : f.position - f.previous;
        if (f.began) {
            // A touch that moved and ended in the same frame reports the end, with its movement
            // still in deltaPosition.
            t.phase = TouchPhase::Began;
        } else if (f.ended) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        } else {
            t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        // Only the first finger drives the axes when there is no mouse.
        if (touches_.empty()) delta = t.deltaPosition;
        touches_.push_back(t);
    }
    // Taken before the mouse is appended, so an index at or above this count is the mouse even if
    // a finger also has id 0.
    fingerTouches_ = touches_.size();
    // On the release frame held is already false, so up is needed to report the end.
    if (mouse_.held || mouse_.up) {
        ScreenTouch t;
        t.fingerId = 0;
        t.position = mouse_.position;
        t.deltaPosition = mouse_.down ? Vec2{} : mouse_.position - mouse_.previous;
        t.phase = mouse_.down                 ? TouchPhase::Began
                  : mouse_.up                 ? TouchPhase::Ended
                  : t.deltaPosition == Vec2{} ? TouchPhase::Stationary
                                              : TouchPhase::Moved;
        touches_.push_back(t);
    }
    // Once the mouse has been placed, finger movement no longer feeds the axes until reset clears
    // that flag.
    pointerDelta_ = mouse_.present ? mouse_.position - mouseBefore : delta;
}

void Input::reset() {
    queue_.clear();
    fingers_.clear();
    mouse_ = Mouse{};
    keys_ = {};
    touches_.clear();
    fingerTouches_ = 0;
    pointerDelta_ = {};
}

}  // namespace engine
