/*
 * Fixes the text forms of numbers, clocks and dates, and the parsing that reads them back. Tables
 * pin chosen edge cases, while seeded sweeps compare the fast number paths with the plain
 * formatters and with snprintf over many magnitudes. Parsers report bad input as an empty result,
 * so many checks use value_or with a fallback that the expected value does not equal. One test
 * swaps the global locale and must put it back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <locale>
#include <string>
#include <vector>

#include "engine/core/Dates.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/json/JsonWriter.h"

using namespace engine;

// Doubles keep 15 significant digits and floats 7, without an exponent. 9999999999999.99 has
// exactly 15 digits and stays, while 99999999999999.99 has 16 and rounds up to 100000000000000.
// Negative zero loses its sign.
TEST(TextFormat, DoubleAndFloatGeneralShort) {
    struct Case {
        double v;
        const char* text;
    } doubles[] = {
        {10, "10"},
        {25.5, "25.5"},
        {-0.0, "0"},
        {0, "0"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345678.0, "123456789012346000"},
        {1e-7, "0.0000001"},
        {-2.5e-3, "-0.0025"},
        {9999999999999.99, "9999999999999.99"},
        {99999999999999.99, "100000000000000"},
        {999999999999999.9, "1000000000000000"},
    };
    for (const auto& c : doubles) EXPECT_EQ(formatDouble(c.v), c.text) << c.text;

    EXPECT_EQ(formatFloat(0.05f * 80), "4");
    EXPECT_EQ(formatFloat(50.0f), "50");
    EXPECT_EQ(formatFloat(0.1f), "0.1");
    EXPECT_EQ(formatFloat(-5.3f), "-5.3");
    EXPECT_EQ(formatFloat(3.14159265f), "3.141593");
    // formatRoundTrip gives the shortest text that reads back as the same value, so the argument's
    // type matters: 0.1f needs one digit, but the double 0.1 + 0.2 needs all 17.
    EXPECT_EQ(formatRoundTrip(0.1f), "0.1");
    EXPECT_EQ(formatRoundTrip(16777217.0), "16777217");
    EXPECT_EQ(formatRoundTrip(0.1 + 0.2), "0.30000000000000004");
}

TEST(TextFormat, FastNumberPathsAgreeWithTheirTexts) {
    // The writers take shortcuts (the shortest digits when there are few, one exact operation in place
    // of parsing): each must give what the text it stands for reads back as, over edge values and a
    // seeded sweep of magnitudes.
    std::vector<float> floats = {0.1f,  -0.1f, 6.08f,      1e-30f,         -3.4e38f, 16777217.0f,
                                 1e18f, 9e18f, 1e19f,      -9.2233715e18f, 1e-7f,    123456.7f,
                                 1e22f, 1e23f, 1.401e-45f, 0.5f,           -180.0f,  2.5e-23f};
    // A fixed seed makes a failing value come back on the next run.
    Random r(5);
    // Exponents down to -140 reach below 2^-126, the smallest normal float, so subnormals are
    // swept too.
    for (int i = 0; i < 20000; ++i)
        floats.push_back(std::ldexp(r.range(-1.0f, 1.0f), static_cast<int>(r.range(-140.0f, 128.0f))));
    for (float f : floats) {
        // Comparing bits rather than values also tells -0.0 from 0.0, which == treats as equal.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(roundTripValue(f)),
                  std::bit_cast<std::uint64_t>(parseDouble(formatRoundTrip(f)).value_or(-1)))
            << formatRoundTrip(f);
        std::int64_t whole = 0;
        double real = 0;
        const std::string text = formatFloat(f);
        // True means the text is a whole number held in whole; otherwise the value is in real.
        // 1e19f lies above the int64 maximum of about 9.22e18, so it needs the second form.
        if (floatTextValue(f, whole, real))
            EXPECT_EQ(whole, parseInt64(text).value_or(-1)) << text;
        else
            EXPECT_EQ(real, parseDouble(text).value_or(-1)) << text;
        // Fifteen significant digits, whether the digits come from the shortest form or the rounding.
        for (double d : {static_cast<double>(f), static_cast<double>(f) / 3}) {
            char reference[64];
            // One digit before the point and fourteen after it make fifteen significant digits.
            std::snprintf(reference, sizeof reference, "%.14e", d);
            // The two texts are laid out differently, one with an exponent, so they are compared
            // by the value they parse to.
            EXPECT_EQ(parseDouble(formatDouble(d)), parseDouble(reference)) << reference;
        }
    }
    // Subnormal doubles have too few bits for their shortest form to be their rounding to 15 digits:
    // the text keeps the rounding's digits (1e-310 is written with 9.99999999999997).
    const auto digitsOf = [](std::string_view text) {
        // Reduces a text to its significant digits: the exponent is cut off, zeros are skipped
        // until another digit has been seen, and trailing zeros are dropped. Both "0.00120" and
        // "1.20e-03" give "12". Without an 'e', find returns npos and the whole text is used.
        std::string digits;
        for (char c : text.substr(0, text.find('e')))
            if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        return digits;
    };
    // Digits are compared here instead of parsed values, because many different digit strings read
    // back as the same subnormal and would hide a wrong one. The last value lies just below the
    // smallest normal double.
    for (double d : {5e-324, 1e-310, -1e-320, 3e-315, 2.2250738585072009e-308}) {
        char reference[64];
        std::snprintf(reference, sizeof reference, "%.14e", d);
        EXPECT_EQ(digitsOf(formatDouble(d)), digitsOf(reference)) << reference;
    }
}

TEST(TextFormat, WrittenNumbersAreTheFormattersTextsByteForByte) {
    // The writer and numberValue find most digits without formatting. Their bytes must be the
    // formatter's: a float's 7-digit text for numberValue, its shortest text for the double read back
    // from it, and a double's shortest text whenever that has at most 15 digits.
    const auto significant = [](const std::string& text) {
        // Counts significant digits, without zeros at either end: "0.05" counts 1 and "1200"
        // counts 2.
        std::string digits;
        for (char c : text)
            if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        return digits.size();
    };
    std::vector<float> floats = {0.1f,   6.08f,         -2.25f,    1e-4f,      9.999999e-5f,
                                 1e-6f,  1e7f,          9999999.f, 1e-7f,      16777216.f,
                                 0.5f,   120.f,         -180.f,    1234567.5f, 123.4565f,
                                 2e-23f, 3.4028235e38f, 89.99999f, 1.0000001f, 0.99999994f};
    Random r(13);
    std::uint64_t state = 13;
    const auto next = [&state] {
        // Unsigned arithmetic wraps modulo 2^64, which makes this a linear congruential generator
        // with the same sequence on each run.
        state = state * 6364136223846793005u + 1442695040888963407u;
        return state;
    };
    for (int i = 0; i < 100000; ++i) {
        floats.push_back(r.range(-180.0f, 180.0f));
        floats.push_back(r.range(-9.0f, 9.0f));
        // Any bit pattern can come up, NaN and infinity included. The upper half is taken because
        // the low bits of such a generator repeat after short periods.
        floats.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(next() >> 32)));
    }
    int failures = 0;
    const auto check = [&failures](const std::string& written, const std::string& expected, double v) {
        // Counts each mismatch but prints only the first ten, so a broken fast path does not flood
        // the output. The increment must stay behind the comparison, or matching texts would be
        // counted too.
        if (written != expected && ++failures <= 10)
            ADD_FAILURE() << written << " for " << expected << " " << v;
    };
    for (float f : floats) {
        // Non-finite values are written as 0, so they have no formatter text to compare with.
        if (!std::isfinite(f)) continue;
        check(writeJson(numberValue(f)), formatFloat(f), f);
        check(writeJson(Json(roundTripValue(f))), formatRoundTrip(f), f);
    }
    for (int i = 0; i < 300000; ++i) {
        // Rotates through raw bit patterns, thirds of floats, and multiples of a float by 1/1024.
        // The index stays in range because floats holds 20 listed values plus 3 for each of
        // 100,000 rounds, 300,020 in all; shortening that loop would break this one.
        const double d = i % 3 == 0   ? std::bit_cast<double>(next())
                         : i % 3 == 1 ? static_cast<double>(floats[static_cast<std::size_t>(i)]) / 3
                                      : static_cast<double>(r.range(-1e6f, 1e6f)) / 1024;
        // Drops zeros, infinities, NaN and subnormals; the previous test covers the subnormals'
        // digits.
        if (!std::isnormal(d)) continue;
        const std::string shortest = formatRoundTrip(d);
        // A third, for example, has the shortest form 0.3333333333333333 with 16 digits, so the
        // 15-digit text 0.333333333333333 is expected instead.
        check(writeJson(Json(d)), significant(shortest) <= 15 ? shortest : formatDouble(d), d);
    }
    EXPECT_EQ(failures, 0);
}

// The double nearest to 2.675 lies slightly below it, so rounding the stored value would give
// 2.67. Rounding the shortest decimal text gives 2.68. A result that rounds to zero drops its
// minus sign, and 9.995 carries through to 10.00.
TEST(TextFormat, FixedRoundsHalfAwayFromZeroOnTheShortestForm) {
    struct Case {
        double v;
        int decimals;
        const char* text;
    } cases[] = {
        {12.345, 2, "12.35"},
        {-12.345, 2, "-12.35"},
        {2.675, 2, "2.68"},
        {1.005, 2, "1.01"},
        {0.5, 0, "1"},
        {-0.5, 0, "-1"},
        {9.995, 2, "10.00"},
        {12.5, 2, "12.50"},
        {0, 2, "0.00"},
        {-0.001, 2, "0.00"},
        {0.004, 2, "0.00"},
        {0.0004, 2, "0.00"},
        {100000, 2, "100000.00"},
        {1e20, 1, "100000000000000000000.0"},
        {5, 0, "5"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatFixed(c.v, c.decimals), c.text) << c.v << " " << c.decimals;
}

// Indian grouping takes the last three digits and then pairs, so 1234567.89 becomes 12,34,567.89.
// The sign and the decimals take no part in the count.
TEST(TextFormat, WesternAndIndianGrouping) {
    struct Case {
        const char* plain;
        const char* western;
        const char* indian;
    } cases[] = {
        {"0", "0", "0"},
        {"999", "999", "999"},
        {"1000", "1,000", "1,000"},
        {"100000", "100,000", "1,00,000"},
        {"1234567.89", "1,234,567.89", "12,34,567.89"},
        {"-12345678", "-12,345,678", "-1,23,45,678"},
        {"12.5", "12.5", "12.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(groupDigits(c.plain, DigitGrouping::Western), c.western);
        EXPECT_EQ(groupDigits(c.plain, DigitGrouping::Indian), c.indian);
    }
    EXPECT_EQ(formatGrouped(100000, 2, DigitGrouping::Indian), "1,00,000.00");
}

// Seconds are cut, not rounded, so 59.9 shows 59. Minutes do not roll over into hours: 4500 s is
// 75 minutes. Negative times and NaN show as zero.
TEST(TextFormat, ClockShowsWholeMinutesAndSeconds) {
    struct Case {
        double s;
        const char* text;
    } cases[] = {{90, "01 : 30"}, {0, "00 : 00"},    {59.9, "00 : 59"},         {4500, "75 : 00"},
                 {-1, "00 : 00"}, {-0.2, "00 : 00"}, {std::nan(""), "00 : 00"}, {6000, "100 : 00"}};
    for (const auto& c : cases) EXPECT_EQ(formatClock(c.s), c.text) << c.s;
}

TEST(TextParse, NumbersAreInvariantAndFailuresAreErrors) {
    EXPECT_EQ(parseInt32(" 42 "), 42);
    EXPECT_EQ(parseInt32("+7"), 7);
    // The minimum's magnitude is one more than the maximum, so a parser that read the digits as a
    // positive int32 and negated them would overflow here.
    EXPECT_EQ(parseInt32("-2147483648"), INT32_MIN);
    EXPECT_EQ(parseInt64("-9223372036854775808"), INT64_MIN);
    for (const char* bad : {"", " ", "+", "-", "1.0", "1e3", "12a", "2147483648", "0x10", "+-1", "1 2", "١"})
        EXPECT_FALSE(parseInt32(bad)) << bad;

    EXPECT_DOUBLE_EQ(*parseDouble(" 2.5\t"), 2.5);
    EXPECT_DOUBLE_EQ(*parseDouble("-.5"), -0.5);
    EXPECT_DOUBLE_EQ(*parseDouble("1e3"), 1000);
    EXPECT_FLOAT_EQ(*parseFloat("+3.25"), 3.25f);
    for (const char* bad :
         {"", "2,5", "NaN", "nan", "inf", "-Infinity", "0x1p3", "1e999", "--1", "1.2.3", "."})
        EXPECT_FALSE(parseDouble(bad)) << bad;
    // A valid double, yet above the float maximum of about 3.4e38, so it must fail rather than
    // become infinity.
    EXPECT_FALSE(parseFloat("1e39"));

    EXPECT_EQ(parseBool("TRUE"), true);
    EXPECT_EQ(parseBool(" false "), false);
    EXPECT_EQ(parseBool("FaLsE"), false);
    for (const char* bad : {"", "1", "yes", "truee", "t"}) EXPECT_FALSE(parseBool(bad)) << bad;
}

// A comma is accepted wherever digits stand on both sides, whatever the group size, so "1,0" reads
// as 10. After the decimal point it is refused. Unlike parseDouble, this parser also turns down
// exponents and a missing digit before or after the point.
TEST(TextParse, TypedAmounts) {
    struct Case {
        const char* text;
        double value;
    } good[] = {{"1,000", 1000}, {"1,00,000", 100000}, {" -12.50 ", -12.5}, {"+5", 5},
                {"1,0", 10},     {"0.25", 0.25},       {"20000", 20000}};
    for (const auto& c : good) EXPECT_DOUBLE_EQ(parseAmount(c.text).value_or(-999), c.value) << c.text;
    for (const char* bad : {"", "-", ",100", "100,", "1,,000", "1e5", "NaN", "Infinity", "0x10", "12.", ".5",
                            "1.2.3", "1.000,5", "12 000", "₹100"})
        EXPECT_FALSE(parseAmount(bad)) << bad;
}

TEST(TextParse, IgnoresTheProcessLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale takes ownership of the facet, so there is no delete to match the new.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    EXPECT_EQ(formatDouble(1234.5), "1234.5");
    EXPECT_EQ(formatFixed(12.345, 2), "12.35");
    EXPECT_EQ(writeJson(numberValue(2.5f)), "2.5");
    EXPECT_DOUBLE_EQ(parseDouble("2.5").value_or(0), 2.5);
    EXPECT_FALSE(parseDouble("2,5"));
    // The checks above use EXPECT, which goes on after a failure, so this line is reached; an
    // ASSERT would return early and leave the comma locale in place.
    std::locale::global(previous);
}

// The clock time is shown as written, not converted: 23:50 at +05:30 stays 23:50, with the offset
// kept as 5 * 60 + 30 = 330 minutes. Slash dates put the month first, so 7/4/2022 is 4 July, and
// 12:00 AM is midnight.
TEST(TextDate, KeepsTheZoneAsWrittenAndFormatsInTheFixedCulture) {
    struct Case {
        const char* text;
        const char* longDate;
        const char* longTime;
        DateTime::Zone zone;
        int offset;
    } cases[] = {
        {"2021-07-14T10:22:33.456Z", "Wednesday, 14 July 2021", "10:22:33", DateTime::Zone::Utc, 0},
        {"2021-07-14T23:50:00+05:30", "Wednesday, 14 July 2021", "23:50:00", DateTime::Zone::Offset, 330},
        {"2021-07-14 01:02:03", "Wednesday, 14 July 2021", "01:02:03", DateTime::Zone::Unspecified, 0},
        {"2024-02-29", "Thursday, 29 February 2024", "00:00:00", DateTime::Zone::Unspecified, 0},
        {"2000-01-01T00:00-0100", "Saturday, 01 January 2000", "00:00:00", DateTime::Zone::Offset, -60},
        {"7/4/2022 3:05:09 PM", "Monday, 04 July 2022", "15:05:09", DateTime::Zone::Unspecified, 0},
        {"12/31/1999 12:00 AM", "Friday, 31 December 1999", "00:00:00", DateTime::Zone::Unspecified, 0},
    };
    for (const auto& c : cases) {
        auto dt = parseDateTime(c.text);
        // ASSERT rather than EXPECT, because the lines below dereference the result.
        ASSERT_TRUE(dt) << c.text;
        EXPECT_EQ(formatLongDate(*dt), c.longDate) << c.text;
        EXPECT_EQ(formatLongTime(*dt), c.longTime) << c.text;
        EXPECT_EQ(dt->zone, c.zone) << c.text;
        EXPECT_EQ(dt->offsetMinutes, c.offset) << c.text;
    }
    EXPECT_EQ(parseDateTime("2021-07-14T10:22:33.456Z")->millisecond, 456);
    for (const char* bad :
         {"", "yesterday", "2021-02-29", "2021-13-01", "2021-07-14T24:00:00", "2021-07-14T10:60",
          "2021-07-14T10:22:33+15:00", "2021-07-14T10:22:33Zjunk", "13/01/2021", "1/1/2021 13:00 PM"})
        EXPECT_FALSE(parseDateTime(bad)) << bad;
}
