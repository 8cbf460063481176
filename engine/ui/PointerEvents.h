#pragma once
// UI pointer events and the interface of the components that take them. An event goes to the topmost
// element under the pointer and bubbles up to the nearest object with a handler for its kind; every
// handler of that kind on that object gets it. Enter and exit go to each object along the hovered chain.

#include "engine/core/Vec2.h"

namespace engine {

class SceneObject;

enum class PointerEventKind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Count };

struct PointerEvent {
    int pointerId = 0;           ///< finger id, or Input::kMousePointer
    Vec2 position;               ///< screen pixels
    Vec2 delta;                  ///< since the last frame
    Vec2 pressPosition;          ///< where the press began
    SceneObject* hit = nullptr;  ///< the element under the pointer now
    bool dragging = false;       ///< a drag has begun since the press
    /// Made by the player driver on an object rather than by a pointer at a place (a slide, a pick).
    bool synthetic = false;
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    /// Whether this component takes events of `kind` (otherwise the event passes it by).
    virtual bool handlesPointer(PointerEventKind kind) const = 0;
    virtual void onPointer(PointerEventKind kind, const PointerEvent& event) = 0;
};

/// "enter", "exit", "down", "up", "click", "beginDrag", "drag", "endDrag".
const char* pointerEventName(PointerEventKind kind);

}  // namespace engine
