/*
 * Tests the reading of server frames and the writing of client frames on plain byte strings,
 * without a connection. Helpers build server frames by hand, and a read loop feeds them to the
 * reader, turning each message, wait or failure into one line of text. Comparing those lines
 * checks content, order and the stopping point together. The reader keeps the state of a
 * fragmented message between calls, while the caller keeps the position and advances it by what
 * was consumed. The last tests check UTF-8 validation and decode masked client frames again.
 */
#include "engine/net/WebSocketFrames.h"

#include <gtest/gtest.h>

#include <boost/beast/websocket/error.hpp>

using namespace engine;
namespace websocket = boost::beast::websocket;

namespace {

// A server frame: unmasked, with the shortest length form unless `lengthForm` asks for another.
std::string serverFrame(unsigned first, std::string_view payload, int lengthForm = 0) {
    // The whole first byte is the caller's, FIN and reserved bits included, so broken frames can
    // be built as easily as good ones.
    std::string f(1, static_cast<char>(first));
    const std::size_t n = payload.size();
    // Lengths up to 125 fit in the second byte, 126 to 65535 take the 16-bit form and larger ones
    // the 64-bit form. For 200 the header goes on with 126, 0x00, 0xc8.
    if (lengthForm == 0) lengthForm = n < 126 ? 7 : n <= 0xffff ? 16 : 64;
    if (lengthForm == 7) {
        f.push_back(static_cast<char>(n));
    } else if (lengthForm == 16) {
        f.push_back(static_cast<char>(126));
        // Extended lengths go out high byte first, as the protocol demands. Forcing this form on a
        // five-byte payload gives 126, 0, 5, which a reader has to refuse.
        f.push_back(static_cast<char>(n >> 8));
        f.push_back(static_cast<char>(n & 0xff));
    } else {
        f.push_back(static_cast<char>(127));
        // Widened to 64 bits first, because shifting a 32-bit size by 56 would be undefined.
        for (int i = 7; i >= 0; --i) f.push_back(static_cast<char>((std::uint64_t{n} >> (8 * i)) & 0xff));
    }
    f.append(payload);
    return f;
}

std::string text(std::string_view payload) {
    // 0x81 is the FIN bit plus opcode 1: a text message complete in one frame.
    return serverFrame(0x81, payload);
}

// Reads every message of `bytes`, as a read loop does: "text ...", "binary N", "ping ...", "close CODE ...",
// and finally "need more" or "failed <error>".
std::vector<std::string> readAll(WebSocketReader& reader, const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (;;) {
        std::size_t consumed = 0;
        WebSocketReader::Message m;
        boost::system::error_code ec;
        const auto step = reader.next(bytes.data() + at, bytes.size() - at, consumed, m, ec);
        // Advances before the step is looked at, so bytes taken by a call are never offered again.
        at += consumed;
        // Also how a good input ends: with no bytes left, the reader asks for more.
        if (step == WebSocketReader::Step::NeedMore) {
            out.push_back("need more");
            return out;
        }
        if (step == WebSocketReader::Step::Failed) {
            out.push_back("failed " + ec.message());
            return out;
        }
        switch (m.opcode) {
            case WebSocketOpcode::Text:
                // The data is copied into the line before the next call to the reader.
                out.push_back("text " + std::string(m.data));
                break;
            case WebSocketOpcode::Binary:
                // Binary messages are reported by size alone, not by content.
                out.push_back("binary " + std::to_string(m.size));
                break;
            case WebSocketOpcode::Ping:
                out.push_back("ping " + std::string(m.data));
                break;
            case WebSocketOpcode::Pong:
                out.push_back("pong " + std::string(m.data));
                break;
            case WebSocketOpcode::Close:
                out.push_back("close " + std::to_string(m.closeCode) + " " + std::string(m.data));
                break;
            default:
                out.push_back("?");
                break;
        }
    }
}

std::string failedWith(websocket::error e) {
    return "failed " + websocket::make_error_code(e).message();
}

}  // namespace

