/*
 * Draws the rummy, chess and pool objects with shapes and text, through drawers that
 * registerTableDrawers hands to the scene renderer by component type. Card and chess drawers paint
 * into the rectangle of their DrawContext; pool drawers first project world points into the
 * picture. A drawer returns true when it has dealt with its object and false when it has not.
 * Those that also account for what lies below the object set childrenDrawn.
 */
#include "TableDrawers.h"

#include <algorithm>
#include <cmath>

#include "chess/ChessBoardController.h"
#include "chess/ChessBoardModel.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/GameDrawers.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/MeshRenderer.h"
#include "pool/Ball.h"
#include "pool/CueBall.h"
#include "pool/DrawLineHandler.h"
#include "pool/StickController.h"
#include "rummy/CardController.h"

namespace ventro {
namespace {

using engine::Color;
using engine::DrawContext;
using engine::PictureRect;
using engine::SceneObject;
using engine::WorldContext;

// A zero scale on one axis is enough to count as hidden, even if the object is active. Null is
// accepted, so callers can pass an unset pointer or child directly.
bool shown(const SceneObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    const engine::Vec3 s = o->transform().localScale();
    return s.x != 0 && s.y != 0 && s.z != 0;
}

const engine::Image* activeImage(const SceneObject& o) {
    const auto* image = o.getComponent<engine::Image>();
    return image && image->isActiveAndEnabled() && image->color().a > 0 ? image : nullptr;
}

bool isCardBack(const engine::Image& image) {
    const auto& sprite = image.sprite();
    return sprite && sprite->name == "card_back";
}

// ---- Rummy ----

bool drawRummyCard(const CardController& card, DrawContext& d) {
    const engine::Image* image = activeImage(card.object());
    if (!image) return false;
    if (card.name.empty()) {
        // A deck or slot without a card: the closed deck and a card showing its back face down, else as the
        // scene draws it.
        if (card._cardtype != CardType::Close && !isCardBack(*image)) return false;
        engine::drawCard(d.picture, d.text, d.rect, "", false);
        d.childrenDrawn = true;
        return true;
    }
    const std::string text = cardPictureText(card.type, card.number, card.wildorNot);
    // An unknown suit or a number out of range gives no text, and the card is then left undrawn
    // here.
    if (text.empty()) return false;
    engine::drawCard(d.picture, d.text, d.rect, text);
    d.childrenDrawn = true;  // the wild mark is drawn on the card
    return true;
}

// Face-down cards without a card of their own (the deal's flying cards) and the decks' glows.
bool drawTableImage(const engine::Image& image, DrawContext& d) {
    if (isCardBack(image)) {
        // Returns true without painting: a fully transparent back is dealt with, and there is
        // nothing to show.
        if (image.color().a <= 0) return true;
        engine::drawCard(d.picture, d.text, d.rect, "", false);
        return true;
    }
    const std::string& name = image.object().name();
    constexpr std::string_view kGlow = "CardGlow";
    // Matches names that end in "CardGlow" with something before it; the length test also keeps
    // the subtraction from wrapping on short names.
    if (name.size() > kGlow.size() && name.compare(name.size() - kGlow.size(), kGlow.size(), kGlow) == 0) {
        // The line is 5% of the shorter side but at least 2: a 100 by 140 rectangle gets 5, a 30
        // by 40 one gets 2 instead of 1.5.
        const float t = std::max(2.0f, std::min(d.rect.width, d.rect.height) * 0.05f);
        Color glow = Color::bytes(255, 210, 60);
        glow.a *= image.color().a;
        d.picture.strokeRect(d.rect, glow, t);
        return true;
    }
    return false;
}

// ---- Chess ----

char pieceLetter(int code) {
    // Indexed by the piece's kind, so the order must agree with PieceKind. The sign of the code
    // picks the case: kind 3 gives 'N' for a positive code and 'n' for a negative one. Kind 0
    // returns the null character, which drawChessPiece takes as no piece.
    static constexpr char kLetters[] = {'?', 'P', 'R', 'N', 'B', 'Q', 'K'};
    const int kind = PieceKind(code);
    if (kind == 0) return 0;
    const char c = kLetters[kind];
    return code > 0 ? c : static_cast<char>(c - 'A' + 'a');
}

bool drawChessSquare(const ChessBox& box, DrawContext& d) {
    const int row = box._boxInfo.RowIndex, column = box._boxInfo.ColumnIndex;
    if (row < 0 || column < 0) return false;
    // a8 (row 0, column 0) is a light square.
    const bool light = (row + column) % 2 == 0;
    d.picture.fillRect(d.rect, light ? Color::bytes(238, 220, 180) : Color::bytes(170, 120, 80));
    const SceneObject& o = box.object();
    // The marks are translucent and go over the square's colour in child order, so the square must
    // be filled first. They are found by object name; renaming them in the scene would lose them.
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        const SceneObject* c = o.child(i);
        if (!shown(c)) continue;
        if (c->name() == "Highlight") {
            d.picture.fillRect(d.rect, Color(0.35f, 0.85f, 0.35f, 0.45f));
        } else if (c->name() == "RedBox") {
            d.picture.fillRect(d.rect, Color(0.9f, 0.1f, 0.1f, 0.45f));
        }
    }
    d.childrenDrawn = true;
    return true;
}

bool drawChessPiece(const ChessPlayer& piece, DrawContext& d) {
    const char letter = pieceLetter(piece._ChessPlayerInfo.PlayerType);
    if (!letter) return false;
    const SceneObject& o = piece.object();
    // The marker is found by position, as the second child, so the order of the piece's children
    // matters. Its disc is painted before the letter so that the piece stays readable on top.
    if (o.childCount() > 1 && shown(o.child(1))) {
        // The red piece: a king in check, a piece under attack.
        d.picture.fillDisc(d.rect.centerX(), d.rect.centerY(), std::min(d.rect.width, d.rect.height) * 0.42f,
                           Color(0.9f, 0.1f, 0.1f, 0.75f));
    }
    engine::drawChessPiece(d.picture, d.text, d.rect, letter);
    d.childrenDrawn = true;
    return true;
}

// ---- Pool ----

void drawBall(const SceneObject& o, int number, WorldContext& w) {
    const auto* sphere = o.getComponent<engine::SphereCollider>();
    const float radius = sphere ? sphere->radius() : 0.25f;
    const engine::Vec3 scale = o.transform().lossyScale();
    // A sphere has one radius, so the largest scale by size counts: a scale of (0.5, -2, 1) makes
    // a radius of 0.25 into 0.5.
    const float k = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    const engine::Vec3 centre = o.transform().transformPoint(sphere ? sphere->center() : engine::Vec3{});
    const engine::Vec2 p = w.toPicture(centre);
    engine::drawPoolBall(w.picture, w.text, p.x, p.y, w.pixels(centre, radius * k), number);
}

// The cue stick: from its tip just behind the cue ball back along the aim, thin at the tip, wide at the
// butt. Its body's centre rests 3.6 units behind the ball.
bool drawStick(const StickController& stick, WorldContext& w) {
    const SceneObject* body = stick.StickTrans;
    if (!shown(body)) return false;
    const auto* mesh = body->getComponent<engine::MeshRenderer>();
    if (mesh && !mesh->enabled()) return false;
    // With the centre 3.6 behind the ball, the tip ends 0.3 behind it, just clear of a ball of
    // radius 0.25. The whole stick is 7 units long.
    constexpr float kTip = 3.3f, kButt = 3.7f;  // from the body's centre
    const engine::Vec3 centre = body->transform().position();
    const engine::Vec3 along = body->transform().forward();
    const engine::Vec3 tip = centre + along * kTip, butt = centre - along * kButt;
    // Both ends must be in view before they are projected; otherwise no stick is drawn.
    if (!w.inView(tip) || !w.inView(butt)) return false;
    const engine::Vec2 a = w.toPicture(tip), b = w.toPicture(butt);
    w.picture.line(a.x, a.y, b.x, b.y, std::max(2.0f, w.pixels(tip, 0.1f)),
                   std::max(3.0f, w.pixels(butt, 0.22f)), Color::bytes(235, 215, 170),
                   Color::bytes(110, 60, 30));
    // The stick's blue end covers the first 0.12 units back from the tip and is drawn after the
    // wood to lie over it.
    const engine::Vec2 c = w.toPicture(tip + along * -0.12f);
    w.picture.line(a.x, a.y, c.x, c.y, std::max(2.0f, w.pixels(tip, 0.1f)),
                   std::max(2.0f, w.pixels(tip, 0.1f)), Color::bytes(70, 110, 200),
                   Color::bytes(70, 110, 200));
    return true;
}

// The guide's ring where the cue ball would touch the ball it meets: white for a ball that may be hit
// first, red for another. The guide's lines draw as the scene's line renderers.
bool drawGhostRing(const DrawLineHandler& guide, WorldContext& w) {
    const engine::LineRenderer* line = guide.LRDummyCueBall;
    // The ghost position is the line's second point, hence the need for at least two.
    if (!guide.hasHit || guide.hitTag != "ball" || !line || !line->isActiveAndEnabled() ||
        line->positionCount() < 2)
        return false;
    engine::Vec3 ghost = line->position(1);
    // Points may be stored relative to the line's object; projection needs world coordinates.
    if (!line->useWorldSpace()) ghost = line->object().transform().transformPoint(ghost);
    if (!w.inView(ghost)) return false;
    const engine::Vec2 p = w.toPicture(ghost);
    const float r = w.pixels(ghost, 0.25f);
    const bool red = guide.RingSprite() == engine::AssetLookup::nameOf(DrawLineHandler::kRedRing);
    // The ring is 2 pixels thick, measured inwards: r = 10 fills from 8 to 10. The inner radius
    // never falls below 1.
    w.picture.fillRing(p.x, p.y, std::max(1.0f, r - 2), r,
                       red ? Color::bytes(230, 40, 40) : Color::bytes(250, 250, 250));
    return true;
}

}  // namespace

