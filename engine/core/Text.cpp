/*
 * Trims character sets from the ends of text and compares text without regard to ASCII case,
 * allocating nothing.
 */
#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

std::string_view trimChars(std::string_view text, std::string_view chars) {
    const auto first = text.find_first_not_of(chars);
    // Text made up wholly of trimmed characters gives an empty view at its own end, so the result
    // still points into the caller's text.
    if (first == std::string_view::npos) return text.substr(text.size());
    const auto last = text.find_last_not_of(chars);
    return text.substr(first, last - first + 1);
}

std::string_view trimBlanks(std::string_view text) {
    return trimChars(text, kBlanks);
}

}  // namespace engine
