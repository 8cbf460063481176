/*
 * Turns the command line into the fields of RunnerOptions. parse() first sets the default
 * directories and then goes through the words with ArgReader, each option writing its field, so a
 * repeated option replaces the earlier value. Numbers and the rooms namespace are checked on the
 * spot, while paths and URLs are stored as given. The first option that fails ends the parse with
 * false, and the fields set before it keep their new values, so a caller should use them only
 * after true. usage() is a separate, handwritten text that has to be changed together with
 * parse().
 */
#include "RunnerOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "ArgReader.h"
#include "engine/net/SocketIoProtocol.h"

namespace ventro {
namespace {

// Takes the first that is set: XDG_DATA_HOME=/x gives /x/ventro, HOME=/h gives
// /h/.local/share/ventro, and without either the directory is relative to the working directory. A
// variable that is set but empty counts as unset; otherwise the path would begin at the root.
std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/ventro";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/ventro";
    return "ventro-data";
}

}  // namespace

bool RunnerOptions::parse(const std::vector<std::string>& args, std::string& error) {
    // Both defaults are written before the loop, so that --data and --assets can replace them.
    dataDir = defaultDataDir();
#ifdef VENTRO_DEFAULT_ASSETS
    // The build can supply the path through this macro; otherwise it is relative to the working
    // directory.
    assetsDir = VENTRO_DEFAULT_ASSETS;
#else
    assetsDir = "assets";
#endif
    for (ArgReader reader(args, error); reader.next();) {
        const std::string& a = reader.arg();
        auto value = [&reader](std::string& out) { return reader.value(out); };
        if (a == "--help" || a == "-h") {
            // Only sets the flag and reads on, so a bad option after --help still makes the parse
            // fail.
            help = true;
        } else if (a == "--data") {
            if (!value(dataDir)) return false;
        } else if (a == "--assets") {
            if (!value(assetsDir)) return false;
        } else if (a == "--script") {
            if (!value(script)) return false;
        } else if (a == "--seconds") {
            std::string text;
            if (!value(text)) return false;
            double s = 0;
            const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), s);
            // "5s" is refused because the parse stops before the end. from_chars accepts "inf" and
            // "nan", which isfinite() turns away, and "-1", which the last test refuses.
            if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(s) || s < 0) {
                error = "--seconds needs a number of seconds, not \"" + text + "\"";
                return false;
            }
            seconds = s;
        } else if (a == "--log-size" || a == "--log-files") {
            std::string text;
            if (!value(text)) return false;
            std::uint64_t n = 0;
            const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            const bool size = a == "--log-size";
            // The two options share the parsing and differ in their limits: 4095 bytes is refused
            // and 4096 taken, 99 files is taken and 100 refused, and 0 files is allowed. For an
            // unsigned type from_chars takes no minus sign, so "-1" fails to parse. The upper
            // limit also means that the cast to int below loses nothing.
            if (ec != std::errc() || p != text.data() + text.size() || (size && n < 4096) ||
                (!size && n > 99)) {
                error = a +
                        (size ? " needs a number of bytes, at least 4096," : " needs a count from 0 to 99,") +
                        " not \"" + text + "\"";
                return false;
            }
            if (size)
                logFileBytes = n;
            else
                logFilesKept = static_cast<int>(n);
        } else if (a == "--rooms-url") {
            if (!value(roomsUrl)) return false;
        } else if (a == "--rooms-namespace") {
            if (!value(roomsNamespace)) return false;
            // The text is already in the field when it is checked, so after this error the field
            // holds the refused value.
            if (!engine::SocketIoProtocol::validNamespace(roomsNamespace)) {
                error = "--rooms-namespace needs \"/\" or \"/name\", not \"" + roomsNamespace + "\"";
                return false;
            }
        } else if (a == "--rooms-ca") {
            if (!value(roomsCaFile)) return false;
        } else if (a == "--rooms-app") {
            if (!value(roomsAppId)) return false;
        } else if (a == "--rooms-region") {
            if (!value(roomsRegion)) return false;
        } else if (a == "--rooms-token-file") {
            if (!value(roomsTokenFile)) return false;
        } else if (a == "--until-script-end") {
            untilScriptEnd = true;
        } else if (a == "--server") {
            if (!value(server)) return false;
        } else if (a == "--ca-file") {
            if (!value(caFile)) return false;
        } else if (a == "--allow-plain") {
            allowPlain = true;
        } else {
            // Anything not matched above ends here, a bare word included; there are no positional
            // arguments.
            error = "unknown option \"" + a + "\"";
            return false;
        }
    }
    return true;
}

// The defaults named in the text, such as 8 MiB, 3 and /rooms, are written out and not read from
// the fields, so a changed default has to be changed here too.
std::string RunnerOptions::usage() {
    return "usage: ventro [options]\n"
           "  --data DIR          data directory (preferences, log); default ~/.local/share/ventro\n"
           "  --assets DIR        assets directory (scenes, resources, bundles)\n"
           "  --script FILE       run console commands from FILE instead of standard input\n"
           "  --seconds N         stop after N seconds\n"
           "  --log-size BYTES    set ventro.log aside as ventro.log.1 at this size (default 8 MiB)\n"
           "  --log-files N       set-aside log files kept (default 3)\n"
           "  --until-script-end  stop when the script (or standard input) has ended\n"
           "  --server URL        base-server URL, https://host:port (a test server such as the stand-in);\n"
           "                      the client connects to its Socket.IO endpoint at start\n"
           "  --ca-file FILE      also trust the CAs in this PEM file (a test server's CA)\n"
           "  --allow-plain       permit plain http:// and ws:// to loopback hosts (test servers only)\n"
           "  --rooms-url URL     realtime rooms service, its Socket.IO endpoint\n"
           "                      (wss://host:port/socket.io/?EIO=4&transport=websocket)\n"
           "  --rooms-namespace NSP  the rooms service's namespace there (default /rooms)\n"
           "  --rooms-ca FILE     extra trusted CAs for the rooms service (default: --ca-file)\n"
           "  --rooms-app ID      the application's id at the rooms service (default ventro)\n"
           "  --rooms-region R    the rooms service region (default in)\n"
           "  --rooms-token-file FILE  the player's rooms token, read from FILE (or $VENTRO_ROOMS_TOKEN)\n"
           "  --help              show this text\n"
           "Console commands: type help.\n";
}

}  // namespace ventro
