#include "engine/device/UrlOpener.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::string>& urls() {
    static std::vector<std::string> list;
    return list;
}

}  // namespace

void UrlOpener::open(std::string url) {
    Log::info("open URL " + url);
    urls().push_back(std::move(url));
}

const std::vector<std::string>& UrlOpener::opened() {
    return urls();
}
void UrlOpener::reset() {
    urls().clear();
}

}  // namespace engine
