#pragma once
// Placeholder for the socket link until it lands: never connected; sending only logs.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class SocketHandler : public engine::Singleton<SocketHandler> {
  public:
    bool IsConnected() const { return false; }
    void SendData(const engine::Json& envelope) {
        engine::Log::info("<Color=blue><b>_____SEND___</b></Color>" + envelope.dump());
    }
};

class NetworkCheck {
  public:
    static bool IsInternetConnection() { return true; }
};
