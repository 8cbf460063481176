#pragma once
// What the sign-in screens do alike on a click: the click sound, a request to the server, an alert.

#include <string>

#include "engine/json/Json.h"

/// The button click sound, when the audio manager exists.
void PlayClickSound();

/// Sends the envelope over the socket link; without a link the request is dropped and logged.
void SendRequest(const engine::Json& envelope);

/// The message pop-up's alert; without the pop-up the message goes to the log.
void ShowAlert(const std::string& message);
