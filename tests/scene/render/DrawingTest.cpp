// What a person would see on small scenes: colours at points, what covers what, what is clipped, how much
// a fill shows and where a text's ink lies, without depending on the font's exact pixels; and one
// pixel-exact picture of a scene without text.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "../ui/UiSceneFixture.h"
#include "engine/assets/ImageCodec.h"
#include "engine/device/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Font.h"
#include "engine/render/GameDrawers.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// The scenes' canvas is 320 x 180 units, so the picture is 320 x 180 and a unit is a pixel.
std::string scene(const std::string& children, const std::string& extraRoots = "") {
    return R"({"objects": [)" + extraRoots + (extraRoots.empty() ? "" : ",") + R"(
      {"name": "Canvas", "components": [{"type": "RectTransform"},
                                        {"type": "Canvas", "fields": {"referenceResolution": [320, 180]}}],
       "children": [)" +
           children + "]}]}";
}

// An object with a rect at (x, y) from the canvas centre, of w x h, and the given components.
std::string box(const std::string& name, int x, int y, int w, int h, const std::string& components,
                const std::string& children = "", const std::string& extra = "") {
    return R"({"name": ")" + name + "\"" + extra +
           R"(, "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + ", " +
           std::to_string(h) + "]}}" + (components.empty() ? "" : ", " + components) + "]" +
           (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}

std::string image(const std::string& rgba, const std::string& more = "") {
    return R"({"type": "Image", "fields": {"color": )" + rgba + more + "}}";
}

const std::string kRed = "[1, 0, 0, 1]", kGreen = "[0, 1, 0, 1]", kBlue = "[0, 0, 1, 1]";
const Rgba kRedPx{255, 0, 0, 255}, kGreenPx{0, 255, 0, 255}, kBluePx{0, 0, 255, 255};

Image& imageOf(SceneObject& o) {
    return *o.getComponents<Image>().at(0);
}

// Picture pixel of a canvas point (origin at the centre, y up).
std::pair<int, int> at(int x, int y) {
    return {160 + x, 90 - y};
}

class Drawing : public uitest::UiScene {
  protected:
    Drawing() : renderer(engine, engine.loader().assetsDir()) { Physics::registerComponents(); }

    const Picture& draw(const std::string& json) {
        load(json);
        clock.advanceFrames(1);
        return redraw();
    }
    const Picture& redraw() {
        renderer.draw(picture);
        return picture;
    }
    Rgba px(int x, int y) const {
        const auto [u, v] = at(x, y);
        return picture.pixel(u, v);
    }
    /// Pixels of colour `c` inside a picture rectangle.
    int count(Rgba c, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += picture.pixel(x, y) == c;
        }
        return n;
    }

    SceneRenderer renderer;
    Picture picture;
};

TEST_F(Drawing, PictureHasTheReferenceSizeAndFollowsTheOrientation) {
    draw(scene(""));
    EXPECT_EQ(picture.width(), 320);
    EXPECT_EQ(picture.height(), 180);
    Screen::setOrientation(ScreenOrientation::Portrait);
    clock.advanceFrames(1);
    redraw();
    EXPECT_EQ(picture.width(), 180);
    EXPECT_EQ(picture.height(), 320);
}

