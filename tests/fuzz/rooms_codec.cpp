// Fuzz target: the rooms service's wire forms: event content (binary, and as base64 text) and room
// properties (JSON). What decodes encodes to a form that decodes to the same bytes again.

#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "engine/rooms/RoomCodec.h"

using namespace engine;

namespace {

void content(std::string_view bytes) {
    std::string error;
    const auto value = RoomCodec::decode(bytes, error);
    if (!value) return;
    const std::string encoded = RoomCodec::encode(*value);
    const auto again = RoomCodec::decode(encoded, error);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(RoomCodec::encode(*again) == encoded);  // bytes, so that NaN compares too
    const auto base64 = RoomCodec::fromBase64(RoomCodec::toBase64(encoded));
    FUZZ_CHECK(base64 && *base64 == encoded);
}

void properties(std::string_view text) {
    const auto j = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return;
    std::string error;
    const RoomProperties props = RoomCodec::propertiesFromJson(j, error);
    nlohmann::ordered_json out;
    if (!RoomCodec::propertiesToJson(props, out, error)) return;
    std::string again;
    FUZZ_CHECK(RoomCodec::propertiesFromJson(out, again) == props ||
               out.dump().find("NaN") != std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    content(input);
    if (const auto bytes = RoomCodec::fromBase64(input)) content(*bytes);
    if (!input.empty() && input.front() == '{') properties(input);
    return 0;
}
