#pragma once
// The process's rooms client and the player's rooms credential, as the runner (or a test) configures them.
// Main thread only.

#include <string>

#include "engine/rooms/RoomsClient.h"

namespace engine {

class RoomsService {
  public:
    /// Settings for the client made on the next client() call; the current client, if any, is dropped.
    static void configure(RoomsSettings settings, std::string playerToken,
                          RoomsClient::TransportFactory factory = {});
    /// The rooms client, made on first use.
    static RoomsClient& client();
    /// The credential the service checks as "Token"; empty when none was given. Never log it.
    static const std::string& playerToken();
    /// Drops the client and the settings.
    static void reset();
};

}  // namespace engine
