#include "shell/EmailAddressSearch.h"

namespace {

bool isLowerAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isAtomChar(char c) {
    static constexpr std::string_view kSymbols = "!#$%&'*+/=?^_`{|}~-";
    return isLowerAlnum(c) || kSymbols.find(c) != std::string_view::npos;
}

// Since the search may start anywhere, an address exists around the "@" at `at` exactly when:
// - the character before it ends an atom (a local part can always be cut down to that one atom), and
// - after it comes a whole label (it cannot contain "."), then ".", then a letter or digit (a one-character
//   final label; the search may stop anywhere after it).
bool addressAround(std::string_view t, std::size_t at) {
    if (at == 0 || !isAtomChar(t[at - 1])) return false;
    std::size_t i = at + 1;
    const std::size_t labelStart = i;
    while (i < t.size() && (isLowerAlnum(t[i]) || t[i] == '-')) ++i;
    if (i == labelStart || !isLowerAlnum(t[labelStart]) || !isLowerAlnum(t[i - 1])) return false;
    return i + 1 < t.size() && t[i] == '.' && isLowerAlnum(t[i + 1]);
}

}  // namespace

bool ContainsEmailAddress(std::string_view text) {
    for (std::size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
        if (addressAround(text, at)) return true;
    }
    return false;
}
