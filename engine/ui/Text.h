#pragma once
// A text element. The string keeps its rich-text tags as set (tests compare raw strings); measuring and
// the visible text read it as drawn. Preferred sizes come from the current text measurer: the width of
// the longest line unwrapped, the height of the lines wrapped at the rect's width when wrapping is on.
// Texts take no pointer hits unless asked. A click on a link raises the link listeners with its name.
//
// Scene fields: "text", "fontSize", "color", "richText", "wrap", "alignment", "raycastTarget".

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

class Text : public Graphic {
  public:
    static constexpr const char* kWidgetName = "text";

    using LinkListener = std::function<void(const std::string& href)>;

    Text() : Graphic(false) {}

    const std::string& text() const { return text_; }
    void setText(std::string text);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    bool richText() const { return richText_; }
    void setRichText(bool on);
    bool wrap() const { return wrap_; }
    void setWrap(bool on);
    const std::string& alignment() const { return alignment_; }

    /// The text as it reads on screen (markup removed when rich text is on).
    std::string visibleText() const;
    float preferredWidth() const;
    float preferredHeight() const;
    /// preferredWidth (axis 0) or preferredHeight (axis 1).
    float preferredSize(int axis) const { return axis == 0 ? preferredWidth() : preferredHeight(); }

    /// The links in the text, in order.
    std::vector<RichTextLink> links() const;
    void addLinkListener(LinkListener listener) { linkListeners_.push_back(std::move(listener)); }
    /// As a click on the link's glyphs: raises the listeners with `href`; false when there is no such link.
    bool clickLink(const std::string& href);

    void readFields(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void changed();
    /// The string drops what was measured of it.
    void textChanged();
    const std::string& plain() const;

    std::string text_;
    int fontSize_ = 14;
    bool richText_ = true;
    bool wrap_ = true;
    std::string alignment_ = "UpperLeft";
    std::vector<LinkListener> linkListeners_;
    // What was measured, kept until the string, the rich-text switch or the measurer changes; a size
    // is kept with the font size (and wrap width) it was measured at. A layout pass asks several times.
    mutable std::string plain_;
    mutable bool plainKept_ = false;
    mutable bool plainIsText_ = false;  // the string has no markup: `plain_` is unused
    struct Measured {
        std::uint64_t generation = 0;
        int fontSize = 0;
        float wrapAt = 0;
        float value = 0;
    };
    mutable Measured width_, height_;
};

}  // namespace engine
