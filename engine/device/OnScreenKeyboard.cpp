/*
 * Keeps the keyboard's visibility, height and input-line flag in one static state; the setters do
 * not affect each other, so hiding the keyboard leaves its height as it was.
 */
#include "engine/device/OnScreenKeyboard.h"

namespace engine {
namespace {

struct KeyboardState {
    bool visible = false;
    int height = 0;
    bool hideInput = false;
};

KeyboardState& state() {
    static KeyboardState s;
    return s;
}

}  // namespace

bool OnScreenKeyboard::visible() {
    return state().visible;
}
void OnScreenKeyboard::setVisible(bool visible) {
    state().visible = visible;
}
int OnScreenKeyboard::height() {
    return state().height;
}
void OnScreenKeyboard::setHeight(int pixels) {
    // A negative height is stored as 0, so readers can subtract it from a layout unchecked.
    state().height = pixels > 0 ? pixels : 0;
}
bool OnScreenKeyboard::hideInput() {
    return state().hideInput;
}
void OnScreenKeyboard::setHideInput(bool hide) {
    state().hideInput = hide;
}
void OnScreenKeyboard::reset() {
    state() = KeyboardState{};
}

}  // namespace engine
