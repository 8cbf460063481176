#include "engine/core/Numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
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

// The plain decimal text of std::to_chars scientific output `sci` ("-1.25e+03" gives "-1250") written to
// `out` (kPlainMax chars at least): no exponent, no trailing zeros in the fraction, zero without sign. No
// text of its own is made: the JSON writer calls it for every number. `sci` holds at most 17 digits.
constexpr std::size_t kPlainMax = 400;  // the longest: a subnormal double, "0." and 340 digits

std::size_t renderPlain(char* out, std::string_view sci) {
    std::size_t i = 0;
    const bool negative = !sci.empty() && sci[0] == '-';
    if (negative) ++i;
    char digits[32];
    std::size_t n = 0;
    for (; i < sci.size() && sci[i] != 'e'; ++i)
        if (isDigit(sci[i]) && n < sizeof digits) digits[n++] = sci[i];
    int exp = 0;
    if (i + 1 < sci.size()) {
        const bool negativeExp = sci[i + 1] == '-';
        for (std::size_t k = i + 1; k < sci.size(); ++k)
            if (isDigit(sci[k])) exp = exp * 10 + (sci[k] - '0');
        if (negativeExp) exp = -exp;
    }
    const int point = exp + 1;
    while (n > 1 && digits[n - 1] == '0') --n;
    char* p = out;
    if (n == 0 || allZero(std::string_view(digits, n))) {
        *p++ = '0';
        return 1;
    }
    if (negative) *p++ = '-';
    const int count = static_cast<int>(n);
    if (point <= 0) {
        *p++ = '0';
        *p++ = '.';
        for (int k = 0; k < -point; ++k) *p++ = '0';
        std::memcpy(p, digits, n);
        p += n;
    } else if (point >= count) {
        std::memcpy(p, digits, n);
        p += n;
        for (int k = 0; k < point - count; ++k) *p++ = '0';
    } else {
        std::memcpy(p, digits, static_cast<std::size_t>(point));
        p += point;
        *p++ = '.';
        std::memcpy(p, digits + point, n - static_cast<std::size_t>(point));
        p += n - static_cast<std::size_t>(point);
    }
    return static_cast<std::size_t>(p - out);
}

void appendPlain(std::string& out, std::string_view sci) {
    char text[kPlainMax];
    out.append(text, renderPlain(text, sci));
}

void appendSignificant(std::string& out, double value, int significant) {
    if (!std::isfinite(value) || value == 0) {
        out += '0';
        return;
    }
    std::array<char, 64> buf;
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific,
                           significant - 1);
    appendPlain(out, std::string_view(buf.data(), static_cast<std::size_t>(r.ptr - buf.data())));
}

std::string formatSignificant(double value, int significant) {
    std::string out;
    appendSignificant(out, value, significant);
    return out;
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
    std::string out;
    if (!std::isfinite(value) || value == 0) return "0";
    std::array<char, 64> buf;
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    appendPlain(out, std::string_view(buf.data(), static_cast<std::size_t>(r.ptr - buf.data())));
    return out;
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

namespace {

// The digits of std::to_chars scientific output: ±mantissa × 10^exponent, trailing zeros dropped.
struct Decimal {
    bool negative = false;
    std::uint64_t mantissa = 0;
    int digits = 0;    ///< of the mantissa
    int exponent = 0;  ///< of its last digit
};

Decimal decimalOf(std::string_view sci) {
    Decimal d;
    std::size_t i = 0;
    if (!sci.empty() && sci[0] == '-') {
        d.negative = true;
        ++i;
    }
    int place = 0;  // digits read
    int zeros = 0;  // trailing zeros not yet in the mantissa
    for (; i < sci.size() && sci[i] != 'e'; ++i) {
        if (!isDigit(sci[i])) continue;
        ++place;
        if (sci[i] == '0') {
            ++zeros;
            continue;
        }
        for (; zeros > 0; --zeros) d.mantissa *= 10;
        d.mantissa = d.mantissa * 10 + static_cast<std::uint64_t>(sci[i] - '0');
    }
    d.digits = place - zeros;
    int exp = 0;
    if (i + 1 < sci.size()) {
        for (std::size_t k = i + 1; k < sci.size(); ++k)
            if (isDigit(sci[k])) exp = exp * 10 + (sci[k] - '0');
        if (sci[i + 1] == '-') exp = -exp;
    }
    d.exponent = exp - (d.digits - 1);
    return d;
}

// The double nearest to `d` when one operation on exact operands gives it (a mantissa below 2^53 and
// at most 22 powers of ten: both exact, and the product or quotient correctly rounded); false otherwise.
constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool exactDouble(const Decimal& d, double& out) {
    if (d.mantissa >= (std::uint64_t{1} << 53) || d.exponent < -22 || d.exponent > 22) return false;
    const auto m = static_cast<double>(d.mantissa);
    out = d.exponent >= 0 ? m * kPowers[d.exponent] : m / kPowers[-d.exponent];
    if (d.negative) out = -out;
    return true;
}

// Drops the mantissa's trailing zeros into the exponent and counts its digits.
void normalise(Decimal& d) {
    while (d.mantissa % 10 == 0) {
        d.mantissa /= 10;
        ++d.exponent;
    }
    d.digits = 1;
    for (std::uint64_t m = d.mantissa; m >= 10; m /= 10) ++d.digits;
}

// floor(log10 |v|) or one less, for a normal v: floor(e log10 2) of its binary exponent e (exact in this
// integer form for |e| < 1700).
int decadeAtMost(double v) {
    const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(v) >> 52) & 0x7FF) - 1023;
    return (binary * 315653) >> 20;
}

