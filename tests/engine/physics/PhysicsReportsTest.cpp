// Contact and trigger reports: begin and persist, their content, their order, and the run-time switches.

#include "PhysicsFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// Keeps the order of the reports and drops all but their kind, so that a test can compare a whole
// sequence with one expected vector.
std::vector<ReportKind> kindsOf(const std::vector<PhysicsReport>& reports) {
    std::vector<ReportKind> out;
    for (const PhysicsReport& r : reports) out.push_back(r.kind);
    return out;
}

constexpr auto Begin = ReportKind::ContactBegin;
constexpr auto Persist = ReportKind::ContactPersist;
constexpr auto Enter = ReportKind::TriggerEnter;
constexpr auto Stay = ReportKind::TriggerStay;

}  // namespace

TEST(PhysicsReports, ContactBeginsThenPersistsAndEachSideSeesTheNormalTowardItself) {
    PhysicsWorld w;
    // No bounce: the two balls travel on together, touching.
    const BodyId a = addBall(w, {{0, 0, 0}, {2, 0, 0}, 0.0f});
    const BodyId b = addBall(w, {{1, 0, 0}, {}, 0.0f});
    const ColliderId ca = w.colliderOf(a), cb = w.colliderOf(b);
    Recorder rec;
    // The 0.5 between the surfaces closes at 2 units per second in 0.25 s, about 13 of the 30
    // steps, which leaves well over five steps of touching.
    run(w, rec, 30);
    const auto ofA = rec.of(ca), ofB = rec.of(cb);
    ASSERT_GE(ofA.size(), 5u);
    // The loops below index both lists together, so a difference in length has to stop the test
    // here.
    ASSERT_EQ(ofA.size(), ofB.size());
    EXPECT_EQ(ofA[0].kind, Begin);
    for (std::size_t i = 1; i < ofA.size(); ++i) EXPECT_EQ(ofA[i].kind, Persist) << i;
    EXPECT_EQ(kindsOf(ofA), kindsOf(ofB));
    for (std::size_t i = 0; i < ofA.size(); ++i) {
        EXPECT_EQ(ofA[i].other, cb);
        EXPECT_EQ(ofA[i].otherBody, b);
        EXPECT_EQ(ofB[i].other, ca);
        ASSERT_EQ(ofA[i].pointCount, 1);
        EXPECT_NEAR(ofA[i].points[0].normal.x, -1, 1e-5);  // from b toward a
        EXPECT_NEAR(ofB[i].points[0].normal.x, 1, 1e-5);
        // The positions are read after the run, while the points come from earlier steps, so the
        // wide tolerance covers how far the pair travelled in between.
        EXPECT_NEAR(ofA[i].points[0].point.x, (w.position(a).x + w.position(b).x) / 2, 0.5);
    }
}

TEST(PhysicsReports, RelativeVelocityIsTheApproachBeforeTheSolve) {
    PhysicsWorld w;
    const BodyId striker = addBall(w, {{0, 0, 0}, {10, 0, 0}});
    const BodyId struck = addBall(w, {{2, 0, 0}, {}});
    // The striker's velocity has to be read inside the callback, at the moment of delivery, so a
    // listener that only stores reports would not do.
    struct Check final : PhysicsListener {
        PhysicsWorld* w;
        BodyId striker;
        std::vector<PhysicsReport> begins;
        std::vector<Vec3> velocityAtDelivery;
        void onPhysicsReport(const PhysicsReport& r) override {
            if (r.kind != Begin) return;
            begins.push_back(r);
            velocityAtDelivery.push_back(w->velocity(striker));
        }
    } check;
    check.w = &w;
    check.striker = striker;
    // With 1.5 between the surfaces at 10 units per second the hit comes after 0.15 s, near step 8
    // of 20.
    for (int i = 0; i < 20; ++i) {
        w.simulate();
        w.deliverReports(check);
    }
    // One begin for each side of the pair; a second collision within the run would add more and
    // fail here.
    ASSERT_EQ(check.begins.size(), 2u);
    EXPECT_EQ(check.begins[0].selfBody, striker);
    // The value is self minus other: 10 - 0 for the striker and 0 - 10 for the struck ball.
    EXPECT_NEAR(check.begins[0].relativeVelocity.x, 10, 1e-4);
    EXPECT_NEAR(check.begins[1].relativeVelocity.x, -10, 1e-4);
    EXPECT_EQ(check.begins[1].selfBody, struck);
    EXPECT_NEAR(check.velocityAtDelivery[0].x, 0, 1e-3);  // the handlers see the solved velocities
}

