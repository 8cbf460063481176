#pragma once
// A WebSocket URL split for connecting: ws:// or wss://, host (IPv6 in brackets), port, request target.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct SocketIoUrl {
    bool tls = true;
    std::string host;    ///< without brackets
    std::string port;    ///< "443" or "80" when the URL names none
    std::string target;  ///< path and query, "/" at least

    /// Splits `url`; nullopt with `error` set for another scheme, no host or a bad port.
    static std::optional<SocketIoUrl> parse(std::string_view url, std::string& error);
    /// Value of the HTTP Host header: host, and ":port" unless it is the scheme's default.
    std::string hostHeader() const;
    /// True for "localhost" and loopback address literals.
    bool isLoopback() const;
    /// True when the host is an IPv4 or IPv6 address literal.
    bool isAddressLiteral() const;
};

}  // namespace engine
