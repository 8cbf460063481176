/*
 * Pins down the text format of two stacked codecs with tables of literal frames. An outer
 * Engine.IO frame is one type digit plus data, and for type 4 that data is itself a Socket.IO
 * packet with its own type digit. Valid text is decoded, compared field by field and often encoded
 * back, while bad text has to give an empty result plus an error message. The frame builders emit
 * both digits, whereas the Socket.IO decoders start at the second, so tests that read a built
 * frame back first cut off one character.
 */
#include <gtest/gtest.h>

#include "engine/net/EngineIoCodec.h"
#include "engine/net/SocketIoCodec.h"

using namespace engine;
using json = nlohmann::ordered_json;

// Type and data together must rebuild the frame exactly. For 42["x"] the outer type is 4 and the
// data is 2["x"], left unparsed at this layer. The 2probe row shows that a ping may carry data as
// well.
TEST(EngineIoCodec, EveryPacketKindRoundTrips) {
    const std::pair<EngineIoType, std::string> cases[] = {
        {EngineIoType::Open, "0{\"sid\":\"a\"}"},
        {EngineIoType::Close, "1"},
        {EngineIoType::Ping, "2"},
        {EngineIoType::Pong, "3"},
        {EngineIoType::Message, "42[\"x\"]"},
        {EngineIoType::Upgrade, "5"},
        {EngineIoType::Noop, "6"},
        {EngineIoType::Ping, "2probe"},
    };
    for (const auto& [type, frame] : cases) {
        std::string error;
        const auto p = EngineIoCodec::decode(frame, error);
        // ASSERT leaves the test on failure, which keeps the dereferences below from touching an
        // empty result; the EXPECT checks let the loop go on.
        ASSERT_TRUE(p) << frame;
        EXPECT_EQ(p->type, type) << frame;
        EXPECT_EQ(EngineIoCodec::encode(p->type, p->data), frame);
    }
}

TEST(EngineIoCodec, EmptyAndUnknownFramesAreErrors) {
    // The known digits end at 6, so 7 is refused. The last two rows contain a valid digit, but not
    // in first position, and must not be searched for it.
    for (const char* frame : {"", "7", "x42", "b4AAA"}) {
        std::string error;
        EXPECT_FALSE(EngineIoCodec::decode(frame, error)) << frame;
        EXPECT_FALSE(error.empty()) << frame;
    }
}

TEST(EngineIoCodec, HandshakeKeepsSidPingTimesAndPayloadLimit) {
    std::string error;
    const auto h = EngineIoCodec::parseHandshake(
        R"({"sid":"lv_VI97HAXpY6yYWAAAC","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":1000})",
        error);
    ASSERT_TRUE(h) << error;
    EXPECT_EQ(h->sid, "lv_VI97HAXpY6yYWAAAC");
    EXPECT_EQ(h->pingInterval.count(), 300);
    EXPECT_EQ(h->pingTimeout.count(), 200);
    EXPECT_EQ(h->maxPayload, 1000u);

    // Only sid is required. Absent fields fall back to defaults, here 25000 for the ping interval
    // and 1000000 for the payload limit.
    const auto defaults = EngineIoCodec::parseHandshake(R"({"sid":"s"})", error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->pingInterval.count(), 25000);
    EXPECT_EQ(defaults->maxPayload, 1000000u);
}

TEST(EngineIoCodec, MalformedHandshakesAreErrors) {
    // A field that is present but bad is an error and does not fall back to its default. The sid
    // must be a non-empty string, a timeout may not be negative, and a payload limit of 0 is
    // refused. 2147483648 is one above the largest signed 32-bit value, and the larger interval
    // still fits in 64 bits, so fitting the parsed integer type is not enough.
    for (const char* data :
         {"", "[]", "{", R"({"sid":""})", R"({"sid":5})", R"({"sid":"s","pingInterval":"x"})",
          R"({"sid":"s","pingTimeout":-1})", R"({"sid":"s","maxPayload":0})",
          R"({"sid":"s","pingInterval":9223372036854775807})", R"({"sid":"s","pingTimeout":2147483648})"}) {
        std::string error;
        EXPECT_FALSE(EngineIoCodec::parseHandshake(data, error)) << data;
        EXPECT_FALSE(error.empty()) << data;
    }
}

