// The game tables as a person sees them on small scenes: rummy cards from their card text (red or black
// ink, the wild mark, face down), the decks' glows, chess squares and pieces (white and black, the red
// piece, the highlight), and pool balls seen from above (solid, striped, the cue ball white, a potted ball
// hidden by its mesh renderer) with the cue stick along the aim. Nothing depends on the font's exact pixels.

#include <gtest/gtest.h>

#include <functional>

#include "../ui/UiSceneFixture.h"
#include "Modules.h"
#include "TableDrawers.h"
#include "chess/ChessBoardController.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/MeshRenderer.h"
#include "pool/DrawLineHandler.h"
#include "rummy/CardController.h"

using namespace engine;

namespace {

// The scenes' canvas is 320 x 180 units, so the picture is 320 x 180 and a unit is a pixel.
std::string scene(const std::string& children, const std::string& extraRoots = "") {
    // extraRoots and children are bare comma-separated lists of JSON objects with no comma at
    // either end; the joining comma is added just when extraRoots has text, so an empty one still
    // gives valid JSON. The extra roots come before the canvas.
    return R"({"objects": [)" + extraRoots + (extraRoots.empty() ? "" : ",") + R"(
      {"name": "Canvas", "components": [{"type": "RectTransform"},
                                        {"type": "Canvas", "fields": {"referenceResolution": [320, 180]}}],
       "children": [)" +
           children + "]}]}";
}

// x and y count from the centre of the parent with y up: a box 40 wide at x 130 on the canvas
// covers picture columns 160 + 130 - 20 = 270 to 310. The text in extra lands straight after the
// name, so it must begin with its own comma, while components and children must not.
std::string box(const std::string& name, int x, int y, int w, int h, const std::string& components,
                const std::string& children = "", const std::string& extra = "") {
    return R"({"name": ")" + name + "\"" + extra +
           R"(, "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + ", " +
           std::to_string(h) + "]}}" + (components.empty() ? "" : ", " + components) + "]" +
           (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}

// Pure green marks the plain Image path: a pixel that is still exactly this colour shows that the
// scene's own image was drawn and not a card or a piece.
const std::string kGreenImage = R"({"type": "Image", "fields": {"color": [0, 1, 0, 1]}})";
// Its colour sums to about 77, so ink() counts bare table as dark but not as green.
const std::string kTable =
    box("Table", 0, 0, 320, 180, R"({"type": "Image", "fields": {"color": [0, 0.3, 0, 1]}})");

// The limits for these counts exclude one another, so a pixel adds to one of them at most; blended
// edges and in-between colours may add to none.
struct Ink {
    int red = 0, dark = 0, light = 0, gold = 0, blue = 0, green = 0;
};

class TableDrawing : public uitest::UiScene {
  protected:
    // Registration comes before any test loads a scene, since the scenes name game components such
    // as CardController and ChessBox.
    TableDrawing() : renderer(engine, engine.loader().assetsDir()) { ventro::registerSubsystems(); }

    // setUp runs between the load and the frame: the objects must exist for obj() to find them,
    // and their values must be in place before the frame and the picture.
    void draw(const std::string& json, const std::function<void()>& setUp = nullptr) {
        load(json);
        if (setUp) setUp();
        clock.advanceFrames(1);
        renderer.draw(picture);
    }
    /// What the pixels of a picture rectangle show.
    Ink ink(int x0, int y0, int x1, int y1) const {
        Ink k;
        // x1 and y1 are exclusive, so ink(30, 45, 90, 135) looks at exactly 60 * 90 = 5400 pixels,
        // which lets tests compare a count with a full area.
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Rgba p = picture.pixel(x, y);
                const int sum = p.r + p.g + p.b;
                k.red += p.r > 150 && p.g < 80 && p.b < 80;
                k.dark += sum < 120;
                k.light += sum > 690;
                k.gold += p.r > 200 && p.g > 140 && p.g < 230 && p.b < 90;
                k.blue += p.b > 120 && p.r < 90 && p.g < 130;
                // Green needs an exact match, unlike the other ranges, so a tinted or blended
                // pixel does not pass for the untouched image.
                k.green += p.g == 255 && p.r == 0 && p.b == 0;
            }
        }
        return k;
    }
    // The object must already have a CardController, as the pointer is used unchecked. Suit letter
    // and number are the same kind of values that cardPictureText turns into a rank and a suit.
    CardController& card(const std::string& object, const std::string& text, const std::string& suit,
                         int number, bool wild = false) {
        auto* c = obj(object).getComponent<CardController>();
        c->name = text;
        c->type = suit;
        c->number = number;
        c->wildorNot = wild;
        return *c;
    }
    // Just a name and a size are set, no picture, so what is drawn has to follow from the name.
    // The object must have an Image.
    void spriteOf(const std::string& object, const std::string& spriteName) {
        auto s = std::make_shared<Sprite>();
        s->name = spriteName;
        s->width = 80;
        s->height = 110;
        obj(object).getComponent<Image>()->setSprite(std::shared_ptr<const Sprite>(s));
    }