// Builds rank plus suit letter, then "*" for a wild card: suit "f" with 10 gives "10C", or "10C*"
// when wild. Suit "j" gives "JOKER" whatever the number. Other input returns an empty text, which
// the caller must check.
std::string cardPictureText(std::string_view suit, int number, bool wild) {
    std::string text;
    if (suit == "j") {
        text = "JOKER";
    } else {
        // The blank first entry lets the card number index the table directly; the 1 to 13 check
        // below has to come before that lookup.
        static constexpr std::string_view kRanks[] = {"",  "A", "2", "3",  "4", "5", "6",
                                                      "7", "8", "9", "10", "J", "Q", "K"};
        char sign = 0;
        if (suit == "f") sign = 'C';
        if (suit == "k") sign = 'S';
        if (suit == "l") sign = 'H';
        if (suit == "c") sign = 'D';
        if (!sign || number < 1 || number > 13) return {};
        text = std::string(kRanks[number]) + sign;
    }
    if (wild) text += '*';
    return text;
}

void registerTableDrawers() {
    // The static's initialiser runs once, so calling this function again adds no second set of
    // drawers.
    static const bool registered = [] {
        using engine::SceneRenderer;
        SceneRenderer::addDrawer<CardController>(drawRummyCard);
        SceneRenderer::addDrawer<engine::Image>(drawTableImage);
        SceneRenderer::addDrawer<ChessBox>(drawChessSquare);
        SceneRenderer::addDrawer<ChessPlayer>(drawChessPiece);
        SceneRenderer::addWorldDrawer<Ball>([](const Ball& b, WorldContext& w) {
            drawBall(b.object(), b.Number(), w);
            return true;
        });
        SceneRenderer::addWorldDrawer<CueBall>([](const CueBall& b, WorldContext& w) {
            // The cue ball has no number of its own here and is passed as 0.
            drawBall(b.object(), 0, w);
            return true;
        });
        SceneRenderer::addWorldDrawer<StickController>(drawStick);
        SceneRenderer::addWorldDrawer<DrawLineHandler>(drawGhostRing);
        return true;
    }();
    (void)registered;
}

}  // namespace ventro
