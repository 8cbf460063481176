#pragma once
// Small helpers of the pool table's screens: scene objects by name, texts, scales, pictures by resource
// path, literal text of a received value and the plain text of a number.

#include <string>
#include <string_view>

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace poolview {

/// The first object of that name in the running scenes (hidden ones included), or null.
engine::SceneObject* Find(const engine::Component& self, std::string_view name);
/// The same, with a warning naming `who` when the scene lacks it.
engine::SceneObject* Need(const engine::Component& self, std::string_view name, std::string_view who);
void SetText(engine::SceneObject* o, const std::string& text);
/// The object's text, "" without one.
std::string TextOf(const engine::SceneObject* o);
void SetScale(engine::SceneObject* o, float s);
/// True when the object's x scale is above 0.
bool Shown(const engine::SceneObject* o);
/// Puts the resource picture at `path` on the object's Image; false when any is missing.
bool SetSprite(engine::SceneObject* o, const std::string& path);
/// A value from the server or another player, made to show literally in rich text.
std::string Literal(std::string_view value);
/// The plain decimal text of a number: no grouping, no exponent, no trailing zeros.
std::string NumberText(double value);

}  // namespace poolview