    SceneRenderer renderer;
    // Each draw writes here again, so a test that compares two draws must copy its pixels in
    // between.
    Picture picture;
};

TEST(CardPictureText, RummyCardsReadAsRankAndSuit) {
    struct Case {
        const char* suit;
        int number;
        bool wild;
        const char* text;
    };
    // The suit letters are f clubs, k spades, l hearts, c diamonds and j joker. Numbers 1, 12 and
    // 13 read A, Q and K, a joker reads the same for 1 and 2, and a wild card gains a star. An
    // unknown suit, or a number outside 1 to 13, gives empty text.
    const Case cases[] = {
        {"f", 1, false, "AC"},  {"k", 13, false, "KS"},   {"l", 10, true, "10H*"},
        {"c", 12, false, "QD"}, {"j", 1, false, "JOKER"}, {"j", 2, true, "JOKER*"},
        {"x", 5, false, ""},    {"f", 0, false, ""},      {"c", 14, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ventro::cardPictureText(c.suit, c.number, c.wild), c.text) << c.suit << " " << c.number;
    }
}

// Cards 60 x 90 at x -100, -20, 60; their picture columns 30-90, 110-170, 190-250, rows 45-135.
const std::string kCards =
    kTable + "," + box("Hearts", -100, 0, 60, 90, kGreenImage + R"(, {"type": "CardController"})") + "," +
    box("Spades", -20, 0, 60, 90, kGreenImage + R"(, {"type": "CardController"})",
        box("WildMark", 20, 30, 16, 16, kGreenImage)) +
    "," + box("Back", 60, 0, 60, 90, kGreenImage + R"(, {"type": "CardController"})") + "," +
    box("dealCardPrefab", 130, 0, 40, 60, kGreenImage);

TEST_F(TableDrawing, RummyCardsShowTheirFaceRedOrBlackWithTheWildMarkOrTheirBack) {
    draw(scene(kCards), [this] {
        card("Hearts", "l-9-1", "l", 9);
        card("Spades", "k-7-2", "k", 7, true);
        // Back keeps its CardController without any card values, and dealCardPrefab has no
        // CardController at all; for both, the sprite's name is what makes them a card back.
        spriteOf("Back", "card_back");
        spriteOf("dealCardPrefab", "card_back");
    });
    const Ink hearts = ink(30, 45, 90, 135), spades = ink(110, 45, 170, 135), back = ink(190, 45, 250, 135),
              flying = ink(270, 60, 310, 120);
    EXPECT_GT(hearts.light, 60 * 90 / 2) << "a white face";
    EXPECT_GT(hearts.red, 150) << "red ink for hearts";
    // A small allowance instead of zero, because table left uncovered inside the rectangle also
    // counts as dark.
    EXPECT_LT(hearts.dark, 50);
    EXPECT_EQ(hearts.gold, 0) << "no wild mark";
    EXPECT_GT(spades.light, 60 * 90 / 2);
    EXPECT_GT(spades.dark, 150) << "black ink for spades";
    EXPECT_EQ(spades.red, 0);
    EXPECT_GT(spades.gold, 10) << "the wild mark";
    // Both the card's own image and its 16 x 16 WildMark child are pure green, so either one being
    // drawn would show here.
    EXPECT_EQ(spades.green, 0) << "the card draws its own wild mark, not the child's image";
    EXPECT_GT(back.blue, 60 * 90 / 2) << "face down";
    EXPECT_EQ(back.green, 0);
    EXPECT_GT(flying.blue, 40 * 60 / 2) << "a dealt card in flight is face down";
}

TEST_F(TableDrawing, ACardObjectWithoutACardDrawsAsTheSceneSays) {
    draw(scene(kCards));  // no card text, no card back
    // The whole area must be green: having a CardController is not enough to replace the image.
    EXPECT_EQ(ink(30, 45, 90, 135).green, 60 * 90);
}

TEST_F(TableDrawing, TheDecksGlowAsAFrameAroundTheCard) {
    draw(
        scene(kTable + "," + box("CloseCard", 0, 0, 60, 90, kGreenImage + R"(, {"type": "CardController"})") +
              "," + box("CloseCardGlow", 0, 0, 70, 100, R"({"type": "Image"})")),
        [this] { spriteOf("CloseCard", "card_back"); });
    // The glow is 70 x 100 around a 60 x 90 card, which leaves a frame 5 pixels wide. Rows 40 to
    // 43 lie wholly in its top edge, 280 pixels, before the card starts at row 45.
    EXPECT_GT(ink(125, 40, 195, 44).gold, 100) << "the glow's top edge";
    EXPECT_GT(ink(140, 60, 180, 120).blue, 40 * 60 - 10) << "the card shows through the glow";
}

