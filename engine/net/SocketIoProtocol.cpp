/*
 * Received text frames are unpacked in two layers, first the Engine.IO packet and then, for a
 * message, the Socket.IO packet inside it, and replies and news go out through out_. phase_
 * decides which packets count: it moves from AwaitOpen through AwaitConnect to Open, and once it
 * is Ended further text frames are ignored. Binary frames carry nothing that is used; they are
 * only counted off against the attachments announced by earlier text packets.
 */
#include "engine/net/SocketIoProtocol.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::size_t kLoggedFrameChars = 120;
constexpr std::size_t kMaxPingData = 16;

// Tries the shapes of a refusal in turn: no data, a bare string, an object with a string
// "message", then the whole value as JSON. On a value that is no object find() gives end(), so
// arrays and numbers reach the dump.
std::string connectErrorText(const SocketIoPacket& p) {
    if (!p.data) return "no reason given";
    if (p.data->is_string()) return p.data->get<std::string>();
    if (auto m = p.data->find("message"); m != p.data->end() && m->is_string()) return m->get<std::string>();
    // The replace handler matters: by default dump() throws on text that is not valid UTF-8.
    return p.data->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

// A comma ends the namespace inside a packet, as in "41/chat,", so a name holding one would be cut
// short. The cast to unsigned char lets the bytes of UTF-8 names pass; as negative chars they
// would compare below 0x20.
bool SocketIoProtocol::validNamespace(std::string_view nsp) {
    if (nsp.empty() || nsp.front() != '/') return false;
    for (const char c : nsp)
        if (c == ',' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

// Only logs: the phase is left alone, so one bad frame does not end the session.
void SocketIoProtocol::dropMalformed(const std::string& why, std::string_view frame) {
    std::string shown(frame.substr(0, kLoggedFrameChars));
    if (frame.size() > kLoggedFrameChars) shown += "...";
    Log::warning("socket: dropped a malformed frame (" + why + "): " + shown);
}

void SocketIoProtocol::onText(std::string_view frame) {
    if (phase_ == Phase::Ended) return;
    std::string error;
    const auto packet = EngineIoCodec::decode(frame, error);
    if (!packet) {
        dropMalformed(error, frame);
        return;
    }
    switch (packet->type) {
        case EngineIoType::Open:
            onOpenPacket(packet->data);
            return;
        case EngineIoType::Ping:
            // A ping carries nothing but the upgrade's "probe"; a longer one is no ping (and echoing it
            // would let a server that stops reading fill the client's memory).
            if (packet->data.size() > kMaxPingData)
                return dropMalformed("a ping with " + std::to_string(packet->data.size()) +
                                         " bytes of data, over the " + std::to_string(kMaxPingData) +
                                         " a ping may carry",
                                     frame);
            // The pong repeats the ping's data, so a "probe" comes back as "probe". Pings are
            // answered in each phase but Ended, even before the open packet.
            out_.write(EngineIoCodec::encode(EngineIoType::Pong, packet->data));
            out_.pinged();
            return;
        case EngineIoType::Close:
            phase_ = Phase::Ended;
            out_.ended("the server closed the session");
            return;
        case EngineIoType::Message:
            if (phase_ == Phase::AwaitOpen) {
                dropMalformed("message before the open packet", frame);
                return;
            }
            onMessage(packet->data, frame);
            return;
        case EngineIoType::Pong:
        case EngineIoType::Upgrade:
        case EngineIoType::Noop:
            return;
    }
}

// A repeated open packet changes nothing, while an unreadable first one ends the session, since
// nothing can be joined without a handshake.
void SocketIoProtocol::onOpenPacket(std::string_view data) {
    if (phase_ != Phase::AwaitOpen) {
        dropMalformed("a second open packet", data);
        return;
    }
    std::string error;
    const auto h = EngineIoCodec::parseHandshake(data, error);
    if (!h) {
        phase_ = Phase::Ended;
        out_.failed(error);
        return;
    }
    phase_ = Phase::AwaitConnect;
    out_.handshake(*h);
    // "0" is the Socket.IO connect type, so inside an Engine.IO message the frame reads "40" for
    // "/" and "40/chat," for "/chat".
    out_.write(EngineIoCodec::encode(EngineIoType::Message, "0" + SocketIoCodec::nspPrefix(nsp_)));
}

// Events take a short path, picked by the first character, that checks the payload without
// building a JSON value. The other types are rarer and are decoded in full.
void SocketIoProtocol::onMessage(std::string_view text, std::string_view frame) {
    std::string error;
    if (!text.empty() && text.front() == static_cast<char>(SocketIoType::Event)) {
        SocketIoPacket header;
        const std::size_t payload = SocketIoCodec::checkEvent(text, header, error);
        if (payload == std::string_view::npos) return dropMalformed(error, frame);
        if (header.nsp != nsp_) return;       // only one namespace is joined
        if (phase_ == Phase::AwaitConnect) {  // a server that joins the client by itself
            // opened() thus comes before the first event(), with an empty session id. A connect
            // packet arriving later finds the phase already Open and is ignored, so its id is not
            // reported.
            phase_ = Phase::Open;
            out_.opened("");
        }
        // The acknowledgement goes out before the event is handed on, so it says that the event
        // was received, not that it was handled.
        if (header.ackId) out_.write(SocketIoCodec::ackFrame(*header.ackId, nsp_));
        // The payload is a view into the received frame; a receiver that keeps it longer than the
        // frame lives must copy it.
        out_.event(text.substr(payload));
        return;
    }
    auto packet = SocketIoCodec::decode(text, error);
    if (!packet) {
        dropMalformed(error, frame);
        return;
    }
    if (packet->nsp != nsp_) return;  // only one namespace is joined
    switch (packet->type) {
        case SocketIoType::Connect:
            if (phase_ == Phase::AwaitConnect) {
                std::string sid;
                if (packet->data)
                    if (auto s = packet->data->find("sid"); s != packet->data->end() && s->is_string())
                        sid = s->get<std::string>();
                phase_ = Phase::Open;
                out_.opened(sid);
            }
            return;
        case SocketIoType::ConnectError:
            phase_ = Phase::Ended;
            out_.failed("the server refused the namespace connect: " + connectErrorText(*packet));
            return;
        case SocketIoType::Disconnect:
            // With the phase at Ended first, closeFrames() returns nothing from here on, so the
            // close written below is not sent twice.
            phase_ = Phase::Ended;
            out_.write(EngineIoCodec::encode(EngineIoType::Close));
            out_.ended("the server disconnected the client");
            return;
        case SocketIoType::Event:
            return;  // read above
        case SocketIoType::BinaryEvent:
        case SocketIoType::BinaryAck:
            // Added to what is still owed, not assigned, as an earlier packet's attachments may be
            // outstanding. After a packet announcing 2, the next two binary frames are dropped
            // silently and a third is logged as unexpected.
            attachmentsToSkip_ += packet->attachments;
            Log::info("socket: dropped a binary packet with " + std::to_string(packet->attachments) +
                      " attachment(s)");
            return;
        case SocketIoType::Ack:
            return;  // the client never asks for acknowledgements
    }
}

void SocketIoProtocol::onBinary(std::size_t bytes) {
    if (attachmentsToSkip_ > 0) {
        --attachmentsToSkip_;
        return;
    }
    Log::warning("socket: dropped an unexpected binary frame of " + std::to_string(bytes) + " bytes");
}

// While the connect is unanswered only the Engine.IO close is given, there being no joined
// namespace to leave. AwaitOpen and Ended give an empty list.
std::vector<std::string> SocketIoProtocol::closeFrames() const {
    std::vector<std::string> frames;
    if (phase_ == Phase::Open)
        frames.push_back(EngineIoCodec::encode(EngineIoType::Message, "1" + SocketIoCodec::nspPrefix(nsp_)));
    if (phase_ == Phase::AwaitConnect || phase_ == Phase::Open)
        frames.push_back(EngineIoCodec::encode(EngineIoType::Close));
    return frames;
}

}  // namespace engine
