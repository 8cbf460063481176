/*
 * Turns received bytes into whole messages and builds the masked frames sent back. The reader
 * takes one frame at a time from the front of the caller's buffer, checks its header before
 * waiting for its payload, and keeps the state of a fragmented message between calls. Text is
 * checked as UTF-8 once it is whole. A failure leaves through an error code, which failCloseCode()
 * turns into the close code to send and closePayload() into that frame's payload.
 */
#include "engine/net/WebSocketFrames.h"

#include <cstring>

namespace engine {

namespace websocket = boost::beast::websocket;

namespace {

constexpr std::size_t kMaxControlPayload = 125;

// Leaves out 1004 to 1006 and 1014 to 2999; 1005 and 1006, for instance, are reserved for local
// use and must not be sent in a frame.
bool validCloseCode(std::uint16_t v) {
    if (v >= 1000 && v <= 1003) return true;
    if (v >= 1007 && v <= 1013) return true;
    return v >= 3000 && v <= 4999;
}

boost::system::error_code fail(websocket::error e) {
    return websocket::make_error_code(e);
}

}  // namespace

bool validUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        // Plain ASCII eight bytes at a time.
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            // A set high bit in one of the eight bytes means a non-ASCII character, so the
            // byte-wise code below takes over for one character before the fast loop is tried
            // again.
            if (word & 0x8080808080808080ull) break;
            p += 8;
        }
        if (p == end) return true;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        std::size_t n;
        std::uint32_t cp;
        // 0xc0 and 0xc1 could only start overlong forms, and 0x80 to 0xbf are continuation bytes,
        // so neither may lead. n is the number of continuation bytes to follow.
        if (c >= 0xc2 && c <= 0xdf) {
            n = 1;
            cp = c & 0x1f;
        } else if (c >= 0xe0 && c <= 0xef) {
            n = 2;
            cp = c & 0x0f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A character cut off at the end is malformed, which is why a fragment cannot be checked
        // by itself.
        if (static_cast<std::size_t>(end - p) <= n) return false;
        for (std::size_t i = 1; i <= n; ++i) {
            if ((p[i] & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (p[i] & 0x3f);
        }
        // Two-byte forms need no overlong test, as the lead byte starts at 0xc2. For example e2 82
        // ac gives 0x20ac and passes, while e0 80 80 gives 0 and is refused.
        if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10ffff ||
            (cp >= 0xd800 && cp <= 0xdfff))
            return false;
        p += n + 1;
    }
    return true;
}

// Loops over frames until a message is whole, a control frame comes or bytes run out. Even on
// NeedMore, consumed may be above 0, because earlier fragments were taken in; the caller must drop
// those bytes and pass the remainder again with more behind it.
WebSocketReader::Step WebSocketReader::next(const char* data, std::size_t size, std::size_t& consumed,
                                            Message& m, boost::system::error_code& ec) {
    consumed = 0;
    for (;;) {
        needed_ = 0;
        const auto* p = reinterpret_cast<const unsigned char*>(data + consumed);
        const std::size_t left = size - consumed;
        if (left < 2) return Step::NeedMore;
        const bool fin = (p[0] & 0x80) != 0;
        const unsigned op = p[0] & 0x0f;
        // These bits belong to extensions, none of which is handled here, so a compressed frame
        // fails too.
        if (p[0] & 0x70) return ec = fail(websocket::error::bad_reserved_bits), Step::Failed;
        const bool control = (op & 0x8) != 0;
        if (op != 0x0 && op != 0x1 && op != 0x2 && op != 0x8 && op != 0x9 && op != 0xa)
            return ec = fail(websocket::error::bad_opcode), Step::Failed;
        if (p[1] & 0x80) return ec = fail(websocket::error::bad_masked_frame), Step::Failed;
        std::uint64_t length = p[1] & 0x7f;
        std::size_t header = 2;
        if (control) {
            if (!fin) return ec = fail(websocket::error::bad_control_fragment), Step::Failed;
            if (length > kMaxControlPayload)
                return ec = fail(websocket::error::bad_control_size), Step::Failed;
        }
        if (length == 126) {
            if (left < 4) return Step::NeedMore;
            length = (std::uint64_t{p[2]} << 8) | p[3];
            // A length must use its shortest form: 126 to 65535 in two bytes, larger ones in
            // eight, with the top bit clear.
            if (length < 126) return ec = fail(websocket::error::bad_size), Step::Failed;
            header = 4;
        } else if (length == 127) {
            if (left < 10) return Step::NeedMore;
            length = 0;
            for (int i = 2; i < 10; ++i) length = (length << 8) | p[i];
            if (length <= 0xffff || (length >> 63) != 0)
                return ec = fail(websocket::error::bad_size), Step::Failed;
            header = 10;
        }
        if (!control) {
            if (op == 0x0 && !inMessage_) return ec = fail(websocket::error::bad_continuation), Step::Failed;
            if (op != 0x0 && inMessage_) return ec = fail(websocket::error::bad_data_frame), Step::Failed;
            const std::size_t before = inMessage_ ? messageSize_ : 0;
            // Judged from the header alone, so an oversized payload is never waited for. With a
            // limit of 1000 and 600 bytes gathered, a fragment of 500 fails.
            if (length > maxMessage_ || before + length > maxMessage_)
                return ec = fail(websocket::error::message_too_big), Step::Failed;
        }
        if (left - header < length) {
            // A 1000-byte payload has a 4-byte header, so needed_ becomes 1004.
            needed_ = header + static_cast<std::size_t>(length);
            return Step::NeedMore;
        }
        const std::string_view payload(data + consumed + header, static_cast<std::size_t>(length));
        consumed += header + static_cast<std::size_t>(length);

        if (control) {
            // Returns without touching the fragment state, so a ping between two fragments leaves
            // the message to go on afterwards.
            m = Message{static_cast<WebSocketOpcode>(op), payload, payload.size(), 0};
            if (m.opcode == WebSocketOpcode::Close) {
                // A close carries either nothing or at least a two-byte code, high byte first: 03
                // e8 is 1000. With no payload closeCode stays 0.
                if (payload.size() == 1) return ec = fail(websocket::error::bad_close_size), Step::Failed;
                if (payload.size() >= 2) {
                    m.closeCode = static_cast<std::uint16_t>((static_cast<unsigned char>(payload[0]) << 8) |
                                                             static_cast<unsigned char>(payload[1]));
                    if (!validCloseCode(m.closeCode))
                        return ec = fail(websocket::error::bad_close_code), Step::Failed;
                    m.data = payload.substr(2);
                    if (!validUtf8(m.data))
                        return ec = fail(websocket::error::bad_close_payload), Step::Failed;
                }
            }
            return Step::Message;
        }
        if (op != 0x0) {  // the first frame of a message
            messageOpcode_ = static_cast<WebSocketOpcode>(op);
            if (fin) {
                if (messageOpcode_ == WebSocketOpcode::Text && !validUtf8(payload))
                    return ec = fail(websocket::error::bad_frame_payload), Step::Failed;
                // The data still lies in the caller's buffer; nothing is copied.
                m = Message{messageOpcode_, payload, payload.size(), 0};
                return Step::Message;
            }
            inMessage_ = true;
            messageSize_ = 0;
            fragments_.clear();
        }
        messageSize_ += payload.size();
        // Binary fragments only add to messageSize_, so such a message comes out with empty data
        // and its true size.
        if (messageOpcode_ == WebSocketOpcode::Text) fragments_.append(payload);
        if (!fin) continue;
        inMessage_ = false;
        // Checked on the joined text, because a character may be split between two fragments.
        if (messageOpcode_ == WebSocketOpcode::Text && !validUtf8(fragments_))
            return ec = fail(websocket::error::bad_frame_payload), Step::Failed;
        m = Message{messageOpcode_,
                    messageOpcode_ == WebSocketOpcode::Text ? std::string_view(fragments_) : "", messageSize_,
                    0};
        return Step::Message;
    }
}

