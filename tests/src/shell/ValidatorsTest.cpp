// The input validators: tables of cases, and the e-mail matcher checked against a reference regex.

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>

#include "shell/GlobalClass.h"

namespace {

struct Case {
    const char* text;
    bool valid;
};

const Case kEmails[] = {
    {"player@example.com", true},
    {"first.last@mail.example.co.in", true},
    {"a@b.c", true},
    {"x-y_z+tag@my-host.org", true},
    {"!#$%&'*+/=?^_`{|}~-@ex.com", true},
    {"write to me at player@example.com today", true},  // the search may begin anywhere
    {"Player@example.com", true},   // upper case early in the local part: search starts after it
    {"PlayeR@example.com", false},  // upper case right before the at sign
    {"player@Example.com", false},  // upper case right after the at sign
    {"player@example", false},      // no dot after the at sign
    {"player@.com", false},
    {"player@-example.com", false},
    {"player@example-.com", false},
    {"player@example.-com", false},
    {"player.@example.com", false},  // the atom before the at sign is empty
    {"@example.com", false},
    {"player@", false},
    {"", false},
    {"player@@example.com", false},
    {"first@bad second@good.in", true},
    {"player@exam ple.com", false},
    {"player@example.c", true},
    {"player@example.COM", false},
    {"player@example.c0m", true},
};

TEST(Validators, EmailTable) {
    for (const Case& c : kEmails) EXPECT_EQ(GlobalClass::IsValidEmail(c.text), c.valid) << c.text;
}

// The address pattern the matcher is built to agree with, searched anywhere in the text.
const std::regex& referenceEmail() {
    static const std::regex re(
        "[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@"
        "(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?");
    return re;
}

TEST(Validators, EmailAgreesWithTheReferencePatternOnRandomTexts) {
    // Texts made of address-like pieces, so that thousands of them hold an address somewhere.
    const char* const pieces[] = {"a", "9", "-", ".", "@", "A", "!", " ", "ab", "c.d", "e@f", "_"};
    std::mt19937 rng(20261230);
    std::uniform_int_distribution<int> count(0, 7), pick(0, std::size(pieces) - 1);
    for (int i = 0; i < 40000; ++i) {
        std::string text;
        for (int n = count(rng); n > 0; --n) text += pieces[pick(rng)];
        ASSERT_EQ(GlobalClass::IsValidEmail(text), std::regex_search(text, referenceEmail()))
            << "\"" << text << "\"";
    }
}

TEST(Validators, EmailCopesWithVeryLongInput) {
    const std::string local(2'000'000, 'a');
    EXPECT_FALSE(GlobalClass::IsValidEmail(local + "@" + local));
    EXPECT_TRUE(GlobalClass::IsValidEmail(local + "@" + local + ".in"));
    EXPECT_FALSE(GlobalClass::IsValidEmail(std::string(2'000'000, '@')));
}

TEST(Validators, PasswordMobileAadhaarAndPanTables) {
    const Case passwords[] = {{"", false},          {"a", true},        {"secret", true},
                              {"two words", false}, {" ", false},       {"trailing ", false},
                              {"\n", false},        {"\nafter", false}, {"x\n", true}};
    for (const Case& c : passwords) EXPECT_EQ(GlobalClass::IsValidPass(c.text), c.valid) << c.text;

    const Case mobiles[] = {
        {"9876543210", true},  {"987654321", false},    {"98765432100", false}, {"98765 43210", false},
        {"987654321a", false}, {"9876543210\n", false}, {"+919876543", false},  {"", false}};
    for (const Case& c : mobiles) EXPECT_EQ(GlobalClass::IsMobileNumberAlso(c.text), c.valid) << c.text;

    const Case aadhaar[] = {{"123456789012", true},
                            {"12345678901", false},
                            {"1234567890123", false},
                            {"1234 5678 9012", false},
                            {"123456789012\n", false}};
    for (const Case& c : aadhaar) EXPECT_EQ(GlobalClass::IsValidAdharNumber(c.text), c.valid) << c.text;

    const Case pans[] = {{"ABCDE1234F", true},   {"abcde1234f", true},    {"AbCdE1234f", true},
                         {"ABCDE1234", false},   {"ABCD1234F", false},    {"ABCDE12345", false},
                         {"ABCDE1234FG", false}, {"ABCDE1234F\n", false}, {"1BCDE1234F", false}};
    for (const Case& c : pans) EXPECT_EQ(GlobalClass::IsValidPanCardNumer(c.text), c.valid) << c.text;
}

}  // namespace
