// Bodies: collisions between balls, velocity changes, kinematic and gravity switches, freezing, no
// tunnelling, no drift, determinism.

#include "PhysicsFixture.h"

#include <cmath>
#include <cstring>

using namespace engine;
using namespace engine::test;

// Each test builds a small world in code, steps it with simulate() and checks velocities,
// positions or reports, so no test depends on another. A step is 0.02 s, so a ball at speed 40
// covers 0.8 units per step, more than its 0.5 diameter, and the full-power tests rest on that.
// They check order and distance after each step, because a ball that had passed through something
// could still look right at the end. Tests that need reports go through run(), which simulates and
// then delivers to a Recorder.
TEST(PhysicsBodies, HeadOnHitBetweenEqualMassesSharesSpeedByRestitution) {
    struct Case {
        float e;
        float speed;
    };
    for (const Case c : {Case{1.0f, 10}, Case{0.95f, 10}, Case{0.95f, 40}, Case{0.5f, 3}, Case{0.0f, 20}}) {
        SCOPED_TRACE(testing::Message() << "e=" << c.e << " v=" << c.speed);
        PhysicsWorld w;
        const BodyId striker = addBall(w, {{0, 0, 0}, {c.speed, 0, 0}, c.e});
        const BodyId struck = addBall(w, {{3, 0, 0}, {}, c.e});
        // Contact comes after 2.5 units of travel. The slowest case, speed 3, needs about 42 steps
        // for that, so 50 steps leave every case a few steps beyond the hit.
        for (int i = 0; i < 50; ++i) w.simulate();
        // Momentum and restitution together fix both speeds: with e 0.95 and speed 10 the struck
        // ball leaves at 9.75 and the striker keeps 0.25. The tolerance scales with the speed so
        // that fast cases are not held to a tighter relative error.
        EXPECT_NEAR(w.velocity(struck).x, (1 + c.e) / 2 * c.speed, 1e-4 * c.speed);
        EXPECT_NEAR(w.velocity(striker).x, (1 - c.e) / 2 * c.speed, 1e-4 * c.speed);
        EXPECT_NEAR(w.velocity(struck).z, 0, 1e-6);
        EXPECT_GT(w.position(struck).x, 3.0f);
    }
}

TEST(PhysicsBodies, GlancingHitConservesMomentumAndWithoutFrictionEnergyAndRightAngles) {
    for (const float friction : {0.0f, 0.3f}) {
        SCOPED_TRACE(friction);
        PhysicsWorld w;
        // Offset of half a radius: the struck ball leaves along the line of centres at contact.
        const float offset = 0.125f;
        const BodyId striker = addBall(w, {{0, 0, offset}, {10, 0, 0}, 1.0f, friction});
        const BodyId struck = addBall(w, {{3, 0, 0}, {}, 1.0f, friction});
        for (int i = 0; i < 50; ++i) w.simulate();
        const Vec3 a = w.velocity(striker), b = w.velocity(struck);
        EXPECT_NEAR(a.x + b.x, 10, 1e-3);
        EXPECT_NEAR(a.z + b.z, 0, 1e-3);
        // With unit masses this sum is twice the linear kinetic energy. Friction may turn part of
        // it into spin, which is not counted here, so in general it may only fall.
        EXPECT_LE(Vec3::dot(a, a) + Vec3::dot(b, b), 100 + 1e-2);
        if (friction > 0) continue;
        EXPECT_NEAR(Vec3::dot(a, a) + Vec3::dot(b, b), 100, 1e-2);
        // Equal masses in a lossless, frictionless hit part at right angles, so the dot product of
        // their velocities vanishes.
        EXPECT_NEAR(Vec3::dot(a, b), 0, 1e-2);
        // At contact the centres are 0.5 apart with 0.125 of that along z, so the angle is
        // asin(0.25), about 14.5 degrees. The striker sits on the +z side and pushes the other
        // ball towards -z, hence the minus sign below.
        const float lineOfCentres = std::asin(offset / (2 * kBallRadius));
        EXPECT_NEAR(std::atan2(-b.z, b.x), lineOfCentres, 1e-3);
        // Without friction the impulse goes through the centre and can give no spin.
        EXPECT_LT(w.angularVelocity(striker).magnitude(), 1e-6f);
    }
}

