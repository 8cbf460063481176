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

class RichText {
  public:
    /// The text as it reads on screen: recognised tags removed, <noparse> content kept literally.
    static std::string plainText(std::string_view markup);
    /// The text for a terminal: bold, italic, underline, strike-through and colours as ANSI escape
    /// sequences (other tags removed), everything reset at the end when a style was open.
    static std::string terminalText(std::string_view markup);
    /// A value made safe to insert into markup: it shows literally, "<" included.
    static std::string escape(std::string_view value);
    /// The links of the markup, in order.
    static std::vector<RichTextLink> links(std::string_view markup);
    /// Number of UTF-8 code points (lead bytes; stray continuation bytes are not counted).
    static std::size_t codePoints(std::string_view text);
};

}  // namespace engine
