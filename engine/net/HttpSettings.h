#pragma once
// Settings of the web-request client. A change applies to requests started after it.

#include <chrono>
#include <cstddef>
#include <string>

namespace engine {

struct HttpSettings {
    /// Connecting (name lookup, TCP and TLS handshake) gives up after this.
    std::chrono::milliseconds connectTimeout{10'000};
    /// A whole GET (text or picture) gives up after this.
    std::chrono::milliseconds getTimeout{30'000};
    /// A whole form POST gives up after this.
    std::chrono::milliseconds postTimeout{60'000};
    /// A whole download to a file gives up after this.
    std::chrono::milliseconds downloadTimeout{600'000};
    /// PEM file of certificate authorities trusted in addition to the system's (test servers); empty for
    /// none.
    std::string extraCaFile;
    /// Plain http is refused unless this is set, and even then only to a loopback host (test servers).
    bool allowPlainHttpToLoopback = false;
    /// Answers held in memory (text, form answers, pictures) larger than this fail as a transport error.
    std::size_t maxBodyBytes = 64u * 1024 * 1024;
    /// The product's User-Agent, for the clients that send one (the app's socket link copies it); empty
    /// for none of our own.
    std::string userAgent;
};

}  // namespace engine