// The digits of a normal double that is the nearest to a decimal of at most 10 significant digits
// (what numberValue and the ball coordinates hold), found without formatting: the value scaled to 10 or
// 11 whole digits, rounded, and accepted only when that decimal converts back to exactly the value in
// one correctly rounded operation. Two decimals of at most 11 digits lie further apart than the
// double's unit in the last place, so the accepted one is the value's shortest form (with trailing
// zeros left in the mantissa). False otherwise.
bool shortDecimal(double value, Decimal& d) {
    const double a = std::fabs(value);
    const int exponent = decadeAtMost(a) - 9;  // the last of 10 or 11 digits
    if (exponent < -22 || exponent > 22) return false;
    const double scaled = exponent < 0 ? a * kPowers[-exponent] : a / kPowers[exponent];
    if (!(scaled >= 1 && scaled < 1e12)) return false;
    d.negative = value < 0;
    d.mantissa = static_cast<std::uint64_t>(scaled + 0.5);
    d.exponent = exponent;
    double back = 0;
    return exactDouble(d, back) && back == value;
}

// A float rounded to 7 significant digits exactly, when |value| is within [1e-6, 1e7): scaled by a
// power of ten of at most 12 (24 + 28 bits: the product is exact), the fraction tells the rounding
// itself. False for other values and for an exact tie, which the formatter's own rounding settles.
bool sevenDigits(float value, Decimal& d) {
    const double a = std::fabs(static_cast<double>(value));
    int scale = 6 - decadeAtMost(a);
    if (scale < 0 || scale > 12) return false;
    double scaled = a * kPowers[scale];
    if (scaled >= 1e7) {
        if (--scale < 0) return false;
        scaled = a * kPowers[scale];
    }
    if (scaled < 1e6 || scaled >= 1e7) return false;
    const auto whole = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (fraction == 0.5) return false;
    d.negative = value < 0;
    d.mantissa = whole + (fraction > 0.5 ? 1 : 0);
    d.exponent = -scale;
    normalise(d);
    return true;
}