TEST_F(Drawing, AButtonShowsItsColourAndHiddenOnesLeaveWhatIsBehind) {
    struct Case {
        const char* what;
        std::string extra;  // fields of the panel object
        std::function<void(SceneObject&)> change;
        Rgba centre;
    };
    const Case cases[] = {
        {"shown", "", nullptr, kGreenPx},
        {"scale 0", R"(, "scale": [0, 0, 0])", nullptr, kBluePx},
        {"scale 0 in y only", R"(, "scale": [1, 0, 1])", nullptr, kBluePx},
        {"inactive", R"(, "active": false)", nullptr, kBluePx},
        {"image disabled", "", [](SceneObject& o) { imageOf(o).setEnabled(false); }, kBluePx},
        {"faded to half", "", [](SceneObject& o) { imageOf(o).setAlpha(0.5f); }, Rgba{0, 128, 127, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(scene(box("Back", 0, 0, 320, 180, image(kBlue)) + "," +
                   box("Panel", 0, 0, 200, 100, "",
                       box("Btn_Play", 0, 0, 80, 40, image(kGreen) + R"(, {"type": "Button"})"), c.extra)));
        clock.advanceFrames(1);
        if (c.change) c.change(obj("Btn_Play"));
        redraw();
        EXPECT_EQ(px(0, 0), c.centre);
        EXPECT_EQ(px(100, 60), kBluePx);  // beside the button: the background
    }
}

TEST_F(Drawing, SortingOrderDecidesWhatIsOnTop) {
    auto canvas = [](const std::string& name, int order, const std::string& colour) {
        return R"({"name": ")" + name +
               R"(", "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"referenceResolution": [320, 180], "sortingOrder": )" +
               std::to_string(order) + R"(}}], "children": [)" +
               box(name + "_Fill", 0, 0, 100, 100, image(colour)) + "]}";
    };
    // Later in the file draws later at the same order; a higher order draws above whatever the file says.
    draw(R"({"objects": [)" + canvas("A", 0, kRed) + "," + canvas("B", 0, kBlue) + "]}");
    EXPECT_EQ(px(0, 0), kBluePx);
    draw(R"({"objects": [)" + canvas("A", 5, kRed) + "," + canvas("B", 0, kBlue) + "]}");
    EXPECT_EQ(px(0, 0), kRedPx);

    // A nested canvas that overrides sorting draws at its own order, above a later sibling.
    const std::string nested = box(
        "Popup", 0, 0, 60, 60,
        image(kGreen) + R"(, {"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 10}})");
    draw(scene(nested + "," + box("Cover", 0, 0, 100, 100, image(kRed))));
    EXPECT_EQ(px(0, 0), kGreenPx);
    EXPECT_EQ(px(40, 0), kRedPx);
}

TEST_F(Drawing, AScrollViewsViewportClipsItsContent) {
    // A 100 x 60 viewport; the content, 300 x 300, reaches far beyond it.
    const std::string content = box("Content", 0, 0, 300, 300, image(kGreen));
    const std::string view = box("Viewport", 0, 0, 100, 60, image("[0, 0, 0, 1]"), content);
    draw(scene(
        box("Back", 0, 0, 320, 180, image(kBlue)) + "," +
        box("Scroll", 0, 0, 100, 60,
            R"({"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport"}})",
            view)));
    EXPECT_EQ(px(0, 0), kGreenPx);
    EXPECT_EQ(px(45, 25), kGreenPx);
    EXPECT_EQ(px(55, 0), kBluePx);  // right of the viewport
    EXPECT_EQ(px(0, 35), kBluePx);  // above it
    EXPECT_EQ(px(-100, -60), kBluePx);
}

TEST_F(Drawing, AFillShowsItsAmount) {
    struct Case {
        const char* method;
        int x0, y0, x1, y1;  // where the shown quarter lies, in picture pixels of the 80 x 80 image
    };
    const Case cases[] = {
        {"horizontal", 0, 0, 20, 80},  // the left quarter
        {"vertical", 0, 60, 80, 80},   // the bottom quarter
        {"radial360", 40, 0, 80, 40},  // clockwise from the top: the top right quarter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        draw(scene(
            box("Ring", 0, 0, 80, 80,
                image(kGreen, std::string(R"(, "type": "filled", "fillAmount": 0.25, "fillMethod": ")") +
                                  c.method + "\""))));
        const int x0 = 120, y0 = 50;  // the image's top left in the picture
        const int shown = count(kGreenPx, x0, y0, x0 + 80, y0 + 80);
        EXPECT_NEAR(shown, 80 * 80 / 4, 80) << "a quarter of the image";
        EXPECT_GE(count(kGreenPx, x0 + c.x0, y0 + c.y0, x0 + c.x1, y0 + c.y1), shown - 80)
            << "in the right place";
    }
}

TEST_F(Drawing, SpritesWithoutAPictureAreBoxesInTheirNamesColour) {
    draw(scene(box("Btn_Proceed", 0, 0, 120, 60, image("[1, 1, 1, 1]")) + "," +
               box("Btn_Google", 0, -70, 120, 30, image("[1, 1, 1, 1]"))));
    std::uint8_t c[4];
    colorBytes(SceneRenderer::nameColor("Btn_Proceed"), c);
    EXPECT_EQ(px(0, -10), (Rgba{c[0], c[1], c[2], 255}));  // inside, below the name
    EXPECT_NE(px(0, -10), px(0, -70));                     // another name, another colour
    const Rgba border = px(-60, -10);                      // the thin border is darker
    EXPECT_LT(border.r + border.g + border.b, c[0] + c[1] + c[2]);
    EXPECT_EQ(SceneRenderer::nameColor("Btn_Proceed"), SceneRenderer::nameColor("Btn_Proceed"));
}

