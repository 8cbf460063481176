#pragma once
// Acting as the player: the one API the runner's console and the tests share. Pointer actions are
// queued as frames of raw input (a tap presses in one frame and releases in the next); widget actions
// (typing, ending an edit, picking, sliding, clicking a link) run in P5 of the next free frame, before
// that frame's pointer events. Actions run one after another in the order they were asked for.
// Widget actions name an object by path "A/B/C" or by name (any scale); they return "" when queued, or
// the reason they were refused: no such object, hidden (inactive, under a zero scale or of zero area),
// without the widget, or not interactable.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

class SceneObject;
class UiSystem;

class InputDriver {
  public:
    explicit InputDriver(UiSystem& ui) : ui_(ui) {}

    // ---- Pointer and keys (screen pixels, origin bottom-left) ----
    /// The mouse presses at a point in the next free frame and releases in the frame after.
    void tap(Vec2 screen);
    /// Press at `from`, move in a straight line to `to` over `seconds` (a frame at least), release there.
    void drag(Vec2 from, Vec2 to, double seconds = 0.2);
    /// Press at the first point, move to each later one a frame at a time, release at the last in the frame
    /// after (a single point is a tap).
    void dragPath(const std::vector<Vec2>& points);
    /// The back key (Escape): pressed in the next free frame, released in the one after.
    void back();
    /// The app goes to the background (focus lost, then paused) / comes back (resumed, then focused),
    /// delivered in P3 of the next free frame.
    void pause();
    void resume();

    // ---- Widgets ----
    /// Taps the centre of the button on that object.
    std::string click(std::string_view object);
    /// Focuses the input field and sets its text (value-changed fires when it changes).
    std::string type(std::string_view object, std::string text);
    /// Ends the edit of the focused input field (end-of-edit fires).
    std::string endEdit(std::string_view object);
    /// Picks a drop-down option by index.
    std::string pick(std::string_view object, int index);
    /// Presses the slider, sets its value, releases it.
    std::string slide(std::string_view object, float value);
    /// Clicks a link of a text by its name.
    std::string clickLink(std::string_view object, std::string href);

    /// Frames still queued (the console waits that long before its next command).
    std::size_t framesQueued() const { return frames_.size(); }
    bool busy() const { return !frames_.empty() || !now_.empty(); }

    /// The object at path "A/B/C", else the first of that name active in hierarchy, else any of that name.
    SceneObject* findObject(std::string_view nameOrPath) const;
    /// Why the object takes no input, or "" when it is visible.
    static std::string hiddenReason(const SceneObject& object);
    /// The screen point at the centre of an object's rect, or false when it has none.
    static bool screenCentre(const SceneObject& object, Vec2& out);

    // ---- Frame hooks (called by the UI system) ----
    /// P1, before the input snapshot: injects this frame's raw input.
    void beginFrame();
    /// P5, before pointer events: runs this frame's widget actions.
    void runWidgetActions();

  private:
    using Step = std::function<void()>;
    struct Frame {
        std::vector<Step> raw;
        std::vector<Step> widget;
    };
    /// Appends frames after those queued; returns the first new one.
    Frame& append(std::size_t count);
    /// The named object if it is visible and has a T; else null and `error` says why.
    template <class T>
    T* widget(std::string_view object, std::string& error, bool needInteractable = true) const;

    UiSystem& ui_;
    std::deque<Frame> frames_;
    std::vector<Step> now_;
};

}  // namespace engine
