#pragma once
// The one geometric test of the card drag: whether the world rectangles of two UI rectangles overlap.
// A world rectangle is centred on its object's world position, its size the rectangle's size times the
// object's world scale. Rectangles that only touch do not overlap.

#include "engine/ui/Rect.h"

namespace engine {
class RectTransform;
}

struct RectTransformExtensions {
    /// The world rectangle of `rectTransform` (the pivot taken as its centre).
    static engine::Rect WorldRect(const engine::RectTransform& rectTransform);
    /// The world rectangles of `a` and `b` overlap, strictly.
    static bool Overlaps(const engine::RectTransform& a, const engine::RectTransform& b);
    /// The same; with `allowInverse` a rectangle of negative width or height is first turned into the same
    /// area with a positive size.
    static bool Overlaps(const engine::RectTransform& a, const engine::RectTransform& b, bool allowInverse);
    /// The strict overlap of two world rectangles, as given (a negative size overlaps nothing).
    static bool Overlaps(const engine::Rect& a, const engine::Rect& b);
    /// `r` with a negative width or height turned into the same area with a positive size.
    static engine::Rect Positive(engine::Rect r);
};
