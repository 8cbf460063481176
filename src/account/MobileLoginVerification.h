#pragma once
// The one-time-password panel of the mobile-number sign-in. The server link calls the handlers below through
// `Inst`; until the screen is built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class MobileLoginVerification : public engine::Singleton<MobileLoginVerification> {
  public:
    void OnReceiveResendOtp(const engine::Json& data) {
        engine::Log::info("MobileLoginVerification.OnReceiveResendOtp " + engine::writeJson(data));
    }
    void SetAndOpenOtpScreen(const engine::Json& data) {
        engine::Log::info("MobileLoginVerification.SetAndOpenOtpScreen " + engine::writeJson(data));
    }
    void ClearOtp() { engine::Log::info("MobileLoginVerification.ClearOtp"); }
};
