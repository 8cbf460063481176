#pragma once
// Sweeps of a body's collider through the world. A sphere (every sweep the table makes) is met exactly
// against spheres and boxes; meshes and other swept shapes go through Bullet's convex casts.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

struct BodyRecord;
struct PhysicsWorldImpl;

class SweepQuery {
  public:
    explicit SweepQuery(const PhysicsWorldImpl& world);
    /// The nearest hit of the body's collider moved along `direction` up to `maxDistance`.
    std::optional<SweepHit> run(const BodyRecord& body, Vec3 direction, float maxDistance);

  private:
    std::optional<SweepHit> sweepSphere(const BodyRecord& body, Vec3 direction, float maxDistance);
    std::optional<SweepHit> sweepConvex(const BodyRecord& body, Vec3 direction, float maxDistance);

    const PhysicsWorldImpl& world_;
    std::vector<std::uint32_t> candidates_;  // scratch, kept between sweeps
    std::vector<std::uint32_t> startTouches_;
};

}  // namespace engine
