// The rummy rules screen of the rummy dashboard: the tabs and pages with their scroll reset, the
// point-calculation strip paged by swipes, its dots and the strip's position over the slide.

#include "PagedScreenFixture.h"
#include "engine/ui/Image.h"
#include "lobby/RummyRulesHandler.h"

using namespace lobbytest;

namespace {

// Drives the rummy rules screen through clicks and swipes in the opened dashboard scene, and
// checks what the screen then shows. Small helpers turn that state into short strings, so "Suu"
// with "100" means the points tab and its page, and "x..." the first of four dots. Page number and
// dots change at once, while scroll resets and the slide of the strip take time. The tests
// therefore let time pass with runFor between an action and a check of positions.
class RummyRules : public PagedScreen {
  protected:
    void SetUp() override {
        open("RumyyDashboard");
        // A failed ASSERT in SetUp keeps the test body from running, so rules() is not called
        // there on a null Inst.
        ASSERT_TRUE(RummyRulesHandler::Inst);
    }
    RummyRulesHandler& rules() { return *RummyRulesHandler::Inst; }
    std::string spriteOf(const std::string& name) {
        engine::SceneObject* o = find(name);
        auto* image = o ? o->getComponent<engine::Image>() : nullptr;
        return image ? image->spriteName() : "<none>";
    }
    /// "S" for the selected tab picture, "u" for the unselected one: points, pool, deals.
    std::string tabs() {
        std::string out;
        for (const char* t : {"Btn_Rules_PointRummy", "Btn_Rules_PoolRummy", "Btn_Rules_DealRummy"})
            out += spriteOf(t) == "btn_selected_rummyrules"
                       ? "S"
                       : (spriteOf(t) == "btn_unselected_rummyrules" ? "u" : "?");
        return out;
    }
    // One digit per page, in the same order as tabs(): "010" means the pool page has scale 1 and
    // the others 0. The cast drops fractions, so a page at scale 0.5 would read as 0.
    std::string pages() {
        std::string out;
        for (const char* p :
             {"ScrollView_Rules_PointRummy", "ScrollView_Rules_PoolRummy", "ScrollView_Rules_DealRummy"})
            out += std::to_string(int(scaleOf(p)));
        return out;
    }
    /// The marked dot as "x" among ".".
    std::string dots() { return dotsOf("Bg_DotHandler"); }
    float stripX() { return rect("Content_PointCalculation").anchoredPosition().x; }
    /// Presses on the example shown and releases `dx`, `dy` pixels away.
    void swipe(float dx, float dy) { swipeOn("ScrollView_PointCalculation", dx, dy); }
    void openPointCalculation() {
        ASSERT_EQ(click("Btn_Rules"), "");
        ASSERT_EQ(click("Btn_PointCalculation"), "");
        // The delayed reset of the strip runs 0.1 s after opening. Waiting past it keeps it from
        // disturbing the swipes that follow.
        runFor(0.2);
    }
};

TEST_F(RummyRules, TheDashboardOpensThePointsPageAndEachTabItsPageFromTheTop) {
    ASSERT_EQ(click("Btn_Rules"), "");
    EXPECT_EQ(scaleOf("RummyRulesScreen"), 1);
    EXPECT_EQ(scaleOf("Bg_Rules"), 1);
    EXPECT_EQ(scaleOf("Bg_PointsCaculation"), 0);
    EXPECT_EQ(tabs(), "Suu");
    EXPECT_EQ(pages(), "100");
    runFor(0.2);
    struct Case {
        const char* button;
        const char* wantTabs;
        const char* wantPages;
        const char* view;
        const char* content;
    } cases[] = {
        {"Btn_Rules_PoolRummy", "uSu", "010", "ScrollView_Rules_PoolRummy", "Content_Rules_PoolRummy"},
        {"Btn_Rules_DealRummy", "uuS", "001", "ScrollView_Rules_DealRummy", "Content_Rules_DealRummy"},
        {"Btn_Rules_PointRummy", "Suu", "100", "ScrollView_Rules_PointRummy", "Content_Rules_PointRummy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The odd x and z show that the reset touches y alone: {4, 250, 1} has to become {4, 0,
        // 1}.
        rect(c.content).setAnchoredPosition3D({4, 250, 1});
        ASSERT_EQ(click(c.button), "");
        EXPECT_EQ(tabs(), c.wantTabs);
        EXPECT_EQ(pages(), c.wantPages);
        EXPECT_FALSE(scrolling(c.view));
        EXPECT_EQ(rect(c.content).anchoredPosition().y, 250) << "the reset waits 0.1 s";
        runFor(0.11);
        EXPECT_TRUE(scrolling(c.view));
        const engine::Vec3 at = rect(c.content).anchoredPosition3D();
        EXPECT_EQ(at.y, 0);
        EXPECT_EQ(at.x, 4);
        EXPECT_EQ(at.z, 1);
    }
    // "close" hides the screen; the dashboard reopens it on the points page.
    ASSERT_EQ(click("Btn_Rules_DealRummy"), "");
    // The deals tab is selected here, so "Suu" after reopening cannot be a leftover of the earlier
    // state.
    ASSERT_EQ(click("Btn_CloseRummyRules"), "");
    EXPECT_EQ(scaleOf("RummyRulesScreen"), 0);
    ASSERT_EQ(click("Btn_Rules"), "");
    EXPECT_EQ(tabs(), "Suu");
    EXPECT_EQ(pages(), "100");
}

TEST_F(RummyRules, SwipesPageTheExamplesWithinTheEndsAndMoveTheDot) {
    openPointCalculation();
    EXPECT_EQ(scaleOf("Bg_PointsCaculation"), 1);
    EXPECT_EQ(scaleOf("Bg_Rules"), 0);
    EXPECT_EQ(dots(), "x...");
    EXPECT_EQ(rules().PointCalculationCellList.size(), 4u);

    swipe(150, 0);  // rightward on the first example: nothing
    runFor(0.3);
    EXPECT_EQ(rules().Counter, 0);
    EXPECT_EQ(dots(), "x...");
    EXPECT_EQ(stripX(), 0);

    // This drag is about 212 pixels long and the next about 200, so it is the angle and not the
    // length that decides which one pages.
    swipe(-150, -150);  // 45 degrees: nothing
    EXPECT_EQ(rules().Counter, 0);
    swipe(-188, -68);  // 20 degrees from the horizontal: the next example
    EXPECT_EQ(rules().Counter, 1);
    EXPECT_EQ(dots(), ".x..");
    runFor(0.25);
    EXPECT_FLOAT_EQ(stripX(), -720);

    // Starting from page 1, the first two swipes reach pages 2 and 3 and the third is refused. The
    // strip rests at 3 * -720 = -2160.
    for (int i = 0; i < 3; ++i) {
        swipe(-200, 0);
        runFor(0.25);
    }
    EXPECT_EQ(rules().Counter, 3) << "a left swipe on the last example does nothing";
    EXPECT_EQ(dots(), "...x");
    EXPECT_FLOAT_EQ(stripX(), -2160);
    swipe(200, 10);
    runFor(0.25);
    EXPECT_EQ(rules().Counter, 2);
    EXPECT_EQ(dots(), "..x.");
    EXPECT_FLOAT_EQ(stripX(), -1440);
}

TEST_F(RummyRules, ReopeningThePointCalculationStartsAtTheFirstExample) {
    openPointCalculation();
    swipe(-200, 0);
    runFor(0.25);
    swipe(-200, 0);
    runFor(0.25);
    EXPECT_EQ(dots(), "..x.");
    ASSERT_EQ(click("Btn_BackToRules"), "");
    EXPECT_EQ(scaleOf("Bg_PointsCaculation"), 0);
    ASSERT_EQ(click("Btn_PointCalculation"), "");
    // Counter and dots go back at once, but the strip follows after the 0.1 s wait, with scrolling
    // off until then.
    EXPECT_EQ(rules().Counter, 0);
    EXPECT_EQ(dots(), "x...");
    EXPECT_FALSE(scrolling("ScrollView_PointCalculation"));
    runFor(0.11);
    EXPECT_EQ(stripX(), 0);
    EXPECT_TRUE(scrolling("ScrollView_PointCalculation"));
    // One more swipe shows that counter and strip agree again: page 1 lies at -720, not at an
    // offset from the old page 2.
    swipe(-200, 0);
    runFor(0.25);
    EXPECT_EQ(rules().Counter, 1);
    EXPECT_FLOAT_EQ(stripX(), -720);
}

TEST_F(RummyRules, ASwipeDuringASlideStartsFromThePositionReached) {
    openPointCalculation();
    rules().MoveLeft();
    runFor(0.1);
    const float reached = stripX();
    EXPECT_LT(reached, 0);
    EXPECT_GT(reached, -720);
    rules().MoveLeft();
    runFor(0.3);
    // If the first slide had reached -300, the second would end at -1020, although Counter is 2
    // and page 2 normally rests at -1440.
    EXPECT_FLOAT_EQ(stripX(), reached - 720);
    EXPECT_EQ(rules().Counter, 2);
}

TEST_F(RummyRules, AnExampleWithoutADotMarksNothingAndIsLogged) {
    openPointCalculation();
    // The list loses an entry but the scene keeps its four dots, so dots() still reads four
    // characters. Pages count from 0, so page 3 has no entry among the three left.
    rules().bottomDotList.pop_back();
    for (int i = 0; i < 3; ++i) rules().MoveLeft();
    EXPECT_EQ(rules().Counter, 3);
    EXPECT_EQ(dots(), "....");
    EXPECT_TRUE(logged("the rummy rules: no dot for page 3 of 3 dots")) << dumpLog();
}

}  // namespace
