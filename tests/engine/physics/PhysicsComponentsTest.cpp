// The component layer: bodies and colliders from scene data, poses between objects and bodies, the step in
// the frame's fixed-step phase, reports to the objects' hooks, sweeps; and the test table.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// Loads scenes from JSON, lets a hand-driven clock run the engine's frames, and checks what the
// components report and where objects end up. In the small scenes ReportLog hooks append lines to
// one shared journal, which a test empties with drain() between actions, so the order of steps()
// and drain() decides which reports it sees. Those scenes are written to a temporary folder for
// each test. The table tests at the end load the scene from the assets instead and park potted
// balls from a hook in the fixed-step phase.
std::vector<std::string>& journal() {
    // One list serves all logs, which keeps the order of reports across different objects. It
    // lives as long as the process, so the fixture clears it before each test.
    static std::vector<std::string> lines;
    return lines;
}

/// Writes "<object>.<Hook>(<other>)" for every report its object gets.
class ReportLog final : public Component, public PhysicsHandler {
  public:
    void OnCollisionEnter(const Collision& c) override { note("Enter", c.object().name()); }
    void OnCollisionStay(const Collision& c) override { note("Stay", c.object().name()); }
    void OnTriggerEnter(Collider& other) override { note("TriggerEnter", other.object().name()); }
    void OnTriggerStay(Collider& other) override { note("TriggerStay", other.object().name()); }

  private:
    void note(const char* hook, const std::string& other) {
        journal().push_back(name() + "." + hook + "(" + other + ")");
    }
};

/// A ball at y 0 as the table has them, with a report log; `extra` goes into the object.
std::string ball(const std::string& name, float x, float z, const std::string& extra = "") {
    // `extra` lands between the position and the components, so it must begin with a comma, as in
    // `, "active": false`. Restitution 1 lets equal balls swap their speeds fully in a head-on
    // hit.
    return R"({"name": ")" + name + R"(", "tag": "ball", "position": [)" + std::to_string(x) + ", 0, " +
           std::to_string(z) + "]" + extra + R"(, "components": [
        {"type": "Rigidbody", "fields": {"useGravity": false, "freezePositionY": true, "continuous": true}},
        {"type": "SphereCollider", "fields": {"radius": 0.25, "restitution": 1}},
        {"type": "ReportLog"}]})";
}

