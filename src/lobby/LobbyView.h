#pragma once
// Small helpers the lobby screens share: scene objects by name, texts, scales, pictures by resource path,
// the avatar path of a received picture value, the default text of a number and sending a request.

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace lobby {

/// Resource folder of the numbered avatars.
inline constexpr std::string_view kAvatarFolder = "sprites/Avtar/";
/// The avatar shown for a seat without a usable picture value.
inline constexpr int kDefaultAvatar = 0;

/// The first object of that name in the running scenes (hidden ones included), or null.
engine::SceneObject* Find(const engine::Component& self, std::string_view name);
/// The object at `path` ("A/B") below `parent`, or null.
engine::SceneObject* Below(engine::SceneObject* parent, std::string_view path);

/// Writes the text of the object's Text; nothing when either is missing.
void SetText(engine::SceneObject* o, const std::string& text);
void SetText(const engine::Component& self, std::string_view name, const std::string& text);
/// The object's text, "" when it has none.
std::string TextOf(engine::SceneObject* o);
/// Uniform local scale.
void SetScale(engine::SceneObject* o, float s);
void SetScale(const engine::Component& self, std::string_view name, float s);
/// True when the object's x scale is above 0.
bool Shown(const engine::SceneObject* o);
/// Puts the resource picture at `path` on the object's Image; false when the object, the image or the
/// picture is missing.
bool SetSprite(engine::SceneObject* o, const std::string& path);
/// Makes the object's Button (un)interactable.
void SetInteractable(engine::SceneObject* o, bool on);

/// A received picture value read as a non-negative whole number ("07" is 7); none otherwise.
std::optional<int> AvatarNumber(std::string_view value);
/// "sprites/Avtar/" + the number.
std::string AvatarPath(int number);

/// A value from the server or another player, made to show literally in rich text.
std::string Literal(std::string_view value);
/// The plain decimal text of a number: no grouping, no exponent, no trailing zeros ("100", "12.5", "0.05").
std::string NumberText(double value);
/// The same for a 32-bit float, at float precision ("4", "0.1").
std::string NumberText(float value);

/// Hands the envelope to the socket link (logged and dropped without one).
void Send(const engine::Json& envelope);
/// The lobby music: started unless music already plays; stopped.
void PlayDashboardMusic();
void StopDashboardMusic();
/// The music slider's last value (0 to 1).
float AudioFormValue();
/// Puts the current bundle's picture `name` on the object's Image.
bool SetBundleSprite(engine::SceneObject* o, const std::string& name);
/// Opens a panel with the shared opening tween.
void OpenPanelWithAnim(engine::SceneObject& panel);

}  // namespace lobby
