#include "engine/ui/TextMeasurer.h"

#include <algorithm>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

std::shared_ptr<const TextMeasurer>& slot() {
    static std::shared_ptr<const TextMeasurer> measurer;
    return measurer;
}

std::uint64_t& generationSlot() {
    static std::uint64_t generation = 1;
    return generation;
}

// Number of wrapped lines a paragraph (no newline) of `n` code points fills, and the widest line's count.
// Words are runs without spaces; a line never starts with the space that broke it.
void wrapParagraph(std::string_view para, std::size_t perLine, int& lines, std::size_t& widest) {
    if (perLine == 0) perLine = 1;
    std::vector<std::size_t> words;  // code points per word; spaces between words are single breaks
    std::size_t cur = 0;
    bool any = false;
    for (std::size_t i = 0; i < para.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(para[i]);
        if ((c & 0xC0) == 0x80) continue;
        if (c == ' ') {
            words.push_back(cur);
            cur = 0;
        } else {
            ++cur;
        }
        any = true;
    }
    words.push_back(cur);
    if (!any) {
        ++lines;
        return;
    }
    std::size_t line = 0;
    bool lineEmpty = true;
    int count = 1;
    for (std::size_t w : words) {
        std::size_t need = lineEmpty ? w : line + 1 + w;
        if (!lineEmpty && need > perLine) {
            widest = std::max(widest, line);
            ++count;
            line = 0;
            lineEmpty = true;
            need = w;
        }
        while (need > perLine) {  // a word longer than the line is cut
            widest = std::max(widest, perLine);
            ++count;
            need -= perLine;
        }
        line = need;
        lineEmpty = false;
    }
    widest = std::max(widest, line);
    lines += count;
}

}  // namespace

const TextMeasurer& TextMeasurer::current() {
    static const DeterministicTextMeasurer fallback;
    const auto& m = slot();
    return m ? *m : fallback;
}

void TextMeasurer::setCurrent(std::shared_ptr<const TextMeasurer> measurer) {
    slot() = std::move(measurer);
    ++generationSlot();
}

std::uint64_t TextMeasurer::generation() {
    return generationSlot();
}

TextExtent DeterministicTextMeasurer::measure(std::string_view text, float fontSize, float wrapWidth) const {
    const float advance = kAdvance * fontSize;
    TextExtent out;
    if (text.empty()) return out;
    std::size_t widest = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view para =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (wrapWidth > 0 && advance > 0) {
            const auto perLine = static_cast<std::size_t>(wrapWidth / advance + 1e-4f);
            wrapParagraph(para, perLine, out.lines, widest);
        } else {
            widest = std::max(widest, RichText::codePoints(para));
            ++out.lines;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    out.width = static_cast<float>(widest) * advance;
    out.height = static_cast<float>(out.lines) * kLineHeight * fontSize;
    return out;
}

}  // namespace engine
