/*
 * Overrides the two setters through which the scroll view moves its content, and filters what
 * reaches the base class. The hold applies only while the app runs, so positions can still be set
 * freely outside it.
 */
#include "shell/NWScrollRect.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

bool NWScrollRect::Approximately(engine::Vec2 vec1, engine::Vec2 vec2, float threshold) {
    return std::fabs(vec1.x - vec2.x) <= threshold && std::fabs(vec1.y - vec2.y) <= threshold;
}

bool NWScrollRect::scrollbarHidden() const {
    // A view without a vertical scrollbar does not count as hidden and scrolls normally.
    const engine::SceneObject* bar = verticalScrollbar();
    return bar && !bar->activeInHierarchy();
}

void NWScrollRect::SetContentAnchoredPosition(engine::Vec2 position) {
    const engine::Vec2 current = content() ? content()->anchoredPosition() : engine::Vec2{};
    if (appRunning() && scrollbarHidden()) {
        // Content already at the origin needs no further call to the base.
        if (current.x * current.x + current.y * current.y < 1e-10f) return;
        position = {0, 0};
    }
    const engine::Vec2 zero{0, 0};
    // Tiny remainders snap to the origin: from (0, 0.004) a move to (0, 0.002) becomes (0, 0),
    // while a move to (0, 0.5) passes unchanged.
    if ((position.x != 0 || position.y != 0) && Approximately(current, position, 0.01f) &&
        Approximately(position, zero, 0.01f)) {
        position = zero;
    }
    engine::ScrollRect::SetContentAnchoredPosition(position);
}

void NWScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!appRunning() || !scrollbarHidden()) engine::ScrollRect::SetNormalizedPosition(value, axis);
}
