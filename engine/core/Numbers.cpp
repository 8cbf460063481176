#include "engine/core/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Text.h"

namespace engine {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number as a digit string: value = 0.d1d2...dn * 10^point, i.e. `point` digits sit before
// the decimal point (point may be <= 0 or > n).
struct Digits {
    bool negative = false;
    std::string digits;
    int point = 0;
};

// Reads the mantissa digits and exponent out of std::to_chars scientific output ("-1.25e+03").
Digits fromScientific(std::string_view s) {
    Digits d;
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < s.size() && s[i] != 'e'; ++i)
        if (isDigit(s[i])) d.digits += s[i];
    int exp = 0;
    if (i < s.size()) {
        std::string_view e = s.substr(i + 1);
        if (!e.empty() && e.front() == '+') e.remove_prefix(1);
        std::from_chars(e.data(), e.data() + e.size(), exp);
    }
    d.point = exp + 1;
    return d;
}

bool allZero(std::string_view digits) {
    return digits.find_first_not_of('0') == std::string_view::npos;
}

// Plain decimal text without trailing zeros in the fraction; zero has no sign.
std::string renderShort(Digits d) {
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty() || allZero(d.digits)) return "0";
    const int n = static_cast<int>(d.digits.size());
    std::string out = d.negative ? "-" : "";
    if (d.point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.point), '0');
        out += d.digits;
    } else if (d.point >= n) {
        out += d.digits;
        out.append(static_cast<std::size_t>(d.point - n), '0');
    } else {
        out.append(d.digits, 0, static_cast<std::size_t>(d.point));
        out += '.';
        out.append(d.digits, static_cast<std::size_t>(d.point));
    }
    return out;
}

std::string formatSignificant(double value, int significant) {
    if (!std::isfinite(value) || value == 0) return "0";
    std::array<char, 64> buf{};
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific,
                           significant - 1);
    return renderShort(
        fromScientific(std::string_view(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()))));
}

// Sign handling shared by the number parsers: strips blanks and one leading sign.
struct Signed {
    bool negative = false;
    std::string_view body;
};

std::optional<Signed> splitSign(std::string_view text) {
    text = trimBlanks(text);
    Signed s;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        s.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    s.body = text;
    return s;
}

template <class T>
std::string formatShortest(T value) {
    if (!std::isfinite(value) || value == 0) return "0";
    std::array<char, 64> buf{};
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    return renderShort(
        fromScientific(std::string_view(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()))));
}

template <class T>
std::optional<T> parseReal(std::string_view text) {
    auto s = splitSign(text);
    if (!s) return std::nullopt;
    const char first = s->body.front();
    if (!isDigit(first) && first != '.') return std::nullopt;  // refuses "inf", "nan" and a second sign
    T value{};
    auto r =
        std::from_chars(s->body.data(), s->body.data() + s->body.size(), value, std::chars_format::general);
    if (r.ec != std::errc{} || r.ptr != s->body.data() + s->body.size() || !std::isfinite(value))
        return std::nullopt;
    return s->negative ? -value : value;
}

}  // namespace

// ---- Formatting ----

std::string formatDouble(double value) {
    return formatSignificant(value, 15);
}

std::string formatFloat(float value) {
    return formatSignificant(static_cast<double>(value), 7);
}

std::string formatRoundTrip(double value) {
    return formatShortest(value);
}

std::string formatRoundTrip(float value) {
    return formatShortest(value);
}

std::string formatFixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 30) decimals = 30;
    Digits d;
    if (std::isfinite(value) && value != 0) {
        std::array<char, 64> buf{};
        auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
        d = fromScientific(std::string_view(buf.data(), static_cast<std::size_t>(r.ptr - buf.data())));
        const int keep = d.point + decimals;  // digits that survive the rounding
        if (keep < 0) {
            d.digits.clear();
        } else if (keep < static_cast<int>(d.digits.size())) {
            const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
            d.digits.resize(static_cast<std::size_t>(keep));
            if (up) {
                int i = keep - 1;
                for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i)
                    d.digits[static_cast<std::size_t>(i)] = '0';
                if (i >= 0) {
                    ++d.digits[static_cast<std::size_t>(i)];
                } else {
                    d.digits.insert(d.digits.begin(), '1');
                    ++d.point;
                }
            }
        }
    }
    std::string whole, fraction;
    const int n = static_cast<int>(d.digits.size());
    for (int i = 0; i < d.point; ++i) whole += i < n ? d.digits[static_cast<std::size_t>(i)] : '0';
    if (whole.empty()) whole.push_back('0');
    for (int i = d.point; i < d.point + decimals; ++i)
        fraction += (i >= 0 && i < n) ? d.digits[static_cast<std::size_t>(i)] : '0';
    std::string out;
    if (d.negative && !allZero(d.digits)) out += '-';
    out += whole;
    if (decimals > 0) {
        out += '.';
        out += fraction;
    }
    return out;
}

