#pragma once
// Measures texts for layout. The measurer is pluggable; the default is deterministic so layouts can be
// tested: each code point advances 0.5 x font size, a line is 1.2 x font size high, markup takes no room,
// and with wrapping on, lines break at spaces (or inside a word longer than the width) to fit the width.

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

struct TextExtent {
    float width = 0;   ///< widest line
    float height = 0;  ///< all lines
    int lines = 0;
};

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    /// The extent of `text` (plain, markup already removed); `wrapWidth` <= 0 means no wrapping.
    virtual TextExtent measure(std::string_view text, float fontSize, float wrapWidth) const = 0;

    /// The measurer texts use; the deterministic one unless replaced.
    static const TextMeasurer& current();
    /// Replaces the measurer (null restores the default).
    static void setCurrent(std::shared_ptr<const TextMeasurer> measurer);
    /// Changes whenever the measurer is replaced: sizes kept from an earlier measurer are stale.
    static std::uint64_t generation();
};

class DeterministicTextMeasurer : public TextMeasurer {
  public:
    static constexpr float kAdvance = 0.5f;     ///< per code point, times the font size
    static constexpr float kLineHeight = 1.2f;  ///< times the font size

    TextExtent measure(std::string_view text, float fontSize, float wrapWidth) const override;
};

}  // namespace engine
