#pragma once
// The deposit panel of the wallet's "AddFund" tab: the amount, the auto-rotation warning (portrait while
// it is asked and while the payment runs), the payment request to the server and the server's result.
// The order the server answers with goes to the payment plug-in through CashFeeCallback. The client sets
// no minimum: the server refuses what it will not take ("MINDEPOSITE"). First instance wins.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class AddMoney : public engine::Singleton<AddMoney> {
  public:
    static constexpr double kInfoSeconds = 2.0;
    static constexpr const char* kPaymentOption = "startTransaction";
    /// The stored coupon code a successful deposit uses up.
    static constexpr const char* kCouponPref = "CoupenCode";
    /// The alert for an amount that is not a number (the deposit and the chips).
    static constexpr const char* kNotANumber = "Please enter a valid amount.";

    /// The amount input "InputField_CashToAdd".
    engine::Handle<engine::SceneObject> InputField_CashToAdd;

    void Awake() override;
    /// "addmoney" asks to confirm the deposit; "info" shows the tooltip.
    void OnClickAddMoneyBtns(const std::string& btnName);
    /// Sends the payment request for the typed amount (OK of the "AddMoneyAlert" pop-up).
    void DoPayment();
    /// "CASHFREE_RES": the deposit's result.
    void OnReceiveCashfreeRes(const engine::Json& data);
    /// Shows "Info_MsgAddMoney" for 2 s; each press runs its own.
    engine::Routine ManageInfo();
};