std::string groupDigits(std::string_view plain, DigitGrouping grouping) {
    std::size_t start = 0;
    if (start < plain.size() && (plain[start] == '-' || plain[start] == '+')) ++start;
    std::size_t end = start;
    while (end < plain.size() && isDigit(plain[end])) ++end;
    const std::string_view whole = plain.substr(start, end - start);
    std::string grouped;
    const std::size_t n = whole.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t left = n - i;  // digits from here to the end of the whole part
        if (i > 0) {
            const bool sep = grouping == DigitGrouping::Western
                                 ? left % 3 == 0
                                 : (left == 3 || (left > 3 && (left - 3) % 2 == 0));
            if (sep) grouped += ',';
        }
        grouped += whole[i];
    }
    std::string out(plain.substr(0, start));
    out += grouped;
    out += plain.substr(end);
    return out;
}

std::string formatGrouped(double value, int decimals, DigitGrouping grouping) {
    return groupDigits(formatFixed(value, decimals), grouping);
}

std::string formatClock(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) return "00 : 00";
    const double capped = std::min(seconds, 1e15);
    const auto total = static_cast<std::int64_t>(capped);
    const std::int64_t minutes = total / 60, secs = total % 60;
    std::string m = std::to_string(minutes), s = std::to_string(secs);
    if (m.size() < 2) m.insert(0, 1, '0');
    if (s.size() < 2) s.insert(0, 1, '0');
    return m + " : " + s;
}

// ---- Parsing ----

std::optional<std::int64_t> parseInt64(std::string_view text) {
    auto s = splitSign(text);
    if (!s) return std::nullopt;
    for (char c : s->body)
        if (!isDigit(c)) return std::nullopt;
    std::uint64_t magnitude = 0;
    auto r = std::from_chars(s->body.data(), s->body.data() + s->body.size(), magnitude);
    if (r.ec != std::errc{}) return std::nullopt;
    constexpr auto maxPos = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!s->negative) {
        if (magnitude > maxPos) return std::nullopt;
        return static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > maxPos + 1) return std::nullopt;
    if (magnitude == maxPos + 1) return std::numeric_limits<std::int64_t>::min();
    return -static_cast<std::int64_t>(magnitude);
}

std::optional<std::int32_t> parseInt32(std::string_view text) {
    auto v = parseInt64(text);
    if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

std::optional<float> parseFloat(std::string_view text) {
    return parseReal<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parseReal<double>(text);
}

std::optional<bool> parseBool(std::string_view text) {
    text = trimBlanks(text);
    if (equalsNoCase(text, "true")) return true;
    if (equalsNoCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<double> parseAmount(std::string_view text) {
    auto s = splitSign(text);
    if (!s) return std::nullopt;
    std::string plain;
    std::size_t i = 0;
    const std::string_view b = s->body;
    // Whole part: digit runs joined by single commas.
    while (true) {
        const std::size_t runStart = i;
        while (i < b.size() && isDigit(b[i])) plain += b[i++];
        if (i == runStart) return std::nullopt;  // empty digit run
        if (i < b.size() && b[i] == ',') {
            ++i;
            continue;
        }
        break;
    }
    if (i < b.size() && b[i] == '.') {
        plain += b[i++];
        const std::size_t runStart = i;
        while (i < b.size() && isDigit(b[i])) plain += b[i++];
        if (i == runStart) return std::nullopt;
    }
    if (i != b.size()) return std::nullopt;
    double value = 0;
    auto r = std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    if (r.ec != std::errc{} || !std::isfinite(value)) return std::nullopt;
    return s->negative ? -value : value;
}

}  // namespace engine
