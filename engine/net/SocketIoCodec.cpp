#include "engine/net/SocketIoCodec.h"

#include "engine/net/SocketIoJsonReader.h"

namespace engine {

namespace {

constexpr std::size_t kMaxAckDigits = 15;  // the server's ids are JavaScript numbers; stay exact

std::string dumpJson(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool isBinary(SocketIoType t) { return t == SocketIoType::BinaryEvent || t == SocketIoType::BinaryAck; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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
            if (!data.is_array() || data.empty()) return "EVENT payload is not a non-empty array";
            return data.front().is_string() ? nullptr : "EVENT name is not a string";
        case SocketIoType::Ack:
        case SocketIoType::BinaryAck:
            return data.is_array() ? nullptr : "ACK payload is not an array";
    }
    return "unknown packet type";
}

}  // namespace

std::string SocketIoCodec::encode(const SocketIoPacket& packet) {
    std::string out(1, static_cast<char>(packet.type));
    if (isBinary(packet.type)) out += std::to_string(packet.attachments) + "-";
    if (!packet.nsp.empty() && packet.nsp != "/") out += packet.nsp + ",";
    if (packet.ackId) out += std::to_string(*packet.ackId);
    if (packet.data) out += dumpJson(*packet.data);
    return out;
}

std::optional<SocketIoPacket> SocketIoCodec::decode(std::string_view text, std::string& error) {
    if (text.empty()) {
        error = "empty Socket.IO packet";
        return std::nullopt;
    }
    SocketIoPacket p;
    const char t = text.front();
    if (t < static_cast<char>(SocketIoType::Connect) || t > static_cast<char>(SocketIoType::BinaryAck)) {
        error = "unknown Socket.IO packet type '" + std::string(1, t) + "'";
        return std::nullopt;
    }
    p.type = static_cast<SocketIoType>(t);
    std::size_t i = 1;

    if (isBinary(p.type)) {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        if (i == start || i >= text.size() || text[i] != '-' || i - start > 6) {
            error = "Socket.IO binary packet has no valid attachment count";
            return std::nullopt;
        }
        p.attachments = std::stoul(std::string(text.substr(start, i - start)));
        ++i;  // the '-'
    }

    if (i < text.size() && text[i] == '/') {
        const std::size_t comma = text.find(',', i);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        p.nsp = std::string(text.substr(i, end - i));
        i = comma == std::string_view::npos ? end : end + 1;
    }

    if (i < text.size() && isDigit(text[i])) {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        if (i - start > kMaxAckDigits) {
            error = "Socket.IO ack id is too long";
            return std::nullopt;
        }
        p.ackId = std::stoull(std::string(text.substr(start, i - start)));
    }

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

std::string SocketIoCodec::eventFrame(std::string_view name, const nlohmann::ordered_json& arg) {
    std::string frame = "42[";
    frame += dumpJson(nlohmann::ordered_json(name));
    frame += ',';
    frame += dumpJson(arg);
    frame += ']';
    return frame;
}

std::string SocketIoCodec::ackFrame(std::uint64_t ackId) { return "43" + std::to_string(ackId) + "[]"; }

std::optional<SocketIoEvent> SocketIoCodec::takeEvent(SocketIoPacket& packet) {
    if (packet.type != SocketIoType::Event && packet.type != SocketIoType::BinaryEvent) return std::nullopt;
    if (!packet.data || !packet.data->is_array() || packet.data->empty() || !packet.data->front().is_string())
        return std::nullopt;
    auto& items = *packet.data;
    SocketIoEvent e;
    e.name = std::move(items[0].get_ref<std::string&>());
    if (items.size() > 1) e.arg = std::move(items[1]);
    e.ackId = packet.ackId;
    return e;
}

}  // namespace engine
