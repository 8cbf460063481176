/*
 * Exercises TextPattern as a small regular expression matcher: compile returns an empty result
 * with an error text for syntax it does not take, search looks for a match anywhere, and fullMatch
 * needs the whole text. The tests cover validator patterns, the two kinds of match side by side,
 * refused syntax, and long inputs that would stall a backtracking matcher.
 */
#include <gtest/gtest.h>

#include "engine/core/TextPattern.h"

using namespace engine;

namespace {

// Records a compile failure without ending the test, then falls back to the empty pattern so that
// an empty result is not dereferenced.
TextPattern compiled(std::string_view p) {
    std::string error;
    auto tp = TextPattern::compile(p, &error);
    EXPECT_TRUE(tp) << p << ": " << error;
    return tp ? *tp : *TextPattern::compile("");
}

}  // namespace

TEST(TextPattern, ValidatorPatterns) {
    const TextPattern aadhaar = compiled("^[0-9]{12}$");
    EXPECT_TRUE(aadhaar.search("123456789012"));
    EXPECT_FALSE(aadhaar.search("123456789012\n"));  // "$" is the very end only
    EXPECT_FALSE(aadhaar.search("12345678901"));
    EXPECT_FALSE(aadhaar.search("1234567890123"));

    const TextPattern pan = compiled("^([a-zA-Z]){5}([0-9]){4}([a-zA-Z]){1}?$");
    EXPECT_TRUE(pan.search("ABCDE1234F"));
    EXPECT_TRUE(pan.search("abcde1234f"));
    EXPECT_FALSE(pan.search("ABCDE1234"));  // the lazy {1}? still needs its letter
    EXPECT_FALSE(pan.search("ABCDE1234FG"));

    const TextPattern email = compiled(
        "[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@"
        "(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?");
    EXPECT_TRUE(email.search("mail me at ravi.k@mail.example.in today"));
    EXPECT_TRUE(email.search("Ravi@x.in"));  // the search may begin after the capital
    EXPECT_FALSE(email.search("raviK@x.in"));
    EXPECT_FALSE(email.search("ravi@Xx.in"));
    EXPECT_FALSE(email.search("ravi@xin"));
    EXPECT_FALSE(email.search("ravi@X.in"));
}

// For "aba", (ab)* finds a match at the start but leaves the last "a" over, so only search
// succeeds. Likewise x{2,3} can take at most three of the four x's. The "a\nc" case shows that a
// dot does not match a newline.
TEST(TextPattern, FullMatchAndSearch) {
    struct Case {
        const char* pattern;
        const char* text;
        bool full, found;
    } cases[] = {
        {"a|bc", "bc", true, true},
        {"a|bc", "xbcx", false, true},
        {"(ab)*", "", true, true},
        {"(ab)*", "aba", false, true},
        {"a.c", "a\nc", false, false},
        {"\\d+\\.\\d{2}", "12.50", true, true},
        {"[^0-9]+", "ab1", false, true},
        {"\\w\\s\\W", "a !", true, true},
        {"x{2,3}", "xxxx", false, true},
        {"x{2,}", "xxxxx", true, true},
        {"[a-]+", "a-a", true, true},
        {"colou?r", "color", true, true},
        {"^$", "", true, true},
        {"a$", "ab", false, false},
        {"(?:a|b)+?c", "abac", true, true},
    };
    for (const auto& c : cases) {
        const TextPattern p = compiled(c.pattern);
        EXPECT_EQ(p.fullMatch(c.text), c.full) << c.pattern << " / " << c.text;
        EXPECT_EQ(p.search(c.text), c.found) << c.pattern << " / " << c.text;
    }
}

// The two adjacent literals join into one pattern, (((((a))))){999}{999}, which stacks large
// repeats on nested groups.
TEST(TextPattern, RefusesWhatItDoesNotOffer) {
    for (const char* bad : {"^(?=.{1,})", "(a", "a)", "[a", "a{2", "*a", "a++", "\\1", "a{5000}",
                            "(((((a)))))"
                            "{999}{999}",
                            "[z-a]", "\\"}) {
        std::string error;
        EXPECT_FALSE(TextPattern::compile(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(TextPattern, LongHostileInputStaysLinear) {
    // Inputs that make a backtracking matcher take exponential time or overflow its stack.
    const TextPattern nested = compiled("^(a+)+$");
    const std::string as(200000, 'a');
    EXPECT_FALSE(nested.search(as + "!"));
    EXPECT_TRUE(nested.search(as));
    const TextPattern email =
        compiled("[a-z0-9]+(?:\\.[a-z0-9]+)*@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\\.)+[a-z0-9]+");
    // There is no dot after the @, so no match exists. Rescanning from each of the 100,000 a's up
    // to the @ would cost about 5 billion steps; one pass over the text avoids that.
    EXPECT_FALSE(email.search(std::string(100000, 'a') + "@" + std::string(100000, 'b')));
}