TEST_F(Drawing, ASpriteWithAPictureInTheAssetsIsDrawnFromIt) {
    // A 2 x 1 picture: red then blue, as assets/pictures/Logo.png.
    Texture t(2, 1);
    t.setPixel(0, 0, kRedPx);
    t.setPixel(1, 0, kBluePx);
    const auto png = ImageCodec::encodePng(t);
    std::filesystem::create_directories(engine.loader().assetsDir() / "pictures");
    std::ofstream(engine.loader().assetsDir() / "pictures" / "Logo.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    load(scene(box("Logo", 0, 0, 100, 50, R"({"type": "Image"})")));
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "Logo";
    imageOf(obj("Logo")).setSprite(std::shared_ptr<const Sprite>(sprite));
    clock.advanceFrames(1);
    redraw();
    EXPECT_EQ(px(-25, 0), kRedPx);
    EXPECT_EQ(px(25, 0), kBluePx);
    // Tinted by the image's colour.
    imageOf(obj("Logo")).setColor(Color(1, 1, 1, 0));
    redraw();
    EXPECT_EQ(px(-25, 0), (Rgba{0, 0, 0, 255}));
}

// The inked pixels of a picture that is black elsewhere: their bounding box, or none.
struct Ink {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1, n = 0;
    double sumX = 0, sumY = 0;
};
Ink inkOf(
    const Picture& p, std::function<bool(Rgba)> inked = [](Rgba c) { return c.r + c.g + c.b > 120; }) {
    Ink k;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            if (!inked(p.pixel(x, y))) continue;
            k.x0 = std::min(k.x0, x), k.y0 = std::min(k.y0, y), k.x1 = std::max(k.x1, x),
            k.y1 = std::max(k.y1, y);
            ++k.n, k.sumX += x, k.sumY += y;
        }
    }
    return k;
}

