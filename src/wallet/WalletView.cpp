#include "wallet/WalletView.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "link/SocketHandler.h"
#include "shell/ErrorPopUp.h"
#include "shell/SceneSearch.h"
#include "shell/VentrosConfig.h"

namespace wallet {

engine::SceneObject* Child(const engine::Component& self, std::string_view name) {
    return FindInChildren(self.object(), name);
}

void SetScale(engine::SceneObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

bool Shown(const engine::SceneObject* o) {
    return o && o->transform().localScale().x > 0;
}

void SetPosition(engine::SceneObject* o, engine::Vec3 local) {
    if (o) o->transform().setLocalPosition(local);
}

std::string TextOf(const engine::SceneObject* o) {
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text() : std::string();
}

void SetText(engine::SceneObject* o, const std::string& text) {
    if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->setText(text);
}

std::string InputText(const engine::SceneObject* o) {
    auto* input = o ? o->getComponent<engine::InputField>() : nullptr;
    return input ? input->text() : std::string();
}

void SetInputText(engine::SceneObject* o, const std::string& text) {
    if (auto* input = o ? o->getComponent<engine::InputField>() : nullptr) input->setText(text);
}

void SetInteractable(engine::SceneObject* o, bool on) {
    if (auto* s = o ? o->getComponent<engine::Selectable>() : nullptr) s->setInteractable(on);
}

bool SetSprite(engine::SceneObject* o, const std::string& path) {
    auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    if (!image) return false;
    auto sprite = engine::AssetLookup::spriteFor(*o, path, o->name());
    if (!sprite) return false;
    image->setSprite(std::move(sprite));
    return true;
}

std::string FieldOr(const engine::Json& data, std::string_view key) {
    const engine::Json* v = engine::getField(data, key);
    return v ? engine::trimmedValue(*v, VentrosConfig::TrimChars()) : std::string();
}

bool FlagOf(const engine::Json& data, std::string_view key, std::string_view what) {
    const engine::Json* v = engine::getField(data, key);
    const std::optional<bool> flag = v ? engine::readBool(*v, VentrosConfig::TrimChars()) : std::nullopt;
    if (!flag) {
        engine::Log::warning(std::string(what) + ": \"" + std::string(key) +
                             (v ? "\" is not true or false" : "\" is missing") + "; read as false");
    }
    return flag.value_or(false);
}

void Alert(const std::string& message) {
    ErrorPopUp::ShowOneButtonPopUp("Alert", message, "");
}

void Send(const engine::Json& envelope) {
    SocketHandler::Send(envelope);
}

}  // namespace wallet
