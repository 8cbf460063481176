#pragma once
// The profile screen. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class UserProfile : public engine::Singleton<UserProfile> {
  public:
    void SetProfileData(const engine::Json& data) {
        engine::Log::info("UserProfile.SetProfileData " + engine::writeJson(data));
    }
    void OnReceiveGameHistoryData(const engine::Json& data) {
        engine::Log::info("UserProfile.OnReceiveGameHistoryData " + engine::writeJson(data));
    }
    void OpenProfileScreen() { engine::Log::info("UserProfile.OpenProfileScreen"); }
    void UpdateUserCash() { engine::Log::info("UserProfile.UpdateUserCash"); }
};