namespace {

// One expected decode result. The text begins at the Socket.IO type digit, without the Engine.IO 4
// in front.
struct Decoded {
    const char* text;
    SocketIoType type;
    const char* nsp;
    // Empty means the packet carries no id, which differs from an id of 0.
    std::optional<std::uint64_t> ackId;
    std::size_t attachments;
    const char* data;  // dump of the payload, nullptr when absent
};

}  // namespace

TEST(SocketIoCodec, DecodesEveryKindWithNamespacesAndAckIds) {
    // Fields come in a fixed order: type, attachment count ended by '-', namespace ended by ',',
    // ack id, payload. So 62-/chat,7[...] is type 6 with 2 attachments, namespace /chat and id 7,
    // and 212[...] is type 2 with id 12. Placeholder objects stay in the payload as plain JSON.
    const Decoded cases[] = {
        {"0", SocketIoType::Connect, "/", {}, 0, nullptr},
        {R"(0{"sid":"oSO0OpakMV_3jnilAAAA"})",
         SocketIoType::Connect,
         "/",
         {},
         0,
         R"({"sid":"oSO0OpakMV_3jnilAAAA"})"},
        {"0/admin,", SocketIoType::Connect, "/admin", {}, 0, nullptr},
        {R"(0/admin,{"token":"t"})", SocketIoType::Connect, "/admin", {}, 0, R"({"token":"t"})"},
        {"1", SocketIoType::Disconnect, "/", {}, 0, nullptr},
        {"1/admin,", SocketIoType::Disconnect, "/admin", {}, 0, nullptr},
        {R"(2["hb",null])", SocketIoType::Event, "/", {}, 0, R"(["hb",null])"},
        {R"(212["res",{"en":"SP"}])", SocketIoType::Event, "/", 12, 0, R"(["res",{"en":"SP"}])"},
        {R"(2/chat,["m"])", SocketIoType::Event, "/chat", {}, 0, R"(["m"])"},
        {R"(2/chat,7["m",1,2])", SocketIoType::Event, "/chat", 7, 0, R"(["m",1,2])"},
        {"3/chat,12[]", SocketIoType::Ack, "/chat", 12, 0, "[]"},
        {R"(31["ok"])", SocketIoType::Ack, "/", 1, 0, R"(["ok"])"},
        {R"(4{"message":"Not authorized"})",
         SocketIoType::ConnectError,
         "/",
         {},
         0,
         R"({"message":"Not authorized"})"},
        {R"(4/admin,"bad")", SocketIoType::ConnectError, "/admin", {}, 0, R"("bad")"},
        {R"(51-["up",{"_placeholder":true,"num":0}])",
         SocketIoType::BinaryEvent,
         "/",
         {},
         1,
         R"(["up",{"_placeholder":true,"num":0}])"},
        {R"(62-/chat,7[{"_placeholder":true,"num":0},{"_placeholder":true,"num":1}])",
         SocketIoType::BinaryAck, "/chat", 7, 2,
         R"([{"_placeholder":true,"num":0},{"_placeholder":true,"num":1}])"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto p = SocketIoCodec::decode(c.text, error);
        ASSERT_TRUE(p) << c.text << ": " << error;
        EXPECT_EQ(p->type, c.type) << c.text;
        EXPECT_EQ(p->nsp, c.nsp) << c.text;
        EXPECT_EQ(p->ackId, c.ackId) << c.text;
        EXPECT_EQ(p->attachments, c.attachments) << c.text;
        if (c.data) {
            ASSERT_TRUE(p->data) << c.text;
            // Comparing dumped text also checks member order, which plain value checks would not
            // show as clearly.
            EXPECT_EQ(p->data->dump(), c.data) << c.text;
        } else {
            EXPECT_FALSE(p->data) << c.text;
        }
        // For this to hold, the encoder must leave out the default namespace "/" and keep the
        // comma after a named one even when nothing follows, as in 1/admin,.
        EXPECT_EQ(SocketIoCodec::encode(*p), c.text) << "encoding is the exact inverse";
    }
}

TEST(SocketIoCodec, MalformedPacketsAreErrors) {
    for (const char* text : {
             "",                          // nothing
             "7",                         // unknown type
             "x[\"a\"]",                  // not a digit
             "2",                         // event without payload
             "2[]",                       // event without a name
             "2[1]",                      // name not a string
             "2{\"a\":1}",                // not an array
             "2[\"a\"",                   // truncated JSON
             "2[\"a\"] trailing",         // junk after the JSON
             "0[1]",                      // connect payload not an object
             "1{}",                       // disconnect with payload
             "3{}",                       // ack payload not an array
             "4[1]",                      // connect error not an object or string
             "5[\"a\"]",                  // binary without attachment count
             "5x-[\"a\"]",                // attachment count not a number
             "51[\"a\"]",                 // attachment count without '-'
             "21234567890123456[\"a\"]",  // ack id beyond exact integers
             "2[\"bad \\x escape\"]",     // invalid JSON escape
         }) {
        std::string error;
        EXPECT_FALSE(SocketIoCodec::decode(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        std::string eventError;
        // Received events may go through decodeEvent or checkEvent instead of decode, so the same
        // texts must fail there too.
        EXPECT_FALSE(SocketIoCodec::decodeEvent(text, eventError)) << "the receive path agrees: " << text;
        EXPECT_FALSE(eventError.empty()) << text;
        SocketIoPacket header;
        // checkEvent returns an offset, so failure is npos; 0 would not be a failure value.
        EXPECT_EQ(SocketIoCodec::checkEvent(text, header, eventError), std::string_view::npos) << text;
    }
}

TEST(SocketIoCodec, EventFramesCarryEscapesAndNonAsciiAsTheReferenceEncoderDoes) {
    // What JSON.stringify gives for the same values: UTF-8 kept as is, quotes, backslashes and
    // control characters escaped, lower-case \u00XX.
    const json envelope = {{"en", "WD"}, {"data", {{"amt", "₹ 1,000"}, {"msg", "say \"hi\"\\\n\t\x01"}}}};
    // The outer 4 and inner 2 open the frame. The member order of the envelope survives because
    // the json alias is the ordered variant.
    EXPECT_EQ(SocketIoCodec::eventFrame("req", envelope),
              "42[\"req\",{\"en\":\"WD\",\"data\":{\"amt\":\"₹ 1,000\",\"msg\":\"say "
              "\\\"hi\\\"\\\\\\n\\t\\u0001\"}}]");
    // A null argument is written out as null, not dropped from the array.
    EXPECT_EQ(SocketIoCodec::eventFrame("hb", nullptr), R"(42["hb",null])");
    EXPECT_EQ(SocketIoCodec::eventFrame("a\"b", "x"), R"(42["a\"b","x"])");
    // Invalid UTF-8 must not throw; it is replaced.
    EXPECT_EQ(SocketIoCodec::eventFrame("req", std::string("\xff")), "42[\"req\",\"\xEF\xBF\xBD\"]");
    // Reads as 4, then 3 for an ack, then the id 42, then an empty argument list.
    EXPECT_EQ(SocketIoCodec::ackFrame(42), "4342[]");
}

TEST(SocketIoCodec, FramesOnANamespaceCarryItsPrefixAndReadBack) {
    EXPECT_EQ(SocketIoCodec::eventFrame("raise", {{"c", 4}}, "/rooms"), R"(42/rooms,["raise",{"c":4}])");
    // Naming the default namespace explicitly gives the same frame as omitting it.
    EXPECT_EQ(SocketIoCodec::eventFrame("hb", nullptr, "/"), R"(42["hb",null])");
    EXPECT_EQ(SocketIoCodec::ackFrame(7, "/rooms"), "43/rooms,7[]");
    std::string error;
    const auto e =
        SocketIoCodec::decodeEvent(SocketIoCodec::eventFrame("raise", {{"c", 4}}, "/rooms").substr(1), error);
    ASSERT_TRUE(e) << error;
    EXPECT_EQ(e->nsp, "/rooms");
    EXPECT_EQ(e->name, "raise");
    EXPECT_EQ(e->arg.dump(), R"({"c":4})");
    const auto ack = SocketIoCodec::decode(SocketIoCodec::ackFrame(7, "/rooms").substr(1), error);
    ASSERT_TRUE(ack) << error;
    EXPECT_EQ(ack->nsp, "/rooms");
    EXPECT_EQ(ack->ackId, 7u);
}

TEST(SocketIoCodec, EventsGiveNameAndFirstArgumentDecodedFromEscapes) {
    struct Case {
        const char* text;
        const char* name;
        json arg;
    };
    // A missing argument decodes to null, as in 2["hb"], and arguments after the first are not
    // returned: 2["open",1,2] gives 1. Escaped and raw forms of the same character must decode to
    // equal values.
    const Case cases[] = {
        {R"(2["res",{"en":"SP","data":{"amt":"\u20b9"}}])", "res",
         json{{"en", "SP"}, {"data", {{"amt", "₹"}}}}},
        {R"(2["res",{"en":"SP","data":{"amt":"₹"}}])", "res", json{{"en", "SP"}, {"data", {{"amt", "₹"}}}}},
        // An envelope sent as JSON text: the argument is the decoded string.
        {R"(2["res","{\"en\":\"SP\",\"data\":\"\"}"])", "res", json(R"({"en":"SP","data":""})")},
        {R"(2["hb"])", "hb", json(nullptr)},
        {R"(2["open",1,2])", "open", json(1)},
        {R"(2["\u20b9\n"])", "₹\n", json(nullptr)},
    };
    for (const auto& c : cases) {
        std::string error;
        auto e = SocketIoCodec::decodeEvent(c.text, error);
        ASSERT_TRUE(e) << c.text << ": " << error;
        EXPECT_EQ(e->name, c.name);
        EXPECT_EQ(e->arg, c.arg) << c.text;
        EXPECT_EQ(e->nsp, "/");
        EXPECT_FALSE(e->ackId);
        SocketIoPacket header;
        // The same event read in two steps: checkEvent validates the text and returns where the
        // payload starts, then decodeEventPayload parses from there. Both routes must give the
        // same argument.
        const std::size_t at = SocketIoCodec::checkEvent(c.text, header, error);
        ASSERT_NE(at, std::string_view::npos) << c.text;
        EXPECT_EQ(SocketIoCodec::decodeEventPayload(std::string_view(c.text).substr(at), error)->arg, c.arg);
    }
    std::string error;
    auto withAck = SocketIoCodec::decodeEvent(R"(2/chat,12["m",{"a":1}])", error);
    ASSERT_TRUE(withAck) << error;
    EXPECT_EQ(withAck->nsp, "/chat");
    EXPECT_EQ(withAck->ackId, 12u);
    EXPECT_EQ(withAck->arg, json({{"a", 1}}));
    // A well-formed ack with id 1 is still refused, because decodeEvent accepts events and not
    // other packet kinds.
    EXPECT_FALSE(SocketIoCodec::decodeEvent("31[]", error));
    EXPECT_FALSE(SocketIoCodec::decodeEvent(R"(2["a",1,])", error)) << "later arguments are checked too";
}

TEST(SocketIoCodec, MembersKeepTheirReceivedOrder) {
    std::string error;
    // z is sent before a on purpose: a container that sorts its keys would dump a first and fail
    // here.
    auto e = SocketIoCodec::decodeEvent(R"(2["res",{"en":"RMGTI","data":{"z":1,"a":2}}])", error);
    EXPECT_EQ(e->arg.dump(), R"({"en":"RMGTI","data":{"z":1,"a":2}})");
}
