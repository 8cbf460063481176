/*
 * Turns a text into positioned glyphs and, when given a picture, paints them; drawing and
 * measuring share one layout pass, so their boxes agree. The text is first cut into items (code
 * point, glyph, size, colour), either directly or through the tag visitor, which keeps stacks of
 * open colours and sizes. The items are then broken into lines, the lines measured, and the block
 * aligned in the rectangle. All steps work on member buffers that each call clears first, so a
 * painter serves one call at a time.
 */
#include "engine/render/TextPainter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

// The next code point of UTF-8 text; a bad byte reads as U+FFFD.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    // Requires i to be inside the text, and always moves it on by at least one byte, so loops over
    // the text end.
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the payload bits of the lead byte: 0xC3 has one byte to follow, so the mask is 0x1F
    // and leaves 3; a following 0xA9 then gives 3 << 6 | 0x29 = 0xE9.
    char32_t cp = b & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The byte that breaks the sequence is not consumed: it is read next as a start of its
        // own, so one cut-off character does not swallow its neighbour.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Strips one pair of equal quotes, so "red" and 'red' both read as red; an unmatched quote stays.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// Builds the items of a text: its glyphs with their style.
template <class Add>
struct Collector : RichTextVisitor {
    Add add;
    // Stacks of the open tags, the innermost last. The caller pushes the style's own colour and
    // size first; these bottom entries are never popped, so front() and back() stay valid.
    std::vector<Color>& colors;
    std::vector<int>& sizes;
    // Number of open bold tags, so nested ones end only with the outermost closing tag.
    int bold = 0;
    float scale;
    Collector(Add a, std::vector<Color>& c, std::vector<int>& s, float k)
        : add(a), colors(c), sizes(s), scale(k) {}

    void text(std::string_view piece) override {
        for (std::size_t i = 0; i < piece.size();)
            add(nextCodePoint(piece, i), sizes.back(), bold > 0, colors.back());
    }
    void tag(const RichTextTag& t) override {
        if (RichText::equalsNoCase(t.name, "b")) {
            // The clamp keeps a stray closing tag from cancelling a later opening one.
            bold = std::max(0, bold + (t.closing ? -1 : 1));
        } else if (RichText::equalsNoCase(t.name, "color")) {
            if (t.closing) {
                if (colors.size() > 1) colors.pop_back();
                return;
            }
            // Starts from the current colour because parseColor leaves its output alone when it
            // fails: an unknown name still pushes an entry, and its closing tag has one to pop.
            Color c = colors.back();
            TextPainter::parseColor(unquote(t.value), c);
            // The style's alpha fades tagged text too: a style at alpha 0.5 draws an opaque red
            // tag at 0.5.
            c.a *= colors.front().a;
            colors.push_back(c);
        } else if (RichText::equalsNoCase(t.name, "size")) {
            if (t.closing) {
                if (sizes.size() > 1) sizes.pop_back();
                return;
            }
            std::string_view v = unquote(t.value);
            float n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // Tag sizes are scaled to pixels, so 24 at a scale of 1.5 becomes 36. An unreadable or
            // non-positive size repeats the current one, again to give the closing tag its entry.
            sizes.push_back(ec == std::errc() && n > 0 ? static_cast<int>(std::lround(n * scale))
                                                       : sizes.back());
        }
    }
};

}  // namespace

