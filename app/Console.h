#pragma once
// The runner's console: commands by name, read from a script or standard input and run in order on the
// main thread between frames. A command may make the console wait (seconds or frames) while the loop
// runs on. Answers are plain lines on the output; an unknown command or a bad argument prints one
// "error: ..." line and the run goes on.
//
// Modules add commands from their own files:
//   static const bool kRegistered = ventro::Console::addModule([](ventro::Console& c) {
//       c.addCommand("texts", "texts", "print every visible text", [](const ventro::Console::Args& a,
//                                                                     ventro::Console& con) { ... });
//   });

#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace ventro {

/// What a command asks of the console when it returns.
struct CommandResult {
    enum class Kind { Done, Error, WaitSeconds, WaitFrames, WaitUntil };
    Kind kind = Kind::Done;
    std::string message;
    double amount = 0;
    std::function<bool()> condition;  ///< WaitUntil only

    static CommandResult done() { return {}; }
    /// Prints "error: <command>: <message>".
    static CommandResult error(std::string message) { return {Kind::Error, std::move(message), 0, {}}; }
    /// Holds the next command until that much real time has passed.
    static CommandResult waitSeconds(double s) { return {Kind::WaitSeconds, {}, s, {}}; }
    /// Holds the next command for that many frames.
    static CommandResult waitFrames(std::int64_t n) {
        return {Kind::WaitFrames, {}, static_cast<double>(n), {}};
    }
    /// Holds the next command until `condition` holds (checked between frames) or `seconds` of real time
    /// have passed; then prints "error: <command>: <timeoutMessage>" and goes on.
    static CommandResult waitUntil(std::function<bool()> condition, double seconds,
                                   std::string timeoutMessage) {
        return {Kind::WaitUntil, std::move(timeoutMessage), seconds, std::move(condition)};
    }
};

class Console {
  public:
    using Args = std::vector<std::string>;
    using Handler = std::function<CommandResult(const Args& args, Console& console)>;
    struct Command {
        std::string name;
        std::string usage;
        std::string summary;
        Handler handler;
    };

    Console(engine::Engine& engine, std::ostream& out);

    /// Adds (or replaces) a command. `usage` is shown in help and in bad-argument errors.
    void addCommand(std::string name, std::string usage, std::string summary, Handler handler);
    /// Registers a module's commands for every console made later; returns true (for static registration).
    static bool addModule(std::function<void(Console&)> install);
    /// Adds the commands of every registered module.
    void installModules();

    /// Queues a line (blank lines and lines starting with '#' are skipped).
    void enqueue(std::string line);
    /// No more lines will come.
    void endOfInput() { inputEnded_ = true; }
    /// Runs queued commands until one waits or none is left. Call between frames.
    void runPending();
    /// The input has ended and every command has run.
    bool finished() const;

    /// Prints one answer line.
    void print(std::string_view line);
    /// Prints "error: <message>".
    void error(std::string_view message);
    /// Splits a command line into words; double quotes group words ("Main Camera").
    static Args split(std::string_view line);

    engine::Engine& engine() { return engine_; }
    /// The running command's line after its name, unsplit (for arguments such as JSON that hold quotes).
    const std::string& restOfLine() const { return restOfLine_; }
    /// The line of the command now running, as typed (quotes kept), for commands that take raw text.
    const std::string& currentLine() const { return currentLine_; }
    const std::map<std::string, Command, std::less<>>& commands() const { return commands_; }

    /// A condition "wait KIND ARG... [S]" holds for: made from its `words` arguments when the command
    /// runs, then checked between frames; `failure` is what the timeout says. A `make` that returns no
    /// condition refuses its arguments and the command fails with the usage.
    struct WaitKind {
        using Make = std::function<std::function<bool()>(const Args& args, Console& console)>;
        using Failure = std::function<std::string(const Args& args)>;
        using MakeFromWord = std::function<std::function<bool()>(const std::string& arg, Console& console)>;
        using FailureOfWord = std::function<std::string(const std::string& arg)>;

        WaitKind() = default;
        WaitKind(std::string usage_, Make make_, Failure failure_, std::size_t words_ = 1)
            : usage(std::move(usage_)), make(std::move(make_)), failure(std::move(failure_)), words(words_) {}
        /// The one-word form: "wait KIND ARG [S]".
        WaitKind(std::string usage_, MakeFromWord make_, FailureOfWord failure_)
            : usage(std::move(usage_)),
              make([m = std::move(make_)](const Args& a, Console& c) { return m(a[0], c); }),
              failure([f = std::move(failure_)](const Args& a) { return f(a[0]); }) {}

        std::string usage;  ///< "scene NAME"
        Make make;
        Failure failure;
        std::size_t words = 1;
    };
    /// Adds (or replaces) a kind of "wait" condition; modules add theirs beside their commands.
    void addWaitKind(std::string kind, WaitKind wait);
    const std::map<std::string, WaitKind, std::less<>>& waitKinds() const { return waitKinds_; }

  private:
    bool waiting() const;
    /// Ends a WaitUntil hold whose condition now holds or whose time is up.
    void checkWaitCondition();
    void run(const std::string& line);

    engine::Engine& engine_;
    std::ostream& out_;
    std::map<std::string, Command, std::less<>> commands_;
    std::map<std::string, WaitKind, std::less<>> waitKinds_;
    std::deque<std::string> queue_;
    std::string restOfLine_;
    std::string currentLine_;
    bool inputEnded_ = false;
    double waitUntilTime_ = -1;
    std::int64_t waitUntilFrame_ = -1;
    std::function<bool()> waitCondition_;  ///< with waitUntilTime_ as its deadline
    std::string waitTimeoutMessage_;       ///< "<command>: <message>"
};

}  // namespace ventro
