#pragma once
// Scene-field readers shared by the UI components.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/FieldReader.h"
#include "engine/ui/Color.h"

namespace engine {

/// Reads [r, g, b] or [r, g, b, a] with channels in 0..1.
void readColor(FieldReader& fields, std::string_view key, Color& out);
/// Reads a text that must be one of `names`, storing the matching value.
template <class E>
void readChoice(FieldReader& fields, std::string_view key, E& out,
                std::initializer_list<std::pair<std::string_view, E>> names) {
    if (!fields.has(key)) return;
    std::string text;
    fields.read(key, text);
    for (const auto& [name, value] : names) {
        if (name == text) {
            out = value;
            return;
        }
    }
    fields.fail(key, "unknown value \"" + text + "\"");
}

}  // namespace engine
