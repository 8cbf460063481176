// Fuzz target: the socket's strict JSON reader against nlohmann's parser as the oracle: both accept the same
// texts and build the same values (the reader also refuses nesting deeper than 512 and NUL bytes, which
// nlohmann takes for the end of the text). engine::parseJson, nlohmann with a depth limit, agrees as well.

#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "engine/json/Json.h"
#include "engine/net/SocketIoJsonReader.h"

namespace {

using json = nlohmann::ordered_json;

// Deepest nesting of brackets outside strings.
int depthOf(std::string_view s) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

std::string shown(const json& v) {
    return v.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);
    json read;
    std::string error;
    const bool readOk = engine::SocketIoJsonReader::parse(text, read, error);
    std::string name;
    json first;
    engine::SocketIoJsonReader::parseEvent(text, name, first, error);
    engine::SocketIoJsonReader::checkEvent(text, error);

    if (text.find('\0') != std::string_view::npos || depthOf(text) > 500) return 0;
    const json oracle = json::parse(text.begin(), text.end(), nullptr, false);
    FUZZ_CHECK(readOk == !oracle.is_discarded());
    if (readOk) FUZZ_CHECK(shown(read) == shown(oracle));
    // Read again over the last input's value (whole, or as far as a malformed one got), whose storage it
    // reuses: the same result.
    static json kept;
    const bool keptOk = engine::SocketIoJsonReader::parse(text, kept, error);
    FUZZ_CHECK(keptOk == readOk);
    if (keptOk) FUZZ_CHECK(shown(kept) == shown(oracle));
    const auto parsed = engine::parseJson(text);
    FUZZ_CHECK(parsed.has_value() == readOk);
    if (parsed) FUZZ_CHECK(shown(*parsed) == shown(read));
    return 0;
}