std::uint16_t WebSocketReader::failCloseCode(const boost::system::error_code& ec) {
    if (ec == websocket::error::message_too_big) return 1009;
    if (ec == websocket::error::bad_frame_payload) return 1007;
    return 1002;
}

// Appends behind what out already holds, so frames can be batched. payload must not point into
// out, as resize() may move its storage.
void appendClientFrame(std::string& out, WebSocketOpcode opcode, std::string_view payload,
                       const unsigned char mask[4]) {
    const std::size_t n = payload.size();
    const std::size_t at = out.size();
    // Two fixed bytes, none, two or eight of extended length, and four of mask. For n = 300 that
    // is 8, with length bytes 1 and 44.
    const std::size_t header = n < 126 ? 6 : n <= 0xffff ? 8 : 14;
    out.resize(at + header + n);
    auto* p = reinterpret_cast<unsigned char*>(out.data() + at);
    p[0] = static_cast<unsigned char>(0x80 | static_cast<unsigned>(opcode));
    std::size_t i = 2;
    if (n < 126) {
        p[1] = static_cast<unsigned char>(0x80 | n);
    } else if (n <= 0xffff) {
        p[1] = 0x80 | 126;
        p[2] = static_cast<unsigned char>(n >> 8);
        p[3] = static_cast<unsigned char>(n);
        i = 4;
    } else {
        p[1] = 0x80 | 127;
        for (int b = 0; b < 8; ++b) p[2 + b] = static_cast<unsigned char>(std::uint64_t{n} >> (56 - 8 * b));
        i = 10;
    }
    std::memcpy(p + i, mask, 4);
    unsigned char* body = p + i + 4;
    const auto* src = reinterpret_cast<const unsigned char*>(payload.data());
    std::size_t k = 0;
    std::uint64_t wide;
    // The mask doubled to eight bytes covers a whole word per step. Loading it with memcpy like
    // the data makes byte order irrelevant, and as k advances by a multiple of 4, mask[k & 3] fits
    // the tail: of 13 bytes, the last five use mask bytes 0, 1, 2, 3, 0.
    const unsigned char repeated[8] = {mask[0], mask[1], mask[2], mask[3],
                                       mask[0], mask[1], mask[2], mask[3]};
    std::memcpy(&wide, repeated, 8);
    for (; k + 8 <= n; k += 8) {
        std::uint64_t word;
        std::memcpy(&word, src + k, 8);
        word ^= wide;
        std::memcpy(body + k, &word, 8);
    }
    for (; k < n; ++k) body[k] = src[k] ^ mask[k & 3];
}

std::string closePayload(std::uint16_t code) {
    if (code == 0) return {};
    // The braces list two characters, high byte first: 1000 gives 03 e8.
    return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xff)};
}

}  // namespace engine
