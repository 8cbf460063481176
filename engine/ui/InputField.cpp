/*
 * Holds an editable string, mirrors it into a child text and reports changes to bindings and
 * listeners. A change through setText is cut, stored, shown and then fired, while loading and
 * setTextWithoutNotify store it silently. Focus comes and goes through onSelect and onDeselect,
 * where focused_ keeps a repeated call from reporting twice. Awake relies on readFields having
 * run, since it looks up the child texts by the paths read there.
 */
#include "engine/ui/InputField.h"

#include "engine/core/FieldReader.h"
#include "engine/core/HookCall.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/device/OnScreenKeyboard.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// The first `limit` code points of `text`.
std::string cut(std::string text, int limit) {
    if (limit <= 0) return text;
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 code point and are not counted. With a limit
        // of 2, "aéb" (four bytes) is cut at byte 3, so the two-byte é stays whole.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen == limit) {
            text.resize(i);
            break;
        }
        ++seen;
    }
    return text;
}

// One "*" per code point: what a password or pin field shows.
std::string masked(const std::string& text) {
    std::string out;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) out += '*';
    }
    return out;
}

}  // namespace

bool InputField::isSecret() const {
    return contentType_ == "password" || contentType_ == "pin";
}

void InputField::setText(std::string text) {
    text = cut(std::move(text), limit_);
    // Compared after the cut, so typing past a full limit fires nothing.
    if (text == text_) return;
    text_ = std::move(text);
    show();
    fire(onValueChanged_, valueListeners_, "onValueChanged");
}

void InputField::setTextWithoutNotify(std::string text) {
    text_ = cut(std::move(text), limit_);
    show();
}

void InputField::setCharacterLimit(int limit) {
    limit_ = limit < 0 ? 0 : limit;
    // Fires value-changed only if the new limit shortens the text.
    setText(text_);
}

void InputField::activate() {
    if (isActiveAndEnabled()) select();
}

void InputField::deactivate() {
    UiSystem* u = ui();
    if (u && u->events().selected() == &object()) {
        u->events().setSelected(nullptr);
    } else if (focused_) {
        // Covers a field that has focus without being the current selection, or that has no UI
        // system.
        onDeselect();
    }
}

void InputField::onSelect() {
    Selectable::onSelect();
    if (focused_) return;
    focused_ = true;
    if (Device::isPhone()) {
        OnScreenKeyboard::setVisible(true);
        OnScreenKeyboard::setHideInput(hideMobileInput_);
    }
    for (const auto& b : onSelect_) b.invoke();
    // A copy, so a listener may add another during the loop; the new one waits for the next focus.
    const auto listeners = selectListeners_;
    for (const auto& fn : listeners) callHook(*this, "onSelect", fn);
}

void InputField::onDeselect() {
    Selectable::onDeselect();
    if (!focused_) return;
    // Cleared before firing, so a listener that deselects the field again cannot end the same edit
    // twice.
    focused_ = false;
    OnScreenKeyboard::setVisible(false);
    fire(onEndEdit_, endListeners_, "onEndEdit");
}

void InputField::fire(const std::vector<MethodBinding>& bindings, const std::vector<TextListener>& listeners,
                      const char* what) {
    const auto bs = bindings;
    const auto ls = listeners;
    // Listeners called in this round all get this value, even if one of them sets the text again.
    const std::string value = text_;
    for (const auto& b : bs) b.invoke();
    for (const auto& fn : ls) callHook(*this, what, [&] { fn(value); });
}

void InputField::show() {
    if (Text* t = textComponent_.get()) t->setText(isSecret() ? masked(text_) : text_);
    if (Text* p = placeholder_.get()) p->setEnabled(text_.empty());
}

void InputField::readFields(FieldReader& f) {
    Selectable::readFields(f);
    f.read("text", text_);
    f.read("characterLimit", limit_);
    f.read("textComponent", textPath_);
    f.read("placeholder", placeholderPath_);
    f.read("hideMobileInput", hideMobileInput_);
    f.read("contentType", contentType_);
    f.read("onValueChanged", onValueChanged_);
    f.read("onEndEdit", onEndEdit_);
    f.read("onSelect", onSelect_);
    if (limit_ < 0) f.fail("characterLimit", "must not be negative");
    // Cut only now because the limit is read after the text.
    text_ = cut(text_, limit_);
}

void InputField::Awake() {
    textComponent_ = childComponent<Text>(*this, textPath_, "input field");
    placeholder_ = childComponent<Text>(*this, placeholderPath_, "input field");
    show();
}

}  // namespace engine
