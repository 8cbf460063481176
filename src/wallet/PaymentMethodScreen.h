#pragma once
// The payout-method screen of the wallet's withdrawal tab ("Bg_PaymentMethod"): bank transfer or UPI,
// the UPI id and holder name, and the confirmation of the method. In edit mode the player chooses or
// changes the method; in detail mode it shows the saved method read-only. The server keeps the details:
// the screen shows them, checks that the fields are filled and sends them. First instance wins.

#include <string>

#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

enum class PaymentMethod { Bank = 0, Upi = 1, None = 2 };

class PaymentMethodScreen : public engine::Singleton<PaymentMethodScreen> {
  public:
    static constexpr const char* kSelectedSprite = "BankVerification/Selected_Method";
    static constexpr const char* kDeselectedSprite = "BankVerification/DeSelected_Method";

    /// The method selected on the screen.
    PaymentMethod _paymentMethod = PaymentMethod::None;

    /// Edit mode from the payout data.
    void SetPaymentData(const engine::Json& data);
    /// Detail mode from the payout data (the caller opens the screen); nothing unless both flags are there.
    void SetViewDetailScreenAndOpen(const engine::Json& data);
    /// "Upi" or "Bank"; anything else does nothing.
    void SetOptionSelected(const std::string& selectionType);
    /// The edit layout for "bank" or "upi".
    void SetWithdrawalOptionView(const std::string& optionName);
    /// The detail layout for "bank" or "upi".
    void SetWithdrawalOptionDetails(const std::string& optionName);
    void OnClickBtn(const std::string& btnName);
    void OpenPaymentMethod();
    void ClosePaymentMethod();

    /// The method the payout data names: with both flags, UPI when "withdrawMode" is "upi" or only the
    /// UPI flag is set; bank otherwise.
    static PaymentMethod ChosenMethod(const engine::Json& data);

  private:
    void Proceed();
};
