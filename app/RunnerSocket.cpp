/*
 * Connects the console to a Socket.IO client: endpointOf turns a server address into the endpoint
 * URL, and installCommands adds the commands that drive the client. Received events go through
 * logEvent to the log, while "socket wait" polls reached. That test combines the client's own
 * state with toldOpen_, which the open and close handlers keep, so a wait ends only after those
 * handlers have run. The commands capture this object, so it has to exist whenever one of them, or
 * a wait it started, runs.
 */
#include "RunnerSocket.h"

#include <charconv>
#include <cmath>

#include "Console.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "engine/net/SocketIoUrl.h"

namespace ventro {
namespace {

constexpr double kDefaultWaitSeconds = 10;  // "10" in the time-out message

const char* stateName(engine::SocketIoState s) {
    switch (s) {
        case engine::SocketIoState::Closed:
            return "closed";
        case engine::SocketIoState::Connecting:
            return "connecting";
        case engine::SocketIoState::Open:
            return "open";
        case engine::SocketIoState::Closing:
            return "closing";
    }
    return "?";
}

// The text after the first `words` words of `line`, leading blanks dropped.
std::string_view afterWords(std::string_view line, int words) {
    // With two words skipped, `emit move {"a": 1}` leaves `{"a": 1}`. A line with fewer words
    // stops i at line.size(), where substr still gives an empty view. The result points into the
    // caller's text and is valid only as long as that text.
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    for (int w = 0; w < words; ++w) {
        skipBlanks();
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    }
    skipBlanks();
    std::string_view rest = line.substr(i);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
        rest.remove_suffix(1);
    return rest;
}

void logEvent(const engine::SocketIoEvent& e) {
    engine::Log::info("socket: received " + e.name + " " + engine::writeJson(e.arg));
}

}  // namespace

std::string RunnerSocket::endpointOf(const std::string& serverUrl, std::string& error) {
    const auto sep = serverUrl.find("://");
    if (sep == std::string::npos) {
        error = "\"" + serverUrl + "\" is not a URL (https://host:port)";
        return {};
    }
    const std::string scheme = serverUrl.substr(0, sep);
    std::string wsScheme;
    if (scheme == "https" || scheme == "wss") {
        wsScheme = "wss";
    } else if (scheme == "http" || scheme == "ws") {
        wsScheme = "ws";
    } else {
        error = "\"" + serverUrl + "\" has scheme \"" + scheme +
                "\"; use https:// (or http:// with --allow-plain)";
        return {};
    }
    const auto authorityEnd = serverUrl.find_first_of("/?#", sep + 3);
    const std::string authority = serverUrl.substr(
        sep + 3, authorityEnd == std::string::npos ? std::string::npos : authorityEnd - (sep + 3));
    const std::string endpoint = wsScheme + "://" + authority + "/socket.io/?EIO=4&transport=websocket";
    std::string why;
    // The client's own URL parser has the last word on host and port, so a bad one is reported
    // here beside the text the user typed.
    if (!engine::SocketIoUrl::parse(endpoint, why)) {
        error = "\"" + serverUrl + "\": " + why;
        return {};
    }
    return endpoint;
}

RunnerSocket::RunnerSocket(engine::SocketIoSettings settings) : client_(std::move(settings)) {
    for (const char* name : {"res", "hb"}) client_.on(name, logEvent);
    // The I/O thread's state runs ahead of what the main thread has been told: the open (and its sid) and
    // the events before a close may still wait in the inbox. The waits use what has been told.
    client_.onOpen([this] { toldOpen_ = true; });
    client_.onClose([this](const std::string&) { toldOpen_ = false; });
}

// Waiting for open needs both signs: toldOpen_ alone could be stale once the I/O thread has closed
// the connection, and the state alone could run ahead of the open handler. Waiting for closed
// likewise holds out until the close handler has cleared toldOpen_.
bool RunnerSocket::reached(engine::SocketIoState want) const {
    if (want == engine::SocketIoState::Open) return toldOpen_ && client_.state() == want;
    return !toldOpen_ && client_.state() == want;
}

RunnerSocket::~RunnerSocket() = default;

void RunnerSocket::installCommands(Console& console) {
    console.addCommand(
        "socket", "socket [connect | close | wait open|closed [seconds] | listen NAME]",
        "show the game-server connection, connect or close it, wait for a state, print events NAME",
        [this](const Console::Args& args, Console& c) {
            if (args.empty()) {
                std::string line = std::string("socket ") + stateName(client_.state());
                if (!client_.sid().empty()) line += " sid " + client_.sid();
                c.print(line + " " + client_.url());
                return CommandResult::done();
            }
            const std::string& what = args[0];
            // Each form also checks its word count, so surplus words fall through to "bad
            // arguments" at the end.
            if (what == "connect" && args.size() == 1) {
                client_.connect();
                return CommandResult::done();
            }
            if (what == "close" && args.size() == 1) {
                client_.close();
                return CommandResult::done();
            }
            if (what == "listen" && args.size() == 2) {
                client_.on(args[1], logEvent);
                return CommandResult::done();
            }
            if (what == "wait" && (args.size() == 2 || args.size() == 3) &&
                (args[1] == "open" || args[1] == "closed")) {
                double seconds = kDefaultWaitSeconds;
                if (args.size() == 3) {
                    const auto& t = args[2];
                    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), seconds);
                    // The whole word must be a number: "5s" stops at the "s" and is refused.
                    // from_chars also accepts "inf" and "nan", hence the isfinite test. Zero is
                    // allowed.
                    if (ec != std::errc() || p != t.data() + t.size() || !std::isfinite(seconds) ||
                        seconds < 0)
                        return CommandResult::error("bad number of seconds \"" + t + "\"");
                }
                const auto want =
                    args[1] == "open" ? engine::SocketIoState::Open : engine::SocketIoState::Closed;
                // The condition is tested after this handler has returned, so it holds want by
                // value. The message repeats the seconds as typed, or "10", which must match
                // kDefaultWaitSeconds.
                return CommandResult::waitUntil(
                    [this, want] { return reached(want); }, seconds,
                    "still not " + args[1] + " after " + (args.size() == 3 ? args[2] : "10") + " s");
            }
            return CommandResult::error("bad arguments");
        });
    console.addCommand("emit", "emit NAME [JSON]",
                       "send event NAME with one argument (JSON text, null if none)",
                       [this](const Console::Args& args, Console& c) {
                           if (args.empty()) return CommandResult::error("missing event name");
                           // The JSON is cut from the raw line, behind the command and the event
                           // name, so blanks inside it stay as typed.
                           const std::string_view text = afterWords(c.currentLine(), 2);
                           engine::Json arg;
                           if (!text.empty()) {
                               std::string why;
                               auto parsed = engine::parseJson(text, &why);
                               if (!parsed) return CommandResult::error("bad JSON: " + why);
                               arg = std::move(*parsed);
                           }
                           if (!client_.emit(args[0], arg))
                               return CommandResult::error("not sent (see the log)");
                           return CommandResult::done();
                       });
}

}  // namespace ventro
