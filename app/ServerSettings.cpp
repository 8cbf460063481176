/*
 * Reads the start-up options from the command line and applies them to the deployment overrides,
 * the main HTTP client, the probe and upload addresses and the network state. ServerSettings::take
 * walks the arguments once, gathering most values in locals and everything to be left for the next
 * reader in rest. The overrides, HTTP settings and args are written only after the whole line has
 * been read, so call it before anything that depends on them.
 */
#include "ServerSettings.h"

#include <filesystem>
#include <optional>

#include "ArgReader.h"
#include "engine/device/Reachability.h"
#include "engine/net/HttpClient.h"
#include "link/NetworkCheck.h"
#include "shell/VentrosConfig.h"
#include "wallet/WebApi.h"

namespace ventro {
namespace {

// An unknown word gives nullopt, which take turns into an error naming the accepted words.
std::optional<ServerType> serverType(const std::string& s) {
    if (s == "live") return ServerType::Live;
    if (s == "dev") return ServerType::Dev;
    if (s == "local") return ServerType::Local;
    return std::nullopt;
}

std::optional<ConnectionType> connectionType(const std::string& s) {
    if (s == "choose-server") return ConnectionType::ChooseServer;
    if (s == "websocket") return ConnectionType::WebSocket;
    return std::nullopt;
}

}  // namespace

bool ServerSettings::take(std::vector<std::string>& args, std::string& error) {
    VentrosConfig::Deployment deployment;
    // Starts from the current settings because setSettings below replaces the whole set; fields
    // without an option here keep their values.
    engine::HttpSettings http = engine::HttpClient::main().settings();
    std::vector<std::string> rest;
    std::optional<std::string> baseUrl, server;
    bool offline = false;
    for (ArgReader reader(args, error); reader.next();) {
        const std::string& a = reader.arg();
        auto value = [&reader](std::string& out) { return reader.value(out); };
        std::string v;
        if (a == "--server-type") {
            if (!value(v)) return false;
            deployment.serverType = serverType(v);
            if (!deployment.serverType) {
                error = "--server-type takes live, dev or local, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--connection-type") {
            if (!value(v)) return false;
            deployment.connectionType = connectionType(v);
            if (!deployment.connectionType) {
                error = "--connection-type takes choose-server or websocket, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--base-url") {
            if (!value(v)) return false;
            baseUrl = v;
        } else if (a == "--server") {
            // The runner's own options read it too (its direct socket connection).
            if (!value(v)) return false;
            rest.insert(rest.end(), {a, v});
            server = v;
        } else if (a == "--ca-file") {
            if (!value(v)) return false;
            // Checked while the option is at hand, so that a mistyped path is reported under its
            // name.
            if (!std::filesystem::is_regular_file(v)) {
                error = "--ca-file: no file \"" + v + "\"";
                return false;
            }
            rest.insert(rest.end(), {a, v});
            http.extraCaFile = v;
        } else if (a == "--allow-plain") {
            rest.push_back(a);
            http.allowPlainHttpToLoopback = true;
        } else if (a == "--probe-url") {
            if (!value(v)) return false;
            // This and the upload host take effect at once, unlike the values held in locals until
            // the loop ends.
            NetworkCheck::ProbeUrl = v;
        } else if (a == "--upload-host") {
            if (!value(v)) return false;
            WebApi::UploadHost = v;
        } else if (a == "--plain-http-loopback") {
            // Unlike --allow-plain, this is not put in rest, so it changes only the HTTP client's
            // settings.
            http.allowPlainHttpToLoopback = true;
        } else if (a == "--offline") {
            offline = true;
        } else {
            // Unknown options are no error here; they stay in their order for whoever reads args
            // next.
            rest.push_back(a);
        }
    }
    args = std::move(rest);
    // The base server: --base-url, else the --server the runner connects to.
    if (!baseUrl) baseUrl = server;
    if (baseUrl) {
        if (!baseUrl->empty() && baseUrl->back() != '/') *baseUrl += '/';
        deployment.baseUrl = *baseUrl;
    }
    // Replaces the overrides as a whole; an option that was not given leaves its field as a new
    // Deployment has it.
    VentrosConfig::Overrides = deployment;
    engine::HttpClient::main().setSettings(http);
    if (offline) engine::Reachability::set(engine::NetworkReachability::NotReachable);
    return true;
}

// The defaults are plain text here, not read from the settings, so a changed default has to be
// changed in this text too.
std::string ServerSettings::usage() {
    return "Start-up settings:\n"
           "  --server-type T       base server of the server list: live, dev or local (default: the "
           "scene's)\n"
           "  --connection-type C   choose-server (ask the base server) or websocket (default: the scene's)\n"
           "  --probe-url URL       public page fetched to tell whether the internet answers (default: "
           "none)\n"
           "  --base-url URL        base server start-up asks, replacing the server list's entry\n"
           "                        (default: the --server URL, when one is given)\n"
           "  --upload-host URL     scheme and host of the document-upload server (default: "
           "https://docs.ventro.invalid)\n"
           "  --plain-http-loopback allow plain http to a loopback base server (--allow-plain also does)\n"
           "  --offline             start with the network off (the console's net command turns it on)\n"
           "  (--ca-file applies to the server-choice call too)\n";
}

}  // namespace ventro
