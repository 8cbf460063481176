#pragma once
// The realtime-room manager; run-wide. The server link calls the handlers below through `Inst`; until the
// screen is built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class RadivezIvarevUravere : public engine::Singleton<RadivezIvarevUravere> {
  public:
    bool IsRoomOwner = false;
    /// This device is the shooter.
    bool isServer = false;
    bool WhenOpponentLeft = false;

    void DisconnectFormPhotonServer() {
        engine::Log::info("RadivezIvarevUravere.DisconnectFormPhotonServer");
    }
    void ConectPhotonServerUsingUserData(const std::string& userId, const std::string& userName) {
        engine::Log::info("RadivezIvarevUravere.ConectPhotonServerUsingUserData " + userId + " " + userName);
    }
    void OnOpponentBallStopedEventRecieved(const engine::Json& data) {
        engine::Log::info("RadivezIvarevUravere.OnOpponentBallStopedEventRecieved " +
                          engine::writeJson(data));
    }
};
