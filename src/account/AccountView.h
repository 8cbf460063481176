#pragma once
// Small helpers the profile, friends, support and feedback screens share. Objects are looked up below a
// given object (the screen or a row), never across the scene: several screens of one scene name their
// objects alike.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AssetTypes.h"
#include "engine/json/Json.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace account {

/// The first object named `name` below `root` (the root itself excluded), or null.
engine::SceneObject* Under(const engine::SceneObject& root, std::string_view name);
engine::SceneObject* Under(const engine::Component& self, std::string_view name);
/// The object at `path` ("A/B/C") below `root`, or null.
engine::SceneObject* PathUnder(engine::SceneObject* root, std::string_view path);

void SetText(engine::SceneObject* o, const std::string& text);
std::string TextOf(engine::SceneObject* o);
/// The text of the object's input field, "" without one.
std::string InputText(engine::SceneObject* o);
void SetInputText(engine::SceneObject* o, const std::string& text);
void SetScale(engine::SceneObject* o, float s);
/// True when the object's x scale is above 0.
bool Shown(const engine::SceneObject* o);
/// Puts the resource picture at `path` on the object's Image; false when the object, the image or the
/// picture is missing (the image is then left empty when `clearWhenMissing`).
bool SetSprite(engine::SceneObject* o, const std::string& path, bool clearWhenMissing = false);
void SetInteractable(engine::SceneObject* o, bool on);
/// Destroys every child of the object.
void DestroyChildren(engine::SceneObject* parent);

/// A received picture value read as a non-negative whole number ("07" is 7); none otherwise.
std::optional<int> AvatarNumber(std::string_view value);
/// "sprites/Avtar/" + the number.
std::string AvatarPath(int number);
/// A value from the server or another player, made to show literally in rich text.
std::string Literal(std::string_view value);
/// The value of `key` trimmed of the quote character; "" when absent.
std::string Field(const engine::Json& object, std::string_view key);

/// The resource template at `path` (under assets/resources), or none with a log line.
engine::TemplatePtr ResourceTemplate(const engine::Component& self, const std::string& path);

/// Hands the envelope to the socket link.
void Send(const engine::Json& envelope);
/// The plain alert: header "Alert", the message, OK alone.
void Alert(const std::string& message);

}  // namespace account
