#pragma once
// Whether the device has a network, and whether the public internet answers. First instance wins.
//
// Scene field: "ProbeUrl" (the public HTTPS page fetched by the probe).

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

class NetworkCheck : public engine::Singleton<NetworkCheck> {
  public:
    /// The public page the probe fetches; a deployment setting. Empty: no probe is made, and the reconnect
    /// counts as reaching the internet.
    static inline std::string ProbeUrl;

    void readFields(engine::FieldReader& fields) override;

    /// True unless the device reports the network as not reachable.
    static bool IsInternetConnection();
    /// Fetches ProbeUrl and calls `callback` once: true when it ended without a transport error and with a
    /// status below 400. A waiting routine the caller starts.
    static engine::Routine IsOurServerConnected(std::function<void(bool)> callback);
};
