#include "engine/ui/Text.h"

#include "engine/core/FieldReader.h"
#include "engine/core/HookCall.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Text::changed() {
    if (UiSystem* u = ui()) u->layout().markDirty(object());
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void Text::setFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    changed();
}

void Text::setRichText(bool on) {
    richText_ = on;
    changed();
}

void Text::setWrap(bool on) {
    wrap_ = on;
    changed();
}

std::string Text::visibleText() const {
    return richText_ ? RichText::plainText(text_) : text_;
}

float Text::preferredWidth() const {
    return TextMeasurer::current().measure(visibleText(), static_cast<float>(fontSize_), 0).width;
}

float Text::preferredHeight() const {
    float wrapAt = 0;
    if (wrap_) {
        if (const auto* rt = object().getComponent<RectTransform>()) wrapAt = rt->size().x;
    }
    return TextMeasurer::current().measure(visibleText(), static_cast<float>(fontSize_), wrapAt).height;
}

std::vector<RichTextLink> Text::links() const {
    return richText_ ? RichText::links(text_) : std::vector<RichTextLink>{};
}

bool Text::clickLink(const std::string& href) {
    bool found = false;
    for (const auto& l : links()) found = found || l.href == href;
    if (!found) return false;
    const auto listeners = linkListeners_;
    for (const auto& fn : listeners) callHook(*this, "link", [&] { fn(href); });
    return true;
}

void Text::readFields(FieldReader& f) {
    Graphic::readFields(f);
    f.read("text", text_);
    f.read("fontSize", fontSize_);
    f.read("richText", richText_);
    f.read("wrap", wrap_);
    f.read("alignment", alignment_);
}

void Text::OnEnable() {
    Graphic::OnEnable();
    if (UiSystem* u = ui()) u->track(object(), &UiIndexEntry::text, this);
    changed();
}

void Text::OnDisable() {
    Graphic::OnDisable();
    if (UiSystem* u = ui()) {
        u->track<Text>(object(), &UiIndexEntry::text, nullptr);
        u->layout().markDirty(object());
    }
}

}  // namespace engine