class PhysicsComponents : public ::testing::Test {
  protected:
    // Component types must be registered before a scene that names them is loaded. The journal may
    // still hold lines from an earlier test.
    PhysicsComponents() : dir_(makeDir()), engine(settings(dir_)), clock(engine) {
        Physics::registerComponents();
        ComponentRegistry::global().add<ReportLog>("ReportLog");
        journal().clear();
    }
    ~PhysicsComponents() override {
        // The error_code form does not throw on a failed removal, which matters in a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Writes the objects as the scene "Test" and loads it; loadSceneNow returns an empty string on
    // success. The ASSERT leaves only this function, so the test itself goes on after a failed
    // load.
    void load(const std::string& objects) {
        std::filesystem::create_directories(dir_ / "scenes");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the engine reads it.
        std::ofstream(dir_ / "scenes" / "Test.json") << R"({"objects": [)" + objects + "]}";
        ASSERT_EQ(engine.loadSceneNow("Test"), "");
    }
    // The lookup is not checked, so the name must belong to a loaded object that has a Rigidbody.
    Rigidbody& body(const char* name) { return *engine.find(name)->getComponent<Rigidbody>(); }
    Physics& physics() { return *Physics::of(engine); }
    /// Runs frames until `steps` more physics steps have run.
    void steps(int n) {
        // Counting physics steps and not frames keeps the tests independent of how many frames one
        // step takes.
        const auto target = physics().world().stepCount() + static_cast<std::uint64_t>(n);
        while (physics().world().stepCount() < target) clock.advanceFrames(1);
    }
    std::vector<std::string> drain() {
        // Swapping hands over the lines and leaves the journal empty, so each call returns only
        // what came since the last one.
        std::vector<std::string> out;
        out.swap(journal());
        return out;
    }

  private:
    static std::filesystem::path makeDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id together keep tests that run in parallel out of each other's
        // files.
        auto d = std::filesystem::temp_directory_path() /
                 ("ventro-physics-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }
    static Engine::Settings settings(const std::filesystem::path& d) {
        Engine::Settings s;
        s.assetsDir = d;
        return s;
    }

    // Members are built in the order declared: the folder must exist before the engine is given
    // its path, and the clock needs the engine.
    std::filesystem::path dir_;

  protected:
    Engine engine;
    ManualClock clock;
};

}  // namespace

TEST_F(PhysicsComponents, StepsInTheFixedPhaseAndObjectsFollowTheirBodies) {
    load(R"({"name": "Rack", "position": [10, 0, 5], "children": [)" + ball("1", 0, 0) + "]}");
    // The ball starts at the parent's position, x 10, and moves 2 units in a second: its world x
    // becomes 12 while its local x is 2.
    body("1").setVelocity({2, 0, 0});
    clock.advanceSeconds(1);
    EXPECT_EQ(physics().world().stepCount(), 50u);  // 0.02 s steps
    const Vec3 p = engine.find("1")->transform().position();
    EXPECT_NEAR(p.x, 12, 1e-4);
    EXPECT_NEAR(engine.find("1")->transform().localPosition().x, 2, 1e-4);
    EXPECT_EQ(p.y, 0.0f);
}

TEST_F(PhysicsComponents, ReportsReachTheHooksInCreationOrderWithTheOtherCollider) {
    load(ball("1", 2, 0) + "," + ball("CueBall", 0, 0));
    body("CueBall").setVelocity({10, 0, 0});
    steps(12);
    // Ball 1 comes first because it is first in the scene, although the cue ball is the one
    // moving. Contact falls in the eighth step, and the balls part at once, so no Stay line
    // follows.
    const std::vector<std::string> expected = {"1.Enter(CueBall)", "CueBall.Enter(1)"};
    EXPECT_EQ(drain(), expected);
    EXPECT_NEAR(body("1").velocity().x, 10, 1e-3);
    EXPECT_NEAR(body("CueBall").velocity().x, 0, 1e-3);
}

TEST_F(PhysicsComponents, SettingAnObjectsPositionTeleportsItsBodyForSweepsAndTheNextStep) {
    load(ball("1", 5, 0) + "," + ball("CueBall", 0, 0) + R"(,
        {"name": "Wall", "tag": "border", "position": [0, 0, 9], "components": [
          {"type": "BoxCollider", "fields": {"size": [0.5, 1, 4]}}]})");
    steps(1);
    engine.find("1")->transform().setPosition({3, 0, 0});
    // No step runs between the move and this sweep, so the sweep itself has to see the new
    // position. Centres 3 apart less two radii give 2.5.
    auto hit = body("CueBall").sweepTest({1, 0, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), "1");
    EXPECT_EQ(hit->rigidbody(), &body("1"));
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4);
    // A moved static collider is seen as well.
    engine.find("Wall")->transform().setPosition({1.5f, 0, 0});
    // The wall is 0.5 thick, so its face is at 1.25; less the ball's radius that leaves 1.0. It
    // now stands in front of ball 1 and must be the nearer hit.
    hit = body("CueBall").sweepTest({1, 0, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().tag(), "border");
    EXPECT_NEAR(hit->distance, 1.0f, 1e-4);
    // Into an overlap: the contact begins on the next step.
    engine.find("1")->transform().setPosition({0.4f, 0, 0});
    // Drops earlier lines so that the first line read below belongs to the overlap.
    drain();
    steps(1);
    const auto lines = drain();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "1.Enter(CueBall)");
}

TEST_F(PhysicsComponents, AStaticColliderFollowsItsParentsAndANewParent) {
    load(ball("CueBall", 0, 0) + R"(,
        {"name": "Rail", "position": [0, 0, 9], "children": [
          {"name": "Wall", "tag": "border", "position": [0, 0, 1], "components": [
            {"type": "BoxCollider", "fields": {"size": [0.5, 1, 4]}}]}]},
        {"name": "Frame", "position": [4, 0, 0]})");
    steps(2);
    // Returns -1 for a miss, a value no real hit can have.
    auto distance = [&] {
        auto hit = body("CueBall").sweepTest({1, 0, 0}, 100);
        return hit ? hit->distance : -1.0f;
    };
    EXPECT_EQ(distance(), -1.0f);
    // The wall's local z of 1 cancels the rail's -1, which puts it at (2, 0, 0) across the sweep.
    // Half its thickness and the ball's radius leave 1.5.
    engine.find("Rail")->transform().setPosition({2, 0, -1});
    EXPECT_NEAR(distance(), 1.5f, 1e-4);
    // With false the wall keeps its local offset and jumps to (4, 0, 1) under the new parent. It
    // is 4 long in z, so it still crosses the path, now at 3.5.
    engine.find("Wall")->setParent(engine.find("Frame"), false);
    EXPECT_NEAR(distance(), 3.5f, 1e-4);
    // Here a step runs before the sweep, so the moved parent is checked through the step as well
    // as directly.
    engine.find("Frame")->transform().setLocalPosition({3, 0, -1});
    steps(1);
    EXPECT_NEAR(distance(), 2.5f, 1e-4);
}

