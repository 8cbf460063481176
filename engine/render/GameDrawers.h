#pragma once
// Pictures of game pieces drawn from what they are, for screens whose art is not shipped: playing cards
// from their text, chess pieces from the font's chess signs, pool balls as numbered discs. The game
// screens call these from the drawers they register with the scene renderer.

#include <string_view>

#include "engine/render/Picture.h"

namespace engine {

class TextPainter;

/// A playing card from its text: a rank (A, 2-10, J, Q, K) and a suit (S, H, D, C or the signs
/// U+2660..U+2667), either way round, with "-", "_" or spaces between allowed; "*" anywhere marks it
/// wild (a gold star under the corner's suit); "JOKER" (any case) is the joker. Hearts and diamonds are red.
/// A face-down card when `faceUp` is false. Returns false, drawing a blank card with the text, when the text
/// is no card.
bool drawCard(Picture& picture, TextPainter& text, const PictureRect& rect, std::string_view card,
              bool faceUp = true);

/// A chess piece by its letter: K Q R B N P white, k q r b n p black; false for any other letter.
bool drawChessPiece(Picture& picture, TextPainter& text, const PictureRect& rect, char piece);

/// A pool ball seen from above: 0 is the white cue ball, 1-8 solid, 9-15 striped, each with its number on
/// a white spot; other numbers draw as a grey ball.
void drawPoolBall(Picture& picture, TextPainter& text, float cx, float cy, float radius, int number);

}  // namespace engine
