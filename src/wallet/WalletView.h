#pragma once
// Small helpers the wallet screens share: their own scene objects by name, scales, texts, inputs,
// pictures by resource path, the received-value reading of the payout and order data, the plain alert
// and sending a request.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vec3.h"
#include "engine/json/Json.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace wallet {

/// The first object named `name` below the component's object (hidden ones included), or null.
engine::SceneObject* Child(const engine::Component& self, std::string_view name);

/// Uniform local scale; a panel counts as open while its x scale is above 0.
void SetScale(engine::SceneObject* o, float s);
bool Shown(const engine::SceneObject* o);
void SetPosition(engine::SceneObject* o, engine::Vec3 local);
/// The object's Text; "" (read) or nothing (write) when it has none.
std::string TextOf(const engine::SceneObject* o);
void SetText(engine::SceneObject* o, const std::string& text);
/// The object's input field text; "" when it has none.
std::string InputText(const engine::SceneObject* o);
void SetInputText(engine::SceneObject* o, const std::string& text);
/// Makes the object's button or input field (un)interactable.
void SetInteractable(engine::SceneObject* o, bool on);
/// Puts the resource picture at `path` on the object's Image; false when any part is missing.
bool SetSprite(engine::SceneObject* o, const std::string& path);

/// A received value as text, trimmed of the configured characters; "" when the key is missing.
std::string FieldOr(const engine::Json& data, std::string_view key);
/// A received flag: true only for "true" in any case (or a JSON true); a missing key or another value
/// counts as false and is logged under `what`.
bool FlagOf(const engine::Json& data, std::string_view key, std::string_view what);

/// The plain alert: "Alert" and the message, OK alone, PopUpType "".
void Alert(const std::string& message);
/// Hands the envelope to the socket link.
void Send(const engine::Json& envelope);

}  // namespace wallet
