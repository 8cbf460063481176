/*
 * Scripts user input as a queue of planned frames, each with raw steps and widget steps. Each
 * beginFrame call takes one planned frame: raw steps run at once and mostly feed Input's queue,
 * while widget steps are set aside until runWidgetActions. Named widget calls check their target
 * first and return a reason when it cannot be used; an empty string means the action was queued,
 * not that it has happened. New actions are appended behind those already planned, so they play
 * out one after another.
 */
#include "engine/ui/InputDriver.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Inbox.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

bool zero(Vec3 s) {
    return s.x == 0 || s.y == 0 || s.z == 0;
}

}  // namespace

// Adds empty frames at the end and returns the first of them; callers that need the others index
// back from the end.
InputDriver::Frame& InputDriver::append(std::size_t count) {
    const std::size_t first = frames_.size();
    frames_.resize(first + count);
    return frames_[first];
}

void InputDriver::beginFrame() {
    if (frames_.empty()) return;
    // The frame leaves the queue before its steps run, so a step may plan further frames without
    // disturbing this one.
    Frame f = std::move(frames_.front());
    frames_.pop_front();
    for (auto& step : f.raw) step();
    for (auto& step : f.widget) now_.push_back(std::move(step));
}

void InputDriver::runWidgetActions() {
    // Steps run from a local list, so one that leads to new entries in now_ does not change the
    // list being walked.
    auto steps = std::move(now_);
    now_.clear();
    for (auto& step : steps) step();
}

// ---- Pointer and keys ----

void InputDriver::tap(Vec2 screen) {
    append(2);
    Input& in = ui_.input();
    frames_[frames_.size() - 2].raw.push_back([&in, screen] { in.mouseDown(screen); });
    frames_.back().raw.push_back([&in] { in.mouseUp(); });
}

void InputDriver::drag(Vec2 from, Vec2 to, double seconds) {
    const double fps = ui_.engine().time().targetFrameRate();
    // At least one move is made, even for zero seconds. At 60 frames per second, 0.5 seconds gives
    // 30 moves and so 32 frames: the press, the moves, and the release.
    const auto moves = static_cast<std::size_t>(std::max(1.0, std::round(seconds * fps)));
    append(moves + 2);
    Input& in = ui_.input();
    const std::size_t first = frames_.size() - moves - 2;
    frames_[first].raw.push_back([&in, from] { in.mouseDown(from); });
    for (std::size_t k = 1; k <= moves; ++k) {
        // Runs from 1/moves up to exactly 1, so the last move reaches the end point; the release
        // carries no position of its own and happens there.
        const float t = static_cast<float>(k) / static_cast<float>(moves);
        const Vec2 p = from + (to - from) * t;
        frames_[first + k].raw.push_back([&in, p] { in.mouseMove(p); });
    }
    frames_.back().raw.push_back([&in] { in.mouseUp(); });
}

void InputDriver::dragPath(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    // One frame per point plus one for the release: three points give a press, two moves and a
    // release. A single point amounts to a tap.
    append(points.size() + 1);
    Input& in = ui_.input();
    const std::size_t first = frames_.size() - points.size() - 1;
    const Vec2 start = points.front();
    frames_[first].raw.push_back([&in, start] { in.mouseDown(start); });
    for (std::size_t k = 1; k < points.size(); ++k) {
        const Vec2 p = points[k];
        frames_[first + k].raw.push_back([&in, p] { in.mouseMove(p); });
    }
    frames_.back().raw.push_back([&in] { in.mouseUp(); });
}

void InputDriver::back() {
    append(2);
    Input& in = ui_.input();
    // Press and release get a frame each, so the key is seen held in between.
    frames_[frames_.size() - 2].raw.push_back([&in] { in.keyPress(KeyCode::Escape); });
    frames_.back().raw.push_back([&in] { in.keyRelease(KeyCode::Escape); });
}

void InputDriver::pause() {
    Engine& e = ui_.engine();
    append(1).raw.push_back([&e] {
        // Posted to the inbox rather than called from within the step. Focus goes before the
        // pause; resume mirrors this order.
        Inbox::main().post(InboxChannel::App, [&e] {
            e.sendApplicationFocus(false);
            e.sendApplicationPause(true);
        });
    });
}

void InputDriver::resume() {
    Engine& e = ui_.engine();
    append(1).raw.push_back([&e] {
        Inbox::main().post(InboxChannel::App, [&e] {
            e.sendApplicationPause(false);
            e.sendApplicationFocus(true);
        });
    });
}

// ---- Finding ----

SceneObject* InputDriver::findObject(std::string_view nameOrPath) const {
    Engine& e = ui_.engine();
    // A name with a slash is looked up as a path only, with no fallback. A plain name gets a
    // second, graph-wide search if the first finds nothing.
    if (nameOrPath.find('/') != std::string_view::npos) return e.findPath(nameOrPath);
    if (SceneObject* o = e.find(nameOrPath)) return o;
    return e.graph().findAny(nameOrPath);
}

// Returns a phrase that widget puts behind the quoted name, or an empty string when nothing hides
// the object. The scale check starts at the object itself and names the ancestor responsible if it
// lies further up.
std::string InputDriver::hiddenReason(const SceneObject& object) {
    if (!object.activeInHierarchy()) return "is inactive";
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (zero(o->transform().localScale())) {
            return o == &object ? "is hidden (scale 0)" : "is hidden (scale 0 on \"" + o->name() + "\")";
        }
    }
    if (const auto* rt = object.getComponent<RectTransform>()) {
        const Rect r = rt->rect();
        if (r.width == 0 || r.height == 0) return "has a rect of zero size";
    }
    return {};
}

