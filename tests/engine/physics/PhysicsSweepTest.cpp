// Sweeps: nearest hit, what is ignored, what is seen, teleports, meshes.

#include "PhysicsFixture.h"
#include "engine/physics/SphereGeometry.h"

using namespace engine;
using namespace engine::test;

namespace {

constexpr int kAimLayer = 8;

// A cue ball on a bed with an aim object sitting inside it: a kinematic trigger, so it pushes nothing.
struct AimScene {
    PhysicsWorld w;
    ColliderId bed;
    BodyId cue;
    BodyId aim;

    AimScene() {
        bed = addBox(w, {0, -kBallRadius - 0.5f, 0}, {20, 0.5f, 20}, "base");
        cue = addBall(w, {{0, 0, 0}, {}, 1.0f, 0.0f, 1.0f, "cueball"});
        BallSpec a{{0, 0, 0}, {}};
        a.tag = "aim";
        a.layer = kAimLayer;
        aim = addBall(w, a);
        w.setKinematic(aim, true);
        w.setTrigger(w.colliderOf(aim), true);
    }
};

void expectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(PhysicsSweep, IgnoresWhatItStartsInAndMeetsTheNearestBall) {
    struct Case {
        float z;         // the target ball's offset from the aim line
        float distance;  // expected travel before contact
        Vec3 normal;     // out of the ball, toward the swept shape
    };
    for (const Case c : {Case{0, 2.5f, {-1, 0, 0}}, Case{0.3f, 2.6f, {-0.8f, 0, -0.6f}},
                         Case{-0.4f, 2.7f, {-0.6f, 0, 0.8f}}}) {
        SCOPED_TRACE(c.z);
        AimScene s;
        const BodyId near = addBall(s.w, {{3, 0, c.z}, {}});
        addBall(s.w, {{6, 0, 0}, {}});
        const auto hit = s.w.sweep(s.aim, {1, 0, 0}, 100);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, s.w.colliderOf(near));
        EXPECT_NEAR(hit->distance, c.distance, 1e-3);
        expectNear(hit->normal, c.normal, 1e-3);
        // The ghost ball's centre: the contact point pushed out by a radius along the normal.
        expectNear(hit->point + hit->normal * kBallRadius, {c.distance, 0, 0}, 2e-3);
    }
}

TEST(PhysicsSweep, SeesTriggersButNotDisabledCollidersOrLayersItDoesNotMeet) {
    AimScene s;
    const ColliderId cushion = addBox(s.w, {9.25f, 0, 0}, {0.25f, 1, 5}, "border");
    const ColliderId opening = addBox(s.w, {8.5f, 0, 0}, {0.25f, 1, 1}, "goal", 0, true);
    const BodyId ball = addBall(s.w, {{4, 0, 0}, {}});
    auto hitCollider = [&] {
        const auto hit = s.w.sweep(s.aim, {2, 0, 0}, 100);  // any length of direction
        return hit ? hit->collider : ColliderId{};
    };
    EXPECT_EQ(hitCollider(), s.w.colliderOf(ball));
    s.w.setEnabled(s.w.colliderOf(ball), false);
    EXPECT_EQ(hitCollider(), opening);
    s.w.setLayer(opening, 5);
    s.w.setLayersCollide(kAimLayer, 5, false);
    EXPECT_EQ(hitCollider(), cushion);
    const auto hit = s.w.sweep(s.aim, {1, 0, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9 - kBallRadius, 1e-3);
    expectNear(hit->normal, {-1, 0, 0}, 1e-4);
    EXPECT_FALSE(s.w.sweep(s.aim, {1, 0, 0}, 5));  // out of reach
    s.w.setEnabled(s.w.colliderOf(s.aim), false);
    EXPECT_FALSE(s.w.sweep(s.aim, {1, 0, 0}, 100));  // a disabled shape sweeps nothing
}

TEST(PhysicsSweep, ABounceSweepStartingOnTheCushionIgnoresIt) {
    AimScene s;
    const ColliderId cushion = addBox(s.w, {5.25f, 0, 0}, {0.25f, 1, 5}, "border");
    const BodyId ball = addBall(s.w, {{2, 0, 2.75f}, {}});
    // The ghost marker rests against the cushion, where the aim met it.
    s.w.setPosition(s.aim, {5 - kBallRadius, 0, 0});
    const auto back = s.w.sweep(s.aim, Vec3{-3, 0, 3} * (1 / 4.2426407f), 100);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->collider, s.w.colliderOf(ball));
    EXPECT_NEAR(back->distance, 2.75f * 1.4142136f - 2 * kBallRadius, 1e-3);
    // Into the cushion it starts on: ignored, so nothing further is met.
    EXPECT_FALSE(s.w.sweep(s.aim, {1, 0, 0}, 100));
    (void)cushion;
}

