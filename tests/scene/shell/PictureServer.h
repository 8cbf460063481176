/*
 * Serves one fixed block of bytes over real sockets, so that code which loads pictures can be run
 * without an outside host. The constructor binds a port picked by the system and starts a thread,
 * which accepts a connection, reads the request head, counts it and sends the bytes back. The path
 * is not looked at, so any name passed to url() gets the same picture. The test thread and the
 * serving thread share only the stop flag and the request count while both run, and both are
 * atomic.
 */
#pragma once
// A tiny HTTP server on loopback for picture tests: every GET is answered 200 with the PNG it was given.
// One thread, one connection at a time; stops with the object.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace shelltest {

class PictureServer {
  public:
    explicit PictureServer(std::vector<std::uint8_t> png) : png_(std::move(png)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0 from the zeroed address, which asks the system for a free one;
        // getsockname then reads back the number chosen. Tests running side by side thus do not
        // compete for a port.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
            return;
        }
        port_ = ntohs(a.sin_port);
        // The thread starts last, once the listener and the port are set. If binding fails it is
        // not started, which is why the destructor asks joinable() first.
        thread_ = std::thread([this] { serve(); });
    }
    ~PictureServer() {
        // An idle serving thread notices the flag within one 20 ms poll. The listener is closed
        // only after the join, so the thread does not poll a closed descriptor.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }
    PictureServer(const PictureServer&) = delete;
    PictureServer& operator=(const PictureServer&) = delete;

    /// http://127.0.0.1:<port>/<name>
    std::string url(const std::string& name) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + name;
    }
    int requests() const { return requests_; }

  private:
    void serve() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int c = ::accept(listener_, nullptr, nullptr);
            if (c < 0) continue;
            std::string request;
            char buf[4096];
            // A request head may arrive in pieces, so reading goes on until the blank line that
            // ends it, or until the client closes.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<std::size_t>(n));
            }
            // Counted before the answer is sent, so a client that has its picture is already
            // included in requests().
            ++requests_;
            const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                                     std::to_string(png_.size()) + "\r\nConnection: close\r\n\r\n";
            ::send(c, head.data(), head.size(), MSG_NOSIGNAL);
            ::send(c, png_.data(), png_.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }

    std::vector<std::uint8_t> png_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace shelltest