TEST_F(PhysicsComponents, AHandlerDestroyedWhileTouchingGetsNoFurtherReports) {
    std::string twoLogs = ball("1", 0.5f, 0);
    // The last closing bracket ends the component list, so the second log is added after the first
    // one on the same object.
    twoLogs.insert(twoLogs.rfind(']'), R"(, {"type": "ReportLog"})");
    load(twoLogs + "," + ball("CueBall", 0, 0));
    steps(2);
    drain();
    // getComponent gives one of the two logs, and the other stays to show that the object's
    // remaining handlers are still served.
    engine.destroy(engine.find("1")->getComponent<ReportLog>());
    steps(3);  // the first log is released at the end of its frame; the pair keeps touching
    const auto lines = drain();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "1.Stay(CueBall)"), 3);  // the second log only
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CueBall.Stay(1)"), 3);
}

TEST_F(PhysicsComponents, InactiveObjectsAndDisabledCollidersTakeNoPart) {
    load(ball("1", 0.5f, 0, R"(, "active": false)") + "," + ball("CueBall", 0, 0));
    steps(2);
    EXPECT_TRUE(drain().empty());
    EXPECT_FALSE(body("CueBall").sweepTest({1, 0, 0}, 10));
    // The object is inactive, so it is looked up through the graph with findAny and not with find
    // as elsewhere.
    engine.graph().findAny("1")->setActive(true);
    steps(1);
    // The balls already touch, so switching the object on brings one Enter for each side.
    EXPECT_EQ(drain().size(), 2u);
    // Disabling only the collider, with the object still active, must also end the contact: not
    // even a Stay may follow.
    engine.find("1")->getComponent<Collider>()->setEnabled(false);
    steps(1);
    EXPECT_TRUE(drain().empty());
}

TEST_F(PhysicsComponents, TriggersAndTheLayerMatrixComeFromSceneData) {
    load(R"({"name": "Physics", "components": [{"type": "CollisionMatrix", "fields": {"ignore": [[8, 9]]}}]},
        {"name": "Goal1", "position": [1, 0, 0], "components": [
          {"type": "BoxCollider", "fields": {"size": [1, 1, 1], "isTrigger": true}}, {"type": "ReportLog"}]},)" +
         ball("1", 0.24f, 0) + "," + ball("Ghost", 0, 3, R"(, "layer": 9)") + "," +
         ball("2", 1.5f, 3, R"(, "layer": 8)"));
    // The goal box starts at x 0.5 and the ball's edge at 0.49, so at 0.02 per step it enters
    // within the three steps run below.
    body("1").setVelocity({1, 0, 0});
    body("Ghost").setVelocity({5, 0, 0});
    steps(3);
    const auto lines = drain();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "1.TriggerEnter(Goal1)");  // the side with the body first
    EXPECT_EQ(lines[1], "Goal1.TriggerEnter(1)");
    // With the three steps before, the ghost travels 2.3 units, enough to enter ball 2 at x 1.5
    // and come out on the far side.
    steps(20);
    for (const auto& line : drain()) EXPECT_EQ(line.find("Ghost"), std::string::npos) << line;
    EXPECT_NEAR(body("Ghost").velocity().x, 5, 1e-4);  // passed through the ball on the ignored layer
}

TEST_F(PhysicsComponents, BadBodyDataFailsTheLoad) {
    std::filesystem::create_directories(std::filesystem::temp_directory_path());
    const std::string bad = R"({"name": "B", "components": [{"type": "Rigidbody", "fields": {"mass": 0}}]})";
    // A good scene goes in first, so the test can show that a failed load leaves it untouched.
    // This also creates the scenes folder that the bad file is written to.
    load(ball("1", 0, 0));
    std::ofstream(std::filesystem::path(engine.loader().assetsDir()) / "scenes" / "Bad.json")
        << R"({"objects": [)" + bad + "]}";
    EXPECT_NE(engine.loadSceneNow("Bad"), "");
    EXPECT_NE(engine.find("1"), nullptr);  // the scene in place stays
}

namespace {

// The table scene of the assets, with a break shot: potted balls are parked as the game would.
struct TableRun {
    Engine engine{settingsOf(VENTRO_ASSETS_DIR)};
    ManualClock clock{engine};
    std::vector<std::string> potted;

