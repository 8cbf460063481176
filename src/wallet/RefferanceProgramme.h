#pragma once
// The referral programme screen. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class RefferanceProgramme : public engine::Singleton<RefferanceProgramme> {
  public:
    void OnReceiveReferralList(const engine::Json& data) {
        engine::Log::info("RefferanceProgramme.OnReceiveReferralList " + engine::writeJson(data));
    }
    void OpenRefferanceProgrammeScreen() {
        engine::Log::info("RefferanceProgramme.OpenRefferanceProgrammeScreen");
    }
};