// Everything one read brought comes out in order, control frames between a message's fragments included,
// and a frame cut by the end of the read waits for the rest.
TEST(WebSocketReader, ReadsEveryWholeFrameOfAReadInOrderAndWaitsForACutOne) {
    WebSocketReader reader(1024);
    // The text message begins in 0x01 (no FIN) and ends in 0x80 (FIN, continuation), with a ping
    // between. The ping therefore comes out before "fragment", which is complete only with its
    // last frame. In the close payload, 0x03 0xe8 is 1000. Its literal is split in two because the
    // b of "bye" would otherwise be read as another hex digit.
    const std::string bytes = text("42[\"a\",1]") + serverFrame(0x82, std::string(3, '\0')) +
                              serverFrame(0x01, "frag") + serverFrame(0x89, "p") + serverFrame(0x80, "ment") +
                              serverFrame(0x81, std::string(200, 'x')) +
                              serverFrame(0x88,
                                          "\x03\xe8"
                                          "bye");
    EXPECT_EQ(readAll(reader, bytes),
              (std::vector<std::string>{"text 42[\"a\",1]", "binary 3", "ping p", "text fragment",
                                        "text " + std::string(200, 'x'), "close 1000 bye", "need more"}));

    // A frame cut anywhere (in its header or its payload) is left whole until the rest comes.
    const std::string big = text(std::string(70000, 'y'));
    // The header of this frame is 10 bytes long: 2, plus 8 for the 64-bit length of 70000. The
    // first three cuts fall inside it, the last one inside the payload.
    for (const std::size_t cut : {std::size_t{1}, std::size_t{3}, std::size_t{9}, std::size_t{5000}}) {
        WebSocketReader r(100000);
        // Starts at 1 so that the check for 0 proves the reader wrote the value.
        std::size_t consumed = 1;
        WebSocketReader::Message m;
        boost::system::error_code ec;
        EXPECT_EQ(r.next(big.data(), cut, consumed, m, ec), WebSocketReader::Step::NeedMore) << cut;
        EXPECT_EQ(consumed, 0u) << cut;
        // The total is known once the header is complete, so it is checked from 10 bytes on; here
        // it is 70010.
        if (cut >= 10) {
            EXPECT_EQ(r.needed(), big.size());
        }
        // Nothing was consumed by the cut read, so the frame is offered again from its first byte.
        EXPECT_EQ(r.next(big.data(), big.size(), consumed, m, ec), WebSocketReader::Step::Message);
        EXPECT_EQ(consumed, big.size());
        EXPECT_EQ(m.data.size(), 70000u);
    }
}

// A frame that breaks RFC 6455 or the size limit fails the read as what it is, also after good frames of
// the same read (those come out first).
TEST(WebSocketReader, MalformedFramesAndFramesOverTheLimitFailAsWhatTheyAre) {
    struct Case {
        const char* what;
        std::string frame;
        websocket::error error;
    };
    // In the first byte, 0x80 is FIN, 0x70 the reserved bits and the low four bits the opcode:
    // 0xc1 is a text frame with a reserved bit set, 0x09 a ping without FIN. The two 600-byte
    // fragments each fit the limit of 1024, but their sum of 1200 does not. In the fragments that
    // are not UTF-8, the first ends inside a three-byte character and the x cannot continue it.
    // 0x03 0xed is close code 1005, which must not be sent in a frame.
    const std::vector<Case> cases = {
        {"reserved bit", serverFrame(0xc1, "x"), websocket::error::bad_reserved_bits},
        {"unknown opcode", serverFrame(0x83, "x"), websocket::error::bad_opcode},
        {"unknown control opcode", serverFrame(0x8b, "x"), websocket::error::bad_opcode},
        {"masked by the server", std::string("\x81\x81\x01\x02\x03\x04x", 7),
         websocket::error::bad_masked_frame},
        {"fragmented ping", serverFrame(0x09, "x"), websocket::error::bad_control_fragment},
        {"ping over 125 bytes", serverFrame(0x89, std::string(126, 'p')), websocket::error::bad_control_size},
        {"continuation out of a message", serverFrame(0x80, "x"), websocket::error::bad_continuation},
        {"new message inside another", serverFrame(0x01, "a") + text("b"), websocket::error::bad_data_frame},
        {"16-bit length of a short frame", serverFrame(0x81, "short", 16), websocket::error::bad_size},
        {"64-bit length of a 16-bit frame", serverFrame(0x81, "short", 64), websocket::error::bad_size},
        {"frame over the limit", text(std::string(1025, 'x')), websocket::error::message_too_big},
        {"fragments over the limit",
         serverFrame(0x01, std::string(600, 'x')) + serverFrame(0x80, std::string(600, 'x')),
         websocket::error::message_too_big},
        {"text not UTF-8", text("42[\"\xff\"]"), websocket::error::bad_frame_payload},
        {"text cut inside a character", text("\xc3"), websocket::error::bad_frame_payload},
        {"fragments not UTF-8", serverFrame(0x01, "\xe2\x82") + serverFrame(0x80, "x"),
         websocket::error::bad_frame_payload},
        {"close of one byte", serverFrame(0x88, "\x03"), websocket::error::bad_close_size},
        {"reserved close code", serverFrame(0x88, "\x03\xed"), websocket::error::bad_close_code},
        {"close reason not UTF-8", serverFrame(0x88, "\x03\xe8\xff"), websocket::error::bad_close_payload},
    };
    for (const Case& c : cases) {
        // A new reader for each case, so that a failure or an unfinished message cannot leak into
        // the next one.
        WebSocketReader reader(1024);
        // The good frame must come out before the failure, and the one behind the bad frame must
        // not appear at all.
        EXPECT_EQ(readAll(reader, text("good") + c.frame + text("never")),
                  (std::vector<std::string>{"text good", failedWith(c.error)}))
            << c.what;
    }
    // The header of a frame over the limit is enough: its payload is never waited for.
    WebSocketReader reader(1024);
    // The four bytes are 0x81, 126, 0x13, 0x88, and 0x1388 is 5000. The same reader then reads a
    // full message, so this refusal must not leave anything behind in it.
    EXPECT_EQ(readAll(reader, text(std::string(5000, 'x')).substr(0, 4)),
              (std::vector<std::string>{failedWith(websocket::error::message_too_big)}));
    // At the limit exactly is taken.
    EXPECT_EQ(readAll(reader, text(std::string(1024, 'x'))),
              (std::vector<std::string>{"text " + std::string(1024, 'x'), "need more"}));
}