    static Engine::Settings settingsOf(const char* dir) {
        Engine::Settings s;
        s.assetsDir = dir;
        return s;
    }
    TableRun() {
        Physics::registerComponents();
        EXPECT_EQ(engine.loadSceneNow("PhysicsTestTable"), "");
        // The hook keeps a pointer to this object, so a TableRun must stay where it was built
        // while its engine runs.
        engine.addPhaseHook(Phase::FixedStep, [this] { parkPotted(); });
    }
    Rigidbody& body(const std::string& name) { return *engine.find(name)->getComponent<Rigidbody>(); }
    PhysicsWorld& world() { return Physics::of(engine)->world(); }
    // Goes through the current step's reports and takes each ball that entered a pocket out of
    // play.
    void parkPotted() {
        for (const PhysicsReport& r : world().reports()) {
            // A trigger entry is reported to both sides, and only the side with a body is the
            // ball.
            if (r.kind != ReportKind::TriggerEnter || !r.selfBody) continue;
            auto* other = Physics::of(engine)->colliderOf(r.other);
            auto* self = Physics::of(engine)->colliderOf(r.self);
            // rfind with position 0 tests for a prefix, so any object whose name begins with
            // "Goal" counts as a pocket. A collider that can no longer be found is skipped.
            if (!other || !self || other->object().name().rfind("Goal", 0) != 0) continue;
            Rigidbody* b = self->attachedRigidbody();
            // A parked ball is already kinematic, so a second report for it cannot list it twice.
            if (!b || b->isKinematic()) continue;
            // Made kinematic first, the ball stops and stays where it is put, high above the table
            // and out of every path.
            b->setKinematic(true);
            b->transform().setPosition({0, 50, 0});
            potted.push_back(self->object().name());
        }
    }
    // The order is fixed, 1 to 15 and then the cue ball, because callers match results by index.
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (int i = 1; i <= 15; ++i) n.push_back(std::to_string(i));
        n.push_back("CueBall");
        return n;
    }
};

}  // namespace

TEST(PhysicsTestTable, AimSweepMeetsTheApexBallAndNotTheGhostMarker) {
    TableRun t;
    t.engine.find("CueBallTargetObj1")->transform().setPosition({0, 6.04f, -1});  // in the aim's path
    auto hit = t.body("DummyCueBall").sweepTest({1, 0, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), "1");
    // The sweep starts at x -5.5 and the apex ball is at 4.85, so the centres are 10.35 apart;
    // less two radii of 0.25 the ball travels 9.85.
    EXPECT_NEAR(hit->distance, 4.85f + 5.5f - 0.5f, 1e-3);
    // The normal points back from the ball that was hit towards the one being swept.
    EXPECT_NEAR(hit->normal.x, -1, 1e-4);
    // Along the rail the aim meets the corner pocket opening first.
    t.engine.find("DummyCueBall")->transform().setPosition({-5.5f, 6.04f, 3.2f});
    hit = t.body("DummyCueBall").sweepTest({1, 0, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().tag(), "goal");
}

TEST(PhysicsTestTable, AFullPowerBreakKeepsEveryBallOnTheTableOrInAPocket) {
    TableRun t;
    std::vector<Vec3> racked;
    for (const std::string& name : t.names()) racked.push_back(t.engine.find(name)->transform().position());
    // The small z speed keeps the shot from being perfectly straight.
    t.body("CueBall").setVelocity({40, 0, 0.05f});
    t.clock.advanceSeconds(12);
    int moved = 0;
    // Each comparison adds 0 or 1. Potted balls count as moved too, since they were parked far
    // above the table.
    for (std::size_t i = 0; i < racked.size(); ++i)
        moved += Vec3::distance(racked[i], t.engine.find(t.names()[i])->transform().position()) > 0.5f;
    EXPECT_GE(moved, 8);  // the rack broke up
    for (const std::string& name : t.names()) {
        // Parked balls are off the table on purpose and would fail the bounds below.
        if (std::find(t.potted.begin(), t.potted.end(), name) != t.potted.end()) continue;
        const Vec3 p = t.engine.find(name)->transform().position();
        EXPECT_GT(p.x, -8.68f) << name;
        EXPECT_LT(p.x, 9.35f) << name;
        EXPECT_GT(p.z, -5.55f) << name;
        EXPECT_LT(p.z, 3.55f) << name;
        // Height must not change at all beyond rounding, whatever the collisions did.
        EXPECT_NEAR(p.y, 6.04f, 1e-5) << name;
        EXPECT_LT(t.body(name).velocity().magnitude(), 0.5f) << name;
    }
}

TEST(PhysicsTestTable, TheSameBreakGivesTheSamePoses) {
    auto run = [] {
        TableRun t;
        t.body("CueBall").setVelocity({40, 0, 0.05f});
        t.clock.advanceSeconds(3);
        std::vector<float> poses;
        for (const std::string& name : t.names()) {
            const Vec3 p = t.engine.find(name)->transform().position();
            poses.insert(poses.end(), {p.x, p.y, p.z});
        }
        return std::make_pair(poses, t.potted);
    };
    // The two runs follow one another, each with its own engine, so equal results cannot come from
    // shared state.
    const auto a = run(), b = run();
    // The list of potted balls is in the order they fell, so the sequence must match and not only
    // the set.
    EXPECT_EQ(a.second, b.second);
    ASSERT_EQ(a.first.size(), b.first.size());
    // Exact equality, with no tolerance: even a difference in the last bit means the runs
    // diverged.
    for (std::size_t i = 0; i < a.first.size(); ++i) EXPECT_EQ(a.first[i], b.first[i]) << i;
}
