#pragma once
// The device's identity and platform as the app reads them. Headless, the values come from settings
// (configure) or tests (the setters); the platform is Android unless set otherwise. Main thread only.

#include <string>

#include "engine/json/Json.h"

namespace engine {

enum class Platform { Android, IPhone, Editor, Other };

class Device {
  public:
    /// A stable identifier of this device.
    static const std::string& uniqueId();
    static const std::string& model();
    /// "Handheld" for a phone.
    static const std::string& kind();
    /// The operating system with its version, as one text.
    static const std::string& osDescription();
    static Platform platform();
    /// True on Android and iPhone.
    static bool isPhone();

    static void setUniqueId(std::string id);
    static void setModel(std::string model);
    static void setKind(std::string kind);
    static void setOsDescription(std::string os);
    static void setPlatform(Platform platform);
    /// Reads {"uniqueId", "model", "kind", "os", "platform": "android" | "iphone" | "editor" | "other"};
    /// absent members keep their value. Returns the first problem, or "" when all were read.
    static std::string configure(const Json& settings);
    /// Back to the defaults.
    static void reset();

    /// "Android", "IPhonePlayer", "Editor" or "Other".
    static const char* name(Platform platform);
};

}  // namespace engine
