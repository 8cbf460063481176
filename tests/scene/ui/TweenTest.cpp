/*
 * Runs tweens on scene objects against the manual clock and checks the values they leave behind.
 * Each test loads the same small scene, starts tweens on its Card or Ball, advances a fixed number
 * of frames and reads the transforms or the collected steps. Callbacks capture test locals by
 * reference, so those locals have to outlive the tweens that use them.
 */
#include "UiSceneFixture.h"
#include "engine/anim/Tweens.h"

using namespace engine;
using uitest::drain;
using uitest::UiScene;

namespace {

const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
   "children": [{"name": "Card", "components": [{"type": "RectTransform"}]}]},
  {"name": "Ball", "position": [1, 2, 3]}]})";

}  // namespace

TEST_F(UiScene, EveryEaseStartsAtItsStartPassesItsMidValueAndEndsExactly) {
    load(kScene);
    struct Named {
        Ease ease;
        float mid;  // 100 x f(0.5)
    };
    const Named named[] = {
        {Ease::Linear, 50},          {Ease::Spring, 105.1015802f},  {Ease::InBack, -8.76975f},
        {Ease::OutBack, 108.76975f}, {Ease::OutElastic, 101.5625f}, {Ease::OutExpo, 96.875f},
        {Ease::InOutQuad, 50}};
    // Ease::Count bounds the loop, so an ease without a row in the table is still checked at its
    // two ends and against easeValue().
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        const auto ease = static_cast<Ease>(i);
        std::vector<float> seen;
        // The delay ends exactly on a frame, so the first step is at t = 0; then quarters of the second.
        Tweens::value(obj("Ball"), 0.0f, 100.0f, 1.0, [&](float v) { seen.push_back(v); })
            .setDelay(0.25)
            .setEase(ease);
        // Six frames of 0.25 s: the first uses up the delay and reports t = 0, the next four
        // report 0.25, 0.5, 0.75 and 1, and the sixth must add nothing. That makes five values,
        // with the half-way one at index 2.
        clock.advanceFrames(6, 0.25);
        ASSERT_EQ(seen.size(), 5u) << easeName(ease);
        EXPECT_EQ(seen.front(), 0) << easeName(ease);
        EXPECT_EQ(seen.back(), 100) << easeName(ease);
        EXPECT_NEAR(seen[2], 100 * easeValue(ease, 0.5), 1e-3) << easeName(ease);
        // The written-out numbers check easeValue() itself, since the line above would agree with
        // a wrong curve too. OutExpo at half time is 1 - 2^-5 = 0.96875, hence 96.875.
        for (const auto& n : named) {
            if (n.ease == ease) {
                EXPECT_NEAR(seen[2], n.mid, 1e-3) << easeName(ease);
            }
        }
    }
}

TEST_F(UiScene, AScaleTweenThatStartsReplacesTheRunningOneAndOthersRunSideBySide) {
    load(kScene);
    SceneObject& card = obj("Card");
    card.transform().setLocalScale({0.2f, 0.2f, 0.2f});
    // The deal: grow over 3 s (elastic), move over 2 s, then shrink to nothing after 0.5 s over 0.1 s.
    bool grewToEnd = false;
    Tweens::scale(card, {0.7f, 0.7f, 0.7f}, 3).setEase(Ease::OutElastic).setOnComplete([&] {
        grewToEnd = true;
    });
    Tweens::moveLocal(card, {100, 0, 0}, 2);
    // Replacement happens when the delay is over, not at this call: after 0.4 s the card is still
    // growing, and at 0.6 s the shrink has both started and ended.
    Tweens::scale(card, Vec3::zero(), 0.1).setDelay(0.5);
    clock.advanceFrames(4, 0.1);
    EXPECT_GT(card.transform().localScale().x, 0.2f) << "still growing";
    clock.advanceFrames(2, 0.1);
    EXPECT_EQ(card.transform().localScale(), Vec3::zero());
    clock.advanceFrames(30, 0.1);
    EXPECT_EQ(card.transform().localScale(), Vec3::zero()) << "the growth writes no more";
    EXPECT_FALSE(grewToEnd) << "a replaced tween does not complete";
    EXPECT_EQ(card.transform().localPosition(), Vec3(100, 0, 0)) << "the move was not replaced";

    // Two moves of one value: the later-started one writes last, so its end is where it stays.
    Tweens::moveLocal(card, {0, 50, 0}, 0.5);
    Tweens::moveLocal(card, {0, -50, 0}, 0.2).setDelay(0.1);
    clock.advanceFrames(10, 0.1);
    EXPECT_EQ(card.transform().localPosition(), Vec3(0, 50, 0)) << "the longer one ends last";
    Tweens::moveLocal(card, {0, -50, 0}, 1);
    Tweens::moveLocal(card, {0, 50, 0}, 0.75).setDelay(0.25);
    clock.advanceFrames(4, 0.25);
    EXPECT_EQ(card.transform().localPosition(), Vec3(0, 50, 0)) << "same end time: the later start wins";
}

TEST_F(UiScene, TweensMoveRotateAndEndWithTheirObject) {
    load(kScene);
    SceneObject& card = obj("Card");
    SceneObject& ball = obj("Ball");
    int completions = 0;
    Tweens::moveAnchored(card, Vec2{30, -40}, 0.2).setOnComplete([&] { ++completions; });
    Tweens::rotateBy(ball, 0.5f, 0.5);
    Tweens::move(ball, {5, 5, 5}, 0);
    clock.advanceFrames(10, 0.1);
    EXPECT_EQ(card.getComponent<RectTransform>()->anchoredPosition(), Vec2(30, -40));
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(ball.transform().localEulerAngles().y, 180, 1e-3) << "half a turn about local up";
    EXPECT_EQ(ball.transform().position(), Vec3(5, 5, 5)) << "a zero duration sets the end at once";

    int steps = 0;
    Tweens::value(ball, 0.0f, 1.0f, 1.0, [&](float) { ++steps; }).setOnComplete([&] { ++completions; });
    clock.advanceFrames(2, 0.1);
    EXPECT_TRUE(Tweens::isTweening(ball));
    engine.destroy(&ball);
    // Two more seconds would be enough for the 1 s tween to finish. The counter is shared with the
    // earlier move, so staying at 1 means this completion was not called.
    clock.advanceFrames(20, 0.1);
    EXPECT_EQ(steps, 2) << "no step after its object was destroyed";
    EXPECT_EQ(completions, 1) << "and no completion";

    Tweens::scale(card, Vec3::zero(), 1);
    clock.advanceFrames(1, 0.1);
    // The scale is read after the cancel, and five further frames must not change it. A count of
    // zero shows that the destroyed ball's tween is gone as well.
    Tweens::cancel(card);
    const Vec3 at = card.transform().localScale();
    clock.advanceFrames(5, 0.1);
    EXPECT_EQ(card.transform().localScale(), at);
    EXPECT_EQ(facilities.tweens().count(), 0u);
}
