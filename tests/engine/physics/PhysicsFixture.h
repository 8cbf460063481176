#pragma once
// Small scenes built in code for the physics tests: balls of radius 0.25 on a plane at y 0, boxes.

#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine::test {

inline constexpr float kBallRadius = 0.25f;

struct BallSpec {
    Vec3 position;
    Vec3 velocity;
    float restitution = 1.0f;
    float friction = 0.0f;
    float mass = 1.0f;
    std::string tag = "ball";
    int layer = 0;
};

/// A ball as the table has them: gravity off, y frozen, continuous.
inline BodyId addBall(PhysicsWorld& w, const BallSpec& s) {
    ColliderDesc c;
    c.shape = ShapeKind::Sphere;
    c.radius = kBallRadius;
    c.position = s.position;
    c.restitution = s.restitution;
    c.friction = s.friction;
    c.tag = s.tag;
    c.layer = s.layer;
    BodyDesc b;
    b.position = s.position;
    b.velocity = s.velocity;
    b.mass = s.mass;
    b.useGravity = false;
    b.freezeY = true;
    b.continuous = true;
    b.angularDamping = 0;
    const BodyId body = w.createBody(b);
    EXPECT_TRUE(w.attach(w.createCollider(c), body));
    return body;
}

inline ColliderId addBox(PhysicsWorld& w, Vec3 position, Vec3 half, std::string tag, float restitution = 1.0f,
                         bool trigger = false) {
    ColliderDesc c;
    c.shape = ShapeKind::Box;
    c.halfExtents = half;
    c.position = position;
    c.restitution = restitution;
    c.friction = 0;
    c.tag = std::move(tag);
    c.trigger = trigger;
    return w.createCollider(c);
}

/// Collects every delivered report of every step.
struct Recorder final : PhysicsListener {
    struct Entry {
        std::uint64_t step;
        PhysicsReport report;
    };
    std::vector<Entry> entries;
    const PhysicsWorld* world = nullptr;
    void onPhysicsReport(const PhysicsReport& r) override {
        entries.push_back({world ? world->stepCount() : 0, r});
    }

    std::vector<PhysicsReport> of(ColliderId self) const {
        std::vector<PhysicsReport> out;
        for (const Entry& e : entries)
            if (e.report.self == self) out.push_back(e.report);
        return out;
    }
};

/// Runs n steps, delivering reports to the recorder.
inline void run(PhysicsWorld& w, Recorder& rec, int steps) {
    rec.world = &w;
    for (int i = 0; i < steps; ++i) {
        w.simulate();
        w.deliverReports(rec);
    }
}

inline float distance(Vec3 a, Vec3 b) {
    return (a - b).magnitude();
}

}  // namespace engine::test
