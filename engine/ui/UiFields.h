#pragma once
// Scene-field readers shared by the UI components.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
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

/// The T on the object at `path` below the owner's object; null for an empty path, and null with a
/// warning (naming the owner as `what`) when there is no such object or it has no T.
template <class T>
T* childComponent(const Component& owner, const std::string& path, std::string_view what) {
    if (path.empty()) return nullptr;
    SceneObject* o = owner.object().find(path);
    T* c = o ? o->getComponent<T>() : nullptr;
    if (!c)
        Log::warning(std::string(what) + " \"" + owner.object().path() + "\": nothing usable at \"" + path +
                     "\"");
    return c;
}

}  // namespace engine
