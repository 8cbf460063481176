#pragma once
// Which URLs the web-request client may fetch: https anywhere, plain http only to loopback when the
// settings allow it, nothing else.

#include <string>

#include "engine/net/HttpSettings.h"

namespace engine {

class HttpUrlPolicy {
  public:
    /// Empty when `url` may be fetched under `settings`; otherwise why it is refused.
    static std::string check(const std::string& url, const HttpSettings& settings);
    /// True for "localhost", 127.0.0.0/8 and ::1 (brackets allowed).
    static bool isLoopbackHost(const std::string& host);
};

}  // namespace engine
