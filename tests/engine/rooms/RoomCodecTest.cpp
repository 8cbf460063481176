/*
 * Checks the room layer in three parts: the binary and base64 coding of values, the typed JSON
 * form of room properties, and the rule that picks a room for a player. Coding tests send a value
 * out and back and compare type, value and encoded bytes, since equality alone misses some
 * differences. Refusal tests feed broken input and expect a failed result, with an error text
 * where the binary decoder is asked. The matching tests build on the same typed equality, so an
 * int32 10 does not match a double 10.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/rooms/RoomCodec.h"
#include "engine/rooms/RoomMatching.h"

using namespace engine;
using json = nlohmann::ordered_json;

namespace {

// Takes the full path: encode, base64 text, back to bytes, decode. The checks here are not fatal,
// so a failure falls back to an empty value and the caller's comparisons still run.
RoomValue roundTrip(const RoomValue& v) {
    std::string error;
    auto bytes = RoomCodec::fromBase64(RoomCodec::toBase64(RoomCodec::encode(v)));
    EXPECT_TRUE(bytes);
    auto back = RoomCodec::decode(bytes.value_or(""), error);
    EXPECT_TRUE(back) << error;
    return back.value_or(RoomValue());
}

}  // namespace

TEST(RoomCodec, EveryContentKindRoundTripsExactly) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    const RoomValue cases[] = {
        RoomValue(),
        RoomValue(true),
        RoomValue(false),
        RoomValue(std::int32_t{-2147483647 - 1}),
        RoomValue(0.1f),
        RoomValue(-0.0f),
        RoomValue(tiny),
        RoomValue(std::numeric_limits<float>::max()),
        RoomValue(24.1),
        RoomValue(std::string("user ₹ \"x\"\n")),
        RoomValue(Vec3{1.0f / 3.0f, -6.08f, 1e-30f}),
        RoomValue(Quaternion{0.1f, 0.2f, 0.3f, 0.9f}),
        RoomValue(RoomValue::TextArray{"u-17", "Player One"}),
        RoomValue(RoomValue::Vec3Array(48, Vec3{5.9f, 6.0f, -1.0f})),
        RoomValue(RoomValue::Array{Vec3{0.0f, 0.25f, -0.5f}, 0.75f}),
        RoomValue(RoomValue::Array{Vec3{1, 2, 3}, Vec3{4, 5, 6}, 0.5f}),
        RoomValue(RoomValue::Array{}),
    };
    for (const auto& v : cases) {
        const RoomValue back = roundTrip(v);
        EXPECT_EQ(back.type(), v.type()) << roomValueTypeName(v.type());
        EXPECT_TRUE(back == v) << roomValueTypeName(v.type());
        // Equal values can differ in their bits: -0.0f compares equal to 0.0f, so the encodings
        // are compared as well.
        EXPECT_EQ(RoomCodec::encode(back), RoomCodec::encode(v)) << "bit-exact";
    }
    // -0 keeps its sign; a NaN keeps its bits although it equals nothing.
    EXPECT_TRUE(std::signbit(roundTrip(RoomValue(-0.0f)).as<float>()));
    const float nan = std::bit_cast<float>(0x7fc01234u);
    // Compared as integers, because a NaN is unequal even to itself.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(roundTrip(RoomValue(nan)).as<float>()), 0x7fc01234u);
}

// The order of the sequence matters: 48 vectors then 3 shows that old elements go away, and the
// changes of kind and nesting show that no old part survives.
TEST(RoomCodec, DecodingIntoAKeptValueGivesWhatAFreshDecodeGives) {
    // A receiver keeps one value per code and decodes each event into it: whatever it held before (larger,
    // smaller, of another kind, nested), the result is the event's content and nothing of the last one.
    const RoomValue seq[] = {
        RoomValue(RoomValue::Vec3Array(48, Vec3{5.9f, 6.0f, -1.0f})),
        RoomValue(RoomValue::Vec3Array(3, Vec3{1, 2, 3})),
        RoomValue(RoomValue::Array{Vec3{1, 2, 3}, Vec3{4, 5, 6}, 0.5f}),
        RoomValue(RoomValue::Array{0.75f, Vec3{0.0f, 0.25f, -0.5f}}),
        RoomValue(RoomValue::Array{RoomValue(RoomValue::TextArray{"a", "bb"}), RoomValue(std::string("x"))}),
        RoomValue(RoomValue::Array{RoomValue(RoomValue::TextArray{"a long text past any small buffer"})}),
        RoomValue(RoomValue::TextArray{"u-17", "Player One"}),
        RoomValue(RoomValue::TextArray{}),
        RoomValue(std::string("user")),
        RoomValue(Quaternion{0.1f, 0.2f, 0.3f, 0.9f}),
        RoomValue(),
        RoomValue(RoomValue::Vec3Array(48, Vec3{-1, 0, 1})),
    };
    // Declared outside the loop on purpose, as are bytes and error, so that each decode starts
    // from what the last one left behind.
    RoomValue kept;
    std::string bytes, error;
    for (const auto& v : seq) {
        ASSERT_TRUE(RoomCodec::fromBase64(RoomCodec::toBase64(RoomCodec::encode(v)), bytes));
        ASSERT_TRUE(RoomCodec::decodeInto(bytes, kept, error)) << error;
        EXPECT_EQ(kept.type(), v.type()) << describeRoomValue(v);
        // Catches leftovers that a check of the type alone would miss, such as extra elements at
        // the end of an array.
        EXPECT_EQ(RoomCodec::encode(kept), RoomCodec::encode(v)) << describeRoomValue(v);
    }
    // The base64 forms that write into a kept text replace what it held.
    std::string text = "left over from the last event";
    RoomCodec::toBase64("ab", text);
    // The two bytes 0x61 0x62 give the six-bit groups 24, 22 and 8, which are Y, W and I, and one
    // padding sign fills the group of four.
    EXPECT_EQ(text, "YWI=");
    EXPECT_FALSE(RoomCodec::fromBase64("YW*=", text));
}

TEST(RoomCodec, BallSnapshotIsCompact) {
    // Event 5: three vectors for each of 16 balls.
    const auto bytes = RoomCodec::encode(RoomValue(RoomValue::Vec3Array(48)));
    // One tag byte, one count byte, and 12 bytes per vector: 578 in all. A count takes seven bits
    // per byte, so 48 fits in one; from 128 on it would need two.
    EXPECT_EQ(bytes.size(), 1u + 1u + 48u * 12u);
    // A tag and four floats of 4 bytes; the size is fixed, so no count is stored.
    EXPECT_EQ(RoomCodec::encode(RoomValue(Quaternion{})).size(), 17u);
}

TEST(RoomCodec, MalformedContentIsAnErrorNotACrash) {
    std::string deep;
    // Each pair of bytes is an array tag and a count of one, which makes 20 arrays, each inside
    // the last. The zero byte added afterwards is the innermost value.
    for (int i = 0; i < 20; ++i) deep += std::string("\x08\x01", 2);
    deep += '\0';
    // The lengths are given because a zero byte would otherwise end the text. In the text case
    // "abc" stands apart, as its letters are hex digits and would be read into the escape. The
    // count ff ff ff 7f claims 268435455 elements where no bytes follow.
    const std::pair<std::string, const char*> cases[] = {
        {"", "empty"},
        {std::string("\x02\x01\x02", 3), "truncated int32"},
        {std::string("\x0b", 1), "unknown tag"},
        {std::string("\x01\x02", 2), "bool other than 0 or 1"},
        {std::string("\x0a\xff\xff\xff\x7f", 5), "count larger than the content"},
        {std::string("\x05\x05"
                     "abc",
                     5),
         "text longer than the content"},
        {std::string("\x0a\xff\xff\xff\xff\xff\x01", 7), "count too long"},
        {std::string("\x00\x00", 2), "bytes after the value"},
        {deep, "arrays nested too deeply"},
    };
    for (const auto& [bytes, what] : cases) {
        std::string error;
        EXPECT_FALSE(RoomCodec::decode(bytes, error)) << what;
        // A refusal must also say why: an empty error text counts as a failure here.
        EXPECT_FALSE(error.empty()) << what;
    }
}

TEST(RoomCodec, Base64RoundTripsAndRefusesOtherText) {
    for (std::string s : {"", "a", "ab", "abc", "abcd", "\xff\x00\x10"})
        EXPECT_EQ(RoomCodec::fromBase64(RoomCodec::toBase64(s)), s);
    EXPECT_EQ(RoomCodec::toBase64("ab"), "YWI=");
    // In order: padding missing, padding before a letter, a sign outside the alphabet, nothing but
    // padding, and padding in the middle of the text.
    for (const char* bad : {"YWI", "YW=I", "Y!I=", "====", "YWI=YWI="})
        EXPECT_FALSE(RoomCodec::fromBase64(bad)) << bad;
}

TEST(RoomCodec, PropertiesKeepTheirTypeInJson) {
    const RoomProperties props{
        {"tbl", std::int32_t{0}},      {"isAvailable", true}, {"tableId", std::int32_t{123456789}},
        {"pooltype", "EightBallPool"}, {"bootvalue", 24.1},   {"spin", 0.1f}};
    json j;
    std::string error;
    ASSERT_TRUE(RoomCodec::propertiesToJson(props, j, error)) << error;
    // A property becomes a pair of type letter and value, in the order given. The float 0.1f is
    // written as the double it widens to, 0.10000000149011612, so that it narrows back to the same
    // float.
    EXPECT_EQ(
        j.dump(),
        R"({"tbl":["i",0],"isAvailable":["b",true],"tableId":["i",123456789],"pooltype":["s","EightBallPool"],)"
        R"("bootvalue":["d",24.1],"spin":["f",0.10000000149011612]})");
    EXPECT_EQ(RoomCodec::propertiesFromJson(j, error), props);
    EXPECT_TRUE(error.empty()) << error;

    // Kinds a property cannot hold, values that are not finite, and JSON that is not of the kind it names.
    for (const RoomValue& v : {RoomValue(Vec3{}), RoomValue(std::nan("")), RoomValue(RoomValue::TextArray{})})
        EXPECT_FALSE(RoomCodec::propertyToJson(v)) << roomValueTypeName(v.type());
    // In order: one above the int32 maximum, a fraction as an integer, a double that no float
    // equals exactly, a number as a bool, an unknown letter, and no pair at all.
    for (const char* text :
         {R"(["i",2147483648])", R"(["i",1.5])", R"(["f",0.1])", R"(["b",1])", R"(["x",1])", R"(1)"})
        EXPECT_FALSE(RoomCodec::propertyFromJson(json::parse(text))) << text;
}

TEST(RoomValue, EqualityIsTyped) {
    const RoomValue zeros[] = {RoomValue(std::int32_t{0}), RoomValue(0.0), RoomValue(0.0f),
                               RoomValue(false),           RoomValue("0"), RoomValue()};
    // Compares each value with all six: it may equal only itself, so zero, false, the text "0" and
    // the empty value stay distinct.
    for (std::size_t i = 0; i < std::size(zeros); ++i)
        for (std::size_t k = 0; k < std::size(zeros); ++k)
            EXPECT_EQ(zeros[i] == zeros[k], i == k) << i << " " << k;
    // Vectors compare exactly, not within the engine's usual tolerance.
    EXPECT_FALSE(RoomValue(Vec3{1, 2, 3}) == RoomValue(Vec3{1, 2, 3.000001f}));
}

TEST(RoomValue, TextAsTheGameReadsProperties) {
    EXPECT_EQ(RoomValue(24.1).toText(), "24.1");
    // A whole double is shown without a decimal part, so as text it looks the same as an integer.
    EXPECT_EQ(RoomValue(10.0).toText(), "10");
    EXPECT_EQ(RoomValue(std::int32_t{987654321}).toText(), "987654321");
    EXPECT_EQ(RoomValue("Pro").toText(), "Pro");
    EXPECT_EQ(RoomValue(true).toText(), "true");
}

TEST(RoomMatching, OnlyOpenVisibleNotFullRoomsWithEqualListedProperties) {
    RoomInfo base;
    base.name = "r";
    base.maxPlayers = 2;
    base.properties = {{"tbl", std::int32_t{0}}, {"bootvalue", 10.0}, {"leveltype", "Pro"}, {"secret", "x"}};
    // "secret" is a property of the room but not listed here, so asking for it must fail even when
    // the value is right.
    base.lobbyKeys = {"tbl", "bootvalue", "leveltype"};
    base.players = {{"a", 1, true}};
    const RoomProperties want{{"tbl", std::int32_t{0}}, {"bootvalue", 10.0}, {"leveltype", "Pro"}};

    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas capture nothing; they change the
        // copies handed to them.
        void (*change)(RoomInfo&, RoomProperties&, int&);
        bool matches;
    };
    const Case cases[] = {
        {"equal", [](RoomInfo&, RoomProperties&, int&) {}, true},
        {"closed", [](RoomInfo& r, RoomProperties&, int&) { r.open = false; }, false},
        {"invisible", [](RoomInfo& r, RoomProperties&, int&) { r.visible = false; }, false},
        {"full with an inactive player",
         [](RoomInfo& r, RoomProperties&, int&) {
             // An inactive player still holds a place: one active and one inactive make two of
             // two.
             r.players.push_back({"b", 2, false});
         },
         false},
        {"no limit",
         [](RoomInfo& r, RoomProperties&, int&) {
             // A maximum of 0 means no limit, so two players do not fill the room.
             r.maxPlayers = 0;
             r.players.push_back({"b", 2, true});
         },
         true},
        {"other stake", [](RoomInfo&, RoomProperties& w, int&) { w.set("bootvalue", 10.5); }, false},
        {"stake as int32", [](RoomInfo&, RoomProperties& w, int&) { w.set("bootvalue", std::int32_t{10}); },
         false},
        {"other level", [](RoomInfo&, RoomProperties& w, int&) { w.set("leveltype", "pro"); }, false},
        {"key not listed", [](RoomInfo&, RoomProperties& w, int&) { w.set("secret", "x"); }, false},
        {"key the room lacks",
         [](RoomInfo& r, RoomProperties& w, int&) {
             // Here the key is listed but the room has no such property, the reverse of the
             // "secret" case.
             r.lobbyKeys.push_back("x");
             w.set("x", 1);
         },
         false},
        {"limit asked and equal", [](RoomInfo&, RoomProperties&, int& m) { m = 2; }, true},
        {"limit asked and other", [](RoomInfo&, RoomProperties&, int& m) { m = 4; }, false},
        {"nothing expected", [](RoomInfo&, RoomProperties& w, int&) { w = {}; }, true},
    };
    for (const auto& c : cases) {
        RoomInfo room = base;
        RoomProperties expected = want;
        // 0 asks for no particular maximum. Any other number must equal the room's own, so 2
        // matches and 4 does not.
        int limit = 0;
        c.change(room, expected, limit);
        EXPECT_EQ(RoomMatching::matches(room, expected, limit), c.matches) << c.what;
    }

    RoomInfo older = base, newer = base, full = base;
    full.players.push_back({"c", 2, true});
    older.name = "older";
    newer.name = "newer";
    // The result is an index into the list: the full room at 0 is passed over, and of two equal
    // matches the earlier one, at 1, is taken.
    EXPECT_EQ(RoomMatching::choose({&full, &older, &newer}, want, 0), 1u);
    // With no match the result is empty, which differs from index 0.
    EXPECT_FALSE(RoomMatching::choose({&full}, want, 0));
}
