/*
 * Splits a WebSocket URL by hand into scheme, host, port and target, and answers questions about
 * the host. parse() stores an IPv6 host without its brackets and the port as plain digits; the
 * other methods rely on both forms.
 */
#include "engine/net/SocketIoUrl.h"

#include <boost/asio/ip/address.hpp>

namespace engine {

std::optional<SocketIoUrl> SocketIoUrl::parse(std::string_view url, std::string& error) {
    // Blanks and control characters have no place in a URL; sent on, a line break in the request target
    // or the host would start a header of its own in the WebSocket handshake.
    for (const char c : url) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) {
            error = "blank or control character in the URL";
            return std::nullopt;
        }
    }
    SocketIoUrl u;
    std::string_view rest;
    if (url.substr(0, 6) == "wss://") {
        u.tls = true;
        rest = url.substr(6);
    } else if (url.substr(0, 5) == "ws://") {
        u.tls = false;
        rest = url.substr(5);
    } else {
        error = "not a ws:// or wss:// URL";
        return std::nullopt;
    }
    const std::size_t slash = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, slash);
    u.target = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    if (u.target.front() == '?') u.target.insert(0, "/");
    // Only the authority is searched; an '@' in the path or query is allowed.
    if (authority.find('@') != std::string_view::npos) {
        error = "credentials in the URL are not supported";
        return std::nullopt;
    }
    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            error = "unterminated IPv6 address";
            return std::nullopt;
        }
        u.host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                error = "junk after the IPv6 address";
                return std::nullopt;
            }
            portText = after.substr(1);
        }
    } else {
        const std::size_t colon = authority.rfind(':');
        u.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    }
    if (u.host.empty()) {
        error = "no host";
        return std::nullopt;
    }
    if (portText.empty()) {
        u.port = u.tls ? "443" : "80";
    } else {
        long value = 0;
        for (char c : portText) {
            // Testing value before each further digit keeps it at 655359 or less, so a long run of
            // digits cannot overflow.
            if (c < '0' || c > '9' || value > 65535) {
                error = "bad port";
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 65535) {
            error = "bad port";
            return std::nullopt;
        }
        // Writing the number back drops leading zeros: "0443" becomes "443", which hostHeader()
        // then recognises as the default.
        u.port = std::to_string(value);
    }
    return u;
}

// A colon in the host marks an IPv6 address, which needs its brackets back: "::1" with port 8443
// gives "[::1]:8443".
std::string SocketIoUrl::hostHeader() const {
    std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    if (port != (tls ? "443" : "80")) h += ":" + port;
    return h;
}

bool SocketIoUrl::isAddressLiteral() const {
    boost::system::error_code ec;
    boost::asio::ip::make_address(host, ec);
    return !ec;
}

bool SocketIoUrl::isLoopback() const {
    if (host == "localhost") return true;
    boost::system::error_code ec;
    const auto address = boost::asio::ip::make_address(host, ec);
    return !ec && address.is_loopback();
}

}  // namespace engine
