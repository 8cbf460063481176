/*
 * Drives the Socket.IO session logic with literal text frames and compares what it asks of its
 * connection with an exact, ordered list of calls. No socket is involved: the protocol object gets
 * a recording output, frames go in through onText and onBinary, and each resulting write, event or
 * end becomes one string. A frame starts with the Engine.IO packet type, and after a 4 (message)
 * comes the Socket.IO type, so 42 is an event and 40 a connect. The tests follow a session from
 * the open packet through the namespace answer to its end, then repeat the main steps for a named
 * namespace. Dropped frames make no call, so those tests also count lines in a memory log sink.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/net/SocketIoProtocol.h"

using namespace engine;

namespace {

// Records what the protocol asks of its connection, one line per call.
struct Recorder : SocketIoProtocol::Output {
    // Calls of all kinds share one list, so a comparison checks their order too, for example that
    // an ack is written before its event is delivered.
    std::vector<std::string> calls;
    void write(std::string frame) override { calls.push_back("write " + frame); }
    // Keeps just the sid, so the ping interval and timeout of an open packet are not checked by
    // these tests.
    void handshake(const EngineIoHandshake& h) override { calls.push_back("handshake " + h.sid); }
    void opened(const std::string& sid) override { calls.push_back("opened " + sid); }
    // The payload arrives as a view, so it is copied here and the record stays valid after the
    // frame's storage is gone.
    void event(std::string_view payload) override { calls.push_back("event " + std::string(payload)); }
    void failed(std::string why) override { calls.push_back("failed " + why); }
    void ended(std::string why) override { calls.push_back("ended " + why); }
};

// googletest builds a new fixture object for each test, so the call list, the log sink and the
// session start empty every time.
class SocketIoProtocolTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::addSink(log); }
    // The sink must come off again, or the log would go on feeding it while later tests run.
    void TearDown() override { Log::removeSink(log); }

    // Brings the session to the open phase, then clears the calls that took, so that a test's
    // expected list starts with its own first frame.
    void join() {
        protocol.onText(R"(0{"sid":"eio1","upgrades":[],"pingInterval":25000,"pingTimeout":20000})");
        protocol.onText(R"(40{"sid":"nsp1"})");
        out.calls.clear();
    }

    std::shared_ptr<MemorySink> log = std::make_shared<MemorySink>();
    Recorder out;
    // Declared after out because members are constructed in that order and this one is handed a
    // reference to out.
    SocketIoProtocol protocol{out};
};

}  // namespace

TEST_F(SocketIoProtocolTest, JoinsTheNamespaceAfterTheOpenPacketAndOpensOnlyOnItsAnswer) {
    protocol.onText(R"(0{"sid":"eio1","upgrades":[],"pingInterval":25000,"pingTimeout":20000})");
    EXPECT_EQ(out.calls, (std::vector<std::string>{"handshake eio1", "write 40"}));
    EXPECT_EQ(protocol.phase(), SocketIoProtocol::Phase::AwaitConnect);
    // A ping that comes before the namespace answer gets its pong (write 3) but does not open the
    // session; the 40 packet does that.
    protocol.onText("2");
    protocol.onText(R"(40{"sid":"nsp1"})");
    EXPECT_EQ(out.calls, (std::vector<std::string>{"handshake eio1", "write 40", "write 3", "opened nsp1"}));
    EXPECT_EQ(protocol.phase(), SocketIoProtocol::Phase::Open);
}

TEST_F(SocketIoProtocolTest, ConnectErrorAndBadOpenPacketFailTheSession) {
    // An open packet with a sid and no ping times is accepted, so the failure that follows comes
    // from the 44 packet alone.
    protocol.onText(R"(0{"sid":"eio1"})");
    protocol.onText(R"(44{"message":"Not authorized"})");
    EXPECT_EQ(out.calls.back(), "failed the server refused the namespace connect: Not authorized");
    EXPECT_EQ(protocol.phase(), SocketIoProtocol::Phase::Ended);

    Recorder other;
    SocketIoProtocol second(other);
    // Here the open packet is valid JSON but has no sid: the session must fail at once, with
    // neither a handshake call nor a 40 written.
    second.onText("0{}");
    ASSERT_EQ(other.calls.size(), 1u);
    // rfind with position 0 matches at the start of the string or not at all, so this checks the
    // prefix and leaves the reason's wording free.
    EXPECT_EQ(other.calls[0].rfind("failed ", 0), 0u);
}

TEST_F(SocketIoProtocolTest, PingsArePongedAndEventsDeliveredWithAcksAnswered) {
    join();
    protocol.onText("2");
    protocol.onText(R"(42["res",{"en":"SP","data":""}])");
    // Read as 4 (message), 2 (event), 7 (ack id), then the payload. The answer is 437[]: message,
    // ack, the same id and an empty argument list.
    protocol.onText(R"(427["ask",1])");
    // An event for another namespace leaves no trace in the expected calls, and the session stays
    // open.
    protocol.onText(R"(42/other,["elsewhere"])");
    protocol.onText(R"(42["open","a"])");  // an event like any other
    // 6 is Engine.IO's noop packet: it is accepted and causes no call.
    protocol.onText("6");
    EXPECT_EQ(out.calls,
              (std::vector<std::string>{"write 3", R"(event ["res",{"en":"SP","data":""}])", "write 437[]",
                                        R"(event ["ask",1])", R"(event ["open","a"])"}));
    EXPECT_EQ(protocol.phase(), SocketIoProtocol::Phase::Open);
}

// The pong echoes a ping's data, so a ping may carry no more than the upgrade's "probe": a server that
// stops reading must not fill the client's send queue with its own data.
TEST_F(SocketIoProtocolTest, APingWithMoreDataThanAProbeIsDroppedUnanswered) {
    join();
    protocol.onText("2probe");
    // 16 bytes is the longest ping data that is still echoed; the next line, with 17, is the first
    // to be dropped.
    protocol.onText("2" + std::string(16, 'x'));
    protocol.onText("2" + std::string(17, 'x'));
    protocol.onText("2" + std::string(1000000, 'x'));
    EXPECT_EQ(out.calls, (std::vector<std::string>{"write 3probe", "write 3" + std::string(16, 'x')}));
    // The size is part of the searched text, so each oversized ping must have its own log line.
    // The line names the size and the session stays open.
    EXPECT_EQ(log->count("socket: dropped a malformed frame (a ping with 17 bytes of data"), 1u);
    EXPECT_EQ(log->count("socket: dropped a malformed frame (a ping with 1000000 bytes of data"), 1u);
    EXPECT_EQ(protocol.phase(), SocketIoProtocol::Phase::Open);
}

TEST_F(SocketIoProtocolTest, MalformedFramesAreLoggedAndDroppedAndTheSessionGoesOn) {
    join();
    // Each frame breaks at a different point: no packet type, an unknown one, no Socket.IO type,
    // no payload, a name that is not a string, an array cut short, a bad Socket.IO type, and an
    // object where the array belongs.
    for (const char* frame : {"", "9", "4", "42", "42[1]", "42[\"res\"", "4x", "42{\"en\":1}"})
        protocol.onText(frame);
    EXPECT_TRUE(out.calls.empty());
    // Eight frames, eight lines: a frame must be logged exactly once, neither skipped nor reported
    // twice.
    EXPECT_EQ(log->count("socket: dropped a malformed frame"), 8u);
    protocol.onText(R"(42["hb",null])");
    EXPECT_EQ(out.calls, (std::vector<std::string>{R"(event ["hb",null])"}));
}

TEST_F(SocketIoProtocolTest, BinaryAttachmentsAreConsumedAndDropped) {
    join();
    // 451- is a binary event that announces one attachment. The event itself is not delivered, but
    // its count has to be remembered so that the binary frame after it is expected.
    protocol.onText(R"(451-["up",{"_placeholder":true,"num":0}])");
    protocol.onBinary(10);
    protocol.onText(R"(42["after",1])");
    EXPECT_EQ(out.calls, (std::vector<std::string>{R"(event ["after",1])"}));
    EXPECT_FALSE(log->contains("unexpected binary frame"));
    // The single announced attachment was used up by the first binary frame, so this second one
    // belongs to nothing and is logged.
    protocol.onBinary(3);
    EXPECT_TRUE(log->contains("unexpected binary frame"));
}

TEST_F(SocketIoProtocolTest, ServerDisconnectAndCloseEndTheSession) {
    join();
    // A namespace disconnect is answered with the Engine.IO close (1) before the end is reported.
    protocol.onText("41");
    EXPECT_EQ(out.calls, (std::vector<std::string>{"write 1", "ended the server disconnected the client"}));
    // Once ended, the session ignores further text: the list still holds two calls.
    protocol.onText(R"(42["late",1])");
    EXPECT_EQ(out.calls.size(), 2u);

    Recorder other;
    SocketIoProtocol second(other);
    second.onText(R"(0{"sid":"e"})");
    // Engine.IO's own close packet also ends the session, here while the namespace answer is still
    // awaited.
    second.onText("1");
    EXPECT_EQ(other.calls.back(), "ended the server closed the session");
}

TEST_F(SocketIoProtocolTest, AnEventBeforeTheAnswerCountsAsJoined) {
    protocol.onText(R"(0{"sid":"eio1"})");
    protocol.onText(R"(42["res",1])");
    // The missing answer is made up for by an opened call with an empty sid, placed before the
    // event, so the receiver never sees an event on a session that was not opened.
    EXPECT_EQ(out.calls,
              (std::vector<std::string>{"handshake eio1", "write 40", "opened ", R"(event ["res",1])"}));
}

TEST_F(SocketIoProtocolTest, CloseFramesDependOnHowFarTheSessionGot) {
    // Before the open packet there is no session to close, so there is nothing to send.
    EXPECT_TRUE(protocol.closeFrames().empty());
    protocol.onText(R"(0{"sid":"eio1"})");
    EXPECT_EQ(protocol.closeFrames(), (std::vector<std::string>{"1"}));
    protocol.onText("40");
    // A 40 without a body also counts as joined. The frames come in sending order: leave the
    // namespace (41), then close the session (1).
    EXPECT_EQ(protocol.closeFrames(), (std::vector<std::string>{"41", "1"}));
}

TEST_F(SocketIoProtocolTest, ANamedNamespaceHearsOnlyItsOwnPackets) {
    Recorder rooms;
    SocketIoProtocol p(rooms, "/rooms");
    p.onText(R"(0{"sid":"eio1"})");
    EXPECT_EQ(rooms.calls, (std::vector<std::string>{"handshake eio1", "write 40/rooms,"}));
    EXPECT_EQ(p.closeFrames(), (std::vector<std::string>{"1"}));
    rooms.calls.clear();
    // The last of these, /roomsx, begins with the right name, so a plain prefix match would take
    // its refusal for ours and fail the session.
    for (const char* other :
         {R"(40{"sid":"x"})", R"(42["hb",1])", R"(44{"message":"no"})", R"(44/roomsx,"no")"})
        p.onText(other);  // the default namespace's and another's: not ours
    EXPECT_TRUE(rooms.calls.empty());
    EXPECT_EQ(p.phase(), SocketIoProtocol::Phase::AwaitConnect);

    p.onText(R"(40/rooms,{"sid":"nsp1"})");
    p.onText(R"(42/rooms,["joined",{"a":1}])");
    p.onText(R"(42/rooms,9["ask",2])");
    // The default namespace's event carries an ack id, yet it gets neither an ack nor a delivery;
    // the 41 after it does not end this session either.
    p.onText(R"(429["ask",3])");
    p.onText("41");
    EXPECT_EQ(rooms.calls, (std::vector<std::string>{"opened nsp1", R"(event ["joined",{"a":1}])",
                                                     "write 43/rooms,9[]", R"(event ["ask",2])"}));
    EXPECT_EQ(p.closeFrames(), (std::vector<std::string>{"41/rooms,", "1"}));

    rooms.calls.clear();
    // The disconnect is obeyed only when it names this namespace, and the reply is the bare
    // session close, without a 41 of its own.
    p.onText("41/rooms,");
    EXPECT_EQ(rooms.calls, (std::vector<std::string>{"write 1", "ended the server disconnected the client"}));
}

TEST_F(SocketIoProtocolTest, ARefusedNamedNamespaceFailsTheSession) {
    Recorder rooms;
    SocketIoProtocol p(rooms, "/rooms");
    p.onText(R"(0{"sid":"eio1"})");
    // Same refusal as in the default namespace, but the name and its comma must be skipped before
    // the JSON message can be read.
    p.onText(R"(44/rooms,{"message":"Invalid namespace"})");
    EXPECT_EQ(rooms.calls.back(), "failed the server refused the namespace connect: Invalid namespace");
    EXPECT_EQ(p.phase(), SocketIoProtocol::Phase::Ended);
}

TEST(SocketIoNamespace, OnlySlashNamesWithoutCommasOrControlsAreValid) {
    // Bytes above 0x7f are allowed, as in the UTF-8 name here. A comma is not, since it ends the
    // name within a packet.
    for (const char* good : {"/", "/rooms", "/a/b", "/r\xc3\xa4ume"})
        EXPECT_TRUE(SocketIoProtocol::validNamespace(good)) << good;
    for (const char* bad : {"", "rooms", "/a,b", "/a\nb", "/a\x7f"})
        EXPECT_FALSE(SocketIoProtocol::validNamespace(bad)) << bad;
}
