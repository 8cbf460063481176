#pragma once
// The friends screen. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class FindFriend : public engine::Singleton<FindFriend> {
  public:
    void OnReceveSearchFriendData(const engine::Json& data) {
        engine::Log::info("FindFriend.OnReceveSearchFriendData " + engine::writeJson(data));
    }
    void OnReceiveRequestedUserList(const engine::Json& data) {
        engine::Log::info("FindFriend.OnReceiveRequestedUserList " + engine::writeJson(data));
    }
    void OnReceivePendingFriendList(const engine::Json& data) {
        engine::Log::info("FindFriend.OnReceivePendingFriendList " + engine::writeJson(data));
    }
};
