#pragma once
// The VIP screen. Until the rewards are built, opening it only notes the call in the log.

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

class VIPMember : public engine::Singleton<VIPMember> {
  public:
    void OpenVIPMember() { engine::Log::info("VIPMember.OpenVIPMember"); }
};
