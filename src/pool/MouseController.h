#pragma once
// The pointer events of the touch area around the cue stick. A drag step is turned into a signed rotation
// by the side on which the finger circles the area's centre (this object's screen point): clockwise gives
// +distance/10, counter-clockwise (a step straight toward or away from the centre included) -distance/10.
// Lifting the finger fixes the stick's pull-back line; in a cash match the shooter's device asks the other
// device to do the same (room event 16). Any of these touches closes the open settings pop-up unless the
// finger is on it. `MouseController1` drives the reduced stick: +1 / -1 degree per step, nothing else.

#include "engine/core/Singleton.h"
#include "engine/core/Vec2.h"

class MouseController : public engine::Singleton<MouseController> {
  public:
    engine::Vec2 touchStart;
    engine::Vec2 prevPos;
    float dragVector = 0;

    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag() {}
    void OnPointerUp();
    void OnPointerClick();
    void MouseUpForOpponent();
    /// -1 when the step from `previousPos` to `currentPos` turns clockwise around `centre`, else +1.
    static float ClockwiseOrCounter(engine::Vec2 previousPos, engine::Vec2 currentPos, engine::Vec2 centre);
    /// The rotation amount of a drag step from `prev` to `now` around `centre`.
    static float DragAmount(engine::Vec2 prev, engine::Vec2 now, engine::Vec2 centre);

  private:
    engine::Vec2 Centre() const;
    void CloseSettings() const;
};

class MouseController1 : public engine::Singleton<MouseController1> {
  public:
    engine::Vec2 touchStart;
    engine::Vec2 prevPos;
    float dragVector = 0;

    void OnBeginDrag();
    void OnDrag();
    void OnPointerUp();
    void OnPointerClick();
};
