#pragma once
// Android runtime permissions as the app sees them: whether one is granted, and asking for it. On this
// machine a test or the runner grants or refuses each permission; a request is recorded and answers
// nothing (the app asks again on the player's next tap). Nothing is granted until set. Main thread only.

#include <map>
#include <string>
#include <vector>

namespace engine {

class Permissions {
  public:
    static constexpr const char* kCamera = "android.permission.CAMERA";

    static bool isGranted(const std::string& permission);
    /// Asks the player for the permission: recorded, nothing comes back.
    static void request(const std::string& permission);
    /// Grants (true) or refuses (false) the permission from now on.
    static void set(const std::string& permission, bool granted);
    /// Every permission set so far, with its state.
    static const std::map<std::string, bool>& states();
    /// Every request, oldest first.
    static const std::vector<std::string>& requests();
    /// Nothing granted, no request.
    static void reset();
};

}  // namespace engine
