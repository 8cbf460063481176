#pragma once
// Hides secret values before a line reaches the log. Works on the text itself, so it masks JSON at any
// depth, JSON carried inside a JSON string (escaped quotes), and "key":"value" pieces inside plain text;
// everything else in the line is kept byte for byte.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

/// The mask written in place of a secret value.
inline constexpr std::string_view kSecretMask = "***";

/// Replaces the value of every listed key (exact, case-sensitive) by "***": a string keeps its quotes,
/// any other value (number, object, array) becomes the string "***". A value cut off at the end of the
/// text is masked to the end.
std::string maskSecrets(std::string_view text, const std::vector<std::string>& keys);
/// A masker for Log::setMasker over the given keys (the application owns its list of keys).
Log::Masker makeSecretMasker(std::vector<std::string> keys);

}  // namespace engine
