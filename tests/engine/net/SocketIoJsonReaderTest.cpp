#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/SocketIoJsonReader.h"

using namespace engine;
using json = nlohmann::ordered_json;

namespace {

// nlohmann's own parser is the oracle: same acceptance, same values, same types.
void expectSameAsNlohmann(const std::string& text) {
    json ours;
    std::string error;
    const bool ok = SocketIoJsonReader::parse(text, ours, error);
    const json theirs = json::parse(text, nullptr, false);
    ASSERT_EQ(ok, !theirs.is_discarded()) << text << (ok ? "" : ": " + error);
    if (!ok) {
        EXPECT_FALSE(error.empty()) << text;
        return;
    }
    EXPECT_EQ(ours.dump(), theirs.dump()) << text;
    EXPECT_EQ(ours, theirs) << text;  // types too: 1 unsigned, -1 signed, 1.0 float
}

}  // namespace

const char* const kValid[] = {
    "0",
    "-0",
    "1",
    "-1",
    "18446744073709551615",
    "18446744073709551616",
    "-9223372036854775808",
    "-9223372036854775809",
    "1.5",
    "-1.5e3",
    "1E-2",
    "1e+2",
    "0.000001",
    "1e-400",
    "123456789012345678901234",
    "true",
    "false",
    "null",
    " \t\r\n 7 \n",
    "\"\"",
    "\"plain\"",
    R"("\"\\\/\b\f\n\r\t")",
    R"("\u0041\u00e9")",
    R"("\u20b9 500")",
    "\"₹ 500\"",
    R"("\ud83d\ude00")",
    "\"😀\"",
    "\"\x7f\"",
    "[]",
    "{}",
    "[1,[2,[3]]]",
    R"({"en":"SP","data":{"uid":"123","amt":"₹","ok":true,"n":null,"list":[1,-2,3.5]}})",
    R"({"b":1,"a":2})",
    R"({"a":1,"b":2,"a":3})",
    R"([ {"x" : [ ] , "y" : { } } ])",
    R"(["res","{\"en\":\"SP\",\"data\":\"\"}"])",
};

const char* const kMalformed[] = {
    "",
    " ",
    "01",
    "-",
    "-01",
    "1.",
    ".5",
    "+1",
    "1e",
    "1e+",
    "0x10",
    "NaN",
    "Infinity",
    "1e400",
    "tru",
    "nul",
    "truex",
    "[1,]",
    "[,1]",
    "[1 2]",
    "[",
    "]",
    "{",
    "{,}",
    R"({"a"})",
    R"({"a":})",
    R"({"a":1,})",
    R"({a:1})",
    "{'a':1}",
    "\"",
    "\"abc",
    R"("\x")",
    R"("\u12")",
    R"("\u12g4")",
    R"("\ud800")",
    R"("\ud800\u0041")",
    R"("\udc00")",
    "\"tab\there\"",
    "\"nl\nhere\"",
    "\"\xff\"",
    "\"\xc0\xaf\"",
    "\"\xe0\x80\xaf\"",
    "\"\xed\xa0\x80\"",
    "\"\xf4\x90\x80\x80\"",
    "\"\xe2\x82\"",
    "[1] [2]",
    "1 2",
};

TEST(SocketIoJsonReader, ValidDocumentsReadAsNlohmannReadsThem) {
    for (const char* text : kValid) expectSameAsNlohmann(text);
}

TEST(SocketIoJsonReader, MalformedDocumentsAreRefused) {
    for (const char* text : kMalformed) expectSameAsNlohmann(text);
}

// The I/O thread's check (which builds nothing) and the main thread's parse must agree on every document,
// as first and as later argument of an event.
TEST(SocketIoJsonReader, EventCheckAndEventParseAgreeWithTheParser) {
    auto expectEvent = [](const std::string& payload, bool valid, const json& first) {
        std::string error, name;
        json arg;
        EXPECT_EQ(SocketIoJsonReader::checkEvent(payload, error), valid) << payload << ": " << error;
        EXPECT_EQ(SocketIoJsonReader::parseEvent(payload, name, arg, error), valid)
            << payload << ": " << error;
        if (valid) {
            EXPECT_EQ(name, "e");
            EXPECT_EQ(arg, first) << payload;
        }
    };
    for (const char* text : kValid) {
        const json value = json::parse(text);
        expectEvent(std::string(R"(["e",)") + text + "]", true, value);
        expectEvent(std::string(R"(["e",1,)") + text + "]", true, json(1));
    }
    for (const char* text : kMalformed) {
        const std::string t = text;
        expectEvent(R"(["e",)" + t + "]", false, nullptr);
        expectEvent(R"(["e",1,)" + t + "]", false, nullptr);
    }
    for (const char* payload : {"", "[]", "[1]", R"({"e":1})", R"(["e")", R"(["e",])",
                                R"(["e"] )"
                                "x",
                                R"( ["e"])"}) {
        const bool valid = std::string(payload) == R"( ["e"])";
        expectEvent(payload, valid, nullptr);
    }
}