TEST(PhysicsSweep, ATeleportIsSeenAtOnce) {
    AimScene s;
    const BodyId ball = addBall(s.w, {{3, 0, 0}, {}});
    s.w.setPosition(ball, {5, 0, 0});
    auto hit = s.w.sweep(s.aim, {1, 0, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3);
    // Moving the swept body moves the sweep's start.
    s.w.setPosition(s.aim, {1, 0, 0});
    hit = s.w.sweep(s.aim, {1, 0, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3.5f, 1e-3);
    // A standalone collider moved by hand as well.
    const ColliderId wall = addBox(s.w, {20, 0, 0}, {0.25f, 1, 1}, "border");
    s.w.setColliderPose(wall, {2.5f, 0, 0}, {});
    hit = s.w.sweep(s.aim, {1, 0, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
    EXPECT_NEAR(hit->distance, 1.0f, 1e-3);
}

TEST(PhysicsSweep, DownOntoAMeshAndABallComingToRestOnIt) {
    PhysicsWorld w;
    ColliderDesc floor;
    floor.shape = ShapeKind::Mesh;
    floor.vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    floor.indices = {0, 2, 1, 0, 3, 2};
    floor.tag = "goalbottom";
    floor.position = {0, 1, 0};
    const ColliderId mesh = w.createCollider(floor);
    ASSERT_TRUE(mesh);

    BodyDesc d;
    d.position = {0, 15, 0};
    d.continuous = true;
    const BodyId probe = w.createBody(d);
    ColliderDesc sphere;
    sphere.radius = kBallRadius;
    ASSERT_TRUE(w.attach(w.createCollider(sphere), probe));
    const auto hit = w.sweep(probe, {0, -1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, mesh);
    EXPECT_NEAR(hit->distance, 15 - 1 - kBallRadius, 2e-3);
    expectNear(hit->normal, {0, 1, 0}, 1e-3);

    // The same body falls on it under gravity and stays on top.
    Recorder rec;
    run(w, rec, 150);
    EXPECT_NEAR(w.position(probe).y, 1 + kBallRadius, 0.01);
    const auto reports = rec.of(w.colliderOf(probe));
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().kind, ReportKind::ContactBegin);
    EXPECT_EQ(reports.back().kind, ReportKind::ContactPersist);
    EXPECT_NEAR(reports.back().points[0].normal.y, 1, 1e-3);

    // Malformed meshes are refused.
    ColliderDesc bad = floor;
    bad.indices = {0, 1, 7};
    EXPECT_FALSE(w.createCollider(bad));
    EXPECT_FALSE(w.attach(mesh, probe));
}

TEST(PhysicsSweep, SphereAgainstBoxMatchesAMarchAlongTheRayOnFacesEdgesAndCorners) {
    // Oracle: march the sphere along the ray and bisect the first step where it touches the box.
    const btTransform box(btQuaternion(btVector3(0.3, 1, 0.2).normalized(), 0.7), btVector3(1, 2, 3));
    const btVector3 half(0.8, 0.3, 0.5);
    const btScalar r = 0.25;
    std::uint32_t seed = 12345;
    auto uniform = [&seed](double lo, double hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * (seed >> 8) / double(1u << 24);
    };
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        const btVector3 start(uniform(-3, 5), uniform(-1, 5), uniform(0, 6));
        if (sphereToBox(start, r, box, half).distance <= 0) continue;
        const btVector3 aim = box.getOrigin() + btVector3(uniform(-1.2, 1.2), uniform(-1, 1), uniform(-1, 1));
        const btVector3 d = (aim - start).normalized();
        const btScalar reach = 8;
        std::optional<btScalar> marched;
        for (btScalar t = 0; t < reach; t += 0.01) {
            if (sphereToBox(start + d * t, r, box, half).distance > 0) continue;
            btScalar lo = t - 0.01, hi = t;
            for (int k = 0; k < 40; ++k) {
                const btScalar mid = (lo + hi) / 2;
                (sphereToBox(start + d * mid, r, box, half).distance > 0 ? lo : hi) = mid;
            }
            marched = hi;
            break;
        }
        const auto exact = sweepSphereBox(start, d, reach, r, box, half);
        ASSERT_EQ(exact.has_value(), marched.has_value()) << "ray " << i;
        if (!exact) continue;
        ++hits;
        EXPECT_NEAR(*exact, *marched, 1e-6) << "ray " << i;
    }
    EXPECT_GT(hits, 150);
}
