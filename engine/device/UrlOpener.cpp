/*
 * Checks a URL's scheme, then logs and appends an accepted URL to a list created on first use,
 * while a refused one leaves only a warning.
 */
#include "engine/device/UrlOpener.h"

#include <cctype>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::string>& urls() {
    static std::vector<std::string> list;
    return list;
}

// "http:" or "https:" followed by something, in any case.
bool webScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    // A bare "http:" is refused here, as is text without a colon.
    if (colon == std::string_view::npos || colon + 1 == url.size()) return false;
    std::string scheme;
    // The unsigned char cast matters because tolower is undefined for negative values other than
    // EOF.
    for (char c : url.substr(0, colon))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

}  // namespace

bool UrlOpener::open(std::string url) {
    if (!webScheme(url)) {
        Log::warning("not opening \"" + url + "\": only http and https URLs are opened");
        return false;
    }
    Log::info("open URL " + url);
    // Moved only after the log line has used the text.
    urls().push_back(std::move(url));
    return true;
}

const std::vector<std::string>& UrlOpener::opened() {
    return urls();
}
void UrlOpener::reset() {
    urls().clear();
}

}  // namespace engine
