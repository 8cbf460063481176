// The chess and pool dashboard's pool rules by the game chosen, and the chess tutorial's two parts with
// the movement pages turned by swiping.

#include "PagedScreenFixture.h"
#include "lobby/LobbyView.h"
#include "lobby/MainDashboard.h"
#include "lobby/Rules.h"
#include "lobby/TutorialHandler.h"
#include "lobby/VentroController.h"

using namespace lobbytest;

namespace {

constexpr const char* kStakes =
    R"({"en":"CBVL","data":{"list":[{"leveltype":"rabit","prize":"90","fee":"50"},)"
    R"({"leveltype":"bronze","prize":"18","fee":"10"}]}})";

class PoolChessSideScreens : public PagedScreen {
  protected:
    void SetUp() override {
        open("GameSelection");
        VentroController::Inst->_ventroSelectionType = VentroSelectionType::Chess;
        receive(kStakes);
        ASSERT_TRUE(runUntil([] { return static_cast<bool>(MainDashboard::Inst); })) << dumpLog();
        frames(2);
        ASSERT_TRUE(Rules::Inst);
        ASSERT_TRUE(TutorialHandler::Inst);
    }
    TutorialHandler& tutorial() { return *TutorialHandler::Inst; }
    float stripX() { return rect("Content_Tutorial_Movements").anchoredPosition().x; }
    std::string dots() { return dotsOf("ChessTutorialScreen/Bg_Movements/Bg_DotHandler"); }
    void swipe(float dx, float dy) { swipeOn("Scroll View_Tutorial_Movement", dx, dy); }
};

TEST_F(PoolChessSideScreens, ThePoolRulesShowThePageOfTheGameChosenFromItsTop) {
    struct Case {
        VentroSelectionType game;
        float eight, nine;
        const char* reset;  // the content put back at its top
    } cases[] = {
        {VentroSelectionType::EightBallPool, 1, 0, "Content_8ballRules"},
        {VentroSelectionType::NineBallPool, 0, 1, "Content_9ballRules"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.game));
        VentroController::Inst->_ventroSelectionType = c.game;
        rect(c.reset).setAnchoredPosition3D({3, 400, 2});
        Rules::Inst->OpenRulesScreen();
        EXPECT_EQ(scaleOf("PoolRulesScreen"), 1);
        EXPECT_EQ(scaleOf("CenterContent_8ball"), c.eight);
        EXPECT_EQ(scaleOf("CenterContent_9Ball"), c.nine);
        const engine::Vec3 at = rect(c.reset).anchoredPosition3D();
        EXPECT_EQ(at.x, 3);
        EXPECT_EQ(at.y, 0);
        EXPECT_EQ(at.z, 2);
        ASSERT_EQ(click("Btn_ClosePoolRules"), "");
        EXPECT_EQ(scaleOf("PoolRulesScreen"), 0);
    }
    // From the chess side both areas stay as the panel last left them.
    VentroController::Inst->_ventroSelectionType = VentroSelectionType::Chess;
    ASSERT_EQ(click("Btn_Rules_Chess"), "");
    EXPECT_EQ(scaleOf("PoolRulesScreen"), 1);
    EXPECT_EQ(scaleOf("CenterContent_8ball"), 0);
    EXPECT_EQ(scaleOf("CenterContent_9Ball"), 1);
}

TEST_F(PoolChessSideScreens, TheGamePlayTutorialOpensAtItsTopWithScrollingOffUntilTheReset) {
    rect("Content_Tutorial_GamePlay").setAnchoredPosition3D({2, 300, 0});
    ASSERT_EQ(click("Btn_TutorialGameplay"), "");
    EXPECT_EQ(scaleOf("ChessTutorialScreen"), 1);
    EXPECT_EQ(scaleOf("Bg_GamePlay"), 1);
    EXPECT_EQ(scaleOf("Bg_Movements"), 0);
    EXPECT_FALSE(scrolling("Scroll View_Tutorial_GamePlay"));
    runFor(0.11);
    EXPECT_TRUE(scrolling("Scroll View_Tutorial_GamePlay"));
    EXPECT_EQ(rect("Content_Tutorial_GamePlay").anchoredPosition().y, 0);
    EXPECT_EQ(rect("Content_Tutorial_GamePlay").anchoredPosition().x, 2);
    ASSERT_EQ(click("Btn_CloseChessTutorial"), "");
    EXPECT_EQ(scaleOf("ChessTutorialScreen"), 0);
}

TEST_F(PoolChessSideScreens, TheMovementPagesTurnBySwipesWithinTheEndsAndReopenOnTheFirst) {
    ASSERT_EQ(click("Btn_TutorialMovement"), "");
    EXPECT_EQ(scaleOf("Bg_Movements"), 1);
    EXPECT_EQ(scaleOf("Bg_GamePlay"), 0);
    EXPECT_FALSE(scrolling("Scroll View_Tutorial_Movement"));
    runFor(0.11);
    EXPECT_EQ(dots(), "x.....");
    EXPECT_EQ(tutorial().TutorialCellList.size(), 6u);

    swipe(200, 0);
    EXPECT_EQ(tutorial().Counter, 0) << "a right swipe on the first page does nothing";
    swipe(-120, -120);
    EXPECT_EQ(tutorial().Counter, 0) << "a swipe at 45 degrees does nothing";
    for (int i = 1; i <= 7; ++i) {
        swipe(-200, 20);
        runFor(0.25);
    }
    EXPECT_EQ(tutorial().Counter, 5);
    EXPECT_EQ(dots(), ".....x");
    EXPECT_FLOAT_EQ(stripX(), -5 * 725.f);
    swipe(200, 0);
    runFor(0.25);
    EXPECT_EQ(tutorial().Counter, 4);
    EXPECT_FLOAT_EQ(stripX(), -4 * 725.f);

    // Reopened: the first page with the first dot, the strip back 0.1 s later.
    ASSERT_EQ(click("Btn_CloseChessTutorial"), "");
    ASSERT_EQ(click("Btn_TutorialMovement"), "");
    EXPECT_EQ(tutorial().Counter, 0);
    EXPECT_EQ(dots(), "x.....");
    runFor(0.11);
    EXPECT_EQ(stripX(), 0);
}

TEST_F(PoolChessSideScreens, WithOnePageNoSwipeTurnsAndAPageWithoutADotIsLogged) {
    ASSERT_EQ(click("Btn_TutorialMovement"), "");
    runFor(0.11);
    tutorial().TutorialCellList.resize(1);
    swipe(-200, 0);
    runFor(0.25);
    EXPECT_EQ(tutorial().Counter, 0);
    EXPECT_EQ(stripX(), 0);
    tutorial().SetDotObject(6);
    EXPECT_EQ(dots(), "......");
    EXPECT_TRUE(logged("the chess tutorial: no dot for page 6 of 6 dots"));
}

}  // namespace
