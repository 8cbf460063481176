#pragma once
// Lays out and draws a text into a rectangle of a picture: rich-text colour, bold and size tags (italic,
// underline, strike-through and links draw as plain text), line breaks at newlines and, when wrapping,
// at spaces to fit the width; then aligned as the text's alignment says ("UpperLeft" ... "LowerRight").
// The buffers are kept between calls, so drawing the same texts again allocates nothing.

#include <string_view>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/ui/Color.h"

namespace engine {

class Font;
struct Glyph;

class TextPainter {
  public:
    struct Style {
        float fontSize = 14;  ///< pixels
        Color color = Color::white();
        bool richText = true;
        bool wrap = true;
        std::string_view alignment = "UpperLeft";
        bool bold = false;
        float tagScale = 1;  ///< pixels per unit of <size=N> tags
    };

    /// Draws `text` in `rect`; returns the box its lines take (empty when nothing was drawn). Without a
    /// font nothing is drawn.
    PictureRect draw(Picture& picture, std::string_view text, const PictureRect& rect, const Style& style);
    /// The same layout without drawing.
    PictureRect measure(std::string_view text, const PictureRect& rect, const Style& style);

    /// A colour of rich text: a name ("red", "orange", ...) or #rrggbb / #rrggbbaa; false when unknown.
    static bool parseColor(std::string_view value, Color& out);

  private:
    struct Item {
        const Glyph* glyph = nullptr;
        char32_t codePoint = 0;
        int size = 0;
        bool bold = false;
        Color color;
        float x = 0;  ///< pen position within the line
    };
    struct Line {
        std::size_t begin = 0, end = 0;  ///< items
        float width = 0, ascender = 0, height = 0;
    };
    PictureRect layout(std::string_view text, const PictureRect& rect, const Style& style, Picture* target);

    std::vector<Item> items_;
    std::vector<Line> lines_;
    std::vector<Color> colors_;
    std::vector<int> sizes_;
};

}  // namespace engine
