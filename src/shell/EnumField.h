#pragma once
// Reads an enumeration from a scene field given as the enumerator's name ("Cash") or its number (1).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/FieldReader.h"

template <class E>
void ReadEnumField(engine::FieldReader& fields, std::string_view key, E& out,
                   std::initializer_list<std::pair<std::string_view, E>> names) {
    const nlohmann::ordered_json* v = fields.raw(key);
    if (!v || v->is_null()) return;
    for (const auto& [name, value] : names) {
        if ((v->is_string() && v->get_ref<const std::string&>() == name) ||
            (v->is_number_integer() && v->get<std::int64_t>() == static_cast<std::int64_t>(value))) {
            out = value;
            return;
        }
    }
    fields.fail(key, "unknown value " + v->dump());
}
