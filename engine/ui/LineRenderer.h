#pragma once
// A line through points (world or local space), with a width and colour at each end. Headless it is not
// drawn; it shows only while its object is active and it is enabled. Points added by raising the count
// start at (0, 0, 0).
//
// Scene fields: "positions" ([[x, y, z], ...]), "width" (both ends), "startWidth", "endWidth",
// "color" (both ends), "startColor", "endColor", "useWorldSpace".

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/ui/Color.h"

namespace engine {

class LineRenderer : public Component {
  public:
    int positionCount() const { return static_cast<int>(points_.size()); }
    /// Grows with points at the origin, or drops the last points; negative counts give 0.
    void setPositionCount(int n);
    /// The point at `index`; (0, 0, 0) when out of range.
    Vec3 position(int index) const;
    /// Sets a point; an index out of range is logged and ignored.
    void setPosition(int index, Vec3 p);
    void setPositions(std::vector<Vec3> points) { points_ = std::move(points); }
    const std::vector<Vec3>& positions() const { return points_; }

    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void setWidth(float start, float end);
    Color startColor() const { return startColor_; }
    Color endColor() const { return endColor_; }
    void setColors(Color start, Color end);
    bool useWorldSpace() const { return worldSpace_; }
    /// Enabled on an active object.
    bool visible() const { return isActiveAndEnabled(); }

    void readFields(FieldReader& fields) override;

  private:
    std::vector<Vec3> points_;
    float startWidth_ = 1, endWidth_ = 1;
    Color startColor_ = Color::white(), endColor_ = Color::white();
    bool worldSpace_ = true;
};

}  // namespace engine
