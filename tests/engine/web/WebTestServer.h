#pragma once
// The web-request tests' server: makes a CA and certificates with openssl in a fresh temporary folder,
// starts server.js under node and reads the ports it listens on. Stopped (and the folder removed) on
// destruction; the server also exits by itself when this process dies (its standard input closes).

#include <sys/types.h>
#include <nlohmann/json.hpp>
#include <string>

class WebTestServer {
  public:
    WebTestServer();
    ~WebTestServer();
    WebTestServer(const WebTestServer&) = delete;
    WebTestServer& operator=(const WebTestServer&) = delete;

    /// Empty when the server runs; otherwise what went wrong.
    const std::string& failure() const { return failure_; }
    /// "http://127.0.0.1:PORT" + path, for port key "http", "https", "untrusted", "wronghost" or "closed".
    std::string url(const std::string& server, const std::string& path) const;
    /// The trusted test CA's PEM file.
    std::string caFile() const { return dir_ + "/ca.pem"; }
    /// The folder served under /files/.
    const std::string& dir() const { return dir_; }

  private:
    std::string dir_;
    std::string failure_;
    nlohmann::json ports_;
    pid_t pid_ = -1;
    int stdinFd_ = -1;
};
