/*
 * Reads date text into DateTime fields and writes such fields as long English text.
 * parseDateTime() tries the ISO form first and then the month-first form with slashes, each on its
 * own copy of the cursor, so the second try starts at the beginning again. The readers mainly
 * check the shape of the text; validFields() checks the ranges afterwards, so a reader's result is
 * not yet a real date.
 */
#include "engine/core/Dates.h"

#include <array>

#include "engine/core/Text.h"

namespace engine {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

namespace {

bool isLeap(int y) {
    // Century years are leap only when divisible by 400: 2000 is, 1900 is not.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Needs m in 1..12, as it indexes the table.
    return m == 2 && isLeap(y) ? 29 : days[static_cast<std::size_t>(m - 1)];
}

// A left-to-right reader over the date text.
struct Cursor {
    std::string_view s;
    std::size_t i = 0;

    bool done() const { return i == s.size(); }
    // Gives '\0' past the end, so eat() and number() need no length check of their own.
    char peek() const { return i < s.size() ? s[i] : '\0'; }
    bool eat(char c) {
        if (peek() != c) return false;
        ++i;
        return true;
    }
    // Reads between minDigits and maxDigits digits.
    std::optional<int> number(int minDigits, int maxDigits) {
        int value = 0, count = 0;
        // Stops at maxDigits even if more digits follow. Callers ask for four at most, so the
        // value cannot overflow.
        while (count < maxDigits && isDigit(peek())) {
            value = value * 10 + (s[i++] - '0');
            ++count;
        }
        if (count < minDigits) return std::nullopt;
        return value;
    }
    void skipBlanks() {
        while (peek() == ' ') ++i;
    }
    bool eatWord(std::string_view w) {
        // i never passes the end of s, so the subtraction cannot wrap below zero.
        if (s.size() - i < w.size() || !equalsNoCase(s.substr(i, w.size()), w)) return false;
        i += w.size();
        return true;
    }
};

// "HH:mm[:ss[.fffffff]]"; the hour may have one digit when `shortHour` is set.
bool readTime(Cursor& c, DateTime& dt, bool shortHour) {
    auto h = c.number(shortHour ? 1 : 2, 2);
    if (!h || !c.eat(':')) return false;
    auto m = c.number(2, 2);
    if (!m) return false;
    dt.hour = *h;
    dt.minute = *m;
    if (c.eat(':')) {
        auto sec = c.number(2, 2);
        if (!sec) return false;
        dt.second = *sec;
        if (c.eat('.')) {
            int ms = 0, count = 0;
            while (isDigit(c.peek())) {
                // Only the first three digits count, and the rest are read and cut off: ".1234567"
                // gives 123.
                if (count < 3) ms = ms * 10 + (c.peek() - '0');
                ++count;
                ++c.i;
            }
            if (count == 0) return false;
            // Short fractions are scaled up to milliseconds: ".5" reads as 5, then becomes 500.
            for (int k = count; k < 3; ++k) ms *= 10;
            dt.millisecond = ms;
        }
    }
    return true;
}

// "Z", "UTC", "GMT", "+HH", "+HHmm" or "+HH:mm", optionally after blanks; nothing at all is fine too.
bool readZone(Cursor& c, DateTime& dt) {
    c.skipBlanks();
    if (c.done()) return true;
    if (c.eat('Z') || c.eat('z') || c.eatWord("UTC") || c.eatWord("GMT")) {
        dt.zone = DateTime::Zone::Utc;
        return c.done();
    }
    const char sign = c.peek();
    if (sign != '+' && sign != '-') return false;
    ++c.i;
    auto h = c.number(2, 2);
    if (!h) return false;
    int m = 0;
    if (!c.done()) {
        // The colon is optional, so "+0530" and "+05:30" read alike, but once anything follows the
        // hours, two minute digits are required.
        c.eat(':');
        auto mm = c.number(2, 2);
        if (!mm) return false;
        m = *mm;
    }
    // Offsets reach 14 hours at most: "+14:00" is 840 minutes and passes, "+14:30" is 870 and
    // fails.
    if (*h > 14 || m > 59 || *h * 60 + m > 14 * 60) return false;
    dt.zone = DateTime::Zone::Offset;
    // The sign covers hours and minutes together: "-05:30" gives -330.
    dt.offsetMinutes = (sign == '-' ? -1 : 1) * (*h * 60 + m);
    return c.done();
}

bool validFields(const DateTime& dt) {
    // The order matters: the month is checked before daysInMonth() uses it as an index. 2023-02-29
    // fails here, as that month has 28 days.
    return dt.year >= 1 && dt.month >= 1 && dt.month <= 12 && dt.day >= 1 &&
           dt.day <= daysInMonth(dt.year, dt.month) && dt.hour <= 23 && dt.minute <= 59 && dt.second <= 59;
}

std::optional<DateTime> parseIso(Cursor c) {
    DateTime dt;
    auto y = c.number(4, 4);
    if (!y || !c.eat('-')) return std::nullopt;
    auto mo = c.number(2, 2);
    if (!mo || !c.eat('-')) return std::nullopt;
    auto d = c.number(2, 2);
    if (!d) return std::nullopt;
    dt.year = *y;
    dt.month = *mo;
    dt.day = *d;
    if (c.eat('T') || c.eat('t') || c.eat(' ')) {
        if (!readTime(c, dt, false)) return std::nullopt;
    }
    if (!readZone(c, dt)) return std::nullopt;
    return dt;
}

std::optional<DateTime> parseUs(Cursor c) {
    DateTime dt;
    auto mo = c.number(1, 2);
    if (!mo || !c.eat('/')) return std::nullopt;
    auto d = c.number(1, 2);
    if (!d || !c.eat('/')) return std::nullopt;
    auto y = c.number(4, 4);
    if (!y) return std::nullopt;
    dt.year = *y;
    dt.month = *mo;
    dt.day = *d;
    c.skipBlanks();
    if (!c.done()) {
        if (!readTime(c, dt, true)) return std::nullopt;
        c.skipBlanks();
        const bool am = c.eatWord("AM"), pm = !am && c.eatWord("PM");
        if (am || pm) {
            if (dt.hour < 1 || dt.hour > 12) return std::nullopt;
            // 12 wraps to 0 before the afternoon shift: 12 AM gives 0, 12 PM gives 12 and 3 PM
            // gives 15. Without AM or PM the hour is taken as a 24-hour one.
            dt.hour = dt.hour % 12 + (pm ? 12 : 0);
        }
        // This form takes no zone, so any text left over rejects it.
        if (!c.done()) return std::nullopt;
    }
    return dt;
}

std::string twoDigits(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

}  // namespace

std::optional<DateTime> parseDateTime(std::string_view text) {
    const Cursor c{trimBlanks(text)};
    auto dt = parseIso(c);
    if (!dt) dt = parseUs(c);
    if (!dt || !validFields(*dt)) return std::nullopt;
    return dt;
}

int dayOfWeek(int year, int month, int day) {
    static constexpr std::array<int, 12> t{0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, which puts the leap day at the end of the
    // counted year. For 2024-03-01 the sum is 2024 + 506 - 20 + 5 + 2 + 1 = 2518, and 2518 % 7 is
    // 5, a Friday, with Sunday as 0.
    if (month < 3) year -= 1;
    return (year + year / 4 - year / 100 + year / 400 + t[static_cast<std::size_t>(month - 1)] + day) % 7;
}

std::string formatLongDate(const DateTime& dt) {
    static constexpr std::array<std::string_view, 7> weekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                              "Thursday", "Friday", "Saturday"};
    static constexpr std::array<std::string_view, 12> months{"January",   "February", "March",    "April",
                                                             "May",       "June",     "July",     "August",
                                                             "September", "October",  "November", "December"};
    // Fields out of range give an empty string, and the table lookups below rely on this check.
    if (!validFields(dt)) return "";
    std::string out(weekdays[static_cast<std::size_t>(dayOfWeek(dt.year, dt.month, dt.day))]);
    out += ", " + twoDigits(dt.day) + " ";
    out += months[static_cast<std::size_t>(dt.month - 1)];
    // Padded to four digits, so year 33 is written "0033".
    std::string year = std::to_string(dt.year);
    while (year.size() < 4) year.insert(0, 1, '0');
    return out + " " + year;
}

std::string formatLongTime(const DateTime& dt) {
    return twoDigits(dt.hour) + ":" + twoDigits(dt.minute) + ":" + twoDigits(dt.second);
}

}  // namespace engine
