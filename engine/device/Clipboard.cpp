/*
 * Keeps the copied text and its history in one static state, so returned references show later
 * copies.
 */
#include "engine/device/Clipboard.h"

namespace engine {
namespace {

struct ClipboardState {
    std::string text;
    std::vector<std::string> history;
};

ClipboardState& state() {
    static ClipboardState s;
    return s;
}

}  // namespace

const std::string& Clipboard::text() {
    return state().text;
}

void Clipboard::setText(std::string text) {
    // Copied into the history first, since the move below gives the text away.
    state().history.push_back(text);
    state().text = std::move(text);
}

const std::vector<std::string>& Clipboard::history() {
    return state().history;
}
void Clipboard::reset() {
    state() = ClipboardState{};
}

}  // namespace engine
