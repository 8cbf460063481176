/*
 * Holds one identity for the process, built with its defaults on first use. Getters return
 * references into it, so a kept reference shows whatever a later setter, configure() or reset()
 * writes. The fields are independent of each other; only isPhone() is worked out from the
 * platform.
 */
#include "engine/device/Device.h"

namespace engine {
namespace {

// Kind and os are not derived from the platform: after setPlatform(Platform::Editor) the kind
// still reads "Handheld".
struct Identity {
    std::string uniqueId = "headless-device";
    std::string model = "Headless Phone";
    std::string kind = "Handheld";
    std::string os = "Android OS 13 / API-33 (headless)";
    Platform platform = Platform::Android;
};

Identity& state() {
    static Identity s;
    return s;
}

}  // namespace

const std::string& Device::uniqueId() {
    return state().uniqueId;
}
const std::string& Device::model() {
    return state().model;
}
const std::string& Device::kind() {
    return state().kind;
}
const std::string& Device::osDescription() {
    return state().os;
}
Platform Device::platform() {
    return state().platform;
}
bool Device::isPhone() {
    return state().platform == Platform::Android || state().platform == Platform::IPhone;
}

void Device::setUniqueId(std::string id) {
    state().uniqueId = std::move(id);
}
void Device::setModel(std::string model) {
    state().model = std::move(model);
}
void Device::setKind(std::string kind) {
    state().kind = std::move(kind);
}
void Device::setOsDescription(std::string os) {
    state().os = std::move(os);
}
void Device::setPlatform(Platform platform) {
    state().platform = platform;
}
void Device::reset() {
    // Assigns over the same object, so references handed out earlier stay valid and show the
    // defaults.
    state() = Identity{};
}

// Settings are applied one by one and not rolled back: with a number for "model" and a text for
// "os", the model keeps its value, the os is changed and the model's problem is returned.
std::string Device::configure(const Json& settings) {
    if (!settings.is_object()) return "device settings are not an object";
    std::string problem;
    auto text = [&](const char* key, std::string& out) {
        const Json* v = getField(settings, key);
        if (!v) return;
        if (v->is_string()) {
            // Writes straight into the identity, and only for a text; a wrong type leaves the old
            // value. Later problems do not replace the first.
            out = v->get<std::string>();
        } else if (problem.empty()) {
            problem = std::string("device setting \"") + key + "\" is not a text";
        }
    };
    Identity& s = state();
    text("uniqueId", s.uniqueId);
    text("model", s.model);
    text("kind", s.kind);
    text("os", s.os);
    // Read into a local text because it must be mapped to the enum. When the member is absent no
    // branch matches and the platform stays. Matching is case-sensitive: "Android", as name()
    // spells it, is reported as unknown.
    std::string platform;
    text("platform", platform);
    if (platform == "android")
        s.platform = Platform::Android;
    else if (platform == "iphone")
        s.platform = Platform::IPhone;
    else if (platform == "editor")
        s.platform = Platform::Editor;
    else if (platform == "other")
        s.platform = Platform::Other;
    else if (!platform.empty() && problem.empty())
        problem = "unknown platform \"" + platform + "\"";
    return problem;
}

const char* Device::name(Platform platform) {
    switch (platform) {
        case Platform::Android:
            return "Android";
        case Platform::IPhone:
            return "IPhonePlayer";
        case Platform::Editor:
            return "Editor";
        case Platform::Other:
            return "Other";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Other";
}

}  // namespace engine
