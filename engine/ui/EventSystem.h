#pragma once
// Turns the frame's pointers into UI events (phase P5). Hit testing: the topmost element under the
// pointer that takes hits (images and widgets; texts only when asked), where topmost means the higher
// sorting order first, then later in hierarchy order. Objects inactive, under a zero scale on any axis,
// or with a zero-area rect are never hit, and events never reach an object that has become so.
//
// Per pointer: enter and exit along the hovered chain as it changes (a touch enters when it begins and
// exits when it ends); down to the hit element's handler; begin-drag once it has moved more than
// kDragThreshold pixels from the press, then drag on every move, end-drag at release; up at release to
// the object that got the down, wherever it is; click at release when no drag began and the release is
// over the same click handler. A press ends the edit of a focused input field before anything else, so
// its end-of-edit comes before the click of the button that took the focus.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Affine.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Input;
class SceneObject;
class UiSystem;
enum class RenderMode;

class EventSystem {
  public:
    /// Pixels a pointer must move from its press before a drag begins.
    static constexpr float kDragThreshold = 10;

    explicit EventSystem(UiSystem& ui) : ui_(ui) {}

    /// P5: delivers the events of this frame's pointers.
    void process(const Input& input);
    /// The topmost element taking hits at a screen point, or null.
    SceneObject* raycast(Vec2 screen);
    /// Every element taking hits at a screen point, topmost first.
    std::vector<SceneObject*> raycastAll(Vec2 screen);
    /// Whether the pointer was over a UI element in this frame's events.
    bool isPointerOverUi(int pointerId) const;

    SceneObject* selected() const { return selected_.get(); }
    /// Moves the selection (the focused widget); the old one is deselected first.
    void setSelected(SceneObject* object);

    /// Gives an event to every handler of its kind on `object` (no bubbling); false when none took it.
    bool send(SceneObject& object, PointerEventKind kind, const PointerEvent& event);
    /// `from` or its nearest ancestor with a live handler for `kind`, or null.
    static SceneObject* handlerFor(SceneObject* from, PointerEventKind kind);
    /// Active in hierarchy with no zero scale on any axis up the chain.
    static bool isVisible(const SceneObject& object);

  private:
    struct Entry {
        SceneObject* object;
        Affine world;
        Rect rect;
        int sortingOrder;
        std::size_t canvas;
    };
    struct CanvasInfo {
        RenderMode mode;
        Camera* camera;
    };
    struct Pointer {
        Handle<SceneObject> hovered, press, click, drag;
        Vec2 pressPosition, position;
        bool pressed = false, dragBegan = false;
        bool overUi = false;
    };

    void buildHitList();
    bool listUsable() const;
    void visit(SceneObject& o, const Affine& parent, int order, std::size_t canvas);
    bool hits(const Entry& e, Vec2 screen) const;
    void handle(int id, Pointer& p, Vec2 position, bool down, bool up, bool isTouch);
    void hover(int id, Pointer& p, SceneObject* hit, Vec2 position);
    PointerEvent event(int id, const Pointer& p, Vec2 position, SceneObject* hit) const;
    void deliver(const Handle<SceneObject>& target, PointerEventKind kind, const PointerEvent& e);

    UiSystem& ui_;
    std::vector<Entry> entries_;
    std::vector<CanvasInfo> canvases_;
    bool listFresh_ = false;
    std::int64_t listFrame_ = -1;
    std::map<int, Pointer> pointers_;
    Handle<SceneObject> selected_;
};

}  // namespace engine
