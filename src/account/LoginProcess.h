#pragma once
// The automatic sign-in: once the device is online and the socket link is up, it sends the sign-in
// request that the stored sign-in type and keys call for, or sends the player to scene "Login". It also
// holds the current sign-in type and the name and e-mail gathered by the Google road. Lives for the whole
// run. First instance wins.

#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

class LoginProcess : public engine::Singleton<LoginProcess> {
  public:
    std::string UserId;
    /// Current sign-in type.
    std::string Ult;
    std::string UserName;
    std::string EmailID;
    std::string AT;
    std::string Permissions;
    /// The Google account id of the Google sign-up in flight; stored when the server accepts it.
    std::string PendingGoogleID;

    /// Seconds to the first check, and between checks.
    static constexpr double kFirstCheck = 0.1;
    static constexpr double kCheckPeriod = 2.0;

    void Awake() override;

    /// One attempt of the automatic sign-in; ends the repeating check once the link was up.
    void CheckAndLogin();
    /// Sends the player to scene "Login" (no request).
    void LoginGuest();
    /// Waits 0.3 s, then loads the scene ("Login" together with its asset bundle).
    engine::Routine loadScene(std::string sceneName);
    /// The server asks for the sign-in again: closes the message pop-up and restarts the check.
    void ConnectAgain();

    /// Stores the sign-in type of an accepted sign-in as "ULT" (the latest one wins) and, for a Google
    /// sign-in, the account id it was made with as "GoogleID".
    void StoreSignInKeys(const std::string& ult);

  private:
    void BeginChecking();
};
