/*
 * Keeps the simulated screen in one shared state object that the static methods read and write.
 * Setting an orientation only records it; the size stays as it was until beginFrame() compares its
 * shape with the orientation and swaps the sides if they disagree.
 */
#include "engine/device/Screen.h"

#include <utility>

namespace engine {
namespace {

struct ScreenState {
    int width = 1920, height = 1080;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    std::vector<ScreenOrientation> history;
    int sleepTimeout = Screen::kSystemSetting;
    int quality = 0;
};

ScreenState& state() {
    static ScreenState s;
    return s;
}

bool portrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

}  // namespace

int Screen::width() {
    return state().width;
}
int Screen::height() {
    return state().height;
}

void Screen::setSize(int width, int height) {
    // Zero and negative sizes become 1, so neither side drops below one pixel.
    state().width = width > 0 ? width : 1;
    state().height = height > 0 ? height : 1;
}

ScreenOrientation Screen::orientation() {
    return state().orientation;
}

void Screen::setOrientation(ScreenOrientation orientation) {
    state().orientation = orientation;
    // Setting the same orientation again adds another entry, so the history counts calls, not
    // changes.
    state().history.push_back(orientation);
}

const std::vector<ScreenOrientation>& Screen::orientationHistory() {
    return state().history;
}

int Screen::sleepTimeout() {
    return state().sleepTimeout;
}
void Screen::setSleepTimeout(int timeout) {
    state().sleepTimeout = timeout;
}
int Screen::qualityLevel() {
    return state().quality;
}
void Screen::setQualityLevel(int level) {
    state().quality = level;
}

void Screen::beginFrame() {
    ScreenState& s = state();
    // Auto rotation asks for no particular shape, so the size is kept.
    if (s.orientation == ScreenOrientation::AutoRotation) return;
    const bool tall = s.height > s.width;
    // At 1920 x 1080 with Portrait set, tall is false and portrait() true, so the size becomes
    // 1080 x 1920; the next frame finds both true and leaves it alone.
    if (portrait(s.orientation) != tall) std::swap(s.width, s.height);
}

void Screen::reset() {
    // The object is assigned over, not replaced, so a reference from orientationHistory() stays
    // valid and now sees an empty list.
    state() = ScreenState{};
}

const char* Screen::name(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait:
            return "Portrait";
        case ScreenOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight:
            return "LandscapeRight";
        case ScreenOrientation::AutoRotation:
            return "AutoRotation";
    }
    return "LandscapeLeft";
}

}  // namespace engine
