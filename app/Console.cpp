/*
 * Runs text commands one after another between the frames of the engine loop. Queued lines are
 * split into words, looked up by the first word and passed to a handler, whose result either lets
 * the next line run or sets a hold. A hold is a frame number, a time, or a condition with a time
 * as its deadline, and the queue stands still until it ends. Modules collect in a list shared by
 * all consoles and must be installed into a console before their commands can be found.
 */
#include "Console.h"

#include <ostream>

#include "engine/core/Engine.h"

namespace ventro {
namespace {

// A local static, built on first use: modules register during static initialisation, whose order
// across source files is not fixed, so a plain global might not exist yet.
std::vector<std::function<void(Console&)>>& modules() {
    static std::vector<std::function<void(Console&)>> list;
    return list;
}

}  // namespace

Console::Console(engine::Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}

void Console::addCommand(std::string name, std::string usage, std::string summary, Handler handler) {
    // The name is copied here because it is moved into the map key on the next line.
    Command c{name, std::move(usage), std::move(summary), std::move(handler)};
    commands_[std::move(name)] = std::move(c);
}

bool Console::addModule(std::function<void(Console&)> install) {
    modules().push_back(std::move(install));
    return true;
}

void Console::installModules() {
    for (const auto& install : modules()) install(*this);
}

void Console::enqueue(std::string line) {
    // Counting "\r" as blank also skips the empty lines of a script with Windows line ends. A "#"
    // may be indented.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') return;
    queue_.push_back(std::move(line));
}

void Console::addWaitKind(std::string kind, WaitKind wait) {
    waitKinds_[std::move(kind)] = std::move(wait);
}

bool Console::waiting() const {
    if (waitCondition_) return true;
    if (waitUntilFrame_ >= 0 && engine_.time().frameCount() < waitUntilFrame_) return true;
    if (waitUntilTime_ >= 0 && engine_.time().unscaledTime() < waitUntilTime_ - 1e-9) return true;
    return false;
}

bool Console::finished() const {
    return inputEnded_ && queue_.empty() && !waiting();
}

void Console::checkWaitCondition() {
    if (!waitCondition_) return;
    // Tested before the deadline, so a condition that comes true on the very frame the time runs
    // out still counts as met.
    if (waitCondition_()) {
        waitCondition_ = nullptr;
        waitUntilTime_ = -1;
    } else if (engine_.time().unscaledTime() >= waitUntilTime_ - 1e-9) {
        waitCondition_ = nullptr;
        waitUntilTime_ = -1;
        error(waitTimeoutMessage_);
    }
}

void Console::runPending() {
    checkWaitCondition();
    while (!queue_.empty() && !waiting() && !engine_.hasQuit()) {
        const std::string line = std::move(queue_.front());
        queue_.pop_front();
        run(line);
        // A condition that already holds is cleared at once, and the next command runs in the same
        // frame.
        checkWaitCondition();
    }
}

void Console::run(const std::string& line) {
    const Args words = split(line);
    if (words.empty()) return;
    const auto it = commands_.find(words.front());
    if (it == commands_.end()) {
        error("unknown command \"" + words.front() + "\" (try help)");
        return;
    }
    const Command& cmd = it->second;
    const Args args(words.begin() + 1, words.end());
    const std::size_t nameAt = line.find(words.front());  // the name is the first word, so found unquoted
    std::size_t restAt =
        line.find_first_not_of(" \t", nameAt == std::string::npos ? 0 : nameAt + words.front().size());
    restOfLine_ = restAt == std::string::npos ? std::string() : line.substr(restAt);
    while (!restOfLine_.empty() && (restOfLine_.back() == '\r' || restOfLine_.back() == ' '))
        restOfLine_.pop_back();
    CommandResult r;
    currentLine_ = line;
    try {
        r = cmd.handler(args, *this);
    } catch (const std::exception& e) {
        r = CommandResult::error(e.what());
    }
    // Minus one means no hold. All three are cleared so that nothing from an earlier command mixes
    // with the hold set below.
    waitUntilTime_ = -1;
    waitUntilFrame_ = -1;
    waitCondition_ = nullptr;
    switch (r.kind) {
        case CommandResult::Kind::Done:
            break;
        case CommandResult::Kind::Error:
            error(cmd.name + ": " + r.message + " (usage: " + cmd.usage + ")");
            break;
        case CommandResult::Kind::WaitSeconds:
            waitUntilTime_ = engine_.time().unscaledTime() + r.amount;
            break;
        case CommandResult::Kind::WaitFrames:
            waitUntilFrame_ = engine_.time().frameCount() + static_cast<std::int64_t>(r.amount);
            break;
        case CommandResult::Kind::WaitUntil:
            waitUntilTime_ = engine_.time().unscaledTime() + r.amount;
            waitCondition_ = std::move(r.condition);
            waitTimeoutMessage_ = cmd.name + ": " + r.message;
            break;
    }
}

void Console::print(std::string_view line) {
    out_ << line << '\n';
    out_.flush();
}

void Console::error(std::string_view message) {
    out_ << "error: " << message << '\n';
    out_.flush();
}

Console::Args Console::split(std::string_view line) {
    Args words;
    std::string word;
    bool quoted = false, inWord = false;
    for (char ch : line) {
        if (ch == '"') {
            quoted = !quoted;
            // Set by the quote itself, so that "" yields an empty word instead of none.
            inWord = true;
        } else if (!quoted && (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n')) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += ch;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

}  // namespace ventro