TEST(PhysicsBodies, NothingPassesThroughABallOrACushionAtFullPower) {
    // Several starting points so that the contact falls anywhere inside a step.
    for (int phase = 0; phase < 8; ++phase) {
        SCOPED_TRACE(phase);
        // Eight shifts of 0.1 cover the 0.8 units travelled in one step, so the contact is sampled
        // across the whole step.
        const float start = -0.1f * static_cast<float>(phase);
        PhysicsWorld w;
        // Three separate lanes at z 0, 3 and 6 share the world: a resting target, a head-on pair
        // closing at 80, and a cushion.
        const BodyId fast = addBall(w, {{start, 0, 0}, {40, 0, 0}, 0.95f});
        const BodyId target = addBall(w, {{2.2f, 0, 0}, {}, 0.95f});
        const BodyId head = addBall(w, {{start, 0, 3}, {40, 0, 0}, 0.95f});
        const BodyId tail = addBall(w, {{4.0f, 0, 3}, {-40, 0, 0}, 0.95f});
        const BodyId toCushion = addBall(w, {{start, 0, 6}, {40, 0, 0}, 0.95f});
        addBox(w, {3.05f, 0, 6}, {0.05f, 1, 1}, "border");  // a cushion a tenth of a unit thick
        float closest = 10;
        for (int i = 0; i < 40; ++i) {
            w.simulate();
            closest = std::min({closest, distance(w.position(fast), w.position(target)),
                                distance(w.position(head), w.position(tail))});
            // A ball that tunnelled would swap its x order with the other, which the distance
            // alone might not show once they are apart again.
            ASSERT_LT(w.position(fast).x, w.position(target).x);
            ASSERT_LT(w.position(head).x, w.position(tail).x);
            // Touching puts the centre at 2.75, so this bound of 2.875 tolerates an overlap of
            // half a radius and no more.
            ASSERT_LT(w.position(toCushion).x, 3.0f - kBallRadius / 2);
        }
        EXPECT_GT(closest, 2 * kBallRadius - 0.15f);
        EXPECT_LT(w.velocity(toCushion).x, -30.0f);
        EXPECT_GT(w.velocity(target).x, 30.0f);
    }
}

TEST(PhysicsBodies, AFullPowerHitIntoTouchingBallsSendsNoneThroughABallOrACushion) {
    // What the solve sets moving mid-step: a pair on a cushion, a row into a cushion, a rack with a gap
    // before the cushion, each struck at several phases so that the hit falls anywhere inside a step.
    struct Case {
        const char* what;
        std::vector<Vec3> touching;  // resting balls, each touching the one before
        float cushionX;              // the face of a cushion a tenth of a unit thick
    };
    const float d = 2 * kBallRadius;
    // Rows of the rack lie 0.866 of a diameter apart, the height of an equilateral triangle, so
    // neighbours touch. Its last row is centred at 2.866 and ends at 3.116, leaving about 0.48 to
    // the face at 3.6.
    const std::vector<Case> cases = {
        {"ball on a cushion", {{3, 0, 0}}, 3 + kBallRadius},
        {"row of three on a cushion", {{2, 0, 0}, {2 + d, 0, 0}, {2 + 2 * d, 0, 0}}, 2 + 2 * d + kBallRadius},
        {"rack short of a cushion",
         {{2, 0, 0},
          {2 + d * 0.866f, 0, -kBallRadius},
          {2 + d * 0.866f, 0, kBallRadius},
          {2 + d * 1.732f, 0, 0},
          {2 + d * 1.732f, 0, -d},
          {2 + d * 1.732f, 0, d}},
         3.6f},
    };
    for (const Case& c : cases)
        for (int phase = 0; phase < 6; ++phase) {
            SCOPED_TRACE(testing::Message() << c.what << " phase " << phase);
            PhysicsWorld w;
            // The box centre goes half a thickness behind cushionX, which puts the near face
            // exactly at cushionX.
            addBox(w, {c.cushionX + 0.05f, 0, 0}, {0.05f, 1, 4}, "border", 0.8f);
            std::vector<BodyId> balls;
            for (const Vec3 p : c.touching) balls.push_back(addBall(w, {p, {}, 0.95f}));
            // The striker is added last, so its index is the highest one in failure messages. Its
            // z of 0.01 makes the hit slightly off-centre.
            balls.push_back(addBall(w, {{-0.13f * static_cast<float>(phase), 0, 0.01f}, {40, 0, 0}, 0.95f}));
            for (int step = 0; step < 60; ++step) {
                w.simulate();
                for (std::size_t i = 0; i < balls.size(); ++i) {
                    const Vec3 p = w.position(balls[i]);
                    ASSERT_LT(p.x, c.cushionX) << "ball " << i << " step " << step;
                    // Touching balls are 0.5 apart, so up to half of that may be lost to overlap
                    // during the hit before the test fails.
                    for (std::size_t j = i + 1; j < balls.size(); ++j)
                        ASSERT_GT(distance(p, w.position(balls[j])), kBallRadius)
                            << "balls " << i << " and " << j << " step " << step;
                }
            }
        }
}

