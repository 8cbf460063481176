#pragma once
// The phone's screen: size in pixels (origin bottom-left, y up), orientation with its history, the sleep
// timeout and the quality level. A new orientation swaps width and height at the next frame's start
// (beginFrame, called by the UI's input snapshot). Main thread only.

#include <vector>

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
  public:
    /// Sleep timeouts: never dim, or as the system settings say; other values are seconds.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    static int width();
    static int height();
    /// Sets the size in pixels (tests, the runner); takes effect at once.
    static void setSize(int width, int height);

    static ScreenOrientation orientation();
    /// Sets the orientation; a change between portrait and landscape swaps the size at the next frame.
    static void setOrientation(ScreenOrientation orientation);
    /// Every orientation set, in order.
    static const std::vector<ScreenOrientation>& orientationHistory();

    static int sleepTimeout();
    static void setSleepTimeout(int timeout);
    /// Rendering quality level; recorded only.
    static int qualityLevel();
    static void setQualityLevel(int level);

    /// Frame start: applies a pending size swap.
    static void beginFrame();
    /// Back to 1920 x 1080, landscape left, system sleep setting, empty history.
    static void reset();

    /// "Portrait", "LandscapeLeft", ...
    static const char* name(ScreenOrientation orientation);
};

}  // namespace engine
