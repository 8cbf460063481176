#pragma once
// The withdrawal form of the wallet's withdrawal tab ("WithdrawalFund"): the amount, sent as typed with
// the selected payout method; the payout-method screen in its detail and edit modes; the info tooltip.
// The server judges the amount. First instance wins.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

class WithdrawalMoney : public engine::Singleton<WithdrawalMoney> {
  public:
    static constexpr double kInfoSeconds = 2.0;

    /// The amount input "InputField_CashToWithdrawal".
    engine::Handle<engine::SceneObject> WithdrawalAmount;

    void Awake() override;
    void OnClickWithdrawalMoney(const std::string& btnName);
    /// Shows "Info_MsgWithdrawal" for 2 s; each press runs its own.
    engine::Routine ManageInfo();

  private:
    void Withdraw();
};
