#pragma once
// Plain data of the physics facade: handles, descriptions, reports and sweep hits.
// World space is y up, left-handed; rotations are quaternions (x, y, z, w); lengths in table units.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vec3.h"

namespace engine {

/// Non-owning handle of a body; a destroyed body's handle stays invalid for good.
struct BodyId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no body
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(BodyId, BodyId) = default;
};

/// Non-owning handle of a collider.
struct ColliderId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no collider
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(ColliderId, ColliderId) = default;
};

enum class ShapeKind : std::uint8_t { Sphere, Box, Mesh };

/// Layers are 0..31; the world's matrix says which pairs of layers collide.
inline constexpr int kPhysicsLayerCount = 32;

/// What a collider is made of. Sizes are in world units (scale already applied).
struct ColliderDesc {
    ShapeKind shape = ShapeKind::Sphere;
    float radius = 0.5f;                 // sphere
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    std::vector<Vec3> vertices;          // mesh, world units relative to the pose
    std::vector<std::uint32_t> indices;  // mesh, three per triangle
    Vec3 position;                       // pose while the collider stands alone
    Quaternion rotation;
    float friction = 0.4f;     // combined with the other side's by average
    float restitution = 0.0f;  // combined with the other side's by average
    bool trigger = false;
    bool enabled = true;
    int layer = 0;
    std::string tag;
    void* owner = nullptr;  // opaque, handed back in reports and hits
};

/// How a body moves. Damping: v *= (1 - damping) ^ seconds.
struct BodyDesc {
    Vec3 position;
    Quaternion rotation;
    Vec3 velocity;
    Vec3 angularVelocity;  // radians per second
    float mass = 1.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    bool kinematic = false;
    bool useGravity = true;
    bool freezeY = false;     // the y position does not change
    bool continuous = false;  // sub-steps keep it from passing through others
};

enum class ReportKind : std::uint8_t { ContactBegin, ContactPersist, TriggerEnter, TriggerStay };

/// One contact point as seen by the report's own collider.
struct ContactPoint {
    Vec3 point;            // midway between the two surfaces
    Vec3 normal;           // from the other collider toward this one
    float separation = 0;  // negative while penetrating
};

/// One report to one side of a touching or overlapping pair, produced by a step.
struct PhysicsReport {
    ReportKind kind = ReportKind::ContactBegin;
    ColliderId self;
    BodyId selfBody;  // may be empty (a static collider)
    ColliderId other;
    BodyId otherBody;
    Vec3 relativeVelocity;  // contacts: this body's minus the other's, before the solve
    int pointCount = 0;     // contacts: 1..4; triggers: 0
    std::array<ContactPoint, 4> points{};
};

/// The nearest hit of a sweep.
struct SweepHit {
    Vec3 point;          // on the hit surface
    Vec3 normal;         // out of the hit surface, toward the swept shape
    float distance = 0;  // travelled along the direction before the hit
    ColliderId collider;
};

/// Receives a step's reports, in delivery order.
class PhysicsListener {
  public:
    virtual ~PhysicsListener() = default;
    /// Called once per report; the world may be changed from here.
    virtual void onPhysicsReport(const PhysicsReport& report) = 0;
};

}  // namespace engine
