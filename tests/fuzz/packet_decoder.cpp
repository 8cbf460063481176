// Fuzz target: a received WebSocket text frame through the Engine.IO and Socket.IO decoders the socket
// client uses. A packet that decodes encodes to text that decodes to the same packet.

#include "FuzzTarget.h"
#include "engine/net/EngineIoCodec.h"
#include "engine/net/SocketIoCodec.h"

using namespace engine;

namespace {

// Checks a received frame in two layers: it is decoded as Engine.IO and must encode back to
// exactly the same text, then the data of a Message packet goes on to the Socket.IO decoders.
// There the first encoding is not compared with the input; the round trip is judged on the decoded
// fields and on a second encoding that matches the first. The event decoders run on the text
// whether or not it decoded as a packet.
void socketIo(std::string_view text) {
    std::string error;
    if (auto packet = SocketIoCodec::decode(text, error)) {
        const std::string again = SocketIoCodec::encode(*packet);
        auto back = SocketIoCodec::decode(again, error);
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(back->type == packet->type && back->nsp == packet->nsp && back->ackId == packet->ackId &&
                   back->attachments == packet->attachments &&
                   back->data.has_value() == packet->data.has_value());
        FUZZ_CHECK(SocketIoCodec::encode(*back) == again);
    }
    const auto event = SocketIoCodec::decodeEvent(text, error);
    SocketIoPacket header;
    const std::size_t at = SocketIoCodec::checkEvent(text, header, error);
    // The offset is tested before substr, which throws past the end; an offset equal to the size
    // gives an empty payload.
    if (at != std::string_view::npos && at <= text.size()) {
        if (auto e = SocketIoCodec::decodeEventPayload(text.substr(at), error); e && event)
            FUZZ_CHECK(e->name == event->name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view frame = fuzz::text(data, size);
    std::string error;
    const auto packet = EngineIoCodec::decode(frame, error);
    if (!packet) return 0;
    FUZZ_CHECK(EngineIoCodec::encode(packet->type, packet->data) == frame);
    if (packet->type == EngineIoType::Open) EngineIoCodec::parseHandshake(packet->data, error);
    if (packet->type == EngineIoType::Message) socketIo(packet->data);
    return 0;
}
