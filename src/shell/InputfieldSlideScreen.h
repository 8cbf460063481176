#pragma once
// Lifts a screen above the on-screen keyboard: after all other per-frame work, while its input area would
// sit under the keyboard, the screen moves up by the overlap plus 4 units; otherwise it sits at (0, 0).
//
// Scene fields: "InputFieldActive" (whether this screen moves), "childRectTransform" (name of the object
// whose rectangle must stay visible). The canvas is the root canvas above the screen.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Rect.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

/// The rectangle of a UI element in screen pixels, origin at the screen's top-left corner, y downward.
struct RectTransformExtension {
    static engine::Rect GetScreenRect(const engine::RectTransform& rectTransform,
                                      const engine::Canvas& canvas);
};

class InputfieldSlideScreen : public engine::Component {
  public:
    engine::Handle<engine::Canvas> canvas;
    bool InputFieldActive = false;
    engine::Handle<engine::RectTransform> childRectTransform;

    void readFields(engine::FieldReader& fields) override;
    void Awake() override;
    void LateUpdate() override;

    /// Keyboard height in pixels; 0 when the platform cannot tell.
    static float GetKeyboardHeight();

  private:
    std::string childName_;
};
