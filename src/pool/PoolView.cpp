/*
 * Null-tolerant helpers between the pool screens and the scene graph. Lookups may return null, and
 * the setters and readers accept that null, so a caller can chain them without checks and a
 * missing object becomes a no-op, an empty string or false.
 */
#include "pool/PoolView.h"

#include <charconv>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace poolview {

engine::SceneObject* Find(const engine::Component& self, std::string_view name) {
    engine::Engine* e = self.object().engine();
    return e ? e->graph().findAny(name) : nullptr;
}

// The warning is written on each failed call, so code that runs every frame should use Find or
// keep the result.
engine::SceneObject* Need(const engine::Component& self, std::string_view name, std::string_view who) {
    engine::SceneObject* o = Find(self, name);
    if (!o) engine::Log::warning(std::string(who) + ": the scene has no \"" + std::string(name) + "\"");
    return o;
}

void SetText(engine::SceneObject* o, const std::string& text) {
    if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->setText(text);
}

std::string TextOf(const engine::SceneObject* o) {
    const auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text() : std::string();
}

void SetScale(engine::SceneObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

// Pairs with SetScale: hiding here means scale 0, not deactivation, so an object can be active and
// still count as not shown.
bool Shown(const engine::SceneObject* o) {
    return o && o->transform().localScale().x > 0;
}

bool SetSprite(engine::SceneObject* o, const std::string& path) {
    auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    if (!image) return false;
    // The sprite is looked up before the image is changed, so a failed lookup leaves the old
    // picture in place.
    auto sprite = engine::AssetLookup::spriteFor(*o, path, o->name());
    if (!sprite) return false;
    image->setSprite(std::move(sprite));
    return true;
}

std::string Literal(std::string_view value) {
    return engine::RichText::escape(value);
}

std::string NumberText(double value) {
    // Fixed notation can be long: the largest double has 309 digits before the point and tiny ones
    // run past 320 after it, which 400 characters hold. Without a precision the shortest exact
    // form is written, so 2.50 gives "2.5" and 1e6 gives "1000000".
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    std::string s(buf, end);
    // Negative zero prints as "-0", which would look odd on screen.
    return s == "-0" ? "0" : s;
}

}  // namespace poolview
