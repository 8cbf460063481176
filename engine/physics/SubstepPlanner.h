#pragma once
// Splits a fixed step into sub-steps so that fast bodies never pass through anything: in the open a
// step is one sub-step; a sub-step ends just after a fast sphere would first touch something (spheres
// and boxes, met exactly). Where the way cannot be foreseen (a fast sphere pressing into what it
// touches, whose new velocities the solve decides; meshes; other fast shapes) a sub-step lasts at most
// half a reach of travel.

#include <LinearMath/btScalar.h>

#include <cstdint>
#include <vector>

namespace engine {

struct BodyRecord;
struct PhysicsWorldImpl;

class SubstepPlanner {
  public:
    explicit SubstepPlanner(const PhysicsWorldImpl& world);
    /// Length of the next sub-step, at most `remaining` seconds and at least the smallest sub-step.
    btScalar next(btScalar remaining);

  private:
    /// The longest sub-step, up to `horizon`, that the body's sphere may take; others move at up to
    /// `othersSpeed` meanwhile.
    btScalar sphereLimit(const BodyRecord& body, btScalar horizon, btScalar othersSpeed);

    const PhysicsWorldImpl& world_;
    std::vector<std::uint32_t> candidates_;
};

}  // namespace engine
