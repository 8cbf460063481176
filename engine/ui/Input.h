#pragma once
// Per-frame input as the game reads it, and the raw events that make it. Raw events (touches, the mouse,
// keys) are injected at any time between or during frames and take effect at the next frame's start
// (beginFrame, phase P1), in order. A pointer that goes down and up in one batch is down for one frame
// and up the next, so every press is seen. The snapshot holds this frame's touches, those that ended
// this frame included; the primary mouse button held counts as touch 0 (began on its press frame,
// ended on its release frame, counted on both).

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct ScreenTouch {
    int fingerId = 0;
    Vec2 position;       ///< screen pixels, origin bottom-left
    Vec2 deltaPosition;  ///< since the last frame
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Escape, Return, Backspace, Tab, Space, Count };

class Input {
  public:
    /// The pointer id of the mouse in UI events (touches use their finger id).
    static constexpr int kMousePointer = -1;
    /// Axis units per pixel of pointer movement ("Mouse X", "Mouse Y").
    static constexpr float kAxisPerPixel = 0.1f;

    /// The input of the current engine (an idle one when no UI is attached).
    static Input& current();

    // ---- Reading (this frame's snapshot) ----
    /// Touches of this frame, ended ones included.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const ScreenTouch& touch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<ScreenTouch>& touches() const { return touches_; }
    /// The leading touches that are fingers (the mouse's touch 0, when present, comes after them).
    std::size_t fingerTouchCount() const { return fingerTouches_; }
    /// The primary mouse button: held, went down this frame, went up this frame.
    bool mouseButton() const { return mouse_.held; }
    bool mouseButtonDown() const { return mouse_.down; }
    bool mouseButtonUp() const { return mouse_.up; }
    Vec2 mousePosition() const { return mouse_.position; }
    /// True once the mouse has been placed somewhere.
    bool mousePresent() const { return mouse_.present; }
    /// "Mouse X" / "Mouse Y": this frame's pointer movement times kAxisPerPixel; 0 for other names.
    float axis(std::string_view name) const;
    bool key(KeyCode k) const { return keys_[index(k)].held; }
    bool keyDown(KeyCode k) const { return keys_[index(k)].down; }
    bool keyUp(KeyCode k) const { return keys_[index(k)].up; }
    /// The primary button or a touch went down this frame.
    bool anyPressThisFrame() const;

    // ---- Raw events (take effect at the next frame start) ----
    void touchDown(int fingerId, Vec2 position);
    void touchMove(int fingerId, Vec2 position);
    void touchUp(int fingerId);
    void touchCancel(int fingerId);
    void mouseMove(Vec2 position);
    /// Moves the mouse there and presses the primary button.
    void mouseDown(Vec2 position);
    void mouseUp();
    void keyPress(KeyCode k);
    void keyRelease(KeyCode k);
    /// Raw events not yet taken into a snapshot.
    std::size_t pendingEvents() const { return queue_.size(); }

    // ---- Frame ----
    /// P1: takes this frame's snapshot from the queued events.
    void beginFrame();
    /// Drops every touch, key and queued event.
    void reset();

  private:
    enum class RawKind {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseMove,
        MouseDown,
        MouseUp,
        KeyDown,
        KeyUp
    };
    struct Raw {
        RawKind kind;
        int id = 0;
        Vec2 position;
    };
    struct Finger {
        int id = 0;
        Vec2 position, previous;
        bool began = false, ended = false, canceled = false;
    };
    struct Mouse {
        Vec2 position, previous;
        bool present = false, held = false, down = false, up = false;
    };
    struct Key {
        bool held = false, down = false, up = false;
    };

    static std::size_t index(KeyCode k) { return static_cast<std::size_t>(k); }
    Finger* finger(int id);
    bool apply(const Raw& e);

    std::deque<Raw> queue_;
    std::vector<Finger> fingers_;
    Mouse mouse_;
    std::array<Key, static_cast<std::size_t>(KeyCode::Count)> keys_{};
    std::vector<ScreenTouch> touches_;
    std::size_t fingerTouches_ = 0;
    Vec2 pointerDelta_;
};

}  // namespace engine
