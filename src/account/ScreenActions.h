#pragma once
// What the sign-in screens do alike on a click: a request to the server.

#include <string>

#include "engine/json/Json.h"

/// Sends the envelope over the socket link; without a link the request is dropped and logged.
void SendRequest(const engine::Json& envelope);
