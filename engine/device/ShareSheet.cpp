/*
 * Appends each share to one list created on first use; shared() returns a reference to that live
 * list, so reset() also empties what callers hold.
 */
#include "engine/device/ShareSheet.h"

namespace engine {
namespace {

std::vector<ShareRequest>& requests() {
    static std::vector<ShareRequest> list;
    return list;
}

}  // namespace

void ShareSheet::share(std::string text, std::string title) {
    requests().push_back({std::move(text), std::move(title)});
}

const std::vector<ShareRequest>& ShareSheet::shared() {
    return requests();
}
void ShareSheet::reset() {
    requests().clear();
}

}  // namespace engine
