#pragma once
// The pieces every request builder puts together: the envelope {"en", "data"} and a payload of members in
// the order given.

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/json/JsonWriter.h"

namespace envelopes {

inline engine::Json envelope(std::string_view en, engine::Json data) {
    engine::Json e = engine::Json::object();
    e["en"] = engine::textValue(en);
    e["data"] = std::move(data);
    return e;
}

/// An envelope whose data is the empty text.
inline engine::Json emptyEnvelope(std::string_view en) {
    return envelope(en, engine::textValue(""));
}

/// A payload of (key, value) pairs in order.
inline engine::Json payload(std::initializer_list<std::pair<const char*, engine::Json>> members) {
    engine::Json data = engine::Json::object();
    for (const auto& [key, value] : members) data[key] = value;
    return data;
}

}  // namespace envelopes