// Integers too long for 64 bits become doubles; beyond a double's range the parse refuses them, and so must
// the check, or the I/O thread acknowledges an event that the main thread then drops.
TEST(SocketIoJsonReader, CheckRefusesIntegersBeyondADoubleAsTheParseDoes) {
    const std::string zeros308(308, '0');
    struct Case {
        std::string number;
        bool valid;
    };
    for (const Case& c : std::vector<Case>{{"123456789012345678901", true},
                                           {"-123456789012345678901", true},
                                           {"1" + zeros308, true},
                                           {"-1" + zeros308, true},
                                           {"1" + zeros308 + "0", false},
                                           {"-1" + zeros308 + "0", false},
                                           {"9" + zeros308 + zeros308, false}}) {
        expectSameAsNlohmann(c.number);
        const std::string payload = R"(["e",)" + c.number + "]";
        std::string error, name;
        json arg;
        EXPECT_EQ(SocketIoJsonReader::checkEvent(payload, error), c.valid) << c.number.size() << " chars";
        EXPECT_EQ(SocketIoJsonReader::parseEvent(payload, name, arg, error), c.valid) << c.number.size();
        EXPECT_EQ(SocketIoJsonReader::checkEvent(R"(["e",{"a":[)" + c.number + "]}]", error), c.valid);
    }
}

TEST(SocketIoJsonReader, RefusesNestingDeeperThanItsLimit) {
    json out;
    std::string error;
    EXPECT_TRUE(SocketIoJsonReader::parse(std::string(500, '[') + std::string(500, ']'), out, error));
    EXPECT_FALSE(SocketIoJsonReader::parse(std::string(100000, '['), out, error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos);
}

TEST(SocketIoJsonReader, LargeObjectsKeepOrderAndTheLaterValue) {
    std::string text = "{";
    for (int i = 0; i < 100; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += R"("k5":"late","k0":"last","k100":100})";
    expectSameAsNlohmann(text);

    // A frame of a few megabytes with many members, a repeated name at the end. How its reading time grows
    // with the members is measured in bench/socketio_json_reader.cpp.
    std::string huge = R"(["res",{)";
    for (int i = 0; i < 200000; ++i) huge += "\"k" + std::to_string(i) + "\":0,";
    huge += R"("k7":1}])";
    std::string name, error;
    json arg;
    ASSERT_TRUE(SocketIoJsonReader::parseEvent(huge, name, arg, error)) << error;
    EXPECT_EQ(arg.size(), 200000u);
    EXPECT_EQ(arg["k7"], 1);
}

// Reading into a value that holds an earlier document reuses its storage: the result must be what reading
// into an empty value gives, whatever the earlier one was (same shape, members reordered, fewer or more,
// repeated names, other types, deeper or shallower).
TEST(SocketIoJsonReader, ReadingOverAnEarlierValueGivesWhatAFreshReadGives) {
    const std::vector<std::string> docs = {
        R"({"en":"DSCRD","data":{"si":"2","uid":"1234567","c":"f-12-1","fin":"false"}})",
        R"({"en":"PICK","data":{"si":"3","uid":"7","c":"a-long-card-name-past-the-small-buffer","fin":"true"}})",
        R"({"data":{"uid":"1","si":"2"},"en":"DSCRD"})",
        R"({"en":"DSCRD"})",
        R"({"en":"DSCRD","data":{"si":"2","uid":"1234567","c":"f-12-1","fin":"false","x":[1,2,3]},"more":1})",
        R"({"en":"x","en":"y","data":{"si":1,"si":{"deep":[{}]}}})",
        R"({"en":"DSCRD","data":null})",
        R"({})",
        R"([1,"two",{"three":3},[4]])",
        R"([1])",
        R"([])",
        R"("just a string")",
        R"(12.5)",
        R"([{"a":1,"b":2},{"a":1,"b":2}])",
        R"([{"b":2,"a":1}])",
    };
    for (const auto& earlier : docs) {
        for (const auto& later : docs) {
            json value;
            std::string error;
            ASSERT_TRUE(SocketIoJsonReader::parse(earlier, value, error)) << earlier << ": " << error;
            ASSERT_TRUE(SocketIoJsonReader::parse(later, value, error)) << later << ": " << error;
            const json fresh = json::parse(later);
            EXPECT_EQ(value.dump(), fresh.dump()) << earlier << " then " << later;
            EXPECT_EQ(value, fresh) << earlier << " then " << later;
        }
    }

    // An event read over the last one: a shorter name, and no argument after one.
    std::string name, error;
    json arg;
    ASSERT_TRUE(SocketIoJsonReader::parseEvent(R"(["a-long-event-name-past-the-small-buffer",{"k":1}])", name,
                                               arg, error));
    ASSERT_TRUE(SocketIoJsonReader::parseEvent(R"(["res",{"k":2,"j":3}])", name, arg, error));
    EXPECT_EQ(name, "res");
    EXPECT_EQ(arg, json::parse(R"({"k":2,"j":3})"));
    ASSERT_TRUE(SocketIoJsonReader::parseEvent(R"(["bare"])", name, arg, error));
    EXPECT_EQ(name, "bare");
    EXPECT_TRUE(arg.is_null());
}
