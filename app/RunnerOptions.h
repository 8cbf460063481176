#pragma once
// The runner's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ventro {

struct RunnerOptions {
    std::string dataDir;            ///< preferences and the log file
    std::string assetsDir;          ///< scenes, resources and bundles
    std::string script;             ///< console commands to run; empty: read standard input
    std::optional<double> seconds;  ///< stop after this much real time
    bool untilScriptEnd = false;    ///< stop once the script's last command has run
    std::string server;             ///< base-server URL (a test server's address); empty: none
    std::string caFile;             ///< PEM file of CAs trusted beside the system's (test servers)
    bool allowPlain = false;        ///< permit plain http:// and ws:// to loopback hosts (test servers)
    bool help = false;
    std::uint64_t logFileBytes = 8u << 20;  ///< ventro.log is set aside as ventro.log.1 at this size
    int logFilesKept = 3;                   ///< set-aside log files kept (ventro.log.1 ...)
    std::string roomsUrl;  ///< realtime rooms service, wss://host:port/socket.io/?EIO=4&transport=websocket
    std::string roomsNamespace = "/rooms";  ///< the rooms service's namespace on that endpoint
    std::string roomsCaFile;                ///< extra trusted CAs for the rooms service
    std::string roomsAppId = "ventro";      ///< the application's id at the rooms service
    std::string roomsRegion = "in";         ///< the rooms service region
    std::string roomsTokenFile;  ///< file holding the player's rooms token (never given on the command line)

    /// Parses argv; on a bad command line returns false and sets `error`.
    bool parse(const std::vector<std::string>& args, std::string& error);
    /// The usage text.
    static std::string usage();
};

}  // namespace ventro
