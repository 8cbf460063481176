#pragma once
// Reading JSON: parse without exceptions, field access that tolerates any shape, and the "trimmed value"
// every handler reads received values with. One JSON type is used throughout: members keep their order.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::ordered_json;

/// Trim set of the received-value rule: the double quote.
inline constexpr std::string_view kQuote = "\"";

// ---- Parsing ----

/// Parses JSON text; none on bad syntax, invalid UTF-8 or nesting deeper than 512, with the reason in
/// `error`. Never throws.
std::optional<Json> parseJson(std::string_view text, std::string* error = nullptr);

// ---- Fields and elements (none or 0 whenever the value has another shape) ----

/// True when `value` is an object holding `key`; false for any non-object (a "data" of "" included).
bool hasField(const Json& value, std::string_view key);
/// The member `key`, or none (nullptr) when absent or when `value` is not an object.
const Json* getField(const Json& value, std::string_view key);
/// Number of members of an object; 0 for anything else.
std::size_t fieldCount(const Json& value);
/// Number of elements of an array; 0 for anything else.
std::size_t arrayLength(const Json& value);
/// Element `index` of an array, or none.
const Json* elementAt(const Json& value, std::size_t index);
/// Nested access by a path of member names and indices: "table.plyer", "uinfo[0].un"; none when any
/// step is missing or has the wrong shape.
const Json* getPath(const Json& value, std::string_view path);

// ---- Texts of a value ----

/// The value's JSON text: a number's or bool's literal text, "null", an object or array compact, a
/// string with its quotes.
std::string jsonText(const Json& value);
/// The received-value rule: a string is decoded, then loses `chars` at both ends; any other value gives
/// its JSON text trimmed the same way. With the default set a value made only of quotes becomes "".
std::string trimmedValue(const Json& value, std::string_view chars = kQuote);

// ---- Typed reads of the trimmed value (none when it does not parse) ----

std::optional<std::int32_t> readInt32(const Json& value, std::string_view chars = kQuote);
std::optional<std::int64_t> readInt64(const Json& value, std::string_view chars = kQuote);
std::optional<float> readFloat(const Json& value, std::string_view chars = kQuote);
std::optional<double> readDouble(const Json& value, std::string_view chars = kQuote);
/// "true"/"false" in any case; a JSON bool reads as itself.
std::optional<bool> readBool(const Json& value, std::string_view chars = kQuote);

// ---- The same for a member of an object: none when the member is absent ----

std::optional<std::string> fieldText(const Json& object, std::string_view key,
                                     std::string_view chars = kQuote);
std::optional<std::int32_t> fieldInt32(const Json& object, std::string_view key);
std::optional<std::int64_t> fieldInt64(const Json& object, std::string_view key);
std::optional<float> fieldFloat(const Json& object, std::string_view key);
std::optional<double> fieldDouble(const Json& object, std::string_view key);
std::optional<bool> fieldBool(const Json& object, std::string_view key);

}  // namespace engine
