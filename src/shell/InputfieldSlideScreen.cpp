/*
 * Moves a screen up while the on-screen keyboard would cover its input area. Awake resolves the
 * root canvas and the watched rectangle, and LateUpdate then works the position out afresh each
 * frame from the rest position, so no lift is carried over between frames.
 */
#include "shell/InputfieldSlideScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/device/OnScreenKeyboard.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "shell/SceneSearch.h"

// Corner 1 is used as top left and corner 3 as bottom right. Screen y from the canvas grows
// upward, so it is flipped: at a height of 1000, corners at y 300 and 200 give a top of 700, a
// bottom of 800 and a height of 100.
engine::Rect RectTransformExtension::GetScreenRect(const engine::RectTransform& rectTransform,
                                                   const engine::Canvas& canvas) {
    const auto corners = rectTransform.worldCorners();
    const engine::Vec2 topLeft = canvas.worldToScreen(corners[1]);
    const engine::Vec2 bottomRight = canvas.worldToScreen(corners[3]);
    const auto h = static_cast<float>(engine::Screen::height());
    const float top = h - topLeft.y;
    const float bottom = h - bottomRight.y;
    return engine::Rect{topLeft.x, top, bottomRight.x - topLeft.x, bottom - top};
}

void InputfieldSlideScreen::readFields(engine::FieldReader& fields) {
    fields.read("InputFieldActive", InputFieldActive);
    fields.read("childRectTransform", childName_);
}

void InputfieldSlideScreen::Awake() {
    canvas = engine::Canvas::rootOf(object());
    if (!childName_.empty()) {
        // The object's own children are searched first, so a copy of the same name elsewhere in
        // the scene is used only when none is found here.
        engine::SceneObject* child = FindInChildren(object(), childName_);
        if (!child) child = engine().find(childName_);
        if (child) childRectTransform = child->getComponent<engine::RectTransform>();
    }
    if (InputFieldActive && (!canvas || !childRectTransform)) {
        engine::Log::warning("the keyboard slide of \"" + name() + "\" lacks its canvas or input area");
    }
}

float InputfieldSlideScreen::GetKeyboardHeight() {
    return static_cast<float>(engine::OnScreenKeyboard::height());
}

void InputfieldSlideScreen::LateUpdate() {
    auto* own = getComponent<engine::RectTransform>();
    if (!own) return;
    if (InputFieldActive && engine::OnScreenKeyboard::visible() && canvas && childRectTransform) {
        // The screen goes back to rest before measuring; otherwise the last lift would be part of
        // the measured rectangle and the screen would jump up and down.
        own->setAnchoredPosition({0, 0});
        const engine::Rect r = RectTransformExtension::GetScreenRect(*childRectTransform, *canvas);
        const auto screenHeight = static_cast<float>(engine::Screen::height());
        // Guards the divisions below against a screen that reports no height.
        if (screenHeight > 0) {
            const float k = GetKeyboardHeight();
            const float keyboardShare = k / screenHeight * 100;
            // Shares are percentages of the screen height, which carries the pixel overlap over
            // into the panel's own units. With a 2000-pixel screen, an 800-pixel keyboard and an
            // input bottom at 1700, the shares are 40 and 15; a panel 1000 units high then rises
            // by 25 * 10 + 4 = 254.
            const float freeShare = (screenHeight - (r.y + r.height)) / screenHeight * 100;
            if (keyboardShare > freeShare) {
                own->setAnchoredPosition({0, (keyboardShare - freeShare) * (own->rect().height / 100) + 4});
                return;
            }
        }
    }
    // Reached when the keyboard is hidden, the slide is off, a reference is missing or nothing
    // overlaps, so the screen drops back as soon as the reason for the lift ends.
    own->setAnchoredPosition({0, 0});
}
