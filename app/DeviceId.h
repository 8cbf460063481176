#pragma once
// The device's own id: made once per data directory (a random 128-bit value in hex, kept in the file
// "device-id") and the same on every later start, as a phone's id is.

#include <string>

namespace ventro {

/// The id kept in `dataDir`/device-id; a missing or unreadable one is replaced by a new random id. When the
/// file cannot be written, the new id serves this run only (logged).
std::string deviceIdIn(const std::string& dataDir);

}  // namespace ventro