bool InputDriver::screenCentre(const SceneObject& object, Vec2& out) {
    const auto* rt = object.getComponent<RectTransform>();
    if (!rt) return false;
    const Rect r = rt->rect();
    // The centre is computed in the rect's local space: x = -50 with width 100 gives 0. Without a
    // root canvas, the world x and y serve as screen coordinates.
    const Vec3 world = rt->transform().transformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    const Canvas* canvas = Canvas::rootOf(object);
    out = canvas ? canvas->worldToScreen(world) : Vec2{world.x, world.y};
    return true;
}

// Finds an object and its component of type T, or fills error with the first check that fails and
// returns null. Callers use the pointer right away or wrap it in a handle for a later frame.
template <class T>
T* InputDriver::widget(std::string_view name, std::string& error, bool needInteractable) const {
    const std::string quoted = "\"" + std::string(name) + "\"";
    SceneObject* o = findObject(name);
    if (!o) {
        error = "no object " + quoted;
        return nullptr;
    }
    T* w = o->getComponent<T>();
    if (!w || !w->enabled()) {
        error = quoted + " has no enabled " + T::kWidgetName;
        return nullptr;
    }
    if (std::string why = hiddenReason(*o); !why.empty()) {
        error = quoted + " " + why;
        return nullptr;
    }
    // Resolved at compile time, so types not derived from Selectable need no interactable().
    if constexpr (std::is_base_of_v<Selectable, T>) {
        if (needInteractable && !w->interactable()) {
            error = quoted + " is not interactable";
            return nullptr;
        }
    }
    return w;
}

// ---- Widgets ----

std::string InputDriver::click(std::string_view name) {
    std::string error;
    Button* b = widget<Button>(name, error);
    if (!b) return error;
    Vec2 centre;
    if (!screenCentre(b->object(), centre)) return "\"" + std::string(name) + "\" has no rect";
    SceneObject* hit = ui_.events().raycast(centre);
    // Climbs from the hit element to its nearest click handler, so a hit on a child of the button,
    // such as its label, still counts. The test reflects the moment of the call; the tap itself
    // plays on later frames.
    if (EventSystem::handlerFor(hit, PointerEventKind::Click) != &b->object()) {
        return "\"" + std::string(name) + "\" is covered by " +
               (hit ? "\"" + hit->path() + "\"" : "nothing that takes hits");
    }
    tap(centre);
    return {};
}

std::string InputDriver::type(std::string_view name, std::string text) {
    std::string error;
    InputField* f = widget<InputField>(name, error);
    if (!f) return error;
    // The step runs on a later frame, when the field may be gone; the handle then yields null and
    // the step does nothing.
    Handle<InputField> h(f);
    append(1).widget.push_back([h, text = std::move(text)] {
        if (InputField* field = h.get()) {
            field->activate();
            field->setText(text);
        }
    });
    return {};
}

std::string InputDriver::endEdit(std::string_view name) {
    std::string error;
    // Passing false lets an edit be ended even on a field that is no longer interactable.
    InputField* f = widget<InputField>(name, error, false);
    if (!f) return error;
    Handle<InputField> h(f);
    append(1).widget.push_back([h] {
        if (InputField* field = h.get()) field->deactivate();
    });
    return {};
}

std::string InputDriver::pick(std::string_view name, int index) {
    std::string error;
    Dropdown* d = widget<Dropdown>(name, error);
    if (!d) return error;
    // With three options, 0 to 2 are accepted and 3 is refused.
    if (index < 0 || index >= d->optionCount()) {
        return "\"" + std::string(name) + "\" has no option " + std::to_string(index) + " (it has " +
               std::to_string(d->optionCount()) + ")";
    }
    Handle<Dropdown> h(d);
    append(1).widget.push_back([h, index] {
        if (Dropdown* dd = h.get()) dd->setValue(index);
    });
    return {};
}

std::string InputDriver::slide(std::string_view name, float value) {
    std::string error;
    Slider* s = widget<Slider>(name, error);
    if (!s) return error;
    Handle<Slider> h(s);
    EventSystem& events = ui_.events();
    append(1).widget.push_back([h, value, &events] {
        Slider* sl = h.get();
        if (!sl) return;
        PointerEvent e;
        e.synthetic = true;
        e.hit = &sl->object();
        // The position only describes the press; the value is set directly below and does not
        // depend on it.
        InputDriver::screenCentre(sl->object(), e.position);
        e.pressPosition = e.position;
        events.send(sl->object(), PointerEventKind::Down, e);
        // The handle is read again after each call, because a handler may have destroyed the
        // slider. The value changes between down and up, as in a real drag.
        if ((sl = h.get())) sl->setValue(value);
        if ((sl = h.get())) events.send(sl->object(), PointerEventKind::Up, e);
    });
    return {};
}

std::string InputDriver::clickLink(std::string_view name, std::string href) {
    std::string error;
    Text* t = widget<Text>(name, error);
    if (!t) return error;
    bool found = false;
    // The href must match a link of the text exactly, and this is checked before anything is
    // queued.
    for (const auto& l : t->links()) found = found || l.href == href;
    if (!found) return "\"" + std::string(name) + "\" has no link \"" + href + "\"";
    Handle<Text> h(t);
    append(1).widget.push_back([h, href = std::move(href)] {
        if (Text* text = h.get()) text->clickLink(href);
    });
    return {};
}

}  // namespace engine
