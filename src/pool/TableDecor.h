#pragma once
// Two small looks of the pool scene: a ball's shadow that follows the ball (a copy of the shadow template
// made under "Balls" on the first frame), and a decoration turning about the vertical axis at 100 degrees
// per second.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

class FakeShadowController : public engine::Component {
  public:
    /// Name of the shadow template object in the scene.
    std::string shadow;
    engine::SceneObject* shadowCopy = nullptr;
    float startZ = 0;
    engine::Rigidbody* body = nullptr;

    void readFields(engine::FieldReader& fields) override;
    void Start() override;
    void Update() override;
};

class Rotate : public engine::Component {
  public:
    static constexpr float kDegreesPerSecond = 100;
    engine::Vec3 startAngles;

    void Start() override;
    void Update() override;
};
