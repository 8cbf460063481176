#pragma once
// Writing JSON for the server and the log: compact, members in insertion order, UTF-8 kept as is, and
// numbers in plain decimal whatever the process locale.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace engine {

/// Compact text. Strings escape quotes, backslashes and control characters; invalid UTF-8 becomes
/// U+FFFD. Integers as digits, other numbers to 15 significant digits without exponent; NaN and
/// infinity are written as 0 and the event is logged.
std::string writeJson(const Json& value);

// ---- Value forms of outgoing members ----

/// A JSON string.
Json textValue(std::string_view text);
/// A JSON string holding the amount's plain decimal text: "100", "12.5", never grouped or in exponent
/// form. A non-finite amount gives "0" and is logged.
Json moneyValue(double amount);
/// A JSON number without fraction.
Json integerValue(std::int64_t value);
/// A single-precision JSON number, up to 7 significant digits ("4", "0.1"). A non-finite value gives
/// 0 and is logged.
Json numberValue(float value);
/// JSON true or false.
Json booleanValue(bool value);

}  // namespace engine