TEST(PhysicsBodies, AFullPowerBallJustShortOfABallOrACushionDoesNotPassThrough) {
    // Within the touch slop but not yet meeting, the pair is not solved: the sub-step must see the gap.
    for (const float gap : {0.0005f, 0.001f, 0.002f})
        for (const float degrees : {0.0f, 25.0f, 50.0f, 70.0f}) {
            SCOPED_TRACE(testing::Message() << "gap " << gap << " angle " << degrees);
            const float a = degrees * 3.14159265f / 180;
            // Even at 70 degrees the balls still meet: the path misses the other centre by about
            // 0.47, less than the 0.5 contact distance. Only about a third of the speed then acts
            // along the line of centres, so the check on the struck ball asks for just 5.
            const Vec3 way = Vec3{std::cos(a), 0, std::sin(a)} * 40.0f;
            {
                // A resting ball straight ahead along +x, the fast ball's way turned by the angle.
                PhysicsWorld w;
                const BodyId target = addBall(w, {{0, 0, 0}, {}, 0.95f});
                const BodyId striker = addBall(w, {{-(2 * kBallRadius + gap), 0, 0}, way, 0.95f});
                for (int step = 0; step < 10; ++step) {
                    w.simulate();
                    ASSERT_LT(w.position(striker).x, w.position(target).x) << "step " << step;
                    ASSERT_GT(distance(w.position(striker), w.position(target)), kBallRadius)
                        << "step " << step;
                }
                EXPECT_GT(w.velocity(target).x, 5.0f);
            }
            {
                PhysicsWorld w;
                // Half a length of 8 is enough for the steepest case: at 70 degrees the ball runs
                // about 7.5 along z in ten steps and cannot slip round the end.
                addBox(w, {5.05f, 0, 0}, {0.05f, 1, 8}, "border", 0.8f);  // its face at x 5
                const BodyId ball = addBall(w, {{5 - kBallRadius - gap, 0, 0}, way, 0.95f});
                for (int step = 0; step < 10; ++step) {
                    w.simulate();
                    ASSERT_LT(w.position(ball).x, 5 - kBallRadius / 2) << "step " << step;
                }
                EXPECT_LT(w.velocity(ball).x, 0.0f);
            }
        }
}

