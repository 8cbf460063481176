#pragma once
// The mobile-number verification pop-up. The server link calls the handlers below through `Inst`; until the
// screen is built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class MobileVarification : public engine::Singleton<MobileVarification> {
  public:
    void OnReceiveMobileVarification(const engine::Json& data) {
        engine::Log::info("MobileVarification.OnReceiveMobileVarification " + engine::writeJson(data));
    }
    void OnReceiveResendOtp(const engine::Json& data) {
        engine::Log::info("MobileVarification.OnReceiveResendOtp " + engine::writeJson(data));
    }
    void SetAndOpenOtpScreen(const engine::Json& data) {
        engine::Log::info("MobileVarification.SetAndOpenOtpScreen " + engine::writeJson(data));
    }
    void SetAndOpenEnterMobileScreen(const engine::Json& data) {
        engine::Log::info("MobileVarification.SetAndOpenEnterMobileScreen " + engine::writeJson(data));
    }
    void OpenMobileVarificationScreen() {
        engine::Log::info("MobileVarification.OpenMobileVarificationScreen");
    }
    void ClearOtp() { engine::Log::info("MobileVarification.ClearOtp"); }
};
