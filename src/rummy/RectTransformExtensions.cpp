/*
 * Turns UI rectangles into axis-aligned world rectangles and compares them. Both transform
 * overloads go through WorldRect and end in the plain rectangle test, with Positive applied in
 * between on request. No state is kept.
 */
#include "rummy/RectTransformExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

engine::Rect RectTransformExtensions::WorldRect(const engine::RectTransform& rectTransform) {
    const engine::Rect local = rectTransform.rect();
    const engine::Transform& t = rectTransform.transform();
    const engine::Vec3 scale = t.lossyScale();
    const engine::Vec3 centre = t.position();
    // The sign of the scale is kept. Width 100 at scale -1 around centre 50 gives x 100 and width
    // -100, which Positive turns into x 0 and width 100.
    const float w = local.width * scale.x;
    const float h = local.height * scale.y;
    return engine::Rect{centre.x - w / 2, centre.y - h / 2, w, h};
}

bool RectTransformExtensions::Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.xMax() > b.xMin() && a.xMin() < b.xMax() && a.yMax() > b.yMin() && a.yMin() < b.yMax() &&
           a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0;
}

engine::Rect RectTransformExtensions::Positive(engine::Rect r) {
    if (r.width < 0) {
        // The edge moves first, while the width is still negative; flipping the sign first would
        // move it the wrong way.
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

bool RectTransformExtensions::Overlaps(const engine::RectTransform& a, const engine::RectTransform& b) {
    return Overlaps(WorldRect(a), WorldRect(b));
}

bool RectTransformExtensions::Overlaps(const engine::RectTransform& a, const engine::RectTransform& b,
                                       bool allowInverse) {
    engine::Rect ra = WorldRect(a);
    engine::Rect rb = WorldRect(b);
    if (allowInverse) {
        ra = Positive(ra);
        rb = Positive(rb);
    }
    return Overlaps(ra, rb);
}
