/*
 * Turns Socket.IO packets into text and back, holding no state between calls. The decoding entry
 * points for whole packets share readHeader(), which consumes type, attachment count, namespace
 * and ack id and gives the offset of the JSON payload, and they differ in what they do with the
 * rest. decode() builds a full value and checks its shape by packet type, decodeEvent() reads just
 * a name and an argument, and checkEvent() validates without handing back any value. Failures come
 * back as an empty result or npos with the error text set. The frame builders put the Engine.IO
 * message digit 4 in front, which encode() and the decoders leave out.
 */
#include "engine/net/SocketIoCodec.h"

#include "engine/net/SocketIoJsonReader.h"

namespace engine {

namespace {

// Fifteen digits reach at most 999999999999999, which is below 2^53, so a double holds every such
// id exactly.
constexpr std::size_t kMaxAckDigits = 15;  // the server's ids are JavaScript numbers; stay exact
constexpr std::size_t kEventFrameReserve = 256;

std::string dumpJson(const nlohmann::ordered_json& j) {
    // Compact output with non-ASCII text left as UTF-8. The replace handler turns invalid UTF-8
    // into U+FFFD, where the default handler would throw.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Appends the text dumpJson() gives to `out`, without a string of its own (the library's dump() writes
// through the same serializer).
void appendJson(std::string& out, const nlohmann::ordered_json& j) {
    nlohmann::detail::serializer<nlohmann::ordered_json> serializer(
        nlohmann::detail::output_adapter<char>(out), ' ', nlohmann::ordered_json::error_handler_t::replace);
    // Not pretty-printed and not ASCII-escaped, matching the arguments in dumpJson(); the two must
    // change together.
    serializer.dump(j, false, false, 0);
}

bool isBinary(SocketIoType t) {
    return t == SocketIoType::BinaryEvent || t == SocketIoType::BinaryAck;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Which payloads each kind may carry; `data` is present.
const char* payloadProblem(SocketIoType type, const nlohmann::ordered_json& data) {
    switch (type) {
        case SocketIoType::Connect:
            return data.is_object() ? nullptr : "CONNECT payload is not an object";
        case SocketIoType::Disconnect:
            return "DISCONNECT carries no payload";
        case SocketIoType::ConnectError:
            return data.is_object() || data.is_string() ? nullptr : "CONNECT_ERROR payload is not an object";
        case SocketIoType::Event:
        case SocketIoType::BinaryEvent:
            // The emptiness test has to come first, because front() on an empty array is
            // undefined.
            if (!data.is_array() || data.empty()) return "EVENT payload is not a non-empty array";
            return data.front().is_string() ? nullptr : "EVENT name is not a string";
        case SocketIoType::Ack:
        case SocketIoType::BinaryAck:
            return data.is_array() ? nullptr : "ACK payload is not an array";
    }
    return "unknown packet type";
}

}  // namespace

// The order of the parts is the one readHeader() expects: an event in "/chat" with ack id 7 and
// data ["a"] becomes 2/chat,7["a"].
std::string SocketIoCodec::encode(const SocketIoPacket& packet) {
    std::string out(1, static_cast<char>(packet.type));
    if (isBinary(packet.type)) out += std::to_string(packet.attachments) + "-";
    out += nspPrefix(packet.nsp);
    if (packet.ackId) out += std::to_string(*packet.ackId);
    if (packet.data) out += dumpJson(*packet.data);
    return out;
}

namespace {

// Reads everything before the payload into `p`; returns where the payload starts, or npos with `error` set.
std::size_t readHeader(std::string_view text, SocketIoPacket& p, std::string& error) {
    constexpr std::size_t bad = std::string_view::npos;
    if (text.empty()) {
        error = "empty Socket.IO packet";
        return bad;
    }
    const char t = text.front();
    if (t < static_cast<char>(SocketIoType::Connect) || t > static_cast<char>(SocketIoType::BinaryAck)) {
        error = "unknown Socket.IO packet type '" + std::string(1, t) + "'";
        return bad;
    }
    p.type = static_cast<SocketIoType>(t);
    std::size_t i = 1;

    if (isBinary(p.type)) {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        // At most six digits pass, so the stoul() below can neither overflow nor find nothing to
        // convert.
        if (i == start || i >= text.size() || text[i] != '-' || i - start > 6) {
            error = "Socket.IO binary packet has no valid attachment count";
            return bad;
        }
        p.attachments = std::stoul(std::string(text.substr(start, i - start)));
        ++i;  // the '-'
    }

    if (i < text.size() && text[i] == '/') {
        const std::size_t comma = text.find(',', i);
        // With no comma the namespace takes the rest of the text, as in 0/chat, and no payload
        // remains.
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        p.nsp = std::string(text.substr(i, end - i));
        i = comma == std::string_view::npos ? end : end + 1;
    }

    if (i < text.size() && isDigit(text[i])) {
        const std::size_t start = i;
        std::uint64_t id = 0;
        while (i < text.size() && isDigit(text[i]))
            id = id * 10 + static_cast<std::uint64_t>(text[i++] - '0');
        // A very long run may have wrapped `id` by now, which is well defined for unsigned values;
        // the length test rejects it before it is stored.
        if (i - start > kMaxAckDigits) {
            error = "Socket.IO ack id is too long";
            return bad;
        }
        p.ackId = id;
    }
    return i;
}

}  // namespace

std::optional<SocketIoPacket> SocketIoCodec::decode(std::string_view text, std::string& error) {
    SocketIoPacket p;
    const std::size_t i = readHeader(text, p, error);
    if (i == std::string_view::npos) return std::nullopt;
    if (i < text.size()) {
        nlohmann::ordered_json data;
        if (std::string why; !SocketIoJsonReader::parse(text.substr(i), data, why)) {
            error = "Socket.IO payload is not valid JSON: " + why;
            return std::nullopt;
        }
        if (const char* problem = payloadProblem(p.type, data)) {
            error = problem;
            return std::nullopt;
        }
        p.data = std::move(data);
    } else if (p.type == SocketIoType::Event || p.type == SocketIoType::BinaryEvent) {
        error = "EVENT without payload";
        return std::nullopt;
    }
    return p;
}

std::optional<SocketIoEvent> SocketIoCodec::decodeEvent(std::string_view text, std::string& error) {
    SocketIoPacket p;
    const std::size_t i = readHeader(text, p, error);
    if (i == std::string_view::npos) return std::nullopt;
    if (p.type != SocketIoType::Event) {
        error = "not an EVENT packet";
        return std::nullopt;
    }
    auto e = decodeEventPayload(text.substr(i), error);
    // The payload parser fills just the name and argument, so the namespace and ack id are carried
    // over from the header.
    if (!e) return std::nullopt;
    e->nsp = std::move(p.nsp);
    e->ackId = p.ackId;
    return e;
}

std::optional<SocketIoEvent> SocketIoCodec::decodeEventPayload(std::string_view payload, std::string& error) {
    SocketIoEvent e;
    if (std::string why; !SocketIoJsonReader::parseEvent(payload, e.name, e.arg, why)) {
        error = "EVENT payload is malformed: " + why;
        return std::nullopt;
    }
    return e;
}

// Returns the payload's offset in `text`, so a caller can keep those bytes and parse them later.
// On failure `header` may already be partly filled.
std::size_t SocketIoCodec::checkEvent(std::string_view text, SocketIoPacket& header, std::string& error) {
    const std::size_t i = readHeader(text, header, error);
    if (i == std::string_view::npos) return i;
    if (header.type != SocketIoType::Event) {
        error = "not an EVENT packet";
        return std::string_view::npos;
    }
    if (std::string why; !SocketIoJsonReader::checkEvent(text.substr(i), why)) {
        error = "EVENT payload is malformed: " + why;
        return std::string_view::npos;
    }
    return i;
}

std::string SocketIoCodec::nspPrefix(std::string_view nsp) {
    // The default namespace is written as nothing at all; for others the comma separates the name
    // from the ack id or payload after it.
    if (nsp.empty() || nsp == "/") return {};
    std::string prefix(nsp);
    prefix += ',';
    return prefix;
}

std::string SocketIoCodec::eventFrame(std::string_view name, const nlohmann::ordered_json& arg,
                                      std::string_view nsp) {
    // Built in one string, sized for a typical event.
    std::string frame;
    frame.reserve(kEventFrameReserve);
    frame += "42";
    frame += nspPrefix(nsp);
    frame += '[';
    // The name goes through the serializer too, so quotes and control characters in it are
    // escaped. Name "chat", argument {"n":1} and namespace "/room" give 42/room,["chat",{"n":1}].
    appendJson(frame, nlohmann::ordered_json(name));
    frame += ',';
    appendJson(frame, arg);
    frame += ']';
    return frame;
}

std::string SocketIoCodec::ackFrame(std::uint64_t ackId, std::string_view nsp) {
    // Acknowledges with an empty argument list: id 12 in "/chat" gives 43/chat,12[].
    return "43" + nspPrefix(nsp) + std::to_string(ackId) + "[]";
}

}  // namespace engine