// Accepts three, six or eight hex digits after '#', or a name in any letter case. The output is
// written only on success.
bool TextPainter::parseColor(std::string_view v, Color& out) {
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8 && v.size() != 3) return false;
        int ch[4] = {0, 0, 0, 255};
        if (v.size() == 3) {
            for (int k = 0; k < 3; ++k) {
                const int d = hexDigit(v[static_cast<std::size_t>(k)]);
                if (d < 0) return false;
                // One digit stands for itself doubled: a is 10, and 10 * 17 = 170 = 0xAA.
                ch[k] = d * 17;
            }
        } else {
            for (std::size_t k = 0; k < v.size() / 2; ++k) {
                const int hi = hexDigit(v[2 * k]), lo = hexDigit(v[2 * k + 1]);
                if (hi < 0 || lo < 0) return false;
                ch[k] = hi * 16 + lo;
            }
        }
        out = Color::bytes(ch[0], ch[1], ch[2], ch[3]);
        return true;
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    // Here "green" is the half-strength 0,128,0; full green is "lime".
    static constexpr Named kNames[] = {
        {"black", Color::bytes(0, 0, 0)},           {"white", Color::bytes(255, 255, 255)},
        {"red", Color::bytes(255, 0, 0)},           {"green", Color::bytes(0, 128, 0)},
        {"blue", Color::bytes(0, 0, 255)},          {"yellow", Color::bytes(255, 255, 0)},
        {"orange", Color::bytes(255, 165, 0)},      {"cyan", Color::bytes(0, 255, 255)},
        {"aqua", Color::bytes(0, 255, 255)},        {"magenta", Color::bytes(255, 0, 255)},
        {"fuchsia", Color::bytes(255, 0, 255)},     {"grey", Color::bytes(128, 128, 128)},
        {"gray", Color::bytes(128, 128, 128)},      {"silver", Color::bytes(192, 192, 192)},
        {"purple", Color::bytes(128, 0, 128)},      {"brown", Color::bytes(165, 42, 42)},
        {"lime", Color::bytes(0, 255, 0)},          {"maroon", Color::bytes(128, 0, 0)},
        {"navy", Color::bytes(0, 0, 128)},          {"olive", Color::bytes(128, 128, 0)},
        {"teal", Color::bytes(0, 128, 128)},        {"darkblue", Color::bytes(0, 0, 160)},
        {"lightblue", Color::bytes(173, 216, 230)},
    };
    for (const Named& n : kNames) {
        if (RichText::equalsNoCase(n.name, v)) {
            out = n.color;
            return true;
        }
    }
    return false;
}

PictureRect TextPainter::draw(Picture& picture, std::string_view text, const PictureRect& rect,
                              const Style& style) {
    return layout(text, rect, style, &picture);
}

PictureRect TextPainter::measure(std::string_view text, const PictureRect& rect, const Style& style) {
    return layout(text, rect, style, nullptr);
}

