#pragma once
// The referral-code pop-up. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class RedeemReferralPopup : public engine::Singleton<RedeemReferralPopup> {
  public:
    void OnReceiveRfcCheck(const engine::Json& data) {
        engine::Log::info("RedeemReferralPopup.OnReceiveRfcCheck " + engine::writeJson(data));
    }
    void OnReceiveIsUserReferOrNot(const engine::Json& data) {
        engine::Log::info("RedeemReferralPopup.OnReceiveIsUserReferOrNot " + engine::writeJson(data));
    }
    void ShowRedeemSuccessMsg(const engine::Json& data) {
        engine::Log::info("RedeemReferralPopup.ShowRedeemSuccessMsg " + engine::writeJson(data));
    }
};
