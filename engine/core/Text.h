#pragma once
// Text helpers.

#include <string_view>

namespace engine {

/// The text without the given characters at either end.
std::string_view trimChars(std::string_view text, std::string_view chars);
/// The text without blanks (space, tab, CR, LF, VT, FF) at either end.
std::string_view trimBlanks(std::string_view text);
/// True when both texts are the same but for the case of ASCII letters.
bool equalsNoCase(std::string_view a, std::string_view b);

}  // namespace engine
