#pragma once
// Splits a fixed step into sub-steps so that fast bodies never pass through anything. Each sub-step is
// planned twice. Before the solve, from the velocities bodies carry in: a sub-step ends just after a fast
// sphere would first touch something (spheres and boxes, met exactly). After the solve, from the
// velocities it decided, for the bodies it changed: the same sweeps, and a pair it left touching and still
// closing in deepens by at most half a radius. Only then do the bodies move, so every move of a sub-step
// has been foreseen. Meshes and other fast shapes take at most half a reach of travel.

#include <LinearMath/btScalar.h>
#include <LinearMath/btVector3.h>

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
    /// After the solve of a sub-step planned `planned` long: the length its bodies may move by, given
    /// their velocities and places before it (`before`, `beforeAt`, per body slot). At most `planned`, at
    /// least the smallest.
    btScalar afterSolve(btScalar planned, const std::vector<btVector3>& before,
                        const std::vector<btVector3>& beforeAt);

  private:
    /// The longest sub-step, up to `horizon`, that the body's sphere may take; others move at up to
    /// `othersSpeed` meanwhile. After the solve (`solvedFrom`: the places before it, per body slot),
    /// touching pairs still closing in count too.
    btScalar sphereLimit(const BodyRecord& body, btScalar horizon, btScalar othersSpeed,
                         const std::vector<btVector3>* solvedFrom);
    btScalar fastestSpeed() const;
    btScalar smallest() const;

    const PhysicsWorldImpl& world_;
    std::vector<std::uint32_t> candidates_;
};

}  // namespace engine
