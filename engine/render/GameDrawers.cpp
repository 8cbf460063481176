/*
 * Draws cards, chess pieces and pool balls by layering plain shapes and text on a Picture. Each
 * drawer works from back to front, since later calls paint over earlier ones, and scales its parts
 * from the rectangle or radius it is given. Card text first goes through parseCard, whose result
 * picks the ink, signs and layout; the other two select from tables by letter or number. No game
 * state is kept between calls, only a reused text buffer for card parsing.
 */
#include "engine/render/GameDrawers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/render/TextPainter.h"

namespace engine {
namespace {

// What parseCard found. The rank is a view into the caller's scratch string and is valid only
// until that string changes. A joker leaves the rank empty and the suit at -1.
struct ParsedCard {
    std::string_view rank;  // "A", "2".."10", "J", "Q", "K"
    int suit = -1;          // 0 spades, 1 hearts, 2 diamonds, 3 clubs
    bool wild = false;
    bool joker = false;
};

// Indexed by ParsedCard::suit, so the order must match its numbering.
constexpr std::array<std::string_view, 4> kSuitSigns = {"\u2660", "\u2665", "\u2666", "\u2663"};

// The suit at the start of `s` (a letter or a sign, filled or outlined), with its length in bytes.
int suitAt(std::string_view s, std::size_t& length) {
    // On -1 the length is left untouched, so callers must test the result before using it.
    if (s.empty()) return -1;
    switch (std::toupper(static_cast<unsigned char>(s[0]))) {
        case 'S':
            length = 1;
            return 0;
        case 'H':
            length = 1;
            return 1;
        case 'D':
            length = 1;
            return 2;
        case 'C':
            length = 1;
            return 3;
        default:
            break;
    }
    // U+2660..U+2667: spade, heart (outline), diamond (outline), club, spade (outline), heart, diamond, club
    // (outline)
    if (s.size() >= 3 && static_cast<unsigned char>(s[0]) == 0xE2 &&
        static_cast<unsigned char>(s[1]) == 0x99) {
        // The signs are three bytes in UTF-8, E2 99 A0 to E2 99 A7, so the last byte gives the
        // table index. U+2666 ends in A6: c = 6, which is diamonds (2).
        const int c = static_cast<unsigned char>(s[2]) - 0xA0;
        static constexpr int kSuit[8] = {0, 1, 2, 3, 0, 1, 2, 3};
        if (c >= 0 && c < 8) {
            length = 3;
            return kSuit[c];
        }
    }
    return -1;
}

// Expects upper case and an exact match: "1" and an empty text are no ranks.
bool isRank(std::string_view r) {
    static constexpr std::array<std::string_view, 13> kRanks = {"A", "2", "3",  "4", "5", "6", "7",
                                                                "8", "9", "10", "J", "Q", "K"};
    return std::find(kRanks.begin(), kRanks.end(), r) != kRanks.end();
}

// Brings the text to one form (no separators or stars, upper case), then tries joker, rank first
// and suit first. No letter is both a rank and a suit, so the order of the two tries cannot change
// the meaning. `out` should come in fresh, since a star sets `wild` even when the parse then
// fails.
bool parseCard(std::string_view text, ParsedCard& out, std::string& scratch) {
    scratch.clear();
    for (char c : text) {
        if (c == '*') {
            out.wild = true;
        } else if (c != '-' && c != '_' && c != ' ') {
            scratch += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    std::string_view s = scratch;
    if (s == "JOKER" || s == "JKR") {
        out.joker = true;
        return true;
    }
    std::size_t len = 0;
    // Rank first: "10H", "QS", "K♦".
    for (std::size_t cut = 1; cut <= 2 && cut < s.size(); ++cut) {
        // The lengths must add up, so nothing may follow the suit. "10H" fails at cut 1 because
        // "1" is no rank, then passes at cut 2: 2 + 1 == 3. "AHS" is refused, as 1 + 1 is not 3.
        if (isRank(s.substr(0, cut)) && suitAt(s.substr(cut), len) >= 0 && cut + len == s.size()) {
            out.suit = suitAt(s.substr(cut), len);
            out.rank = s.substr(0, cut);
            return true;
        }
    }
    // Suit first: "H10", "SQ".
    const int suit = suitAt(s, len);
    // The suit is tested first because `len` is set only when a suit was found. For "H10", len is
    // 1 and the rest, "10", is a rank.
    if (suit >= 0 && isRank(s.substr(len))) {
        out.suit = suit;
        out.rank = s.substr(len);
        return true;
    }
    return false;
}

}  // namespace

bool drawCard(Picture& picture, TextPainter& text, const PictureRect& r, std::string_view card, bool faceUp) {
    // Sizes follow the card: at 100 x 140 the corner radius is 8, the border 2 and the inner face
    // 96 x 136.
    const float radius = std::min(r.width, r.height) * 0.08f;
    const Color edge = Color::bytes(60, 60, 60);
    picture.fillRoundRect(r, radius, edge);
    const float b = std::max(1.0f, r.width * 0.02f);
    const PictureRect inner{r.x + b, r.y + b, r.width - 2 * b, r.height - 2 * b};
    // The text is not parsed for a face-down card, so the result is true even for text that is no
    // card.
    if (!faceUp) {
        picture.fillRoundRect(inner, radius, Color::bytes(40, 70, 160));
        picture.strokeRect({inner.x + inner.width * 0.1f, inner.y + inner.height * 0.08f, inner.width * 0.8f,
                            inner.height * 0.84f},
                           Color::bytes(220, 220, 240), b);
        return true;
    }
    picture.fillRoundRect(inner, radius, Color::bytes(250, 250, 246));
    // Kept per thread so that its memory is reused from card to card. `c.rank` points into it, so
    // it must not be changed before the rank is drawn.
    static thread_local std::string scratch;
    ParsedCard c;
    const bool ok = parseCard(card, c, scratch);
    TextPainter::Style style;
    style.wrap = false;
    if (!ok) {
        style.fontSize = r.height * 0.16f;
        style.color = edge;
        style.alignment = "MiddleCenter";
        style.richText = false;
        // Shows the caller's text as given, not the stripped upper-case form in scratch.
        text.draw(picture, card, inner, style);
        return false;
    }
    // A joker's suit is -1, so it is never red; it has its own ink below.
    const bool red = c.suit == 1 || c.suit == 2;
    const Color ink = c.joker ? Color::bytes(120, 30, 150)
                      : red   ? Color::bytes(200, 20, 30)
                              : Color::bytes(20, 20, 20);
    style.color = ink;
    style.richText = false;
    style.bold = true;
    const PictureRect corner{inner.x + inner.width * 0.08f, inner.y + inner.height * 0.04f,
                             inner.width * 0.6f, inner.height * 0.3f};
    // Must be tested before the suit is used: a joker's -1 would index far outside kSuitSigns.
    if (c.joker) {
        style.fontSize = r.height * 0.15f;
        style.alignment = "MiddleCenter";
        text.draw(picture, "JOKER", inner, style);
        style.fontSize = r.height * 0.3f;
        text.draw(picture, "\u2605", {inner.x, inner.y, inner.width, inner.height * 0.45f}, style);
    } else {
        // The corner is stacked by card height. At height 100 the rank is 20 high, the suit starts
        // 20 lower and is 16 high, and the wild star starts at 36, just below it.
        style.fontSize = r.height * 0.2f;
        style.alignment = "UpperLeft";
        text.draw(picture, c.rank, corner, style);
        style.fontSize = r.height * 0.16f;
        text.draw(picture, kSuitSigns[static_cast<std::size_t>(c.suit)],
                  {corner.x, corner.y + r.height * 0.2f, corner.width, corner.height}, style);
        style.fontSize = r.height * 0.42f;
        style.bold = false;
        style.alignment = "MiddleCenter";
        // The area starts 12% down and ends at the inner bottom edge, which puts the large sign
        // slightly below the middle of the card.
        text.draw(picture, kSuitSigns[static_cast<std::size_t>(c.suit)],
                  {inner.x, inner.y + inner.height * 0.12f, inner.width, inner.height * 0.88f}, style);
    }
    // Applies to jokers as well, since a star in the text sets `wild` independently of what the
    // rest says.
    if (c.wild) {
        // The wild mark: a gold star under the corner's suit, where a fanned hand still shows it.
        style.fontSize = r.height * 0.15f;
        style.color = Color::bytes(230, 170, 0);
        style.alignment = "UpperLeft";
        style.bold = false;
        text.draw(picture, "\u2605", {corner.x, corner.y + r.height * 0.36f, corner.width, corner.height},
                  style);
    }
    return true;
}

bool drawChessPiece(Picture& picture, TextPainter& text, const PictureRect& rect, char piece) {
    static constexpr std::string_view kLetters = "KQRBNP";
    // The font's chess signs: U+2654..U+2659 outlined (white), U+265A..U+265F filled (black).
    static constexpr std::array<std::string_view, 6> kOutline = {"\u2654", "\u2655", "\u2656",
                                                                 "\u2657", "\u2658", "\u2659"};
    static constexpr std::array<std::string_view, 6> kFilled = {"\u265A", "\u265B", "\u265C",
                                                                "\u265D", "\u265E", "\u265F"};
    // The position in kLetters is also the index into both sign tables, so the three orders must
    // agree. 'n' gives 4, the knight. The case is dropped for the lookup and then read again for
    // the colour.
    const std::size_t i = kLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(piece))));
    if (i == std::string_view::npos) return false;
    const bool white = std::isupper(static_cast<unsigned char>(piece)) != 0;
    TextPainter::Style style;
    style.fontSize = std::min(rect.width, rect.height) * 0.85f;
    style.alignment = "MiddleCenter";
    style.wrap = false;
    style.richText = false;
    // A filled body, then the outline over it: white pieces are light with a dark outline.
    style.color = white ? Color::bytes(245, 240, 225) : Color::bytes(25, 25, 25);
    text.draw(picture, kFilled[i], rect, style);
    style.color = white ? Color::bytes(20, 20, 20) : Color::bytes(90, 90, 90);
    text.draw(picture, white ? kOutline[i] : kFilled[i], rect, style);
    if (!white) {
        style.color = Color::bytes(25, 25, 25);
        text.draw(picture, kFilled[i], rect, style);
    }
    return true;
}

