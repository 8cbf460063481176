/*
 * Checks how anchors, pivot, size delta and anchored position turn into sizes, corners and world
 * positions, and how the screen size feeds the canvas scale and a camera's conversions. The
 * fixture gives each test an engine with one canvas, and child() hangs further rects below it or
 * below one another. Screen is static state shared by all tests, so it is reset before the canvas
 * is built and again at the end. A parent's change is read back at once, while after a change of
 * screen size or orientation the tests run a frame before they look at the canvas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Facilities.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

class RectTransformTest : public ::testing::Test {
  protected:
    RectTransformTest() {
        Screen::reset();
        canvasObject = engine.createObject("Canvas");
        canvasRect = canvasObject->addComponent<RectTransform>();
        canvas = canvasObject->addComponent<Canvas>();
    }
    ~RectTransformTest() override { Screen::reset(); }

    // Without a parent the new object goes directly under the canvas.
    RectTransform& child(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject* o = engine.createObject(name, parent ? parent : canvasObject);
        return *o->addComponent<RectTransform>();
    }

    // facilities is built from engine, so it is declared after it and destroyed before it.
    Engine engine;
    Facilities facilities{engine};
    SceneObject* canvasObject;
    RectTransform* canvasRect;
    Canvas* canvas;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectAndItsCorners) {
    // The default anchors lie at the parent's centre, (960, 540). The offset (10, 20) puts the
    // pivot at (970, 560), and as pivot (0, 1) is the top-left corner, the box runs 200 to the
    // right and 100 down from there.
    RectTransform& r = child("Box");
    r.setSizeDelta({200, 100});
    r.setPivot({0, 1});
    r.setAnchoredPosition({10, 20});
    const auto corners = r.worldCorners();
    // Overlay canvas of 1920 x 1080 at scale 1: world units are screen pixels, its centre at (960, 540).
    EXPECT_EQ(corners[0], Vec3(970, 460, 0)) << "bottom-left";
    EXPECT_EQ(corners[1], Vec3(970, 560, 0)) << "top-left";
    EXPECT_EQ(corners[2], Vec3(1170, 560, 0)) << "top-right";
    EXPECT_EQ(corners[3], Vec3(1170, 460, 0)) << "bottom-right";

    // Stretched across the parent with margins: the size follows the parent's.
    RectTransform& bar = child("Bar");
    // The size is the span between the anchors plus the size delta: 1920 - 40 across, and 0 + 50
    // upward, where both anchors sit on the bottom edge.
    bar.setAnchors({0, 0}, {1, 0});
    bar.setSizeDelta({-40, 50});
    bar.setAnchoredPosition({0, 25});
    EXPECT_EQ(bar.size(), Vec2(1880, 50));
    EXPECT_EQ(bar.transform().position(), Vec3(960, 25, 0));
    // The canvas stays centred at (960, 540), so its bottom edge moves up to 540 - 250 = 290 and
    // the bar follows to 315. Its width becomes 1000 - 40.
    canvasRect->setSizeDelta({1000, 500});
    EXPECT_EQ(bar.size(), Vec2(960, 50));
    EXPECT_EQ(bar.anchoredPosition(), Vec2(0, 25)) << "children keep their anchored positions";
    EXPECT_EQ(bar.transform().position(), Vec3(960, 540 - 250 + 25, 0));

    // The caller gives the resulting width and not the delta, which over a span of 1000 has to
    // become -700.
    bar.setWidth(300);
    EXPECT_EQ(bar.size(), Vec2(300, 50));
    // The anchors move to the top edge. An inset of 10 plus half the height of 40, for the centred
    // pivot, puts the pivot 30 below that edge.
    bar.setInsetAndSizeFromParentEdge(RectEdge::Top, 10, 40);
    EXPECT_EQ(bar.anchorMin().y, 1);
    EXPECT_EQ(bar.anchoredPosition().y, -30);
}

// Whatever a parent's change moves (its size, its pivot, the span of a stretched child), every child and
// grandchild keeps its anchored position; those whose anchor point stays put do not move at all.
TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPositionsThroughTheParentsChanges) {
    RectTransform& panel = child("Panel");
    panel.setSizeDelta({400, 200});
    panel.setAnchoredPosition({5, 6});
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot;
    };
    // The cases pair anchors at a point with anchors that span one axis or both, and centred
    // pivots with others, because a parent's new size acts on each differently. The row order
    // matters: kids[1] and kids[3] are used by index below.
    const Case cases[] = {{"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
                          {"top-left", {0, 1}, {0, 1}, {0, 1}},
                          {"bottom-right", {1, 0}, {1, 0}, {0.25f, 0.75f}},
                          {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}},
                          {"stretched across", {0, 0.5f}, {1, 0.5f}, {0, 0}}};
    std::vector<RectTransform*> kids, grandkids;
    for (const Case& c : cases) {
        RectTransform& k = child(c.name, &panel.object());
        k.setAnchors(c.anchorMin, c.anchorMax);
        k.setPivot(c.pivot);
        k.setSizeDelta({-20, 30});
        k.setAnchoredPosition({7, -3});
        RectTransform& g = child(std::string(c.name) + "/inner", &k.object());
        g.setAnchors({1, 0}, {1, 0});
        g.setAnchoredPosition({-4, 9});
        kids.push_back(&k);
        grandkids.push_back(&g);
    }
    Vec2 panelAt{5, 6};
    // panelAt is captured by reference, so the later change to its x applies to the steps after
    // it.
    auto expectKept = [&](const char* step) {
        for (std::size_t i = 0; i < kids.size(); ++i) {
            EXPECT_EQ(kids[i]->anchoredPosition(), Vec2(7, -3)) << step << ": " << cases[i].name;
            EXPECT_EQ(grandkids[i]->anchoredPosition(), Vec2(-4, 9)) << step << ": " << cases[i].name;
        }
        EXPECT_EQ(panel.anchoredPosition(), panelAt) << step;
    };
    panel.setSizeDelta({600, 100});
    expectKept("resized");
    // The stretched child is 600 - 20 wide and 100 + 30 high.
    EXPECT_EQ(kids[3]->size(), Vec2(580, 130));
    // From the panel's pivot: the child's own offset (7, -3), then half its size, 290 and 65, to
    // its bottom-right corner, then the grandchild's offset (-4, 9).
    EXPECT_EQ(grandkids[3]->transform().position() - panel.transform().position(),
              Vec3(7 + 290 - 4, -3 - 65 + 9, 0));
    panel.setPivot({0, 1});
    expectKept("pivot moved");
    panel.setAnchors({0, 0}, {1, 1});
    expectKept("stretched itself");
    panel.setInsetAndSizeFromParentEdge(RectEdge::Left, 10, 250);
    panelAt.x = 10;  // the inset, with the pivot at the left
    expectKept("placed by a layout");

    // A child anchored at the parent's pivot keeps its very position, bit for bit.
    const Vec3 before = kids[1]->transform().localPosition();
    panel.setSizeDelta({123.456f, 78.9f});
    const Vec3 after = kids[1]->transform().localPosition();
    EXPECT_TRUE(after.x == before.x && after.y == before.y && after.z == before.z);
    expectKept("resized again");
}

TEST_F(RectTransformTest, WorldRectsOverlapOnlyWhenTheyShareArea) {
    RectTransform& a = child("A");
    RectTransform& b = child("B");
    a.setSizeDelta({100, 100});
    b.setSizeDelta({100, 100});
    // a reaches from -50 to 50 around the centre and b from 50 to 150, so they share an edge but
    // no area. At 99 b starts at 49, an overlap of one unit; at half scale a ends at 25.
    b.setAnchoredPosition({100, 0});
    EXPECT_FALSE(a.overlaps(b)) << "touching edges";
    b.setAnchoredPosition({99, 0});
    EXPECT_TRUE(a.overlaps(b));
    a.transform().setLocalScale({0.5f, 1, 1});
    EXPECT_FALSE(a.overlaps(b)) << "the world rect shrinks with the scale";
}

TEST_F(RectTransformTest, CanvasUnitsFollowTheScreenHeightOverTheReferenceHeight) {
    canvas->setReferenceResolution({1920, 1080});
    Screen::setSize(1280, 720);
    engine.runFrame(0.016);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 720.0f / 1080.0f);
    EXPECT_FLOAT_EQ(canvasRect->size().x, 1920) << "1280 pixels are 1920 canvas units";
    RectTransform& r = child("R");
    r.setAnchoredPosition({300, 0});
    // The canvas centre is at pixel 640, and 300 units times 2/3 are 200 pixels.
    EXPECT_FLOAT_EQ(r.transform().position().x, 640 + 200) << "300 units are 200 pixels";

    // Portrait swaps the size at the next frame.
    Screen::setOrientation(ScreenOrientation::Portrait);
    engine.runFrame(0.016);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_FLOAT_EQ(canvasRect->size().y, 1080) << "the reference height";
    EXPECT_FLOAT_EQ(canvasRect->size().x, 607.5f);
}

TEST_F(RectTransformTest, CameraConvertsBetweenScreenAndWorld) {
    SceneObject* camObject = engine.createObject("Main Camera");
    camObject->setTag("MainCamera");
    camObject->transform().setPosition({0, 10, -10});
    auto* cam = camObject->addComponent<Camera>();
    cam->setOrthographic(true);
    // The orthographic size is half the height of the view, so 10 units cover 1080 pixels, or 108
    // pixels a unit.
    cam->setOrthographicSize(5);
    EXPECT_EQ(Camera::main(engine), cam);
    // 1920 x 1080: the view is 10 high and 10 x 16/9 wide.
    EXPECT_EQ(cam->screenToWorldPoint({960, 540, 0}), Vec3(0, 10, -10));
    // The top-right pixel lies half a view away from the camera at (0, 10), and the third value is
    // the depth in front of it: -10 + 3 = -7.
    EXPECT_EQ(cam->screenToWorldPoint({1920, 1080, 3}), Vec3(5 * 16.0f / 9.0f, 15, -7));
    const Vec3 s = cam->worldToScreenPoint({1, 11, 0});
    EXPECT_NEAR(s.x, 960 + 108, 1e-3);
    EXPECT_NEAR(s.y, 540 + 108, 1e-3);
    EXPECT_NEAR(s.z, 10, 1e-5);

    cam->setOrthographic(false);
    EXPECT_EQ(cam->screenToWorldPoint({100, 900, 0}), Vec3(0, 10, -10)) << "depth 0 is the camera itself";
    // The middle of the screen looks straight ahead, along positive z for a camera that is not
    // turned.
    const Ray ray = cam->screenPointToRay({960, 540});
    EXPECT_EQ(ray.direction, Vec3(0, 0, 1));
}