TEST(WebSocketFrames, Utf8IsCheckedAsRfc3629Has) {
    // Includes the edges of the range: nothing at all, U+FFFF (ef bf bf) and the last code point,
    // U+10FFFF (f4 8f bf bf).
    for (const std::string ok : {"", "plain ascii text over eight bytes", "\xc3\xa9t\xc3\xa9", "\xe2\x82\xac",
                                 "\xf0\x9f\x98\x80", "\xef\xbf\xbf", "\xf4\x8f\xbf\xbf"})
        EXPECT_TRUE(validUtf8(ok)) << ok;
    // In order: a lone continuation byte, two overlong forms, a surrogate, a value above U+10FFFF,
    // a five-byte form, a character cut off and one with a wrong second byte. The eight letters
    // before c0 af check that a good start does not hide a bad end.
    for (const std::string bad : {"\x80", "abcdefgh\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80",
                                  "\xf4\x90\x80\x80", "\xf8\x88\x80\x80\x80", "\xe2\x82", "ok\xe2(x"})
        EXPECT_FALSE(validUtf8(bad)) << bad;
}

// A client frame carries FIN, the mask bit and the mask, and its payload masked with it, in each length form.
TEST(WebSocketFrames, ClientFramesAreMaskedInEachLengthForm) {
    const unsigned char mask[4] = {0x12, 0x34, 0x56, 0x78};
    // The sizes sit on both sides of each change of length form: 125 and 126, 65535 and 65536.
    for (const std::size_t n : {std::size_t{0}, std::size_t{5}, std::size_t{125}, std::size_t{126},
                                std::size_t{65535}, std::size_t{65536}}) {
        std::string payload(n, '\0');
        for (std::size_t i = 0; i < n; ++i) payload[i] = static_cast<char>('a' + i % 26);
        std::string out = "x";  // appended after what is there
        appendClientFrame(out, WebSocketOpcode::Text, payload, mask);
        // Skips the x that was in the string beforehand.
        const auto* p = reinterpret_cast<const unsigned char*>(out.data() + 1);
        EXPECT_EQ(p[0], 0x81);
        EXPECT_EQ(p[1] & 0x80, 0x80);
        std::size_t header = 2;
        // The low seven bits are the length itself up to 125; 126 and 127 announce 2 or 8 length
        // bytes instead.
        std::size_t length = p[1] & 0x7f;
        if (length == 126) {
            length = (std::size_t{p[2]} << 8) | p[3];
            header = 4;
        } else if (length == 127) {
            length = 0;
            for (int i = 2; i < 10; ++i) length = (length << 8) | p[i];
            header = 10;
        }
        // This and the size check stop the test on a mismatch, since the loop below reads n bytes
        // past the header and the mask. For n = 126 the string has 1 + 4 + 4 + 126 = 135 bytes.
        ASSERT_EQ(length, n);
        ASSERT_EQ(out.size(), 1 + header + 4 + n);
        EXPECT_EQ(std::memcmp(p + header, mask, 4), 0);
        std::string unmasked(n, '\0');
        // XOR with the same mask byte undoes the masking, and i & 3 repeats the four bytes: 'a'
        // (0x61) travels as 0x73 under 0x12.
        for (std::size_t i = 0; i < n; ++i) unmasked[i] = static_cast<char>(p[header + 4 + i] ^ mask[i & 3]);
        EXPECT_EQ(unmasked, payload) << n;
    }
    // A close code is two bytes, high one first: 1000 is 0x03e8. Code 0 stands for no code and
    // gives an empty payload.
    EXPECT_EQ(closePayload(1000), std::string("\x03\xe8"));
    EXPECT_EQ(closePayload(0), "");
}