TEST_F(Drawing, ATextsInkLiesInItsRect) {
    ASSERT_NE(Font::shared(), nullptr) << "fonts-dejavu-core is installed by scripts/bootstrap.sh";
    struct Case {
        const char* alignment;
        double cx, cy;  // where the ink's centre lies, in picture pixels
    };
    // The rect: 160 x 60 with its top left at picture (40, 30).
    const Case cases[] = {{"UpperLeft", 80, 45}, {"MiddleCenter", 120, 60}, {"LowerRight", 160, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        draw(scene(
            box("Back", 0, 0, 320, 180, image("[0, 0, 0, 1]")) + "," +
            box("Txt_Title", -40, 30, 160, 60,
                std::string(
                    R"({"type": "Text", "fields": {"text": "Play now", "fontSize": 20, "alignment": ")") +
                    c.alignment + "\"}}")));
        const Ink k = inkOf(picture);
        ASSERT_GT(k.n, 50);
        EXPECT_GE(k.x0, 40);
        EXPECT_LE(k.x1, 200);
        EXPECT_GE(k.y0, 30);
        EXPECT_LE(k.y1, 90);
        EXPECT_NEAR(k.sumX / k.n, c.cx, 25);
        EXPECT_NEAR(k.sumY / k.n, c.cy, 12);
    }
}

TEST_F(Drawing, RichTextColoursBoldAndSizes) {
    ASSERT_NE(Font::shared(), nullptr);
    auto drawText = [&](const std::string& text, int wrapWidth = 300) {
        draw(scene(box("Back", 0, 0, 320, 180, image("[0, 0, 0, 1]")) + "," +
                   box("Txt", 0, 0, wrapWidth, 160,
                       R"({"type": "Text", "fields": {"text": ")" + text + R"(", "fontSize": 16}})")));
    };
    drawText("plain <color=red>red</color> <color=#00ff00>green</color>");
    auto reddish = [](Rgba c) { return c.r > 150 && c.g < 80 && c.b < 80; };
    auto greenish = [](Rgba c) { return c.g > 150 && c.r < 80 && c.b < 80; };
    const Ink red = inkOf(picture, reddish), green = inkOf(picture, greenish);
    EXPECT_GT(red.n, 10);
    EXPECT_GT(green.n, 10);
    EXPECT_LT(red.x1, green.x0) << "red comes before green";

    drawText("Bold");
    const int regular = inkOf(picture).n;
    drawText("<b>Bold</b>");
    EXPECT_GT(inkOf(picture).n, regular * 1.15) << "bold letters are heavier";

    drawText("Big");
    const Ink small = inkOf(picture);
    drawText("<size=40>Big</size>");
    const Ink big = inkOf(picture);
    EXPECT_GT(big.y1 - big.y0, 2 * (small.y1 - small.y0));

    // Wrapping breaks a long line at spaces inside the width; the markup itself never shows.
    drawText("one two three four five six", 80);
    const Ink wrapped = inkOf(picture);
    EXPECT_LE(wrapped.x1 - wrapped.x0, 80);
    EXPECT_GT(wrapped.y1 - wrapped.y0, 40) << "several lines";
}

TEST_F(Drawing, CardsChessPiecesAndBallsByTheirDrawers) {
    ASSERT_NE(Font::shared(), nullptr);
    TextPainter text;
    Picture p(120, 160);
    auto ink = [&](std::function<bool(Rgba)> f) { return inkOf(p, f).n; };
    auto red = [](Rgba c) { return c.r > 150 && c.g < 60 && c.b < 60; };
    auto black = [](Rgba c) { return c.r < 40 && c.g < 40 && c.b < 40; };
    auto gold = [](Rgba c) { return c.r > 200 && c.g > 140 && c.g < 200 && c.b < 40; };

    p.clear(Color::bytes(0, 90, 0));
    EXPECT_TRUE(drawCard(p, text, {10, 10, 100, 140}, "10H"));
    EXPECT_GT(ink(red), 200);
    EXPECT_EQ(ink(gold), 0);
    EXPECT_EQ(p.pixel(30, 140), (Rgba{250, 250, 246, 255})) << "the card's face";

    p.clear(Color::bytes(0, 90, 0));
    EXPECT_TRUE(drawCard(p, text, {10, 10, 100, 140}, "\u2660Q*"));
    EXPECT_EQ(ink(red), 0);
    EXPECT_GT(ink(black), 200);
    EXPECT_GT(ink(gold), 10) << "the wild mark";
    EXPECT_FALSE(drawCard(p, text, {10, 10, 100, 140}, "XY"));

    p.clear(Color::bytes(0, 90, 0));
    EXPECT_TRUE(drawChessPiece(p, text, {0, 20, 120, 120}, 'K'));
    const int lightKing = ink([](Rgba c) { return c.r > 220 && c.g > 220; });
    EXPECT_GT(lightKing, 300);
    p.clear(Color::bytes(0, 90, 0));
    EXPECT_TRUE(drawChessPiece(p, text, {0, 20, 120, 120}, 'k'));
    EXPECT_LT(ink([](Rgba c) { return c.r > 220 && c.g > 220; }), lightKing / 10);
    EXPECT_GT(ink(black), 300);
    EXPECT_FALSE(drawChessPiece(p, text, {0, 20, 120, 120}, 'x'));

    auto yellow = [](Rgba c) { return c.r > 220 && c.g > 180 && c.b < 40; };
    auto white = [](Rgba c) { return c.r > 240 && c.g > 240 && c.b > 230; };
    p.clear(Color::bytes(0, 90, 0));
    drawPoolBall(p, text, 60, 80, 40, 1);  // solid yellow
    const int solid = ink(yellow);
    p.clear(Color::bytes(0, 90, 0));
    drawPoolBall(p, text, 60, 80, 40, 9);  // yellow stripe on white
    EXPECT_GT(ink(yellow), 500);
    EXPECT_LT(ink(yellow), solid * 0.9);
    EXPECT_EQ(p.pixel(60, 44), (Rgba{248, 248, 240, 255})) << "white above the stripe";
    p.clear(Color::bytes(0, 90, 0));
    drawPoolBall(p, text, 60, 80, 40, 0);
    EXPECT_GT(ink(white), 4000) << "the cue ball";
}

// A table seen from above by a camera straight over it: a 4 x 2 bed, ball "3" (red) and the cue ball.
const std::string kTable = R"(
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 10, 0], "rotation": [90, 0, 0],
   "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 2, "background": [0, 0, 0, 1]}}]},
  {"name": "Bed", "components": [{"type": "BoxCollider", "fields": {"size": [4, 0.2, 2]}}]},
  {"name": "Pocket", "position": [1.9, 0, 0.9], "components": [{"type": "BoxCollider", "fields": {"size": [0.4, 0.2, 0.4], "isTrigger": true}}]},
  {"name": "3", "position": [1, 0.35, 0], "components": [{"type": "SphereCollider", "fields": {"radius": 0.25}}]},
  {"name": "CueBall", "position": [-1, 0.35, 0.5], "components": [{"type": "SphereCollider", "fields": {"radius": 0.25}}]},
  {"name": "Aim", "components": [{"type": "LineRenderer", "fields": {"positions": [[-1, 0.4, 0.5], [1, 0.4, 0]], "width": 0.05, "color": [1, 1, 0, 1]}}]})";