void drawPoolBall(Picture& picture, TextPainter& text, float cx, float cy, float radius, int number) {
    // In number order from 1 to 8. A striped ball reuses the colour of the ball eight below it: 9
    // gives (9 - 1) % 8 = 0, the same as 1.
    static constexpr Color kColours[8] = {
        Color::bytes(245, 200, 0),  Color::bytes(20, 60, 200), Color::bytes(220, 30, 30),
        Color::bytes(100, 30, 150), Color::bytes(245, 120, 0), Color::bytes(0, 130, 60),
        Color::bytes(130, 20, 30),  Color::bytes(15, 15, 15),
    };
    const Color white = Color::bytes(248, 248, 240);
    // Drawn first and slightly larger, so that only a rim shows around the ball painted over it.
    picture.fillDisc(cx, cy, radius + 0.8f, Color(0, 0, 0, 0.5f));  // a thin shadow edge
    if (number == 0) {
        picture.fillDisc(cx, cy, radius, white);
        return;
    }
    if (number < 1 || number > 15) {
        picture.fillDisc(cx, cy, radius, Color::bytes(150, 150, 150));
        return;
    }
    const Color colour = kColours[(number - 1) % 8];
    if (number <= 8) {
        picture.fillDisc(cx, cy, radius, colour);
    } else {
        // A stripe: the ball white, a band of colour across its middle.
        picture.fillDisc(cx, cy, radius, white);
        // The band is the whole coloured disc seen through a narrower clip, so its ends follow the
        // ball's outline. Intersecting with the saved clip keeps the caller's limit. At cy 50 and
        // radius 10 the band spans 44.5 to 55.5, which snaps to rows 45 to 55. The clip must be
        // put back before the number spot is drawn.
        const PixelRect saved = picture.clip();
        picture.setClip(saved.intersect(
            PictureRect{cx - radius - 1, cy - radius * 0.55f, 2 * radius + 2, radius * 1.1f}.pixels()));
        picture.fillDisc(cx, cy, radius, colour);
        picture.setClip(saved);
    }
    picture.fillDisc(cx, cy, radius * 0.5f, white);
    // Below this radius the number would be under 3 pixels high, so the spot stays blank.
    if (radius >= 4) {
        // Two digits and the closing zero. Numbers past 15 have returned already, so a two-digit
        // number always starts with 1: 12 gives '1' and '0' + 2.
        char digits[3] = {0, 0, 0};
        if (number >= 10) {
            digits[0] = '1';
            digits[1] = static_cast<char>('0' + number - 10);
        } else {
            digits[0] = static_cast<char>('0' + number);
        }
        TextPainter::Style style;
        // Two digits get a smaller size so that they fit the same spot: 6.2 against 7.5 at radius
        // 10.
        style.fontSize = radius * (number >= 10 ? 0.62f : 0.75f);
        style.color = Color::bytes(15, 15, 15);
        style.alignment = "MiddleCenter";
        style.wrap = false;
        style.richText = false;
        style.bold = true;
        text.draw(picture, digits, {cx - radius, cy - radius, 2 * radius, 2 * radius}, style);
    }
}

}  // namespace engine
