/*
 * Reads and changes scene objects for the account screens, treating a missing object or component
 * as nothing to do. The lookups return null and the getters and setters accept it, so a screen can
 * nest them, as in SetText(Under(row, name), text), without a test in between. The other helpers
 * turn received values into text or avatar numbers, load row templates, and pass messages to the
 * socket link and the pop-up.
 */
#include "account/AccountView.h"

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "link/SocketHandler.h"
#include "shell/ErrorPopUp.h"
#include "shell/SceneSearch.h"

namespace account {

engine::SceneObject* Under(const engine::SceneObject& root, std::string_view name) {
    return FindInChildren(root, name);
}

engine::SceneObject* Under(const engine::Component& self, std::string_view name) {
    return FindInChildren(self.object(), name);
}

engine::SceneObject* PathUnder(engine::SceneObject* root, std::string_view path) {
    return root ? root->find(path) : nullptr;
}

void SetText(engine::SceneObject* o, const std::string& text) {
    if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->setText(text);
}

std::string TextOf(engine::SceneObject* o) {
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text() : std::string();
}

std::string InputText(engine::SceneObject* o) {
    auto* f = o ? o->getComponent<engine::InputField>() : nullptr;
    return f ? f->text() : std::string();
}

void SetInputText(engine::SceneObject* o, const std::string& text) {
    if (auto* f = o ? o->getComponent<engine::InputField>() : nullptr) f->setText(text);
}

void SetScale(engine::SceneObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

bool Shown(const engine::SceneObject* o) {
    // Matches SetScale: a panel scaled to 0 is hidden though its object still exists. Only x is
    // tested, which is enough because SetScale gives all three axes the same value.
    return o && o->transform().localScale().x > 0;
}

bool SetSprite(engine::SceneObject* o, const std::string& path, bool clearWhenMissing) {
    auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    if (!image) return false;
    auto sprite = engine::AssetLookup::spriteFor(*o, path, o->name());
    if (!sprite) {
        // Without clearWhenMissing the former picture stays on the image, and the caller learns of
        // the failure only from the result.
        if (clearWhenMissing) image->clearSprite();
        return false;
    }
    image->setSprite(std::move(sprite));
    return true;
}

void SetInteractable(engine::SceneObject* o, bool on) {
    if (auto* b = o ? o->getComponent<engine::Button>() : nullptr) b->setInteractable(on);
}

void DestroyChildren(engine::SceneObject* parent) {
    if (!parent) return;
    engine::Engine* e = parent->engine();
    // The engine does the destroying, so a parent that belongs to none keeps its children.
    if (!e) return;
    const auto children = parent->children();
    for (engine::SceneObject* child : children) e->destroy(child);
}

std::optional<int> AvatarNumber(std::string_view value) {
    // Nine digits give at most 999,999,999, which fits a 32-bit int; ten could overflow the sum
    // below.
    if (value.empty() || value.size() > 9) return std::nullopt;
    int n = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        // "42" gives 4, then 4 * 10 + 2 = 42. A sign, space or point has already ended the read
        // with no number.
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string AvatarPath(int number) {
    return "sprites/Avtar/" + std::to_string(number);
}

std::string Literal(std::string_view value) {
    return engine::RichText::escape(value);
}

std::string Field(const engine::Json& object, std::string_view key) {
    const engine::Json* v = engine::getField(object, key);
    // An absent key and an empty value look the same to the caller; where the difference matters,
    // test engine::hasField first.
    return v ? engine::trimmedValue(*v) : std::string();
}

engine::TemplatePtr ResourceTemplate(const engine::Component& self, const std::string& path) {
    engine::Resources resources(self.engine().loader().assetsDir() / "resources");
    auto tpl = resources.templateAt(path);
    if (!tpl) engine::Log::warning("the row template \"" + path + "\" is missing");
    // May be null after the warning, so callers must test it before building rows.
    return tpl;
}

void Send(const engine::Json& envelope) {
    SocketHandler::Send(envelope);
}

void Alert(const std::string& message) {
    ErrorPopUp::ShowOneButtonPopUp("Alert", message, "");
}

}  // namespace account
