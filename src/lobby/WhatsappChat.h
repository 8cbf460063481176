#pragma once
// The help contact of the rummy dashboard: opens a conversation with the operator's support number in the
// messaging app, a greeting already typed. It looks for the app among the installed packages, hands the
// phone a view request for the app's click-to-chat link restricted to that package, and waits until the
// player is back in the app. A new copy takes over the instance.
//
// Scene fields: "supportPhone" (international form with a leading "+") and "serviceHost" (the messaging
// app's web service, "https://host"); both are deployment settings.

#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

class WhatsappChat : public engine::Singleton<WhatsappChat, engine::SingletonRule::Overwrite> {
  public:
    /// The messaging app's package.
    std::string packageName = "com.whatsapp";
    /// The greeting, already percent-encoded.
    static constexpr const char* kGreeting = "Hi,%20I%20had%20a%20good%20time%20with%20Zemkora%20Rummy.";
    /// What the player is told when the messaging app is not on the phone.
    static constexpr const char* kNotInstalled = "WhatsApp is not installed on this phone.";

    bool isFocus = true;
    bool isProcessing = false;
    std::string supportPhone;
    std::string serviceHost;

    void readFields(engine::FieldReader& fields) override;
    void OnApplicationFocus(bool focused) override;

    /// The dashboard's "help".
    void OpenWhatsappChat();
    /// True when the messaging app is installed.
    bool CheckIfAppInstalled();
    /// The click-to-chat link.
    std::string ChatLink() const;
    engine::Routine ShareTextToWhatsContact();
};
