#include "engine/json/SecretMask.h"

#include <algorithm>
#include <memory>

namespace engine {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Backslashes immediately before position i.
std::size_t backslashesBefore(std::string_view s, std::size_t i) {
    std::size_t r = 0;
    while (r < i && s[i - 1 - r] == '\\') ++r;
    return r;
}

// A quote at i delimits a string at escape level p (p backslashes per quote: 0 in plain JSON, 1 for
// JSON inside a JSON string, 3 one level deeper) when its backslash run is p modulo 2(p + 1).
bool delimiterAt(std::string_view s, std::size_t i, std::size_t p) {
    return s[i] == '"' && backslashesBefore(s, i) % (2 * p + 2) == p;
}

// True when s at i holds p backslashes and a quote.
bool openingAt(std::string_view s, std::size_t i, std::size_t p) {
    if (i + p >= s.size()) return false;
    for (std::size_t k = 0; k < p; ++k)
        if (s[i + k] != '\\') return false;
    return s[i + p] == '"';
}

// End of the string whose opening quote is at q (index past its closing quote), or the end of the text.
std::size_t stringEnd(std::string_view s, std::size_t q, std::size_t p) {
    for (std::size_t k = q + 1; k < s.size(); ++k)
        if (delimiterAt(s, k, p)) return k + 1;
    return s.size();
}

// End of the value starting at j.
std::size_t valueEnd(std::string_view s, std::size_t j, std::size_t p) {
    if (openingAt(s, j, p)) return stringEnd(s, j + p, p);
    if (s[j] == '{' || s[j] == '[') {
        int depth = 0;
        for (std::size_t k = j; k < s.size(); ++k) {
            const char c = s[k];
            if (c == '"' && delimiterAt(s, k, p)) {
                k = stringEnd(s, k, p) - 1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return k + 1;
            }
        }
        return s.size();
    }
    std::size_t k = j;
    while (k < s.size() && !isBlank(s[k]) && s[k] != ',' && s[k] != '}' && s[k] != ']' && s[k] != '"' &&
           s[k] != '\\')
        ++k;
    return k;
}

// When a listed key starts with the quote at i, the position of its value (after the colon and
// blanks); 0 otherwise.
std::size_t secretValueAt(std::string_view s, std::size_t i, std::size_t p,
                          const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        if (key.empty() || i + 1 >= s.size() || s[i + 1] != key[0] || s.compare(i + 1, key.size(), key) != 0)
            continue;
        std::size_t j = i + 1 + key.size();
        if (!openingAt(s, j, p)) continue;
        j += p + 1;
        while (j < s.size() && isBlank(s[j])) ++j;
        if (j >= s.size() || s[j] != ':') continue;
        ++j;
        while (j < s.size() && isBlank(s[j])) ++j;
        if (j < s.size()) return j;
    }
    return 0;
}

}  // namespace

std::string maskSecrets(std::string_view s, const std::vector<std::string>& keys) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '"') {
            const std::size_t quote = std::min(s.find('"', i), s.size());
            out.append(s, i, quote - i);
            i = quote;
            continue;
        }
        const std::size_t p = backslashesBefore(s, i);
        const std::size_t value = secretValueAt(s, i, p, keys);
        if (value == 0) {
            out += s[i++];
            continue;
        }
        const std::size_t end = valueEnd(s, value, p);
        if (end == value) {  // nothing to hide
            out.append(s, i, value - i);
            i = value;
            continue;
        }
        const std::string quote = std::string(p, '\\') + '"';
        out.append(s, i, value - i);
        out += quote;
        out += kSecretMask;
        out += quote;
        i = end;
    }
    return out;
}

Log::Masker makeSecretMasker(std::vector<std::string> keys) {
    auto shared = std::make_shared<const std::vector<std::string>>(std::move(keys));
    return [shared](std::string_view text) { return maskSecrets(text, *shared); };
}

}  // namespace engine
