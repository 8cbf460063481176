#pragma once
// Placeholder for the request builders until the link lands: the event name and the caller's values.

#include <string>

#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class SocketEventManager : public engine::Singleton<SocketEventManager> {
  public:
    using Json = engine::Json;
    Json SendLogin(const std::string& ult, const std::string& email, const std::string& pwd) {
        return {{"en", "LOGIN"}, {"data", {{"username", email}, {"ult", ult}, {"pwd", pwd}}}};
    }
    Json LOGIN_MOBILE(const std::string& mobile, const std::string& ult) {
        return {{"en", "LOGIN_MOBILE"}, {"data", {{"mobile_no", mobile}, {"ult", ult}}}};
    }
    Json VERIFY_LOGIN_MOBILE(const std::string& mobile, const std::string& otp, const std::string& ult) {
        return {{"en", "VERIFY_LOGIN_MOBILE"}, {"data", {{"mobile_no", mobile}, {"otp", otp}, {"ult", ult}}}};
    }
    Json MobileNumberSignUp(const std::string& mobile, const std::string& ult) {
        return {{"en", "SP"}, {"data", {{"mobile_no", mobile}, {"ult", ult}}}};
    }
    Json GoogleSingUp(const std::string& un, const std::string& gid, const std::string& ue, const std::string& ult,
                      const std::string& pp, const std::string& type) {
        return {{"en", "SP"},
                {"data", {{"un", un}, {"pp", pp}, {"gid", gid}, {"type", type}, {"ue", ue}, {"ult", ult}}}};
    }
    Json RESEND(const std::string& mobile) { return {{"en", "RESEND"}, {"data", {{"mobile_no", mobile}}}}; }
};