// A float's shortest digits, the ones std::to_chars gives, without formatting, for |value| within
// [1e-4, 1e7) and not a power of two (whose nearer neighbour below breaks the symmetry used here):
// the nearest decimal of L digits, for the least L whose nearest lies within half a unit in the last
// place of the value (its ends included when the mantissa is even, as a reader rounding to even
// decides). Scaled by a power of ten of at most 12, the float and its half unit are exact, and so is
// the distance of the decimal from it. False outside that range, for an exact tie, and when fewer
// digits than the whole part would do (120 is "1.2e+02"); the formatter settles those.
bool shortestDigits(float value, Decimal& d) {
    static constexpr double kDecades[] = {1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1,
                                          1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8};  // 10^(i-6)
    const auto bits = std::bit_cast<std::uint32_t>(value) & 0x7FFFFFFFu;
    if ((bits & 0x7FFFFFu) == 0) return false;
    const int binary = static_cast<int>(bits >> 23) - 127;
    if (binary < -14 || binary > 23) return false;
    const double x = static_cast<double>(std::bit_cast<float>(bits));
    int k = (binary * 315653) >> 20;
    k += x >= kDecades[k + 7] ? 1 : 0;  // floor(log10 x)
    if (k < -4 || k > 6) return false;
    const double halfUnit = std::bit_cast<double>(static_cast<std::uint64_t>(binary - 24 + 1023) << 52);
    const bool even = (bits & 1u) == 0;
    std::uint64_t found = 0;
    // 1 when the nearest decimal of `digits` digits reads back as the value, 0 when not, -1 on a tie.
    auto nearest = [&](int digits, std::uint64_t& m) {
        const int scale = digits - 1 - k;
        const double scaled = x * kPowers[scale];
        const auto whole = static_cast<std::uint64_t>(scaled);
        const double fraction = scaled - static_cast<double>(whole);
        if (fraction == 0.5) return -1;
        m = whole + (fraction > 0.5 ? 1 : 0);
        const double distance = std::fabs(static_cast<double>(m) - scaled);
        const double half = halfUnit * kPowers[scale];
        return distance < half || (distance == half && even) ? 1 : 0;
    };
    int digits = 8;
    std::uint64_t m = 0;
    int r = nearest(8, m);
    if (r < 0) return false;
    if (r == 0) {
        if (nearest(9, m) != 1) return false;
        digits = 9;
    } else {
        const int least = std::max(1, k + 1);
        found = m;
        for (; digits > least; --digits) {
            r = nearest(digits - 1, m);
            if (r < 0) return false;
            if (r == 0) break;
            found = m;
        }
        if (digits == least && least > 1) return false;
        m = found;
    }
    d.negative = value < 0;
    d.mantissa = m;
    d.exponent = digits - 1 - k;
    d.exponent = -d.exponent;
    return true;
}

