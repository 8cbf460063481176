/*
 * While enabled, takes each message from SocketHandler::OnSocketResponse, finds its route by the
 * trimmed "en" name and runs it, logging a std::exception instead of letting it reach the socket
 * side. Messages that must wait are kept in bounded pending lists by Hold; Replay empties such a
 * list and passes its messages through ReceiveData again, oldest first.
 */
#include "link/SocketEventReceiver.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "link/LinkLog.h"
#include "link/SocketHandler.h"

using engine::Json;

void SocketEventReceiver::OnEnable() {
    SocketHandler::OnSocketResponse.add(this, &SocketEventReceiver::ReceiveData);
}

void SocketEventReceiver::OnDisable() {
    SocketHandler::OnSocketResponse.remove(this, &SocketEventReceiver::ReceiveData);
}

void SocketEventReceiver::ReceiveData(const Json& message) {
    // Stands in for a missing "data" member, so a route is handed a null value to read instead of
    // no value.
    static const Json absent;
    const Json* en = engine::getField(message, "en");
    if (!en) return;
    const std::string name = engine::trimmedValue(*en);
    const Route* route = Routes::Find(name);
    if (!route) {
        engine::Log::info("server event \"" + name + "\" has no route: dropped");
        return;
    }
    const Json* data = engine::getField(message, "data");
    try {
        (*route)(Received{name, message, data ? *data : absent, *this});
    } catch (const std::exception& e) {
        engine::Log::error("server event \"" + name + "\" could not be handled (" + e.what() +
                           "): " + LinkLog::MaskedText(message));
    }
}

void SocketEventReceiver::Hold(Json& list, const Json& message, std::string_view listName) {
    if (!list.is_array()) list = Json::array();
    // A loop, not a single test, so a list already over the limit is also cut down; after the push
    // it holds at most kPendingLimit messages.
    while (list.size() >= kPendingLimit) {
        engine::Log::warning(std::string(listName) + " is full: dropped the oldest " +
                             LinkLog::MaskedText(list.front()));
        list.erase(list.begin());
    }
    list.push_back(message);
}

void SocketEventReceiver::Hold(const HeldList& list, const Json& message) {
    if (Json* held = list.find()) {
        Hold(*held, message, list.name);
    } else {
        engine::Log::warning(std::string("no owner of the pending list ") + list.name + ": dropped " +
                             LinkLog::MaskedText(message));
    }
}

void SocketEventReceiver::Drop(std::string_view event, std::string_view why) {
    engine::Log::info("server event \"" + std::string(event) + "\" dropped: " + std::string(why));
}

void SocketEventReceiver::Replay(Json& list) {
    if (!list.is_array() || list.empty()) {
        list = Json::array();
        return;
    }
    SocketEventReceiver* receiver = Inst.get();
    if (!receiver) {
        engine::Log::warning("no dispatcher to replay " + std::to_string(list.size()) +
                             " held messages: they stay held");
        return;
    }
    // The list is emptied before the replay because a route may hold its message again in this
    // same list. Such messages land in the fresh array and wait for the next Replay, without
    // disturbing this loop.
    const Json held = std::move(list);
    list = Json::array();
    for (const Json& message : held) receiver->ReceiveData(message);
}
