#pragma once
// The pop-up in which a player who has used nobody's code yet checks a code and redeems it; the server
// decides. Opened only by a positive "CHECK_RF_USER" answer. The pop-up is this component's object.
// First instance wins. Objects below it: "InputField_RedeemReferral", "Txt_CodeExists".

#include <string>

#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class RedeemReferralPopup : public engine::Singleton<RedeemReferralPopup> {
  public:
    static constexpr const char* kEnterCode = "Please enter referral code first.";

    /// "cancel", "checkreferral", "redeem".
    void OnClickBtn(const std::string& btnName);
    /// Empties the check's answer and shows the pop-up.
    void OpenRedeemReferralPopup();
    void ClosePopUp();
    /// "CHECK_RFC": whether the code exists.
    void OnReceiveRfcCheck(const engine::Json& data);
    /// "CHECK_RF_USER": the pop-up opens, or an alert names the code already used.
    void OnReceiveIsUserReferOrNot(const engine::Json& data);
    /// "REDEEM": the server's message; the pop-up stays open.
    void ShowRedeemSuccessMsg(const engine::Json& data);

  private:
    /// The entered code trimmed of the configured characters; "" when none.
    std::string EnteredCode() const;
};
