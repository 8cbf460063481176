/*
 * Gives the lobby screens short, null-tolerant access to scene objects, texts, pictures and sound.
 * Lookups return null when something is missing and the writers accept null, so calls can be
 * chained without a test at each step. Number and avatar helpers turn values into the text or
 * resource path that the writers take.
 */
#include "lobby/LobbyView.h"

#include <charconv>
#include <system_error>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "link/SocketHandler.h"
#include "shell/AudioManager.h"
#include "shell/GS.h"
#include "shell/LoadAssetBundle.h"

namespace lobby {

// A component whose object has no engine finds nothing, so this can be called outside a running
// scene.
engine::SceneObject* Find(const engine::Component& self, std::string_view name) {
    engine::Engine* e = self.object().engine();
    return e ? e->graph().findAny(name) : nullptr;
}

engine::SceneObject* Below(engine::SceneObject* parent, std::string_view path) {
    return parent ? parent->find(path) : nullptr;
}

void SetText(engine::SceneObject* o, const std::string& text) {
    if (!o) return;
    if (auto* t = o->getComponent<engine::Text>()) t->setText(text);
}

void SetText(const engine::Component& self, std::string_view name, const std::string& text) {
    SetText(Find(self, name), text);
}

std::string TextOf(engine::SceneObject* o) {
    if (!o) return {};
    auto* t = o->getComponent<engine::Text>();
    return t ? t->text() : std::string();
}

void SetScale(engine::SceneObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

void SetScale(const engine::Component& self, std::string_view name, float s) {
    SetScale(Find(self, name), s);
}

// Testing x alone is enough for objects scaled through SetScale, which writes the same value to
// all three axes; a scale of 0 is how these screens hide a panel.
bool Shown(const engine::SceneObject* o) {
    return o && o->transform().localScale().x > 0;
}

// The new sprite is looked up before the image is touched, so a wrong path leaves the old picture
// in place.
bool SetSprite(engine::SceneObject* o, const std::string& path) {
    if (!o) return false;
    auto* image = o->getComponent<engine::Image>();
    if (!image) return false;
    auto sprite = engine::AssetLookup::spriteFor(*o, path, o->name());
    if (!sprite) return false;
    image->setSprite(std::move(sprite));
    return true;
}

void SetInteractable(engine::SceneObject* o, bool on) {
    if (!o) return;
    if (auto* b = o->getComponent<engine::Button>()) b->setInteractable(on);
}

// Nine digits is the limit because 999999999 still fits a 32-bit int while ten digits may
// overflow. For "07" n goes 0, then 0 * 10 + 7 = 7. A sign, a space or a letter gives no number.
std::optional<int> AvatarNumber(std::string_view value) {
    if (value.empty() || value.size() > 9) return std::nullopt;
    int n = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string AvatarPath(int number) {
    return std::string(kAvatarFolder) + std::to_string(number);
}

std::string Literal(std::string_view value) {
    return engine::RichText::escape(value);
}

namespace {
template <class T>
std::string fixedText(T value) {
    // Fixed notation can be long: the largest double has 309 digits and the smallest, 5e-324,
    // takes 326 characters, so 400 leaves room. With no precision given, to_chars writes the
    // shortest text that reads back as the same value.
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    std::string s(buf, end);
    // Negative zero would otherwise show its sign.
    if (s == "-0") s = "0";
    return s;
}
}  // namespace

std::string NumberText(double value) {
    return fixedText(value);
}

// Kept apart from the double overload because widening first would expose the float's rounding:
// 0.1f would print as 0.10000000149011612.
std::string NumberText(float value) {
    return fixedText(value);
}

void Send(const engine::Json& envelope) {
    SocketHandler::Send(envelope);
}

void PlayDashboardMusic() {
    if (AudioManager::Inst && !AudioManager::Inst->IsPlayingBg()) AudioManager::Inst->PlayDashBoardBgSound();
}

void StopDashboardMusic() {
    if (AudioManager::Inst) AudioManager::Inst->StopDashBoardBgSound();
}

// Without an audio manager the slider reads as full.
float AudioFormValue() {
    return AudioManager::Inst ? AudioManager::Inst->audioFormVal : 1.0f;
}

// Takes the picture from the loaded bundle, unlike SetSprite, which goes by resource path. On
// failure the old picture stays.
bool SetBundleSprite(engine::SceneObject* o, const std::string& name) {
    auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    if (!image || !LoadAssetBundle::Inst) return false;
    auto sprite = LoadAssetBundle::Inst->SetBackUISprite(name);
    if (!sprite) return false;
    image->setSprite(std::move(sprite));
    return true;
}

void OpenPanelWithAnim(engine::SceneObject& panel) {
    GS::OpenPanelWithAnim(panel);
}

}  // namespace lobby
