/*
 * Turns a press and release into a page step and moves a strip and its dots accordingly. The
 * functions keep no state: the caller holds the pages, the dots and the current index. SwipeStep
 * expects the unit vector that SwipeOf returns.
 */
#include "lobby/PageStrip.h"

#include <cmath>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace lobby {

// From (300, 200) to (180, 250) the difference is (-120, 50) with length 130, giving about (-0.92,
// 0.38), which SwipeStep reads as +1. The zero test avoids dividing 0 by 0.
engine::Vec2 SwipeOf(engine::Vec2 press, engine::Vec2 release) {
    const float dx = release.x - press.x, dy = release.y - press.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length == 0) return {0, 0};
    return {dx / length, dy / length};
}

// On a unit vector, y of 0.5 is the sine of 30 degrees. A zero swipe passes this test and falls
// through to the last return.
int SwipeStep(engine::Vec2 swipe) {
    if (!(swipe.y > -0.5f && swipe.y < 0.5f)) return 0;
    if (swipe.x < 0) return 1;
    if (swipe.x > 0) return -1;
    return 0;
}

std::vector<engine::Handle<engine::SceneObject>> ChildrenOf(engine::SceneObject* holder) {
    std::vector<engine::Handle<engine::SceneObject>> out;
    if (!holder) return out;
    for (engine::SceneObject* child : holder->children()) out.emplace_back(child);
    return out;
}

void CollectPages(engine::RectTransform* strip, engine::SceneObject* dotHolder, std::string_view screen,
                  std::vector<engine::Handle<engine::SceneObject>>& pages,
                  std::vector<engine::Handle<engine::SceneObject>>& dots) {
    pages = ChildrenOf(strip ? &strip->object() : nullptr);
    dots = ChildrenOf(dotHolder);
    if (pages.size() != dots.size())
        engine::Log::warning(std::string(screen) + " has " + std::to_string(pages.size()) + " pages and " +
                             std::to_string(dots.size()) + " dots");
}

namespace {
// Axis 0 clears x, any other value y; the whole position is read and written back so the rest
// survives.
void SetAnchored(engine::SceneObject* content, int axis) {
    auto* rect = content ? content->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    engine::Vec3 at = rect->anchoredPosition3D();
    (axis == 0 ? at.x : at.y) = 0;
    rect->setAnchoredPosition3D(at);
}
}  // namespace

void ToTop(engine::SceneObject* content) {
    SetAnchored(content, 1);
}

void ToStart(engine::SceneObject* content) {
    SetAnchored(content, 0);
}

namespace {
void SetMarkScale(const engine::Handle<engine::SceneObject>& dot, float s) {
    if (!dot) return;
    const auto children = dot->children();
    if (!children.empty() && children.front()) children.front()->transform().setLocalScale({s, s, s});
}
}  // namespace

// All marks are cleared before the index is checked, so a bad index, such as 4 with 4 dots, leaves
// none marked.
void MarkDot(const std::vector<engine::Handle<engine::SceneObject>>& dots, int index,
             std::string_view screen) {
    for (const auto& dot : dots) SetMarkScale(dot, 0);
    if (index < 0 || index >= static_cast<int>(dots.size())) {
        engine::Log::warning(std::string(screen) + ": no dot for page " + std::to_string(index) + " of " +
                             std::to_string(dots.size()) + " dots");
        return;
    }
    SetMarkScale(dots[static_cast<std::size_t>(index)], 1);
}

// The target counts from the current position, not from a page boundary: called at x = -300 during
// a slide to -720, a dx of -720 aims at -1020.
void SlideStrip(engine::RectTransform& strip, float dx, std::function<void(engine::Vec2)> step) {
    const engine::Vec2 from = strip.anchoredPosition();
    if (!step) {
        // The handle lets a step do nothing if the strip is destroyed during the slide.
        step = [target = engine::Handle<engine::RectTransform>(&strip)](engine::Vec2 v) {
            if (target) target->setAnchoredPosition(v);
        };
    }
    engine::Tweens::value(strip.object(), from, {from.x + dx, from.y}, kPageSlideSeconds, std::move(step));
}

}  // namespace lobby
