#pragma once
// The bank-details form over the payout-method screen ("Bg_BankVerification"): account number, IFSC code,
// holder name and bank name, sent as typed once all four are filled; or a read-only view of the saved
// details. First instance wins.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class BankVerification : public engine::Singleton<BankVerification> {
  public:
    engine::Handle<engine::SceneObject> AccountNumber, IFSCCode, AccountHolderName, BankName;

    void Start() override;
    /// Fills the four inputs from the payout data and hides "Btn_Proceed": a view of the saved details.
    void SetBankData(const engine::Json& bankData);
    /// "BankProceed" sends the details when all four are filled.
    void OnClickBtn(const std::string& btnName);
    void OpenBankVerification();
    void CloseVerification();

  private:
    void FindInputs();
};
