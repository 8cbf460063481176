// The screen stack of the sign-in screens, the keyboard slide, the shine sweeps and the scroll view that
// stays put while its scrollbar is hidden, on small scenes of their own.

#include "../ui/UiSceneFixture.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/ScrollRect.h"
#include "shell/InputfieldSlideScreen.h"
#include "shell/NWScrollRect.h"
#include "shell/ShellComponents.h"
#include "shell/ShineEffects.h"
#include "shell/UIManager.h"

namespace {

class ScreenUtilities : public uitest::UiScene {
  protected:
    // The shell's component types must be registered before a scene is loaded, since the scene
    // texts below name them by type.
    ScreenUtilities() { RegisterShellComponents(); }
    float scaleOf(const std::string& name) { return obj(name).transform().localScale().x; }
    std::vector<std::string> listed() {
        std::vector<std::string> out;
        // An entry whose screen no longer exists is listed as "gone", so the list keeps its length
        // and order.
        for (const auto& s : UIManager::Inst->AllOpenScreens) out.push_back(s ? s->name() : "gone");
        return out;
    }
};

TEST_F(ScreenUtilities, TheStackListsScreensInOrderAndClosesTheLastByPosition) {
    load(R"({"objects": [{"name": "UIManager", "components": [{"type": "UIManager"}]},
                         {"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    UIManager& stack = *UIManager::Inst;
    stack.AddLastOpenScreen(&obj("A"));
    // Adding the screen that is already on top changes nothing. Only a direct repeat is dropped:
    // after B has been added, A is listed a second time.
    stack.AddLastOpenScreen(&obj("A"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"A"}));
    stack.AddLastOpenScreen(&obj("B"));
    stack.AddLastOpenScreen(&obj("A"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"A", "B", "A"}));
    // The last entry goes, not the first A: B stays listed below it.
    stack.RemoveLastOpenScreen();
    EXPECT_EQ(listed(), (std::vector<std::string>{"A", "B"}));
    // Closing scales the screen itself to 0, so A is hidden although its earlier entry is still in
    // the list.
    EXPECT_EQ(scaleOf("A"), 0);
    EXPECT_EQ(scaleOf("B"), 1);
    stack.CloseAllOpenScreen();
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(scaleOf("B"), 0);
    EXPECT_EQ(scaleOf("C"), 1) << "never listed";
    stack.RemoveLastOpenScreen();  // empty: nothing happens
    EXPECT_EQ(scaleOf("C"), 1);
}

TEST_F(ScreenUtilities, TheScreenRisesAboveAKeyboardThatWouldCoverTheInputArea) {
    load(uitest::canvasScene(R"(
      {"name": "Panel", "components": [
         {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
         {"type": "InputfieldSlideScreen", "fields": {"InputFieldActive": true, "childRectTransform": "Input"}}],
       "children": [{"name": "Input", "components": [
         {"type": "RectTransform", "fields": {"anchoredPosition": [0, -400], "sizeDelta": [600, 80]}}]}]},
      {"name": "Still", "components": [
         {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
         {"type": "InputfieldSlideScreen", "fields": {"InputFieldActive": false, "childRectTransform": "Input"}}]})"));
    auto& panel = get<engine::RectTransform>("Panel");
    auto& still = get<engine::RectTransform>("Still");
    // The input area's bottom sits 1080 / 2 - 400 - 40 = 100 px above the screen's bottom edge.
    struct Case {
        bool visible;
        int keyboard;
        float lift;
    };
    // The lift is the keyboard's height less the 100 px of room, plus 4: 500 gives 404 and 300
    // gives 204. A keyboard of 80 or exactly 100 covers nothing and lifts nothing. A height
    // reported while the keyboard is hidden is ignored, and the last row also shows the panel
    // returning to 0 after a lift.
    const Case cases[] = {{false, 500, 0},  {true, 80, 0},    {true, 100, 0},
                          {true, 500, 404}, {true, 300, 204}, {false, 300, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyboard);
        engine::OnScreenKeyboard::setVisible(c.visible);
        engine::OnScreenKeyboard::setHeight(c.keyboard);
        clock.advanceFrames(1);
        EXPECT_NEAR(panel.anchoredPosition().y, c.lift, 0.01f);
        EXPECT_EQ(panel.anchoredPosition().x, 0);
        // The second panel names the same input area, but its InputFieldActive is false, so it
        // stays in place in every row.
        EXPECT_EQ(still.anchoredPosition().y, 0);
    }
}

TEST_F(ScreenUtilities, AStoppedShineStartsAgainFromWhereItStoodAndEndsEarly) {
    facilities.assets().addMaterial("material/Shine", engine::Material{"Shine", {}});
    load(R"({"objects": [
      {"name": "Icon", "components": [{"type": "Image", "fields": {"material": "material/Shine"}},
                                      {"type": "ShineEffect_GameIcon"}]},
      {"name": "Bonus", "components": [{"type": "Image", "fields": {"material": "material/Shine"}},
                                       {"type": "Shine_Hendler"}]}]})");
    auto& icon = get<ShineEffect_GameIcon>("Icon");
    auto& bonus = get<Shine_Hendler>("Bonus");
    // A quarter of a second is exact in binary, so the sums over many frames have no rounding
    // error and the sweeps end on a predictable frame.
    constexpr double dt = 0.25;
    clock.advanceFrames(1, dt);
    // The icon begins its sweep by itself on the first frame, while the bonus waits for
    // Shine_Start.
    EXPECT_TRUE(icon.shine);
    EXPECT_FALSE(bonus.shine);
    bonus.Shine_Start();
    EXPECT_TRUE(log->contains("___In the Shine StartBonus"));
    clock.advanceFrames(8, dt);  // 2 s into the sweep
    bonus.Shine_Stop();
    EXPECT_FLOAT_EQ(bonus.av, 2.0f);
    // Stopping clears the shine on the material at once but keeps the 2 s already swept, from
    // which the next start goes on.
    EXPECT_EQ(bonus.mat->floats.at(ShineSweep::kProperty), 0);
    clock.advanceFrames(4, dt);
    EXPECT_FLOAT_EQ(bonus.av, 2.0f) << "a stopped sweep keeps its value";
    bonus.Shine_Start();
    clock.advanceFrames(12, dt);  // 2 s + 3 s = 5 s
    EXPECT_TRUE(bonus.shine);
    // The material gets the value from before the frame's step. After twelve frames the sweep
    // stands at 5 while the material still shows 4.75; the next frame finds the 5 s used up, ends
    // the sweep and sets both to 0.
    EXPECT_FLOAT_EQ(bonus.mat->floats.at(ShineSweep::kProperty), 4.75f);
    clock.advanceFrames(1, dt);
    EXPECT_FALSE(bonus.shine);
    EXPECT_EQ(bonus.av, 0);
    EXPECT_EQ(bonus.mat->floats.at(ShineSweep::kProperty), 0);
    // The icon swept its 5 s (21 frames) and has rested 5 frames; it sweeps again once 5 s of rest passed.
    EXPECT_FALSE(icon.shine);
    // Fifteen frames bring the rest to 20 frames, exactly 5 s, which is not yet enough. The frame
    // after that starts the new sweep, just as a 5 s sweep takes 21 frames to end.
    clock.advanceFrames(15, dt);
    EXPECT_FALSE(icon.shine);
    clock.advanceFrames(1, dt);
    EXPECT_TRUE(icon.shine);
}

TEST_F(ScreenUtilities, AScrollViewWithAHiddenScrollbarKeepsItsContentAtTheOrigin) {
    load(uitest::canvasScene(R"(
      {"name": "List", "components": [
         {"type": "RectTransform", "fields": {"sizeDelta": [400, 300]}},
         {"type": "NWScrollRect", "fields": {"content": "Content", "verticalScrollbar": "Scrollbar",
                                             "horizontal": false}}],
       "children": [
         {"name": "Content", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 900]}}]},
         {"name": "Scrollbar", "active": false, "components": [{"type": "RectTransform"}]}]})"));
    auto& list = get<NWScrollRect>("List");
    auto& content = get<engine::RectTransform>("Content");
    // While the scrollbar object is inactive, a direct move of the content is ignored, and so is
    // the normalized setter below, which would otherwise scroll to the far end.
    list.SetContentAnchoredPosition({0, 120});
    EXPECT_EQ(content.anchoredPosition().y, 0);
    list.setVerticalNormalizedPosition(0);
    EXPECT_EQ(content.anchoredPosition().y, 0);
    // Showing the scrollbar is all it takes to bring normal scrolling back: the same move to 120
    // now holds, and the normalized setter moves the content away from it.
    obj("Scrollbar").setActive(true);
    list.SetContentAnchoredPosition({0, 120});
    EXPECT_EQ(content.anchoredPosition().y, 120);
    list.setVerticalNormalizedPosition(1);
    EXPECT_NE(content.anchoredPosition().y, 120);
    // The tolerance applies to each axis by itself and includes its limit. The differences here
    // are 0.005 and 0.01, which pass, although the straight distance of about 0.0112 would be over
    // 0.01.
    EXPECT_TRUE(NWScrollRect::Approximately({0.005f, 0}, {0, 0.01f}, 0.01f));
    EXPECT_FALSE(NWScrollRect::Approximately({0.02f, 0}, {0, 0}, 0.01f));
}

}  // namespace