// Does the work of draw and measure; a null target means measuring only. The returned box is as
// wide as the widest line and can reach outside the rectangle when the text does not fit.
PictureRect TextPainter::layout(std::string_view text, const PictureRect& rect, const Style& style,
                                Picture* target) {
    Font* font = Font::shared();
    // Written as a negated comparison so that a NaN size is refused too. Anything above 0.5 rounds
    // to at least one pixel.
    if (!font || text.empty() || !(style.fontSize > 0.5f)) return {};
    items_.clear();
    lines_.clear();
    colors_.clear();
    sizes_.clear();
    colors_.push_back(style.color);
    const int baseSize = static_cast<int>(std::lround(style.fontSize));
    sizes_.push_back(baseSize);
    auto add = [&](char32_t cp, int size, bool bold, Color color) {
        Item it;
        it.codePoint = cp;
        it.size = size;
        it.bold = bold || style.bold;
        it.color = color;
        // A newline keeps a null glyph. Line ranges leave newline items out, so the loops over a
        // line may use the glyph unchecked. The pointer is held until drawing ends, so glyphs must
        // stay in place while others are fetched.
        if (cp != '\n') it.glyph = &font->glyph(cp, size, it.bold);
        items_.push_back(it);
    };
    if (style.richText) {
        Collector collector(add, colors_, sizes_, style.tagScale);
        RichText::visit(text, collector);
    } else {
        for (std::size_t i = 0; i < text.size();) add(nextCodePoint(text, i), baseSize, false, style.color);
    }

    // Lines: break at newlines, and when wrapping at the last space that keeps the line inside the width.
    const float maxWidth = style.wrap && rect.width > 0 ? rect.width : 0;
    Line line;
    float pen = 0;
    std::size_t lastSpace = SIZE_MAX;
    // Closes the current line before item `end` and opens one at `next`; items between the two, a
    // newline or the space broken at, belong to no line.
    auto finish = [&](std::size_t end, std::size_t next) {
        line.end = end;
        lines_.push_back(line);
        line = Line{};
        line.begin = next;
        pen = 0;
        lastSpace = SIZE_MAX;
    };
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& it = items_[i];
        if (it.codePoint == '\n') {
            finish(i, i + 1);
            continue;
        }
        const float adv = it.glyph->advance;
        // Half a pixel of overrun is tolerated. A line's first item never breaks, so a glyph wider
        // than the rectangle still gets placed, and a space never breaks but hangs past the edge.
        if (maxWidth > 0 && pen + adv > maxWidth + 0.5f && i > line.begin && it.codePoint != ' ') {
            if (lastSpace != SIZE_MAX) {
                const std::size_t restart = lastSpace + 1;
                finish(lastSpace, restart);
                // The word begun after the space moves to the new line, so its pen positions are
                // counted again from 0. With advances of 12 and a width of 100, "aaaa bbbb"
                // overflows at the last b (96 + 12): the three b's before it move to 0, 12 and 24,
                // and it lands at 36.
                for (std::size_t k = restart; k < i; ++k) {
                    items_[k].x = pen;
                    pen += items_[k].glyph->advance;
                }
            } else {
                // No space to break at: the word is split before this item.
                finish(i, i);
            }
        }
        if (it.codePoint == ' ') lastSpace = i;
        it.x = pen;
        pen += adv;
    }
    // Closes the last line even when it is empty, so there is at least one line and a final
    // newline adds to the height.
    finish(items_.size(), items_.size());

    // Line metrics, trailing spaces left out of the width.
    float total = 0, widest = 0;
    for (Line& l : lines_) {
        int size = 0;
        bool bold = false;
        std::size_t last = l.end;
        while (last > l.begin && items_[last - 1].codePoint == ' ') --last;
        // The largest glyph sets the line's height, and the first one of that size decides whether
        // bold metrics are used.
        for (std::size_t k = l.begin; k < l.end; ++k) {
            if (items_[k].size > size) {
                size = items_[k].size;
                bold = items_[k].bold;
            }
        }
        // An empty line takes the style's own size, the bottom of the stack.
        if (size == 0) size = sizes_.front();
        l.ascender = font->ascender(size, bold);
        l.height = font->lineHeight(size, bold);
        l.width = last > l.begin ? items_[last - 1].x + items_[last - 1].glyph->advance : 0;
        total += l.height;
        widest = std::max(widest, l.width);
    }

    // Vertical and horizontal parts are read separately from the name; what matches nothing falls
    // back to the top or the left.
    const std::string_view a = style.alignment;
    const bool middle = a.starts_with("Middle"), lower = a.starts_with("Lower");
    const bool center = a.ends_with("Center"), right = a.ends_with("Right");
    float y = rect.y;
    // A block of height 40 in a rectangle of height 100 starts 30 below its top; a block taller
    // than the rectangle sticks out equally above and below.
    if (middle) y = rect.centerY() - total / 2;
    if (lower) y = rect.yMax() - total;
    float boxX = rect.x;
    if (center) boxX = rect.centerX() - widest / 2;
    if (right) boxX = rect.xMax() - widest;
    const PictureRect box{boxX, y, widest, total};
    if (!target) return box;

    for (const Line& l : lines_) {
        // Each line is aligned by its own width, not by the box's.
        float x = rect.x;
        if (center) x = rect.centerX() - l.width / 2;
        if (right) x = rect.xMax() - l.width;
        const float baseline = y + l.ascender;
        for (std::size_t k = l.begin; k < l.end; ++k) {
            const Item& it = items_[k];
            const Glyph& g = *it.glyph;
            // Glyphs without pixels, such as a space, only take up room.
            if (g.coverage.empty()) continue;
            // Pen and baseline are rounded to whole pixels before the glyph's offsets are applied;
            // `top` counts upwards from the baseline, hence the subtraction.
            const int gx = static_cast<int>(std::lround(x + it.x)) + g.left;
            const int gy = static_cast<int>(std::lround(baseline)) - g.top;
            target->drawCoverage(g.coverage.data(), g.width, g.height, g.width, gx, gy, it.color);
        }
        y += l.height;
    }
    return box;
}

}  // namespace engine
