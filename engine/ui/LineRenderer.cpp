/*
 * Stores a line's points, widths and colours and loads them from scene fields. setPosition never
 * grows the list, so setPositionCount or setPositions has to make room first. The loader reads
 * shared values before those of each end.
 */
#include "engine/ui/LineRenderer.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/UiFields.h"

namespace engine {

void LineRenderer::setPositionCount(int n) {
    // A negative count is caught before the cast, which would turn it into a huge size.
    points_.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
}

Vec3 LineRenderer::position(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return points_[static_cast<std::size_t>(index)];
}

void LineRenderer::setPosition(int index, Vec3 p) {
    if (index < 0 || index >= positionCount()) {
        Log::warning("line \"" + name() + "\": no point " + std::to_string(index) + " of " +
                     std::to_string(positionCount()));
        return;
    }
    points_[static_cast<std::size_t>(index)] = p;
}

void LineRenderer::setWidth(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
}

void LineRenderer::setColors(Color start, Color end) {
    startColor_ = start;
    endColor_ = end;
}

void LineRenderer::readFields(FieldReader& f) {
    if (const auto* list = f.raw("positions")) {
        if (!list->is_array()) {
            f.fail("positions", "must be a list of [x, y, z]");
        } else {
            for (const auto& p : *list) {
                float v[3];
                if (!readFloats(p, v, 3)) {
                    f.fail("positions", "must be a list of [x, y, z]");
                    // Points read before the bad entry stay in the line.
                    break;
                }
                points_.push_back({v[0], v[1], v[2]});
            }
        }
    }
    // Goes before the single ends so that they override it: "width" 2 with "endWidth" 0 tapers
    // from 2 to 0. The colours below follow the same order.
    if (f.has("width")) {
        f.read("width", startWidth_);
        endWidth_ = startWidth_;
    }
    f.read("startWidth", startWidth_);
    f.read("endWidth", endWidth_);
    if (f.has("color")) {
        readColor(f, "color", startColor_);
        endColor_ = startColor_;
    }
    readColor(f, "startColor", startColor_);
    readColor(f, "endColor", endColor_);
    f.read("useWorldSpace", worldSpace_);
}

}  // namespace engine