constexpr auto kPairs = [] {
    std::array<char, 200> p{};
    for (int i = 0; i < 100; ++i) {
        p[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        p[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return p;
}();

void fourDigits(char* p, std::uint32_t v) {
    std::memcpy(p, &kPairs[2 * (v / 100)], 2);
    std::memcpy(p + 2, &kPairs[2 * (v % 100)], 2);
}

// The plain decimal text of `d` as renderPlain writes it (trailing zeros of the mantissa dropped),
// for a mantissa in [1, 10^12) and |exponent| <= 22: at most 60 chars, written to `out` (64 chars at
// least). Digits are made in fixed groups, and the zeros are found by the bytes: numbers of every length
// take the same steps.
std::size_t renderDecimal(char* out, const Decimal& d) {
    static_assert(std::endian::native == std::endian::little);
    static constexpr std::uint64_t kTens[] = {
        10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000, 10000000000, 100000000000};
    char digits[32] = {};
    const std::uint64_t m = d.mantissa;
    const auto low = static_cast<std::uint32_t>(m % 100000000);
    fourDigits(digits, static_cast<std::uint32_t>(m / 100000000));
    fourDigits(digits + 4, low / 10000);
    fourDigits(digits + 8, low % 10000);
    int n = 1;
    for (std::uint64_t t : kTens) n += m >= t ? 1 : 0;
    std::uint64_t tail = 0;
    std::memcpy(&tail, digits + 4, 8);
    tail ^= 0x3030303030303030u;
    int zeros = 0;
    if (tail != 0) {
        zeros = std::countl_zero(tail) / 8;
    } else {
        std::uint32_t head = 0;
        std::memcpy(&head, digits, 4);
        zeros = 8 + std::countl_zero(head ^ 0x30303030u) / 8;
    }
    const char* first = digits + 12 - n;
    const int length = n - zeros;
    const int point = d.exponent + n;  // digits before the decimal point
    char* p = out;
    *p = '-';
    p += d.negative ? 1 : 0;
    if (point <= 0) {
        *p++ = '0';
        *p++ = '.';
        std::memset(p, '0', static_cast<std::size_t>(-point));
        p += -point;
        std::memcpy(p, first, 16);
        p += length;
    } else if (point < length) {
        std::memcpy(p, first, 16);
        std::memcpy(p + point + 1, first + point, 16);
        p[point] = '.';
        p += length + 1;
    } else {
        std::memcpy(p, first, 16);
        p += length;
        std::memset(p, '0', static_cast<std::size_t>(point - length));
        p += point - length;
    }
    return static_cast<std::size_t>(p - out);
}

}  // namespace

// ---- Formatting ----

std::string formatDouble(double value) {
    std::string out;
    appendDouble(out, value);
    return out;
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

void appendDouble(std::string& out, double value) {
    // The shortest digits are found fastest. When there are at most 15, they are what rounding to 15
    // significant digits gives: they lie within half a unit in the last place of the value, well within
    // half a step of 15 digits. Otherwise, and for subnormals (whose units in the last place are far
    // coarser than that), the value is rounded to 15.
    if (std::isnormal(value)) {
        // Most numbers written are a float's digits: no formatting at all.
        if (Decimal d; shortDecimal(value, d)) {
            char text[64];
            out.append(text, renderDecimal(text, d));
            return;
        }
        std::array<char, 64> buf;
        const auto r =
            std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
        const std::string_view sci(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));
        std::size_t digits = 0;
        for (char c : sci.substr(0, sci.find('e')))
            if (isDigit(c)) ++digits;
        if (digits <= 15) return appendPlain(out, sci);
    }
    appendSignificant(out, value, 15);
}

double roundTripValue(float value) {
    if (!std::isfinite(value) || value == 0) return 0.0;
    if (Decimal d; shortestDigits(value, d)) {
        double v = 0;
        if (exactDouble(d, v)) return v;
    }
    // The shortest digits of the float read as a double: what parsing formatRoundTrip's text gives.
    std::array<char, 64> buf;
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    double d = 0;
    if (exactDouble(decimalOf(std::string_view(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()))), d))
        return d;
    std::from_chars(buf.data(), r.ptr, d, std::chars_format::scientific);
    return d;
}

bool floatTextValue(float value, std::int64_t& whole, double& real) {
    if (!std::isfinite(value) || value == 0) {
        whole = 0;
        return true;
    }
    // Fastest: the exact rounding, without formatting, for the usual magnitudes.
    if (Decimal d; std::isnormal(value) && sevenDigits(value, d)) {
        if (d.exponent >= 0) {
            std::int64_t w = static_cast<std::int64_t>(d.mantissa);
            for (int k = 0; k < d.exponent; ++k) w *= 10;
            whole = d.negative ? -w : w;
            return true;
        }
        if (exactDouble(d, real)) return false;
    }
    std::array<char, 64> buf;
    // Next: the float's shortest digits, when they are at most 7 and the float's unit in the last
    // place is finer than a step of 7 digits in its decade: they are then within half a step of the
    // value, which is what rounding to 7 digits gives. (Not a power of ten: the value may lie below it.)
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    Decimal d = decimalOf(std::string_view(buf.data(), static_cast<std::size_t>(r.ptr - buf.data())));
    bool rounded = false;
    if (d.digits <= 7 && d.mantissa != 1 && std::isnormal(value)) {
        static const auto powers = [] {
            std::array<double, 121> p{};  // 10^-80 .. 10^40
            for (int i = 0; i < 121; ++i) p[static_cast<std::size_t>(i)] = std::pow(10.0, i - 80);
            return p;
        }();
        int binary = 0;
        std::frexp(value, &binary);
        const double ulp = std::ldexp(1.0, binary - 24);
        const int step = d.exponent + d.digits - 1 - 6;  // the decade's exponent, less 6
        rounded = step >= -80 && step <= 40 && ulp * 1.001 < powers[static_cast<std::size_t>(step + 80)];
    }
    if (!rounded) {
        r = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<double>(value),
                          std::chars_format::scientific, 6);
        d = decimalOf(std::string_view(buf.data(), static_cast<std::size_t>(r.ptr - buf.data())));
    }
    const std::string_view sci(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));
    // Without a fraction and below 10^18 the text is an integer that fits.
    if (d.exponent >= 0 && d.exponent + d.digits <= 18) {
        std::int64_t w = static_cast<std::int64_t>(d.mantissa);
        for (int k = 0; k < d.exponent; ++k) w *= 10;
        whole = d.negative ? -w : w;
        return true;
    }
    if (d.exponent < 0 && exactDouble(d, real)) return false;
    // The rare rest: the text itself read back.
    char text[kPlainMax];
    const char* end = text + renderPlain(text, sci);
    if (std::find(static_cast<const char*>(text), end, '.') == end) {
        if (const auto w = std::from_chars(text, end, whole); w.ec == std::errc{} && w.ptr == end)
            return true;
    }
    real = 0;
    std::from_chars(text, end, real);
    return false;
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