TEST(PhysicsReports, PairsComeInCreationOrderOfTheirFirstBodyNotInSlotOrder) {
    PhysicsWorld w;
    // Holds the earliest body slot, so that freeing it later hands that slot to the body created
    // last.
    const BodyId spare = addBall(w, {{20, 0, 0}, {}});
    const BodyId a = addBall(w, {{0, 0, 0}, {}});
    const BodyId b = addBall(w, {{0.5f, 0, 0}, {}});
    const ColliderId cushion = addBox(w, {-0.75f, 0, 0}, {0.5f, 1, 1}, "border");
    w.destroyCollider(w.colliderOf(spare));
    w.destroyBody(spare);
    // c lies 0.5, two radii, from both a and b, so it touches both, while its left edge at x = 0
    // stays clear of the cushion's face at -0.25.
    const BodyId c = addBall(w, {{0.25f, 0, 0.4330127f}, {}});  // reuses the first slots
    // Without this reuse, slot order and creation order would agree and the test could not tell
    // them apart.
    ASSERT_EQ(c.slot, spare.slot);
    Recorder rec;
    run(w, rec, 2);
    const ColliderId ca = w.colliderOf(a), cb = w.colliderOf(b), cc = w.colliderOf(c);
    // The pairs are a-b, a-cushion, a-c and b-c, two entries per pair with the older side first.
    // In slot order c would lead.
    const std::vector<ColliderId> expected = {ca, cb, ca, cushion, ca, cc, cb, cc};
    // The first step reports begins and the second persists; the order must hold for both.
    for (std::uint64_t step : {1u, 2u}) {
        std::vector<ColliderId> selves;
        for (const auto& e : rec.entries)
            if (e.step == step) selves.push_back(e.report.self);
        EXPECT_EQ(selves, expected) << "step " << step;
    }
}

TEST(PhysicsReports, TriggerIsEnteredThenStayedWhileOverlappingAndDoesNotDeflect) {
    PhysicsWorld w;
    const BodyId ball = addBall(w, {{0, 0, 0}, {5, 0, 0}});
    const ColliderId pocket = addBox(w, {2, 0, 0}, {0.5f, 1, 1}, "goal", 0, true);
    Recorder rec;
    // 60 steps carry the ball 6 units, well past the pocket, so the checks below also show that
    // leaving adds no report of another kind.
    run(w, rec, 60);
    const auto ofBall = rec.of(w.colliderOf(ball));
    const auto ofPocket = rec.of(pocket);
    ASSERT_GE(ofBall.size(), 5u);
    EXPECT_EQ(ofBall[0].kind, Enter);
    for (std::size_t i = 1; i < ofBall.size(); ++i) EXPECT_EQ(ofBall[i].kind, Stay);
    EXPECT_EQ(kindsOf(ofPocket), kindsOf(ofBall));
    // Overlapping from x = 1.25 to 2.75 at 5 units per second: 0.3 s, about 15 steps.
    EXPECT_NEAR(static_cast<double>(ofBall.size()), 15, 1.5);
    EXPECT_EQ(ofBall[0].pointCount, 0);
    // Exact equality is meant: a trigger applies no impulse at all, not merely a small one.
    EXPECT_EQ(w.velocity(ball), (Vec3{5, 0, 0}));
}

TEST(PhysicsReports, TriggerOverlapsNeedABodyOnOneSide) {
    struct Case {
        const char* name;
        bool bodyIsTrigger;
        bool bodyIsKinematic;
        bool expectReports;
    };
    // The pocket has no body, so the ball's body must be enough to bring reports, whether it is
    // solid or trigger, dynamic or kinematic.
    for (const Case c : {Case{"solid ball", false, false, true}, Case{"trigger ball", true, false, true},
                         Case{"kinematic trigger ball", true, true, true},
                         Case{"kinematic solid ball", false, true, true}}) {
        SCOPED_TRACE(c.name);
        PhysicsWorld w;
        const BodyId ball = addBall(w, {{2, 0, 0}, {}});
        w.setTrigger(w.colliderOf(ball), c.bodyIsTrigger);
        w.setKinematic(ball, c.bodyIsKinematic);
        const ColliderId pocket = addBox(w, {2, 0, 0}, {0.5f, 1, 1}, "goal", 0, true);
        // Spans x = 2 to 3 and so overlaps the pocket's 1.5 to 2.5. A report between these two
        // would also lengthen the pocket's list of three below.
        const ColliderId other = addBox(w, {2.5f, 0, 0}, {0.5f, 1, 1}, "goal", 0, true);  // static on static
        Recorder rec;
        run(w, rec, 3);
        EXPECT_EQ(kindsOf(rec.of(pocket)), (std::vector<ReportKind>{Enter, Stay, Stay}));
        for (const auto& e : rec.entries)
            EXPECT_FALSE(e.report.self == pocket && e.report.other == other)
                << "two static triggers reported";
    }
}

TEST(PhysicsReports, NoContactReportsBetweenKinematicAndStaticOrKinematicPairs) {
    PhysicsWorld w;
    const BodyId k1 = addBall(w, {{0, 0, 0}, {}});
    const BodyId k2 = addBall(w, {{0.5f, 0, 0}, {}});
    w.setKinematic(k1, true);
    w.setKinematic(k2, true);
    // The box's face at x = -0.25 touches k1, which also touches k2, so both kinds of silent pair
    // are present.
    addBox(w, {-0.75f, 0, 0}, {0.5f, 1, 1}, "grillend");
    Recorder rec;
    run(w, rec, 3);
    EXPECT_TRUE(rec.entries.empty());
    w.setKinematic(k2, false);  // a dynamic body touching a kinematic one reports
    run(w, rec, 1);
    // The pair was touching all along, yet its first report is a begin, since the silent steps do
    // not count. The single entry also shows that k1 and the box still report nothing.
    EXPECT_EQ(kindsOf(rec.of(w.colliderOf(k1))), (std::vector<ReportKind>{Begin}));
}

