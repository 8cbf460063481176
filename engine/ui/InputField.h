#pragma once
// A text input field. Its text changes by the player's typing or by code; each change that alters the
// text fires value-changed (a set to the same text fires nothing). Selecting it gives it focus (and shows
// the on-screen keyboard on a phone); losing focus (a press elsewhere, submit, code) fires end-of-edit
// with the text. The character limit counts code points; 0 means none. A field of content type "password"
// or "pin" shows one "*" per code point, so its text is never on screen (nor in the runner's texts).
//
// Scene fields: "text", "characterLimit", "interactable", "textComponent" and "placeholder" (child paths
// of texts that show the text and the empty hint), "hideMobileInput", "contentType", "onValueChanged",
// "onEndEdit", "onSelect" (lists of method bindings).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/MethodBinding.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable {
  public:
    static constexpr const char* kWidgetName = "input field";

    using TextListener = std::function<void(const std::string&)>;

    const std::string& text() const { return text_; }
    /// Sets the text (cut to the character limit); fires value-changed when it changed.
    void setText(std::string text);
    /// The same without firing value-changed.
    void setTextWithoutNotify(std::string text);
    int characterLimit() const { return limit_; }
    void setCharacterLimit(int limit);
    const std::string& contentType() const { return contentType_; }
    /// True for a password or pin field, whose text is shown masked.
    bool isSecret() const;
    bool hideMobileInput() const { return hideMobileInput_; }

    bool isFocused() const { return focused_; }
    /// Gives the field focus (it becomes the selection).
    void activate();
    /// Takes focus away; fires end-of-edit when it had focus.
    void deactivate();

    void addValueChangedListener(TextListener l) { valueListeners_.push_back(std::move(l)); }
    void addEndEditListener(TextListener l) { endListeners_.push_back(std::move(l)); }
    void addSelectListener(std::function<void()> l) { selectListeners_.push_back(std::move(l)); }

    void onSelect() override;
    void onDeselect() override;
    void readFields(FieldReader& fields) override;
    void Awake() override;

  private:
    void show();
    void fire(const std::vector<MethodBinding>& bindings, const std::vector<TextListener>& listeners,
              const char* what);

    std::string text_;
    int limit_ = 0;
    std::string contentType_ = "standard";
    bool hideMobileInput_ = false;
    bool focused_ = false;
    std::string textPath_, placeholderPath_;
    Handle<Text> textComponent_, placeholder_;
    std::vector<MethodBinding> onValueChanged_, onEndEdit_, onSelect_;
    std::vector<TextListener> valueListeners_, endListeners_;
    std::vector<std::function<void()>> selectListeners_;
};

}  // namespace engine
