#pragma once
// Placeholder for the dispatcher until the link lands: a replayed message is only logged.

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class SocketEventReceiver : public engine::Singleton<SocketEventReceiver> {
  public:
    void ReceiveData(const engine::Json& message) { engine::Log::info("replayed " + message.dump()); }
};
