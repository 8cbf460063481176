#pragma once
// What the paged strips of the rules and tutorial screens share: reading a press and release as a swipe,
// marking the dot of the page shown and sliding the strip by one page.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec2.h"

namespace engine {
class RectTransform;
}

namespace lobby {

/// Seconds a strip takes to slide one page.
inline constexpr double kPageSlideSeconds = 0.2;

/// The swipe from press to release, normalised to length 1 (a zero difference stays zero).
engine::Vec2 SwipeOf(engine::Vec2 press, engine::Vec2 release);
/// +1 for the next page (leftward, within 30 degrees of horizontal), -1 for the previous (rightward),
/// 0 for anything else.
int SwipeStep(engine::Vec2 swipe);

/// The children of `holder`, in order (none without it).
std::vector<engine::Handle<engine::SceneObject>> ChildrenOf(engine::SceneObject* holder);
/// The pages (children of the strip) and the dots (children of `dotHolder`); a warning naming `screen`
/// when their counts differ.
void CollectPages(engine::RectTransform* strip, engine::SceneObject* dotHolder, std::string_view screen,
                  std::vector<engine::Handle<engine::SceneObject>>& pages,
                  std::vector<engine::Handle<engine::SceneObject>>& dots);
/// Puts a content at the top (anchored y 0) or the start (anchored x 0) of its scroll view; the other
/// coordinates are kept.
void ToTop(engine::SceneObject* content);
void ToStart(engine::SceneObject* content);
/// Hides every dot's first child, then shows the first child of the dot at `index`; an index beyond the
/// dots marks nothing and is logged, naming `screen`.
void MarkDot(const std::vector<engine::Handle<engine::SceneObject>>& dots, int index,
             std::string_view screen);
/// Slides the strip from where it is now by `dx` over kPageSlideSeconds; each step hands `step` the
/// tweened anchored position (without one, writes it into the strip).
void SlideStrip(engine::RectTransform& strip, float dx, std::function<void(engine::Vec2)> step = {});

}  // namespace lobby
