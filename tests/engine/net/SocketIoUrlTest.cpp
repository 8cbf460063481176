/*
 * Checks how a WebSocket URL is split into the parts a client needs to connect: TLS or not, host,
 * port, request target and Host header. One table covers accepted forms with their defaults, one
 * list covers refusals, and the last test asks parsed hosts whether they are loopback or address
 * literals.
 */
#include <gtest/gtest.h>

#include "engine/net/SocketIoUrl.h"

using namespace engine;

TEST(SocketIoUrl, SplitsSchemeHostPortAndTarget) {
    struct Case {
        const char* url;
        bool tls;
        const char* host;
        const char* port;
        const char* target;
        const char* hostHeader;
    };
    // A missing port becomes 443 for wss and 80 for ws and is then left out of the Host header. A
    // missing path becomes a slash, so ?EIO=4 turns into /?EIO=4. IPv6 brackets are dropped from
    // the host but kept in the header.
    const Case cases[] = {
        {"wss://game.example:8443/socket.io/?EIO=4&transport=websocket", true, "game.example", "8443",
         "/socket.io/?EIO=4&transport=websocket", "game.example:8443"},
        {"wss://game.example/socket.io/", true, "game.example", "443", "/socket.io/", "game.example"},
        {"ws://127.0.0.1:3000", false, "127.0.0.1", "3000", "/", "127.0.0.1:3000"},
        {"ws://localhost?EIO=4", false, "localhost", "80", "/?EIO=4", "localhost"},
        {"wss://[::1]:9000/x", true, "::1", "9000", "/x", "[::1]:9000"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto u = SocketIoUrl::parse(c.url, error);
        // Must be an ASSERT: the lines below dereference the result.
        ASSERT_TRUE(u) << c.url << ": " << error;
        EXPECT_EQ(u->tls, c.tls);
        EXPECT_EQ(u->host, c.host);
        EXPECT_EQ(u->port, c.port);
        EXPECT_EQ(u->target, c.target);
        EXPECT_EQ(u->hostHeader(), c.hostHeader);
    }
}

TEST(SocketIoUrl, RefusesOtherSchemesAndBadAuthorities) {
    // Ports must be whole numbers from 1 to 65535, so 0, 70000 and 8x fail. A line break in the
    // target would start a new header line in the upgrade request.
    for (const char* url : {"https://a/", "a:1", "wss://", "wss://:443/", "wss://a:0/", "wss://a:70000/",
                            "wss://a:8x/", "wss://[::1/", "wss://u:p@a/", "wss://a/x\r\nCookie: c",
                            "wss://a\nb/", "wss://a b/", "wss://a/\x7f"}) {
        std::string error;
        EXPECT_FALSE(SocketIoUrl::parse(url, error)) << url;
        EXPECT_FALSE(error.empty()) << url;
    }
}

TEST(SocketIoUrl, KnowsLoopbackHostsAndAddressLiterals) {
    std::string error;
    EXPECT_TRUE(SocketIoUrl::parse("ws://localhost:1", error)->isLoopback());
    // Loopback covers more than 127.0.0.1.
    EXPECT_TRUE(SocketIoUrl::parse("ws://127.0.0.2:1", error)->isLoopback());
    EXPECT_TRUE(SocketIoUrl::parse("ws://[::1]:1", error)->isLoopback());
    EXPECT_FALSE(SocketIoUrl::parse("ws://10.0.0.1:1", error)->isLoopback());
    // The name must match as a whole; starting with localhost is not enough.
    EXPECT_FALSE(SocketIoUrl::parse("ws://localhost.example:1", error)->isLoopback());
    EXPECT_TRUE(SocketIoUrl::parse("wss://10.0.0.1:1", error)->isAddressLiteral());
    EXPECT_FALSE(SocketIoUrl::parse("wss://localhost:1", error)->isAddressLiteral());
}