// One trigger collider is enough to make the whole pair a trigger pair, so switching b changes
// what a receives.
TEST(PhysicsReports, TriggerSwitchWhileTouchingEndsTheContactSilentlyAndEntersNextStep) {
    PhysicsWorld w;
    const BodyId a = addBall(w, {{0, 0, 0}, {}});
    const BodyId b = addBall(w, {{0.5f, 0, 0}, {}});
    const ColliderId ca = w.colliderOf(a);
    Recorder rec;
    run(w, rec, 2);
    w.setTrigger(w.colliderOf(b), true);
    EXPECT_TRUE(w.isTrigger(w.colliderOf(b)));
    run(w, rec, 2);
    w.setTrigger(w.colliderOf(b), false);
    run(w, rec, 2);
    // Two steps per setting: contact, trigger, contact again. Each switch starts a new sequence,
    // and no entry marks the end of the old one.
    EXPECT_EQ(kindsOf(rec.of(ca)), (std::vector<ReportKind>{Begin, Persist, Enter, Stay, Begin, Persist}));
}

TEST(PhysicsReports, DisabledCollidersAndLayersThatDoNotMeetReportNothing) {
    PhysicsWorld w;
    const BodyId a = addBall(w, {{0, 0, 0}, {}});
    const BodyId b = addBall(w, {{0.5f, 0, 0}, {}});
    const ColliderId ca = w.colliderOf(a);
    Recorder rec;
    run(w, rec, 1);
    w.setEnabled(w.colliderOf(b), false);
    run(w, rec, 2);
    w.setEnabled(w.colliderOf(b), true);
    run(w, rec, 1);
    // The disabled steps leave no entry, and contact after enabling is a new begin rather than a
    // persist.
    EXPECT_EQ(kindsOf(rec.of(ca)), (std::vector<ReportKind>{Begin, Begin}));

    // Balls on layers the matrix keeps apart pass through each other.
    PhysicsWorld v;
    v.setLayersCollide(3, 4, false);
    // Asked with the layers swapped: the setting holds for the pair in either order.
    EXPECT_FALSE(v.layersCollide(4, 3));
    BallSpec fast{{0, 0, 0}, {10, 0, 0}};
    fast.layer = 3;
    BallSpec still{{1, 0, 0}, {}};
    still.layer = 4;
    const BodyId mover = addBall(v, fast);
    addBall(v, still);
    Recorder none;
    // 20 steps at 10 units per second cover 4 units, so the mover goes right through the ball at x
    // = 1.
    run(v, none, 20);
    EXPECT_TRUE(none.entries.empty());
    EXPECT_EQ(v.velocity(mover), (Vec3{10, 0, 0}));
}

TEST(PhysicsReports, TeleportIntoOverlapBeginsAContactOnTheNextStep) {
    PhysicsWorld w;
    const BodyId a = addBall(w, {{0, 0, 0}, {}});
    const BodyId b = addBall(w, {{5, 0, 0}, {}});
    Recorder rec;
    run(w, rec, 2);
    EXPECT_TRUE(rec.entries.empty());
    // 0.4 is less than two radii, so the balls now overlap by 0.1. The new position can be read
    // before the next step, but the contact needs that step.
    w.setPosition(b, {0.4f, 0, 0});
    EXPECT_EQ(w.position(b), (Vec3{0.4f, 0, 0}));
    run(w, rec, 1);
    EXPECT_EQ(kindsOf(rec.of(w.colliderOf(a))), (std::vector<ReportKind>{Begin}));
}

TEST(PhysicsReports, ReportsOfAColliderDestroyedByAnEarlierHandlerAreDropped) {
    PhysicsWorld w;
    const BodyId a = addBall(w, {{0, 0, 0}, {}});
    const BodyId b = addBall(w, {{0.5f, 0, 0}, {}});
    struct Destroyer final : PhysicsListener {
        PhysicsWorld* w;
        ColliderId victim;
        int calls = 0;
        void onPhysicsReport(const PhysicsReport&) override {
            ++calls;
            // A handler may change the world during delivery. Were the second report still
            // delivered, this would run again on a collider that is already gone.
            w->destroyCollider(victim);
        }
    } d;
    d.w = &w;
    d.victim = w.colliderOf(b);
    w.simulate();
    // simulate() only queues the reports, one per side; no handler runs until deliverReports().
    ASSERT_EQ(w.reports().size(), 2u);
    w.deliverReports(d);
    EXPECT_EQ(d.calls, 1);
    EXPECT_FALSE(w.colliderOf(b));
    // Destroying the collider leaves its body in the world.
    EXPECT_TRUE(w.contains(b));
    (void)a;
}
