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

void Text::textChanged() {
    plainKept_ = false;
    width_.generation = height_.generation = 0;
}

const std::string& Text::plain() const {
    if (!plainKept_) {
        // Without a bracket there is no markup: the string reads as it is, and is not copied.
        plainIsText_ = !richText_ || text_.find('<') == std::string::npos;
        if (plainIsText_) {
            plain_.clear();
        } else {
            plain_ = RichText::plainText(text_);
        }
        plainKept_ = true;
    }
    return plainIsText_ ? text_ : plain_;
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    textChanged();
    changed();
}

void Text::setFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    changed();
}

void Text::setRichText(bool on) {
    richText_ = on;
    textChanged();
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
    const std::uint64_t generation = TextMeasurer::generation();
    if (width_.generation != generation || width_.fontSize != fontSize_) {
        width_ = {generation, fontSize_, 0,
                  TextMeasurer::current().measure(plain(), static_cast<float>(fontSize_), 0).width};
    }
    return width_.value;
}

float Text::preferredHeight() const {
    float wrapAt = 0;
    if (wrap_) {
        if (const auto* rt = object().getComponent<RectTransform>()) wrapAt = rt->size().x;
    }
    const std::uint64_t generation = TextMeasurer::generation();
    if (height_.generation != generation || height_.fontSize != fontSize_ || height_.wrapAt != wrapAt) {
        height_ = {generation, fontSize_, wrapAt,
                   TextMeasurer::current().measure(plain(), static_cast<float>(fontSize_), wrapAt).height};
    }
    return height_.value;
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
    textChanged();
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
