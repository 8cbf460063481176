#pragma once
// The on-screen keyboard. It is visible while an input field has focus on a phone platform (the input
// field shows and hides it); tests may set it. Its height in pixels is 0 unless a test sets it. Main
// thread only.

namespace engine {

class OnScreenKeyboard {
  public:
    static bool visible();
    static void setVisible(bool visible);
    /// Height in pixels; 0 when unknown.
    static int height();
    static void setHeight(int pixels);
    /// "Hide the keyboard's own input line" as the app asked; recorded only.
    static bool hideInput();
    static void setHideInput(bool hide);
    static void reset();
};

}  // namespace engine
