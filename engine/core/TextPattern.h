#pragma once
// Pattern tests for validators. The matcher simulates all alternatives at once (no backtracking), so its
// time grows linearly with the text and it never recurses on the text: safe on long player input.
//
// Syntax: literals; "." (any byte but a line feed); classes "[a-z0-9_-]", "[^...]"; escapes \d \D \w \W
// \s \S \n \r \t and an escaped punctuation character; groups "(...)" and "(?:...)"; alternation "|";
// quantifiers * + ? {n} {n,} {n,m}, each optionally lazy ("?" after it: same yes/no answer);
// anchors "^" (start of text) and "$" (the very end only, never before a final line feed).
// Look-around, back-references and possessive quantifiers are refused at compile time.

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextPattern {
  public:
    /// Compiles a pattern; none (with the reason in `error`) when the syntax is not offered or too large.
    static std::optional<TextPattern> compile(std::string_view pattern, std::string* error = nullptr);
    /// True when the pattern matches the whole text.
    bool fullMatch(std::string_view text) const;
    /// True when the pattern matches somewhere in the text ("^" and "$" still anchor to the ends).
    bool search(std::string_view text) const;

    enum class Op { Byte, Class, Split, Jump, AtStart, AtEnd, Match };
    struct Inst {
        Op op = Op::Match;
        int x = 0, y = 0;  ///< targets for Split and Jump; byte or class index for Byte and Class
    };

  private:
    bool run(std::string_view text, bool anchored, bool wholeText) const;

    std::vector<Inst> program_;
    std::vector<std::bitset<256>> classes_;
};

}  // namespace engine