TEST_F(Drawing, ThreeDObjectsAreSeenFromTheirCamera) {
    draw(scene("", kTable));
    // 4 world units of height over 180 pixels: 45 pixels a unit, the table's centre at the picture's.
    std::uint8_t bed[4];
    colorBytes(SceneRenderer::nameColor("Bed"), bed);
    const Rgba bedPx{bed[0], bed[1], bed[2], 255};
    EXPECT_EQ(picture.pixel(160 - 60, 90 + 30), bedPx);             // on the bed
    EXPECT_EQ(picture.pixel(160 + 100, 90), (Rgba{0, 0, 0, 255}));  // beyond it: the background
    EXPECT_EQ(picture.pixel(160 + 85, 90 - 40), bedPx) << "a trigger is not drawn";
    const Rgba ball = picture.pixel(160 + 45 + 8, 90);  // the red ball, off its white number spot
    EXPECT_GT(ball.r, 180);
    EXPECT_LT(ball.g, 60);
    // The cue ball: z +0.5 is towards the picture's top (the camera looks down with its up along +z).
    const Rgba cue = picture.pixel(160 - 45, 90 - 22 - 7);  // above the aim line's start
    EXPECT_GT(cue.r + cue.g + cue.b, 700);
    const Rgba line = picture.pixel(160, 90 - 11);  // half way along the aim line
    EXPECT_GT(line.r, 200);
    EXPECT_GT(line.g, 200);
    EXPECT_LT(line.b, 60);
}

TEST_F(Drawing, ANestedCanvasOfItsOwnOrderIsPlacedByTheRootCanvasSeenThroughItsCamera) {
    // The piece's canvas overrides the sorting (and has no render mode of its own): it still lies where its
    // rect is on the camera's canvas, above the panel that comes after it.
    draw(R"({"objects": [{"name": "Main Camera", "components": [{"type": "Camera"}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"},
        {"type": "Canvas", "fields": {"renderMode": "camera", "referenceResolution": [320, 180]}}],
       "children": [)" +
         box("Back", 0, 0, 320, 180, image(kBlue)) + "," +
         box("Piece", 60, 0, 40, 40,
             R"({"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 1}}, )" +
                 image(kGreen)) +
         "," + box("Panel", 0, 0, 200, 100, image(kRed)) + "]}]}");
    EXPECT_EQ(px(60, 0), kGreenPx);
    EXPECT_EQ(px(-60, 0), kRedPx);
    EXPECT_EQ(px(140, 0), kBluePx);
}

// A game screen's component whose objects draw as cards.
class CardFace : public Component {
  public:
    std::string card;
    void readFields(FieldReader& f) override { f.read("card", card); }
};

TEST_F(Drawing, ARegisteredDrawerDrawsInsteadOfTheImage) {
    ComponentRegistry::global().add<CardFace>("CardFace");
    static const bool registered = [] {
        SceneRenderer::addDrawer<CardFace>(
            [](const CardFace& c, DrawContext& d) { return drawCard(d.picture, d.text, d.rect, c.card); });
        return true;
    }();
    (void)registered;
    draw(scene(
        box("Back", 0, 0, 320, 180, image(kBlue)) + "," +
        box("Card", 0, 0, 60, 90, image(kGreen) + R"(, {"type": "CardFace", "fields": {"card": "KD"}})") +
        "," + box("Plain", 100, 0, 40, 40, image(kGreen))));
    EXPECT_EQ(px(-20, -35), (Rgba{250, 250, 246, 255})) << "the card's face, not the image";
    EXPECT_EQ(count(kGreenPx, 130, 45, 190, 135), 0);
    EXPECT_EQ(px(100, 0), kGreenPx) << "objects without the component draw as usual";
}

