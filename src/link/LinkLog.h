#pragma once
// The link's log lines: every envelope sent and received, with its secret values masked at any depth.

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace LinkLog {

/// The envelope's compact JSON text with the value of every secret key (shell/SecretKeys.h) masked.
std::string MaskedText(const engine::Json& envelope);
/// The local date and time, "yyyy-MM-dd HH:mm:ss".
std::string LocalTime();
/// "<SEND tag>" + masked text + "<TIME tag>" + local time.
std::string SendLine(const engine::Json& envelope);
/// "<RECEIVE tag>" + masked text + "<TIME tag>" + local time.
std::string ReceiveLine(const engine::Json& envelope);

inline constexpr std::string_view kSendTag = "<Color=blue><b>_____SEND___</b></Color>";
inline constexpr std::string_view kReceiveTag = "<Color=blue><b>_____RECEIVE___</b></Color>";
inline constexpr std::string_view kTimeTag = "<Color=red><b>____TIME_____</b></Color>";

}  // namespace LinkLog
