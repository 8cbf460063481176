/*
 * Parses JSON text behind two pre-checks and reads values out of the resulting tree without
 * throwing on a wrong shape. Lookups return pointers into the tree they were given, so these last
 * only while that tree lives unchanged. Typed reads take a matching JSON number or bool directly
 * and send anything else through its trimmed text to the number and bool parsers; the field
 * functions put a member lookup in front of that.
 */
#include "engine/json/Json.h"

#include <limits>

#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "engine/json/JsonWriter.h"

namespace engine {
namespace {

// Also bounds the recursion of writeJson() on parsed values, since it goes one call deeper per
// level.
constexpr int kMaxDepth = 512;

// Deepest nesting of arrays and objects, counted outside strings; stops early past `limit`.
int nestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // In "a\"[" the backslash sets escaped, so the quote after it does not end the string
            // and the bracket is not counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // Here deepest is limit + 1, which is all the caller's test needs.
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

const Json* member(const Json& value, std::string_view key) {
    if (!value.is_object()) return nullptr;
    // A linear scan: the cost grows with the number of members, and the first match wins.
    for (const auto& [k, v] : value.get_ref<const Json::object_t&>())
        if (k == key) return &v;
    return nullptr;
}

}  // namespace

std::optional<Json> parseJson(std::string_view text, std::string* error) {
    // Runs before the parser, so text nested too deeply never gets a tree built for it.
    if (nestingDepth(text, kMaxDepth) > kMaxDepth) {
        if (error) *error = "JSON nested deeper than " + std::to_string(kMaxDepth);
        return std::nullopt;
    }
    // The parser takes a NUL byte for the end of the text, and would accept whatever follows it.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        if (error) *error = "NUL byte at offset " + std::to_string(nul);
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

// A member whose value is null counts as present.
bool hasField(const Json& value, std::string_view key) {
    return member(value, key) != nullptr;
}

const Json* getField(const Json& value, std::string_view key) {
    return member(value, key);
}

std::size_t fieldCount(const Json& value) {
    return value.is_object() ? value.size() : 0;
}

std::size_t arrayLength(const Json& value) {
    return value.is_array() ? value.size() : 0;
}

const Json* elementAt(const Json& value, std::size_t index) {
    // The index must be checked first, as operator[] on a const array does not check it.
    if (!value.is_array() || index >= value.size()) return nullptr;
    return &value[index];
}

// Walks one step per round. For "uinfo[0].un" the name stops at the bracket (i = 5), the index
// moves i to 8, the dot is skipped and "un" is looked up in that element. An empty path returns
// the value itself, and a failed step makes at null, which ends the loop.
const Json* getPath(const Json& value, std::string_view path) {
    const Json* at = &value;
    std::size_t i = 0;
    while (at && i < path.size()) {
        if (path[i] == '.') {
            // A leading or trailing dot is refused here; a double dot, as in "a..b", ends in the
            // empty name check below.
            if (i == 0 || i + 1 == path.size()) return nullptr;
            ++i;
        }
        if (path[i] == '[') {
            const std::size_t close = path.find(']', i);
            if (close == std::string_view::npos) return nullptr;
            auto index = parseInt64(path.substr(i + 1, close - i - 1));
            // A negative index would turn into a huge one in the cast to size_t.
            if (!index || *index < 0) return nullptr;
            at = elementAt(*at, static_cast<std::size_t>(*index));
            i = close + 1;
            continue;
        }
        const std::size_t end = path.find_first_of(".[", i);
        const std::string_view name = path.substr(i, end == std::string_view::npos ? end : end - i);
        if (name.empty()) return nullptr;
        at = member(*at, name);
        i = end == std::string_view::npos ? path.size() : end;
    }
    return at;
}

std::string jsonText(const Json& value) {
    return writeJson(value);
}

std::string trimmedValue(const Json& value, std::string_view chars) {
    // Strings skip writeJson(), which would put escapes back: a line break would come out as a
    // backslash and an n.
    if (value.is_string()) return std::string(trimChars(value.get_ref<const std::string&>(), chars));
    return std::string(trimChars(writeJson(value), chars));
}

std::optional<std::int64_t> readInt64(const Json& value, std::string_view chars) {
    // Tested first because is_number_integer() is also true for unsigned numbers:
    // 9223372036854775808 would otherwise wrap to a negative value instead of giving none.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return parseInt64(trimmedValue(value, chars));
}

std::optional<std::int32_t> readInt32(const Json& value, std::string_view chars) {
    // Covers signed and unsigned numbers alike. 3000000000 passes readInt64() but exceeds
    // 2147483647, so the result is none, not a wrapped number.
    if (value.is_number_integer()) {
        auto v = readInt64(value, chars);
        if (!v || *v < std::numeric_limits<std::int32_t>::min() ||
            *v > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(*v);
    }
    return parseInt32(trimmedValue(value, chars));
}

std::optional<double> readDouble(const Json& value, std::string_view chars) {
    if (value.is_number()) return value.get<double>();
    return parseDouble(trimmedValue(value, chars));
}

std::optional<float> readFloat(const Json& value, std::string_view chars) {
    if (value.is_number()) {
        const double d = value.get<double>();
        // Compared as a double before narrowing, because converting an out-of-range double to
        // float is undefined; 1e39 gives none.
        if (d > std::numeric_limits<float>::max() || d < -std::numeric_limits<float>::max())
            return std::nullopt;
        return static_cast<float>(d);
    }
    return parseFloat(trimmedValue(value, chars));
}

std::optional<bool> readBool(const Json& value, std::string_view chars) {
    if (value.is_boolean()) return value.get<bool>();
    return parseBool(trimmedValue(value, chars));
}

std::optional<std::string> fieldText(const Json& object, std::string_view key, std::string_view chars) {
    const Json* v = member(object, key);
    if (!v) return std::nullopt;
    // A null member gives the text "null", so none here means only that the key is absent or the
    // value is no object.
    return trimmedValue(*v, chars);
}

// None stands for an absent member as well as an unreadable one; hasField() tells the two apart.
// The same holds for the typed field reads below, which all trim with the default quote set.
std::optional<std::int32_t> fieldInt32(const Json& object, std::string_view key) {
    const Json* v = member(object, key);
    return v ? readInt32(*v) : std::nullopt;
}

std::optional<std::int64_t> fieldInt64(const Json& object, std::string_view key) {
    const Json* v = member(object, key);
    return v ? readInt64(*v) : std::nullopt;
}

std::optional<float> fieldFloat(const Json& object, std::string_view key) {
    const Json* v = member(object, key);
    return v ? readFloat(*v) : std::nullopt;
}

std::optional<double> fieldDouble(const Json& object, std::string_view key) {
    const Json* v = member(object, key);
    return v ? readDouble(*v) : std::nullopt;
}

std::optional<bool> fieldBool(const Json& object, std::string_view key) {
    const Json* v = member(object, key);
    return v ? readBool(*v) : std::nullopt;
}

}  // namespace engine