// Squares 40 x 40: "Light" at picture (20-60, 70-110), "Dark" at (60-100, ...), "Marked" at (100-140, ...).
std::string square(const std::string& name, int x, bool highlight) {
    // Scale 0 hides a child, so the highlight is switched by its scale and RedBox stays hidden in
    // each square.
    return box(name, x, 0, 40, 40, kGreenImage + R"(, {"type": "ChessBox"})",
               box("Highlight", 0, 0, 40, 40, kGreenImage, "", highlight ? "" : R"(, "scale": [0, 0, 0])") +
                   "," + box("RedBox", 0, 0, 40, 40, kGreenImage, "", R"(, "scale": [0, 0, 0])"));
}

// The order of the children matters: the chess test shows the red piece by scaling up child(1),
// which is RedImage.
std::string piece(const std::string& name, int x) {
    return box(name, x, 0, 40, 40, R"({"type": "ChessPlayer"})",
               box("Image", 0, 0, 40, 40, kGreenImage) + "," +
                   box("RedImage", 0, 0, 40, 40, kGreenImage, "", R"(, "scale": [0, 0, 0])"));
}

TEST_F(TableDrawing, ChessSquaresAndPiecesShowTheBoard) {
    // The pieces follow the squares so that they draw on top. Checked and Unplaced stand on bare
    // table.
    const std::string board = kTable + "," + square("Light", -120, false) + "," + square("Dark", -80, false) +
                              "," + square("Marked", -40, true) + "," + piece("WhiteKing", -120) + "," +
                              piece("BlackQueen", -80) + "," + piece("Checked", 40) + "," +
                              piece("Unplaced", 100);
    draw(scene(board), [this] {
        auto place = [this](const char* name, int row, int column) {
            // Row plus column is 0 for Light, 1 for Dark and 2 for Marked, so Marked differs from
            // Light by its highlight and not by an odd sum.
            auto* b = obj(name).getComponent<ChessBox>();
            b->_boxInfo.RowIndex = row;
            b->_boxInfo.ColumnIndex = column;
        };
        place("Light", 0, 0);
        place("Dark", 0, 1);
        place("Marked", 0, 2);
        obj("WhiteKing").getComponent<ChessPlayer>()->_ChessPlayerInfo.PlayerType = kChessKing;
        // The sign of PlayerType gives the side, positive for white and negative for black.
        // Unplaced is left without a value on purpose for the last check.
        obj("BlackQueen").getComponent<ChessPlayer>()->_ChessPlayerInfo.PlayerType = -kChessQueen;
        obj("Checked").getComponent<ChessPlayer>()->_ChessPlayerInfo.PlayerType = -kChessKing;
        obj("Checked").child(1)->transform().setLocalScale({1, 1, 1});
    });
    // Each probe is two pixels in from its square's top left corner, away from the piece standing
    // in the middle.
    const Rgba lightSquare = picture.pixel(22, 72), darkSquare = picture.pixel(62, 72),
               marked = picture.pixel(102, 72);
    EXPECT_GT(lightSquare.r + lightSquare.g + lightSquare.b, darkSquare.r + darkSquare.g + darkSquare.b + 150)
        << "light and dark squares";
    EXPECT_GT(marked.g, marked.r) << "the highlight tints the square green";
    const Ink white = ink(20, 70, 60, 110), black = ink(60, 70, 100, 110), checked = ink(180, 70, 220, 110);
    EXPECT_GT(white.light, 100) << "a white piece is light";
    EXPECT_GT(white.dark, 30) << "with a dark outline";
    EXPECT_GT(black.dark, 100) << "a black piece is dark";
    EXPECT_GT(checked.red, 100) << "the red piece";
    EXPECT_EQ(white.green + black.green + checked.green, 0) << "the pieces' own images are not drawn";
    EXPECT_EQ(ink(240, 70, 280, 110).green, 40 * 40) << "a piece not yet placed draws as the scene says";
}

