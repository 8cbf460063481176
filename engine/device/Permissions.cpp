/*
 * Keeps grants and requests apart: asking only adds to the request list, and set() alone changes
 * what isGranted() answers.
 */
#include "engine/device/Permissions.h"

namespace engine {
namespace {

struct PermissionState {
    std::map<std::string, bool> granted;
    std::vector<std::string> requests;
};

PermissionState& state() {
    static PermissionState s;
    return s;
}

}  // namespace

bool Permissions::isGranted(const std::string& permission) {
    const auto it = state().granted.find(permission);
    // Unset and refused both read as false. Using find() rather than [] keeps a mere query from
    // adding an entry to states().
    return it != state().granted.end() && it->second;
}

void Permissions::request(const std::string& permission) {
    // Repeated requests are kept as separate entries, so a test can count them.
    state().requests.push_back(permission);
}

void Permissions::set(const std::string& permission, bool granted) {
    state().granted[permission] = granted;
}

const std::map<std::string, bool>& Permissions::states() {
    return state().granted;
}

const std::vector<std::string>& Permissions::requests() {
    return state().requests;
}

void Permissions::reset() {
    state() = PermissionState{};
}

}  // namespace engine
