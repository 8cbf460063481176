/*
 * Decides from the text of a URL whether it may be fetched. check has curl's URL parser split it
 * and tests the host, then the scheme; an empty answer means yes. For plain http it also needs the
 * setting and isLoopbackHost. No name is looked up.
 */
#include "engine/net/HttpUrlPolicy.h"

#include <curl/curl.h>

#include <arpa/inet.h>
#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {

namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct TextDeleter {
    void operator()(char* p) const { curl_free(p); }
};

std::string part(CURLU* url, CURLUPart which) {
    char* raw = nullptr;
    // A part the URL does not have comes back as an empty string.
    if (curl_url_get(url, which, &raw, 0) != CURLUE_OK || raw == nullptr) return {};
    std::unique_ptr<char, TextDeleter> text(raw);
    return text.get();
}

std::string lower(std::string s) {
    // Taken as unsigned char because tolower is undefined for negative values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

bool HttpUrlPolicy::isLoopbackHost(const std::string& rawHost) {
    std::string host = lower(rawHost);
    // inet_pton accepts "::1" but not "[::1]", the form an IPv6 host has in a URL.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

std::string HttpUrlPolicy::check(const std::string& url, const HttpSettings& settings) {
    if (url.empty()) return "empty URL";
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed) return "out of memory";
    // No guessing of a missing scheme: "example.com/x" is refused rather than fetched over some default.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return "malformed URL: " + url;
    const std::string scheme = lower(part(parsed.get(), CURLUPART_SCHEME));
    const std::string host = part(parsed.get(), CURLUPART_HOST);
    if (host.empty()) return "URL without a host: " + url;
    if (scheme == "https") return {};
    if (scheme == "http") {
        if (settings.allowPlainHttpToLoopback && isLoopbackHost(host)) return {};
        return "plain http refused (https required): " + url;
    }
    return "URL scheme not allowed (only http and https): " + scheme;
}

}  // namespace engine
