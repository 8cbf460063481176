#pragma once
// Runs the stand-in game server (tests/standin, Node) for a test: started on a free loopback port, driven
// through its standard-input control channel, stopped with the object. Needs node on PATH and the npm
// packages installed by scripts/bootstrap.sh.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ventro::test {

class StandinProcess {
public:
    struct Options {
        bool tls = true;
        std::string scenario;           ///< scenario file, none by default
        std::vector<std::string> args;  ///< further command-line arguments (--ping-interval 100, ...)
    };

    /// Folder with ca.pem, server.pem/.key and other-ca.pem, made with openssl once per test program.
    static const std::string& certsDir();
    /// Folder of the stand-in's sources.
    static std::string standinDir();

    explicit StandinProcess(Options options);
    ~StandinProcess();
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;

    /// False (with error()) when the server did not come up.
    bool running() const { return port_ > 0; }
    const std::string& error() const { return error_; }
    int port() const { return port_; }
    /// wss:// (or ws://) URL of the Socket.IO endpoint on "localhost".
    std::string socketUrl() const;

    /// Sends one control command ({"op": ...}) and returns the server's answer; {"error": ...} on failure.
    nlohmann::ordered_json control(const nlohmann::ordered_json& command);
    /// Everything the server has recorded so far.
    nlohmann::ordered_json record();
    /// The raw text frames received, in order (Engine.IO packets, e.g. "40", "3", "42[...]").
    std::vector<std::string> framesReceived();

private:
    bool readLine(std::string& line, std::chrono::milliseconds timeout);

    Options options_;
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string pending_;
    int port_ = 0;
    std::string error_;
};

}  // namespace ventro::test
