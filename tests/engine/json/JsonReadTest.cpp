#include <gtest/gtest.h>

#include "engine/json/Json.h"

using namespace engine;

namespace {

Json parsed(std::string_view text) {
    std::string error;
    auto v = parseJson(text, &error);
    EXPECT_TRUE(v) << text << ": " << error;
    return v ? *v : Json();
}

}  // namespace

TEST(JsonParse, BadTextIsAnErrorValueWithAReason) {
    for (std::string_view bad : {"", "{", "{\"a\":}", "[1,2", "{\"a\":1} x", "\"\xff\"", "nul"}) {
        std::string error;
        EXPECT_FALSE(parseJson(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// Only white space may follow the value: the parser underneath stops at a NUL byte, and must not take what
// follows it for the end of the text.
TEST(JsonParse, RefusesAnyByteAfterTheValueButWhiteSpace) {
    using namespace std::string_view_literals;
    for (std::string_view bad :
         {"{\"a\":1}\0"sv, "{\"a\":1}\0junk"sv, "[1]\0 ]"sv, "\0[1]"sv, "\"a\0\""sv, "1 x"sv}) {
        std::string error;
        EXPECT_FALSE(parseJson(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_EQ(parsed("{\"a\":1} \r\n\t"), Json({{"a", 1}}));
}

TEST(JsonParse, RefusesNestingThatWouldExhaustTheStack) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string error;
    EXPECT_FALSE(parseJson(deep, &error));
    EXPECT_NE(error.find("nested"), std::string::npos);
    const std::string ok = std::string(100, '[') + std::string(100, ']');
    EXPECT_TRUE(parseJson(ok));
    // Brackets inside strings do not count.
    EXPECT_TRUE(parseJson("\"" + std::string(5000, '[') + "\""));
}

TEST(JsonFields, AbsentOrWrongShapeGivesNone) {
    const Json env =
        parsed(R"({"en":"GACM","data":"","list":[{"un":"a"},{"un":"b"}],"t":{"plyer":{"si":2}}})");
    const Json* data = getField(env, "data");
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(hasField(*data, "x"));  // "data" = "" has no fields
    EXPECT_EQ(getField(*data, "x"), nullptr);
    EXPECT_EQ(fieldCount(*data), 0u);
    EXPECT_EQ(fieldCount(env), 4u);
    EXPECT_FALSE(hasField(env, "missing"));
    EXPECT_EQ(arrayLength(env), 0u);
    EXPECT_EQ(arrayLength(env["list"]), 2u);
    EXPECT_EQ(elementAt(env["list"], 2), nullptr);

    struct Case {
        const char* path;
        const char* text;  // nullptr: none
    } cases[] = {
        {"t.plyer.si", "2"},       {"list[1].un", "b"}, {"list[2].un", nullptr}, {"list.un", nullptr},
        {"t.plyer.si.x", nullptr}, {"data.x", nullptr}, {"t..plyer", nullptr},   {"list[x]", nullptr},
        {"list[-1]", nullptr},     {"t.", nullptr},     {"en", "GACM"},
    };
    for (const auto& c : cases) {
        const Json* v = getPath(env, c.path);
        if (!c.text) {
            EXPECT_EQ(v, nullptr) << c.path;
        } else {
            ASSERT_NE(v, nullptr) << c.path;
            EXPECT_EQ(trimmedValue(*v), c.text) << c.path;
        }
    }
}

TEST(JsonText, KeepsQuotesOfStringsAndLiteralTextOfOthers) {
    const Json v = parsed(R"({"s":"a\"b","n":12,"f":12.5,"b":true,"z":null,"o":{"k":[1,"x"]}})");
    EXPECT_EQ(jsonText(v["s"]), R"("a\"b")");
    EXPECT_EQ(jsonText(v["n"]), "12");
    EXPECT_EQ(jsonText(v["f"]), "12.5");
    EXPECT_EQ(jsonText(v["b"]), "true");
    EXPECT_EQ(jsonText(v["z"]), "null");
    EXPECT_EQ(jsonText(v["o"]), R"({"k":[1,"x"]})");
}

TEST(JsonTrim, StringsAreDecodedThenTrimmedOfQuotes) {
    struct Case {
        const char* json;  // one received value
        const char* trimmed;
    } cases[] = {
        {R"("abc")", "abc"},
        {R"("\"abc\"")", "abc"},  // quotes escaped inside the value
        {R"("\"\"\"")", ""},      // made only of quotes
        {R"("a\"b")", "a\"b"},    // an inner quote stays
        {R"("http:\/\/x.in\/a")", "http://x.in/a"},
        {R"("line\nnext")", "line\nnext"},
        {R"("\u20b9 100")", "\xE2\x82\xB9 100"},  // rupee sign
        {R"("  12 ")", "  12 "},                  // blanks are not the trim set
        {R"(12)", "12"},
        {R"(-7.25)", "-7.25"},
        {R"(true)", "true"},
        {R"(null)", "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(trimmedValue(parsed(c.json)), c.trimmed) << c.json;
}

TEST(JsonTrim, ByAGivenCharacterSet) {
    EXPECT_EQ(trimmedValue(parsed(R"("'\"x y\"'")"), "\"'"), "x y");
    EXPECT_EQ(trimmedValue(parsed(R"("##5##")"), "#"), "5");
    EXPECT_EQ(trimmedValue(parsed(R"("x")"), ""), "x");
}

TEST(JsonRead, NumbersSentAsTextParseAndBadValuesAreErrors) {
    const Json d = parsed(R"({"i":"42","n":42,"neg":"-3","f":"2.5","fn":2.5,"big":"3000000000",
        "frac":"1.5","word":"abc","empty":"","quoted":"\"7\"","bt":"TRUE","bf":"False","bj":true,
        "bn":"1","blank":" 9 ","e":"1e3","nan":"NaN","inf":"Infinity","hex":"0x10"})");
    EXPECT_EQ(fieldInt32(d, "i"), 42);
    EXPECT_EQ(fieldInt32(d, "n"), 42);
    EXPECT_EQ(fieldInt32(d, "neg"), -3);
    EXPECT_EQ(fieldInt32(d, "quoted"), 7);
    EXPECT_EQ(fieldInt32(d, "blank"), 9);
    EXPECT_EQ(fieldInt64(d, "big"), 3000000000);
    EXPECT_FLOAT_EQ(*fieldFloat(d, "f"), 2.5f);
    EXPECT_DOUBLE_EQ(*fieldDouble(d, "fn"), 2.5);
    EXPECT_DOUBLE_EQ(*fieldDouble(d, "e"), 1000);
    EXPECT_EQ(fieldBool(d, "bt"), true);
    EXPECT_EQ(fieldBool(d, "bf"), false);
    EXPECT_EQ(fieldBool(d, "bj"), true);

    for (const char* key : {"big", "frac", "word", "empty", "missing", "fn", "e"})
        EXPECT_FALSE(fieldInt32(d, key)) << key;
    for (const char* key : {"word", "empty", "nan", "inf", "hex", "missing"})
        EXPECT_FALSE(fieldDouble(d, key)) << key;
    for (const char* key : {"bn", "word", "empty", "missing"}) EXPECT_FALSE(fieldBool(d, key)) << key;
    EXPECT_FALSE(fieldText(d, "missing"));
    EXPECT_EQ(fieldText(d, "quoted"), "7");
}