TEST(PhysicsBodies, GravityActsForTheLengthOfEachSubStepTaken) {
    // A full-power hit into a ball short of a cushion ends sub-steps sooner than planned once solved; a
    // body under gravity elsewhere gains the same vertical speed as in a world stepped whole.
    struct Case {
        const char* what;
        Vec3 at, velocity, spin;
        bool bed;
    };
    // The bed's top is at y -0.25, so a ball centred at y 0 just touches it. The rolling case
    // spins at -12 about z, which gives its lowest point -3 along x and cancels the 3 of forward
    // speed, so it starts without slipping.
    const Case cases[] = {
        {"falling", {0, 5, -8}, {}, {}, false},
        {"thrown up", {0, 5, -8}, {1, 6, 0}, {}, false},
        {"resting on the bed", {0, 0, -8}, {}, {}, true},
        {"rolling on the bed", {-3, 0, -8}, {3, 0, 0}, {0, 0, -3 / kBallRadius}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs the same scene with or without the hit and returns the watched body's velocity
        // after each step. Both runs hold the same bodies; without the hit the third ball just
        // rests far off at x -20.
        const auto speeds = [&](bool hit) {
            PhysicsWorld w;
            if (c.bed) addBox(w, {0, -kBallRadius - 0.5f, -8}, {10, 0.5f, 2}, "base", 0.0f);
            // The watched body is not made with addBall, because that helper switches gravity off
            // and freezes y, the very things under test.
            ColliderDesc shape;
            shape.shape = ShapeKind::Sphere;
            shape.radius = kBallRadius;
            shape.position = c.at;
            shape.restitution = 0;
            BodyDesc d;
            d.position = c.at;
            d.velocity = c.velocity;
            d.angularVelocity = c.spin;
            d.angularDamping = 0;
            const BodyId body = w.createBody(d);
            EXPECT_TRUE(w.attach(w.createCollider(shape), body));
            addBox(w, {3.05f, 0, 0}, {0.05f, 1, 1}, "border", 0.8f);
            addBall(w, {{2.5f, 0, 0}, {}, 0.95f});
            addBall(w, {{hit ? 1.0f : -20.0f, 0, 0}, {hit ? 40.0f : 0.0f, 0, 0}, 0.95f});
            std::vector<Vec3> out;
            int substeps = 0;
            for (int step = 0; step < 30; ++step) {
                w.simulate();
                substeps += w.lastSubsteps();
                out.push_back(w.velocity(body));
            }
            // The comparison proves nothing unless the hit really splits steps, so the sub-step
            // total must exceed the 30 steps by at least two.
            if (hit) {
                EXPECT_GT(substeps, 31) << "the hit cut no sub-step";
            }
            return out;
        };
        const std::vector<Vec3> whole = speeds(false), cut = speeds(true);
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_NEAR(cut[i].y, whole[i].y, 1e-3f) << "step " << i;
            EXPECT_NEAR(cut[i].x, whole[i].x, 1e-3f) << "step " << i;
        }
    }
}

TEST(PhysicsBodies, ATouchingRackAtRestDoesNotDriftOverThirtySeconds) {
    PhysicsWorld w;
    addBox(w, {0, -kBallRadius - 0.5f, 0}, {10, 0.5f, 10}, "base");  // the bed, touching every ball
    std::vector<BodyId> rack;
    // Rows are 0.433 apart and balls within a row 0.5, so every ball touches its neighbours and
    // any false push between them would show as drift.
    const float dx = 2 * kBallRadius * std::sqrt(3.0f) / 2;
    for (int row = 0; row < 5; ++row)
        for (int k = 0; k <= row; ++k)
            rack.push_back(addBall(w, {{row * dx, 0, (k - row / 2.0f) * 2 * kBallRadius}, {}, 0.95f, 0.2f}));
    std::vector<Vec3> before;
    for (BodyId b : rack) before.push_back(w.position(b));
    Recorder rec;
    run(w, rec, 1500);
    for (std::size_t i = 0; i < rack.size(); ++i) {
        const Vec3 d = w.position(rack[i]) - before[i];
        // The limit is on the squared distance: 1e-10 means a drift of less than 1e-5 units.
        EXPECT_LT(Vec3::dot(d, d), 1e-10f) << "ball " << i;
    }
    // Every ball keeps reporting its contact with the bed.
    std::size_t bedPersists = 0;
    // Only the last step counts, and only the reports whose other side is the bed, so ball-to-ball
    // contacts are left out and each ball should add one.
    for (const auto& e : rec.entries)
        if (e.step == 1500 && e.report.kind == ReportKind::ContactPersist && w.tag(e.report.other) == "base")
            ++bedPersists;
    EXPECT_EQ(bedPersists, rack.size());
}