TEST_F(Drawing, WorldSpritesAreSeenThroughTheCamera) {
    // An orthographic camera looking along +z, 2 units high: 90 pixels a unit.
    load(scene("", R"({"name": "Main Camera", "position": [0, 0, -10],
      "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 1, "background": [0, 0, 0, 1]}}]},
      {"name": "Cue", "position": [0.5, 0, 0], "components": [{"type": "SpriteRenderer"}]})"));
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "cue_stick";
    sprite->width = 100;  // one unit at 100 pixels a unit
    sprite->height = 20;
    obj("Cue").getComponents<SpriteRenderer>().at(0)->setSprite(std::shared_ptr<const Sprite>(sprite));
    clock.advanceFrames(1);
    redraw();
    std::uint8_t c[4];
    colorBytes(SceneRenderer::nameColor("cue_stick"), c);
    const Rgba stick{c[0], c[1], c[2], 255};
    EXPECT_EQ(picture.pixel(160 + 45 + 30, 90 + 5), stick);  // right of the centre, below the name
    EXPECT_EQ(picture.pixel(160 - 10, 90), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(picture.pixel(160 + 45, 90 + 20), (Rgba{0, 0, 0, 255}));
}

// The golden picture: a scene without text, drawn pixel for pixel as tests/data/render/golden.png.
// VENTRO_UPDATE_GOLDEN=1 writes it anew (look at it before committing).
TEST_F(Drawing, GoldenPicture) {
    const std::string children =
        box("Back", 0, 0, 320, 180, image("[0.1, 0.2, 0.3, 1]")) + "," +
        box("Panel", -60, 10, 160, 120, image("[0.9, 0.85, 0.7, 1]"),
            box("Bar", 0, -40, 120, 16,
                image("[0.2, 0.7, 0.3, 1]",
                      R"(, "type": "filled", "fillMethod": "horizontal", "fillAmount": 0.6)")) +
                "," + box("Glass", 20, 20, 80, 50, image("[1, 0, 0, 0.5]")) + "," +
                box("Hidden", 0, 0, 150, 110, image("[1, 0, 1, 1]"), "", R"(, "scale": [0, 0, 0])")) +
        "," +
        box("Timer", 90, 30, 70, 70,
            image("[0.95, 0.6, 0.1, 1]", R"(, "type": "filled", "fillAmount": 0.7)")) +
        "," +
        box("Scroll", 90, -55, 90, 40, R"({"type": "ScrollRect", "fields": {"content": "Content"}})",
            box("Content", 30, 0, 120, 60, image("[0.5, 0.8, 1, 1]")));
    draw(scene(children));
    const std::filesystem::path golden = std::filesystem::path(VENTRO_TEST_DATA) / "render" / "golden.png";
    if (const char* update = std::getenv("VENTRO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::create_directories(golden.parent_path());
        const auto png = ImageCodec::encodePng(picture.toTexture());
        std::ofstream(golden, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    const ImageDecodeResult expected = ImageCodec::decodeFile(golden.string());
    ASSERT_TRUE(expected) << expected.error;
    ASSERT_EQ(expected.texture->width(), picture.width());
    ASSERT_EQ(expected.texture->height(), picture.height());
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            differing += !(expected.texture->pixel(x, y) == picture.pixel(x, y));
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace

// Rectangles far larger than the picture (a backdrop scaled up, a broken size) still cover what they
// should; a rectangle whose numbers are not numbers draws nothing.
TEST(PictureBounds, HugeAndBrokenRectanglesAreClippedNotLost) {
    Picture p(8, 8);
    p.clear(Color{0, 0, 0, 1});
    p.fillRect({-10, -10, 1e10f, 1e10f}, Color{1, 0, 0, 1});
    EXPECT_EQ(p.pixel(0, 0), kRedPx);
    EXPECT_EQ(p.pixel(7, 7), kRedPx);
    p.fillRect({-3e9f, -3e9f, 6e9f, 6e9f}, Color{0, 1, 0, 1});
    EXPECT_EQ(p.pixel(4, 4), kGreenPx);
    const std::uint8_t blue[4] = {0, 0, 255, 255};
    p.drawPixels(blue, 1, 1, {-1e12f, -1e12f, 3e12f, 3e12f}, Color{1, 1, 1, 1});
    EXPECT_EQ(p.pixel(3, 3), kBluePx);
    const float nan = std::nanf("");
    p.fillRect({nan, 0, 4, 4}, Color{1, 0, 0, 1});
    p.fillRoundRect({0, 0, nan, nan}, 2, Color{1, 0, 0, 1});
    EXPECT_EQ(p.pixel(1, 1), kBluePx);
}