// A camera 20 above the table looking down (up along +z), 4 units of height over 180 pixels: 45 pixels a
// unit, the origin at the picture's centre.
const std::string kPool = R"(
  {"name": "Main Camera", "position": [0, 20, 0], "rotation": [90, 0, 0],
   "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 2, "background": [0, 0, 0, 1]}}]},
  {"name": "3", "position": [-2, 0, 0], "components": [{"type": "SphereCollider", "fields": {"radius": 0.5}}, {"type": "MeshRenderer"}, {"type": "Ball"}]},
  {"name": "11", "position": [0, 0, 0], "components": [{"type": "SphereCollider", "fields": {"radius": 0.5}}, {"type": "MeshRenderer"}, {"type": "Ball"}]},
  {"name": "5", "position": [2, 0, 0], "components": [{"type": "SphereCollider", "fields": {"radius": 0.5}}, {"type": "MeshRenderer"}, {"type": "Ball"}]},
  {"name": "White", "position": [-2, 0, 1.2], "components": [{"type": "SphereCollider", "fields": {"radius": 0.5}}, {"type": "MeshRenderer"}, {"type": "CueBall"}]},
  {"name": "Stick", "position": [-2, 0, 1.2], "rotation": [0, 90, 0], "components": [{"type": "StickController"}],
   "children": [{"name": "StickTrans", "position": [0, 0, -3.6], "components": [{"type": "MeshRenderer"}]}]})";

TEST_F(TableDrawing, PoolBallsAreSeenFromAboveAndAPottedBallIsGone) {
    // Ball 5 keeps its collider and Ball component; disabling the mesh renderer alone must make it
    // vanish.
    draw(scene("", kPool), [this] { obj("5").getComponent<MeshRenderer>()->setEnabled(false); });
    const Rgba solid = picture.pixel(160 - 90 + 16, 90);  // ball 3 off its number spot: red
    EXPECT_GT(solid.r, 180);
    EXPECT_LT(solid.g, 60);
    // A radius of 0.5 is 22.5 pixels, so 19 above the centre is still on the ball but beyond the
    // stripe, which runs across the middle.
    EXPECT_GT(picture.pixel(160, 90 - 19).r, 200) << "11's stripe-free cap is white";
    EXPECT_GT(picture.pixel(160, 90 - 19).g, 200);
    const Rgba stripe = picture.pixel(160 + 16, 90);  // 11's stripe: red
    EXPECT_GT(stripe.r, 180);
    EXPECT_LT(stripe.g, 60);
    EXPECT_EQ(picture.pixel(160 + 90, 90), (Rgba{0, 0, 0, 255})) << "the potted 5 is hidden";
    // z 1.2 is 1.2 * 45 = 54 pixels above the picture's centre.
    const Rgba cue = picture.pixel(160 - 90, 90 - 54);
    EXPECT_GT(cue.r + cue.g + cue.b, 700) << "the cue ball is white";
    // The stick aims along +x at the cue ball: its wood lies on the cue ball's left, thicker away from it.
    const Rgba wood = picture.pixel(160 - 135, 90 - 54);
    EXPECT_GT(wood.r, wood.b + 40) << "the cue stick's wood";
    EXPECT_EQ(picture.pixel(160 - 135, 90 - 54 - 12), (Rgba{0, 0, 0, 255})) << "a stick, not a bar";
}

TEST_F(TableDrawing, TheGuidesRingLiesWhereTheCueBallWouldTouchTheBall) {
    // The text starts with a comma because it is appended to kPool's list of roots.
    const std::string guide = R"(,
  {"name": "Guide", "components": [{"type": "DrawLineHandler"}]},
  {"name": "DummyCueBall", "components": [{"type": "LineRenderer", "fields": {"positions": [[-2, 0, 1.2], [1, 0, 1.2]], "width": 0.04}}]})";
    draw(scene("", kPool + guide));
    auto* handler = obj("Guide").getComponent<DrawLineHandler>();
    handler->LRDummyCueBall = obj("DummyCueBall").getComponent<LineRenderer>();
    handler->hasHit = false;
    // The renderer is called directly because draw() would load the scene anew, losing these
    // settings and the handler pointer.
    renderer.draw(picture);
    // The aim line ends at x 1, 45 pixels right of the centre, so 10 pixels further on nothing but
    // the ring can colour this point.
    const Rgba none = picture.pixel(160 + 45 + 10, 90 - 54);  // on the ring's right edge
    handler->hasHit = true;
    handler->hitTag = "ball";
    renderer.draw(picture);
    const Rgba ring = picture.pixel(160 + 45 + 10, 90 - 54);
    EXPECT_EQ(none, (Rgba{0, 0, 0, 255})) << "no ring while the aim meets nothing";
    EXPECT_GT(ring.r + ring.g + ring.b, 600) << "a white ring at the ghost ball";
    // The probe sits 5 pixels above the ring's centre to miss the aim line, which is about 2
    // pixels thick.
    EXPECT_EQ(picture.pixel(160 + 45, 90 - 54 - 5), (Rgba{0, 0, 0, 255})) << "a ring, not a disc";
}

}  // namespace
