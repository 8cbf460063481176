#pragma once
// A camera: position and rotation from its object, perspective or orthographic projection, background
// colour, and conversions between screen pixels (origin bottom-left, y up) and world space. The camera
// looks along its forward axis; a screen point at depth d lies d units in front of it.
//
// Scene fields: "orthographic" (bool), "orthographicSize" (half the view height, world units),
// "fieldOfView" (vertical, degrees), "nearClip", "farClip", "background" ([r, g, b, a]).

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Color.h"

namespace engine {

class Camera : public Component {
  public:
    /// The first enabled camera on an object tagged "MainCamera", else the first enabled camera, else null.
    static Camera* main(const Engine& engine);

    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClip() const { return near_; }
    Color background() const { return background_; }
    void setBackground(Color c) { background_ = c; }
    /// Screen width over height.
    static float aspect();

    /// The world point at screen (x, y) and `depth` units along the forward axis.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    /// Screen pixels of a world point, with its depth along the forward axis as z.
    Vec3 worldToScreenPoint(Vec3 world) const;
    /// The ray from the camera through a screen point.
    Ray screenPointToRay(Vec2 screen) const;
    /// World height of the view at `depth` units in front.
    float viewHeightAt(float depth) const;

    void readFields(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool orthographic_ = false;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    float near_ = 0.3f, far_ = 1000;
    Color background_{0.19f, 0.3f, 0.47f, 0};
};

}  // namespace engine
