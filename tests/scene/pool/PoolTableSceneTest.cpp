// What the table's rules assume of scene "Pool" (pockets, floors, rail, tags, ball material), and the
// table's look by level and mode with its light sliders.

#include <fstream>

#include <nlohmann/json.hpp>

#include "PoolSceneFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Light.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "pool/PoolTags.h"
#include "pool/TableCustomization.h"

namespace pooltest {
namespace {

using engine::Vec3;

// Checks that the pool scene carries the tags, colliders, materials and light settings that the
// rules and the table's look depend on. Most tests open the scene and read its live objects; the
// restitution test parses the scene's JSON from disk instead and never calls open(). The box
// helper takes a point into the box's local space and compares each axis with half the size plus a
// margin, so a turned box needs no special case. An object without a box collider counts as not
// containing the point.
bool InsideBox(engine::SceneObject& box, Vec3 p, float margin) {
    auto* b = box.getComponent<engine::BoxCollider>();
    if (!b) return false;
    const Vec3 local = box.transform().inverseTransformPoint(p);
    const Vec3 half = b->size() * 0.5f;
    return std::abs(local.x) <= half.x + margin && std::abs(local.y) <= half.y + margin &&
           std::abs(local.z) <= half.z + margin;
}

class PoolTableScene : public PoolScene {
  protected:
    std::string materialOf(const std::string& part) {
        auto* m = need(find(part)).getComponent<engine::MeshRenderer>();
        // The marker keeps a missing renderer apart from a renderer with an empty material path,
        // which the look test expects for one level.
        return m ? m->materialPath() : "<no renderer>";
    }
    float intensityOf(const std::string& name) {
        auto* l = need(find(name)).getComponent<engine::Light>();
        // No case expects a negative intensity, so -1 makes a missing light fail the comparison.
        return l ? l->intensity() : -1;
    }
};

TEST_F(PoolTableScene, TheTableHoldsWhatTheRulesAssume) {
    open();
    // Used as the margin: a point up to 0.25 beyond a box's face, in the box's local units, still
    // counts as touching.
    const float r = 0.25f;
    std::vector<engine::SceneObject*> floors;
    // All six floors are gathered before the pockets are checked, because a target may be met by
    // any floor and not just by the one with its own number.
    for (int i = 1; i <= 6; ++i) floors.push_back(find("GoalBottom" + std::to_string(i)));
    for (int i = 1; i <= 6; ++i) {
        engine::SceneObject* goal = find("Goal" + std::to_string(i));
        ASSERT_TRUE(goal);
        SCOPED_TRACE(goal->name());
        auto* trigger = goal->getComponent<engine::Collider>();
        ASSERT_TRUE(trigger && trigger->isTrigger());
        ASSERT_TRUE(goal->child(0));
        for (int p = 1; p <= 9; ++p) EXPECT_TRUE(goal->findChild("pt" + std::to_string(p))) << p;
        engine::SceneObject* target = goal->findChild("Target1");
        ASSERT_TRUE(target);
        // A cue ball dropping toward "Target1" touches a pocket floor before it gets there.
        const Vec3 t = target->transform().position();
        bool meets = false;
        for (auto* f : floors) meets = meets || InsideBox(*f, t, r);
        EXPECT_TRUE(meets);
        // Floors are stored from index 0 while pockets count from 1, so Goal1 is paired with
        // floors[0], which is GoalBottom1.
        EXPECT_EQ(floors[static_cast<std::size_t>(i - 1)]->tag(), "goalbottom");
    }
    // The rail: each piece lies on the way to its point, so a ball heading there touches it.
    EXPECT_TRUE(InsideBox(*find("GrillTurn"), pos("GrillTurnPoint"), r));
    EXPECT_TRUE(InsideBox(*find("GrillEnd"), pos("GrillEndPoint"), r));
    EXPECT_TRUE(pooltags::Contains(find("GrillTurn")->tag(), "grillturn"));
    EXPECT_TRUE(pooltags::Contains(find("GrillEnd")->tag(), "grillend"));
    ASSERT_TRUE(find("GrillCounter"));
    EXPECT_TRUE(isTrigger("GrillCounter"));
    // Balls, cue ball, cushions and jaws by tag.
    for (int i = 1; i <= 15; ++i) {
        engine::SceneObject* b = find(std::to_string(i));
        ASSERT_TRUE(b && b->getComponent<Ball>());
        // Object balls must match their tag exactly, whereas the cushions and jaws below only have
        // to contain theirs.
        EXPECT_EQ(b->tag(), "ball");
        EXPECT_EQ(b->getComponents<engine::AudioSource>().size(), 3u);
    }
    EXPECT_EQ(find("CueBall")->tag(), "cueball");
    EXPECT_TRUE(cue().cueball_child && cue().cueball_child->getComponent<engine::MeshRenderer>());
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(pooltags::Contains(find("Cushion" + std::to_string(i))->tag(), "border"));
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(pooltags::Contains(find("Jaw" + std::to_string(i))->tag(), "Corner"));
    EXPECT_EQ(find("Bed")->tag(), "base");
    EXPECT_EQ(ball("8").EightballInitialPos, Ball::kSpot);
}

TEST_F(PoolTableScene, BallsMeetBallsWithRestitution095) {
    // The restitution decides which factor branch a near-full cue-ball hit takes; the scene records it.
    std::ifstream in(std::string(VENTRO_ASSETS_DIR) + "/scenes/Pool.json");
    const auto scene = nlohmann::json::parse(in);
    int balls = 0;
    for (const auto& o : scene["objects"]) {
        if (o["name"] != "Balls" && o["name"] != "CueBallSpot") continue;
        for (const auto& b : o["children"]) {
            // The parsed scene is const, and reading a missing key from const JSON is not allowed,
            // so the tag's presence is tested before its value.
            if (!b.contains("tag") || !pooltags::Contains(b["tag"].get<std::string>(), "ball")) continue;
            for (const auto& c : b["components"])
                if (c["type"] == "SphereCollider") {
                    // Exact equality works here because 0.95 in the file and 0.95 in the code
                    // parse to the same double.
                    EXPECT_EQ(c["fields"]["restitution"], 0.95) << b["name"];
                    ++balls;
                }
        }
    }
    // Fifteen object balls and the cue ball, one sphere collider each. Without this count the test
    // would pass even if the filters above matched nothing.
    EXPECT_EQ(balls, 16);
}

TEST_F(PoolTableScene, TheLookFollowsTheLevelAndTheMode) {
    struct Case {
        GameMode mode;
        const char* level;
        const char* folder;  // "" when the level has no materials
        float light;
    };
    // Practice at Bronze uses the Golden folder; the other levels with materials use a folder of
    // their own name. Platinum has none but still sets a light.
    const Case cases[] = {
        {GameMode::Practice, "Bronze", "Golden", 1.3f}, {GameMode::Cash, "Silver", "Silver", 1.3f},
        {GameMode::Cash, "Crown", "Crown", 1.0f},       {GameMode::Cash, "Diamond", "Diamond", 1.0f},
        {GameMode::Cash, "Ruby", "Ruby", 0.8f},         {GameMode::Cash, "Platinum", "", 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The scene is opened afresh for each case, so no material or intensity carries over from
        // the previous level.
        open(VentroSelectionType::EightBallPool, c.mode, c.level);
        // Tests the folder's first character. "Ruby" gives "material/PoolTable_Material/Ruby", so
        // the stick below must show that path plus "/Stick"; an empty folder leaves base empty and
        // every part must then have an empty path.
        const std::string base = *c.folder ? std::string("material/PoolTable_Material/") + c.folder : "";
        EXPECT_EQ(materialOf("TableBase"), base.empty() ? "" : base + "/Base");
        EXPECT_EQ(materialOf("TableBaseBorder"), base.empty() ? "" : base + "/Base");
        EXPECT_EQ(materialOf("TableHole"), base.empty() ? "" : base + "/Base");
        EXPECT_EQ(materialOf("TableBorder"), base.empty() ? "" : base + "/Border");
        EXPECT_EQ(materialOf("TableStick"), base.empty() ? "" : base + "/Stick");
        EXPECT_FLOAT_EQ(intensityOf("MainDirectionalLight"), c.light);
    }
}

TEST_F(PoolTableScene, SpotLightSlidersSetTheirLightAndText) {
    open();
    struct Case {
        const char* slider;
        float value;
        const char* light;
        const char* text;
        const char* shown;
    };
    // The scene stays open across the three cases, so the sliders are moved one after another on
    // the same panel.
    for (const Case c : {Case{"CenterLightHandler", 0.5f, "Center_SpotLight", "CenterTxt", "Center : 50"},
                         Case{"LeftLightHandler", 0.25f, "Left_SpotLight", "LeftTxt", "Left : 25"},
                         Case{"RightLightHandler", 0.8f, "Right_SpotLight", "RightTxt", "Right : 80"}}) {
        const float value = c.value;
        need(find(c.slider)).getComponent<engine::Slider>()->setValue(value);
        frames(1);
        // Intensity is the slider's value times 100: 0.25 gives 25, the same number the text shows
        // as "Left : 25".
        EXPECT_FLOAT_EQ(intensityOf(c.light), value * 100);
        EXPECT_EQ(need(need(find(c.text)).getComponent<engine::Text>()).text(), c.shown);
    }
    LightHandler::Inst->OnClickCloseBtn();
    // A closed panel is recognised by its x scale of 0, and it must still be found by name.
    EXPECT_EQ(find("LightHandlerPanel")->transform().localScale().x, 0);
}

}  // namespace
}  // namespace pooltest
