/*
 * Steps an animator state machine by hand and checks the state, clip and history it reaches after
 * each step. The machine tests share one small controller built from inline JSON, so their step
 * sizes are chosen against the clip lengths and exit times in that table. The other cases replace
 * clips through an override controller and feed malformed data to the parser. Time moves only
 * through step(), which keeps the results exact and repeatable.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorMachine.h"
#include "engine/json/Json.h"

using namespace engine;

namespace {

// Kick is reached from any state by a trigger, Idle leaves on a bool, Kick leaves without a
// condition, and Win needs both half its clip and a level above 1. The level defaults to 2, so
// that last condition already holds. No default state is named; the machine starts in Idle, the
// first one listed.
std::shared_ptr<const AnimatorController> controller() {
    const auto data = parseJson(R"({
        "parameters": [{"name": "win", "type": "bool"}, {"name": "k1", "type": "trigger"},
                       {"name": "level", "type": "int", "default": 2}, {"name": "speed", "type": "float"}],
        "states": [{"name": "Idle", "clip": "IdleClip", "loop": true},
                   {"name": "Win", "clip": "WinClip", "length": 2},
                   {"name": "Kick", "clip": "KickClip", "length": 0.5},
                   {"name": "Done"}],
        "transitions": [{"from": "any", "to": "Kick", "conditions": [{"parameter": "k1"}]},
                        {"from": "Idle", "to": "Win", "conditions": [{"parameter": "win"}]},
                        {"from": "Kick", "to": "Idle"},
                        {"from": "Win", "to": "Done", "exitTime": 0.5,
                         "conditions": [{"parameter": "level", "mode": "greater", "threshold": 1}]}]})");
    std::string error;
    auto c = AnimatorController::fromJson("Table", *data, &error);
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(c) << error;
    return c;
}

}  // namespace

TEST(AnimatorMachine, ParametersDriveTransitionsAndTriggersAreUsedOnce) {
    AnimatorMachine m;
    m.setController(controller());
    EXPECT_EQ(m.stateName(), "Idle");
    EXPECT_EQ(m.getInteger("level"), 2);

    EXPECT_TRUE(m.setTrigger("k1"));
    m.step(0.1);
    EXPECT_EQ(m.stateName(), "Kick");
    EXPECT_FALSE(m.triggerSet("k1"));
    // Kick lasts 0.5 s. Even if the step that entered it counts, this makes 0.4 s; the next step
    // makes at least 0.6 s and ends it.
    m.step(0.3);
    EXPECT_EQ(m.stateName(), "Kick") << "a transition without conditions waits for the clip to end";
    m.step(0.3);
    EXPECT_EQ(m.stateName(), "Idle");

    EXPECT_TRUE(m.setBool("win", true));
    m.step(0.1);
    EXPECT_EQ(m.stateName(), "Win");
    m.step(0.9);
    EXPECT_EQ(m.stateName(), "Win") << "exit time is half of the 2 s clip";
    m.step(0.2);
    EXPECT_EQ(m.stateName(), "Done");
    // The starting state is part of the history, and a state entered again is listed again.
    EXPECT_EQ(m.history(), (std::vector<std::string>{"Idle", "Kick", "Idle", "Win", "Done"}));
    EXPECT_EQ(m.triggersFired(), (std::vector<std::string>{"k1"}));
}

TEST(AnimatorMachine, PlayRestartsAStateAndUnknownNamesChangeNothing) {
    AnimatorMachine m;
    m.setController(controller());
    EXPECT_TRUE(m.play("Win"));
    m.step(0.5);
    // Playing the state that is already current still sets its time back to zero.
    EXPECT_TRUE(m.play("Win"));
    EXPECT_EQ(m.stateTime(), 0);
    EXPECT_FALSE(m.play("Nowhere"));
    EXPECT_EQ(m.stateName(), "Win");
    // Setters report false for a parameter of another type as well as for an unknown name.
    EXPECT_FALSE(m.setBool("k1", true)) << "a trigger is not a bool";
    EXPECT_FALSE(m.setFloat("missing", 1));
    EXPECT_FALSE(m.getBool("missing"));
    EXPECT_TRUE(m.setFloat("speed", 2.5f));
    EXPECT_FLOAT_EQ(m.getFloat("speed"), 2.5f);
}

TEST(AnimatorMachine, OverrideControllerSwapsClipsByName) {
    auto base = controller();
    auto over = std::make_shared<AnimatorOverrideController>(base);
    auto gold = std::make_shared<AnimationClip>(AnimationClip{"GoldWin", 4, {}});
    EXPECT_TRUE(over->setClip("WinClip", gold));
    EXPECT_FALSE(over->setClip("NoSuchClip", gold)) << "a clip the base does not play is left out";
    EXPECT_FALSE(over->setClip("IdleClip", nullptr));

    AnimatorMachine m;
    // The override brings its base controller along, so no setController call is needed.
    m.setOverride(over);
    EXPECT_EQ(m.clipName(), "IdleClip");
    m.play("Win");
    EXPECT_EQ(m.clipName(), "GoldWin");
    EXPECT_FLOAT_EQ(m.clipLength(), 4);
    // Half of the 4 s replacement is 2 s, so 1.5 s is too early, though it would pass the 1 s exit
    // point of the base clip. The next step reaches 2.5 s.
    m.step(1.5);
    EXPECT_EQ(m.stateName(), "Win") << "exit time follows the replacement's length";
    m.step(1);
    EXPECT_EQ(m.stateName(), "Done");
}

// Each text is valid JSON, since the parse result is dereferenced directly; only its content is
// wrong. The reason is matched as a part of the message, so the rest of the wording is free to
// change.
TEST(AnimatorController, MalformedDataIsRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"states": [{"clip": "x"}]})", "\"name\" is missing"},
        {R"({"parameters": [{"name": "a", "type": "vector"}]})", "unknown type"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})", "unknown state"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
            "conditions": [{"parameter": "p"}]}]})",
         "unknown parameter"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "listed twice"},
        {R"({"states": [{"name": "A"}], "default": "B"})", "does not exist"},
        {R"([1, 2])", "not an object"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(AnimatorController::fromJson("bad", *parseJson(c.json), &error), nullptr) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}
