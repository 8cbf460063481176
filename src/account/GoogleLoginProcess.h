#pragma once
// Google sign-in through the Android plug-in com.brisko.allinonelogin.LoginHelper: the plug-in runs the
// sign-in and answers with a message to this component's object ("OnGoogleLogin_Success" with the account
// as JSON text, or "OnGoogleLogin_Failed"); on success the Google sign-up request goes out. Android only.
// First instance wins.
//
// Scene fields: the six members of the plug-in's configuration ("appId", "api_key", "firebase_url",
// "project_id", "storage_bucket", "googleWebAppId"), settings supplied at build or run time.

#include <string>

#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class GoogleLoginProcess : public engine::Singleton<GoogleLoginProcess> {
  public:
    static constexpr const char* kPluginClass = "com.brisko.allinonelogin.LoginHelper";

    std::string googleId;
    /// Held in memory only.
    std::string googleAccessToken;
    std::string googleEmailId;

    std::string appId, api_key, firebase_url, project_id, storage_bucket, googleWebAppId;

    void readFields(engine::FieldReader& fields) override;

    /// Starts the interactive sign-in.
    void GoogleLogin();
    void GoogleLoginSilently();
    /// The plug-in's configuration object.
    engine::Json GoogleData() const;
    void OnGoogleLogin_Success(const std::string& res);
    void OnGoogleLogin_Failed(const std::string& res);

  private:
    void CallPlugin(const char* method);
};
