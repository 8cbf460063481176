#pragma once
// Turns the pairs found touching during a step's sub-steps into that step's reports: one touch per pair
// (its first sub-step that counts), begin or persist against the previous step, in a fixed order that
// depends only on creation order. A pair begins when its surfaces meet (gap within rounding) and persists
// while the gap stays within the slop, so a resting pair does not flicker.

#include "engine/physics/PhysicsTypes.h"

#include <compare>
#include <cstdint>
#include <vector>

namespace engine {

/// The gap up to which two surfaces count as meeting: rounding only. Bullet solves contacts up to it.
inline float meetTolerance(float slop) {
    return slop / 20;
}

/// Identity of a touching pair: the first-created body's creation number, then the other side's (its
/// body's, or the collider's when it stands alone). Contacts and trigger overlaps are different pairs.
struct PairKey {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    bool trigger = false;
    friend auto operator<=>(const PairKey&, const PairKey&) = default;
};

/// A pair seen touching in one sub-step, told from the first side.
struct Touch {
    PairKey key;
    int substep = 0;
    float gap = 0;  // nearest distance between the surfaces
    ColliderId first, second;
    BodyId firstBody, secondBody;
    Vec3 relativeVelocity;  // first's minus second's, before the solve
    int pointCount = 0;
    std::array<ContactPoint, 4> points{};  // normals toward the first side
};

class ContactTracker {
  public:
    explicit ContactTracker(float slop = 0.002f);
    /// Starts a step: forgets the touches of the last one (not which pairs touched).
    void beginStep();
    /// Records a pair touching in a sub-step of this step.
    void add(const Touch& touch);
    /// Orders this step's pairs and writes two reports per pair into `out` (cleared first).
    void finishStep(std::vector<PhysicsReport>& out);
    /// Forgets which pairs touched (the next step reports every pair as new).
    void reset();

  private:
    float slop_;
    std::vector<Touch> touches_;
    std::vector<PairKey> previous_;
    std::vector<PairKey> current_;
};

}  // namespace engine
