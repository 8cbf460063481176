/*
 * Adapts the Socket.IO client to the rooms link by forcing its callbacks onto the Rooms inbox
 * channel and subscribing one handler to each known service message.
 */
#include "engine/rooms/SocketIoRoomsTransport.h"

#include "engine/rooms/RoomsProtocol.h"

namespace engine {

SocketIoSettings SocketIoRoomsTransport::onRoomsChannel(SocketIoSettings settings) {
    settings.inboxChannel = InboxChannel::Rooms;
    return settings;
}

SocketIoRoomsTransport::SocketIoRoomsTransport(SocketIoSettings settings)
    : client_(onRoomsChannel(std::move(settings))) {}

void SocketIoRoomsTransport::setHandlers(Handlers handlers) {
    client_.onOpen(handlers.open);
    client_.onClose(handlers.close);
    // One shared copy serves every subscription; a name missing from kServiceMessages gets no
    // subscription here.
    auto message = std::make_shared<decltype(handlers.message)>(handlers.message);
    for (auto name : rooms_protocol::kServiceMessages)
        client_.on(std::string(name), [message](const SocketIoEvent& e) {
            if (*message) (*message)(e.name, e.arg);
        });
}

}  // namespace engine
