#include "ServerSettings.h"

#include <filesystem>
#include <optional>

#include "engine/net/HttpClient.h"
#include "link/NetworkCheck.h"
#include "shell/VentrosConfig.h"

namespace ventro {
namespace {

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
    engine::HttpSettings http = engine::HttpClient::main().settings();
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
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
            if (!v.empty() && v.back() != '/') v += '/';
            deployment.baseUrl = v;
        } else if (a == "--ca-file") {
            if (!value(v)) return false;
            if (!std::filesystem::is_regular_file(v)) {
                error = "--ca-file: no file \"" + v + "\"";
                return false;
            }
            http.extraCaFile = v;
        } else if (a == "--probe-url") {
            if (!value(v)) return false;
            NetworkCheck::ProbeUrl = v;
        } else if (a == "--plain-http-loopback") {
            http.allowPlainHttpToLoopback = true;
        } else {
            rest.push_back(a);
        }
    }
    args = std::move(rest);
    VentrosConfig::Overrides = deployment;
    engine::HttpClient::main().setSettings(http);
    return true;
}

std::string ServerSettings::usage() {
    return "Start-up settings:\n"
           "  --server-type T       base server of the server list: live, dev or local (default: the "
           "scene's)\n"
           "  --connection-type C   choose-server (ask the base server) or websocket (default: the scene's)\n"
           "  --base-url URL        base server address, replacing the server list's entry\n"
           "  --ca-file FILE        PEM file of certificate authorities trusted besides the system's\n"
           "  --probe-url URL       public page fetched to tell whether the internet answers (default: none)\n"
           "  --plain-http-loopback allow plain http to a loopback base server (test servers)\n";
}

}  // namespace ventro