// Compares with plain equality, one component at a time, so a failure names the axis. Use it only
// where no rounding is expected.
void expectExactly(Vec3 actual, Vec3 expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

TEST(PhysicsBodies, VelocityChangeIsExactWhateverTheMass) {
    for (const float mass : {1.0f, 0.2f, 5.0f}) {
        PhysicsWorld w;
        BallSpec s{{0, 0, 0}, {1, 0, 2}};
        s.mass = mass;
        const BodyId b = addBall(w, s);
        w.addVelocityChange(b, {3, 0, -1});
        // Small whole numbers add without rounding in float, so the result must match exactly. Any
        // trace of the mass, such as a factor of 5, would break it.
        expectExactly(w.velocity(b), {4, 0, 1});
        // At a point off the centre: the same linear change, plus spin.
        w.addVelocityChangeAtPoint(b, {0, 0, 2}, {kBallRadius, 0, 0});
        expectExactly(w.velocity(b), {4, 0, 3});
        // The lever arm (0.25, 0, 0) crossed with (0, 0, 2) points along -y, so the push must turn
        // the ball about y.
        EXPECT_NE(w.angularVelocity(b).y, 0.0f);
        // The frozen y takes no change.
        w.addVelocityChange(b, {0, 5, 0});
        EXPECT_EQ(w.velocity(b).y, 0.0f);
        const Vec3 spin = w.angularVelocity(b);
        // A zero change off the centre has no moment either, so the spin must stay as it was, bit
        // for bit.
        w.addVelocityChangeAtPoint(b, {}, {kBallRadius, 0, 0});
        expectExactly(w.angularVelocity(b), spin);
    }
}

TEST(PhysicsBodies, KinematicBodiesIgnoreImpulsesAndGravityYetStopBalls) {
    PhysicsWorld w;
    const BodyId wall = addBall(w, {{2, 0, 0}, {}});
    w.setKinematic(wall, true);
    w.setUseGravity(wall, true);
    w.setFreezeY(wall, false);
    w.setVelocity(wall, {5, 0, 0});
    w.addVelocityChange(wall, {5, 0, 0});
    // Both calls above are dropped, not stored: a kinematic body reads back zero velocity.
    EXPECT_EQ(w.velocity(wall), Vec3{});
    const BodyId ball = addBall(w, {{0, 0, 0}, {10, 0, 0}});
    const BodyId parked = addBall(w, {{2, 0, 5}, {}});
    w.setKinematic(parked, true);
    // The box spans z 5.25 to 5.75 and the ball's edge is at 5.25. They touch, yet neither can be
    // moved by the other, so no report is expected.
    addBox(w, {2, 0, 5.5f}, {1, 1, 0.25f}, "grillend");  // touching the parked ball
    Recorder rec;
    run(w, rec, 30);
    EXPECT_EQ(w.position(wall), (Vec3{2, 0, 0}));
    EXPECT_EQ(w.velocity(wall), Vec3{});
    EXPECT_NEAR(w.velocity(ball).x, -10, 1e-3);  // bounced off as off a wall
    for (const auto& e : rec.entries)
        EXPECT_NE(e.report.selfBody, parked) << "kinematic-static pair reported";
    ASSERT_FALSE(rec.of(w.colliderOf(wall)).empty());
    EXPECT_EQ(rec.of(w.colliderOf(wall)).front().kind, ReportKind::ContactBegin);

    // Back to dynamic: gravity and velocity act again.
    w.setKinematic(wall, false);
    // The velocity has to be set after leaving the kinematic state, which ignored it before.
    // Gravity and the lifted y freeze were set at the start and still hold, so the body now falls
    // as well.
    w.setVelocity(wall, {0, 0, 1});
    w.simulate();
    EXPECT_LT(w.position(wall).y, 0.0f);
    EXPECT_GT(w.position(wall).z, 0.0f);
}

TEST(PhysicsBodies, AnInactiveBodyNeitherMovesNorTouchesNorSweeps) {
    PhysicsWorld w;
    const BodyId mover = addBall(w, {{0, 0, 0}, {5, 0, 0}});
    const BodyId other = addBall(w, {{0.5f, 0, 0}, {}});
    w.setActive(mover, false);
    Recorder rec;
    run(w, rec, 5);
    EXPECT_EQ(w.position(mover), Vec3{});
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_FALSE(w.sweep(mover, {1, 0, 0}, 10));
    // Both calls work across the inactive state: the body is moved while inactive and takes part
    // from there once active. The edges are then 1 unit apart, ten steps at speed 5, well inside
    // the 20 run below.
    w.setPosition(mover, {-1, 0, 0});
    w.setActive(mover, true);
    EXPECT_TRUE(w.sweep(mover, {1, 0, 0}, 10));
    run(w, rec, 20);
    // The mover kept its speed of 5 while inactive and hands it on in a lossless hit.
    EXPECT_GT(w.velocity(other).x, 4.0f);
}

TEST(PhysicsBodies, FrozenYHoldsAgainstGravityUntilLifted) {
    PhysicsWorld w;
    BodyDesc d;
    d.position = {0, 6, 0};
    d.freezeY = true;
    d.velocity = {1, 3, 0};
    const BodyId b = w.createBody(d);
    for (int i = 0; i < 10; ++i) w.simulate();
    EXPECT_EQ(w.position(b).y, 6.0f);
    // The starting vertical speed of 3 is discarded as well, not kept back for when the freeze is
    // lifted.
    EXPECT_EQ(w.velocity(b).y, 0.0f);
    EXPECT_NEAR(w.position(b).x, 0.2f, 1e-5);
    w.setFreezeY(b, false);
    for (int i = 0; i < 10; ++i) w.simulate();
    EXPECT_LT(w.position(b).y, 6.0f);
    w.setUseGravity(b, false);
    // Switching gravity off stops further gain but does not remove the speed already gained in the
    // fall.
    const float vy = w.velocity(b).y;
    w.simulate();
    EXPECT_FLOAT_EQ(w.velocity(b).y, vy);
}

TEST(PhysicsBodies, TheSameSceneAndInputsGiveBitIdenticalPoses) {
    // Each call builds a new world from scratch and returns everything observable as one flat
    // list, so nothing can carry over from the first run to the second.
    auto breakShot = [] {
        PhysicsWorld w;
        addBox(w, {0, -kBallRadius - 0.5f, 0}, {20, 0.5f, 20}, "base", 0.5f);
        addBox(w, {9.6f, 0, 0}, {0.25f, 1, 6}, "border", 0.8f);
        addBox(w, {-9.6f, 0, 0}, {0.25f, 1, 6}, "border", 0.8f);
        addBox(w, {0, 0, 4.6f}, {10, 1, 0.25f}, "border", 0.8f);
        addBox(w, {0, 0, -4.6f}, {10, 1, 0.25f}, "border", 0.8f);
        std::vector<BodyId> balls;
        for (int row = 0; row < 5; ++row)
            for (int k = 0; k <= row; ++k)
                balls.push_back(
                    addBall(w, {{4.85f + 0.525f * row, 0, 0.6f * (k - row / 2.0f)}, {}, 0.95f, 0.1f}));
        balls.push_back(addBall(w, {{-5, 0, 0.05f}, {40, 0, 0}, 0.95f, 0.1f}));
        for (BodyId b : balls) w.setDamping(b, 0.5f, 0.5f);
        Recorder rec;
        run(w, rec, 400);
        std::vector<float> state;
        for (BodyId b : balls) {
            const Vec3 p = w.position(b);
            const Quaternion q = w.rotation(b);
            state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        // Reports are compared too, in delivery order, so two runs that reach equal poses through
        // different contacts still fail.
        for (const auto& e : rec.entries)
            state.insert(state.end(), {float(e.step), float(e.report.self.slot), float(e.report.kind)});
        return state;
    };
    const std::vector<float> first = breakShot();
    const std::vector<float> second = breakShot();
    // The sizes must agree first, or memcmp would read past the end of the shorter list.
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes is stricter than comparing values: 0 and -0 count as different, and a NaN
    // matches its own bit pattern.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

TEST(PhysicsBodies, ABallTheSolvePushesOntoACushionGoesNoDeeperThanAFirstTouch) {
    // Ball 3 is struck into ball 5, which rests just off a cushion: the solve sets ball 5 moving into the
    // cushion within the sub-step, a pair that was not meeting before it.
    PhysicsWorld w;
    addBox(w, {-4.05f, 0, 0}, {0.05f, 1, 8}, "border", 0.8f);  // its face at x -4
    // Touching the face would put this centre at -3.75, so the gap is about 0.0006. The next ball
    // is about 0.002 short of this one, and the third already touches that second ball, so the
    // push runs through all three almost at once.
    const BodyId five = addBall(w, {{-3.749430f, 0, -1.213283f}, {}, 0.95f, 0.05f});
    addBall(w, {{-3.259094f, 0, -1.321578f}, {}, 0.95f, 0.05f});
    addBall(w, {{-2.791156f, 0, -1.497741f}, {0.2751f, 0, 24.46f}, 0.95f, 0.05f});
    for (int step = 0; step < 5; ++step) {
        w.simulate();
        // The bound is -3.8125, which allows the ball to sink a quarter of its radius into the
        // cushion.
        EXPECT_GT(w.position(five).x, -4 + 0.75f * kBallRadius) << "step " << step;
    }
}
