#pragma once
// Rich-text markup as texts carry it: the string keeps its tags verbatim, and these helpers read it the
// way it is drawn. Tags are <b>, <i>, <u>, <s>, <size=N>, <color=NAME|#rrggbb> (any case, closed by
// </color>), <a href="NAME">...</a> and <noparse>...</noparse>; anything else in angle brackets is
// literal text. A newline character breaks the line.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RichTextLink {
    std::string href;  ///< the NAME of <a href="NAME">
    std::string text;  ///< its visible text
};

/// A tag met while walking markup: its name as written ("b", "size", "color", "a", ...), whether it
/// closes, and its value (after "=", or the href of a link).
struct RichTextTag {
    std::string_view name;
    bool closing = false;
    std::string_view value;
};

/// Receives the markup as it is drawn: the visible pieces and the tags between them, in order.
class RichTextVisitor {
  public:
    virtual ~RichTextVisitor() = default;
    virtual void text(std::string_view piece) = 0;
    virtual void tag(const RichTextTag& tag) = 0;
};

class RichText {
  public:
    /// Walks the markup: visible pieces (<noparse> content included) and recognised tags, in order.
    static void visit(std::string_view markup, RichTextVisitor& visitor);
    /// The text as it reads on screen: recognised tags removed, <noparse> content kept literally.
    static std::string plainText(std::string_view markup);
    /// The text for a terminal: bold, italic, underline, strike-through and colours as ANSI escape
    /// sequences (other tags removed), everything reset at the end when a style was open.
    static std::string terminalText(std::string_view markup);
    /// A value made safe to insert into markup: it shows literally, "<" included.
    static std::string escape(std::string_view value);
    /// The links of the markup, in order.
    static std::vector<RichTextLink> links(std::string_view markup);
    /// The same letters, ignoring ASCII case (tag and colour names).
    static bool equalsNoCase(std::string_view a, std::string_view b);
    /// Number of UTF-8 code points (lead bytes; stray continuation bytes are not counted).
    static std::size_t codePoints(std::string_view text);
};

}  // namespace engine
