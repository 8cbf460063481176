/*
 * Turns the withdrawal form's button names into a request to the server, a timed tooltip or the
 * payout-method screen. The payout data and its flags live in Wallete and the selected method in
 * PaymentMethodScreen; they are read at each press, so this class keeps no copy that could go
 * stale.
 */
#include "wallet/WithdrawalMoney.h"

#include "link/SocketEventManager.h"
#include "shell/AudioManager.h"
#include "wallet/PaymentMethodScreen.h"
#include "wallet/WalletView.h"
#include "wallet/Wallete.h"

namespace {

// Returns a copy, or an empty object when there is no wallet, which is also what the wallet holds
// before the first payout data.
engine::Json payoutData() {
    return Wallete::Inst ? Wallete::Inst->WithdrawalMethodData : engine::Json::object();
}

}  // namespace

void WithdrawalMoney::Awake() {
    WithdrawalAmount = wallet::Child(*this, "InputField_CashToWithdrawal");
}

void WithdrawalMoney::OnClickWithdrawalMoney(const std::string& btnName) {
    PaymentMethodScreen* screen = PaymentMethodScreen::Inst.get();
    if (btnName == "withdraw") {
        Withdraw();
    } else if (btnName == "info") {
        AudioManager::ClickSound();
        startCoroutine(ManageInfo(), "ManageInfo");
    } else if (btnName == "viewdetails") {
        if (!screen) return;
        const engine::Json data = payoutData();
        screen->SetPaymentData(data);
        screen->SetViewDetailScreenAndOpen(data);
        screen->OpenPaymentMethod();
    } else if (btnName == "change" || btnName == "setpaymentmethod") {
        if (!screen) return;
        screen->SetPaymentData(payoutData());
        screen->OpenPaymentMethod();
    }
}

void WithdrawalMoney::Withdraw() {
    const std::string amount = wallet::InputText(WithdrawalAmount.get());
    // Only an empty amount is stopped here; a text such as "0" goes on to the next check.
    if (amount.empty()) {
        wallet::Alert("Please enter amount first");
        AudioManager::ClickSound();
        return;
    }
    const PaymentMethod method =
        PaymentMethodScreen::Inst ? PaymentMethodScreen::Inst->_paymentMethod : PaymentMethod::None;
    const std::string mode = method == PaymentMethod::Bank  ? "bank"
                             : method == PaymentMethod::Upi ? "upi"
                                                            : "";
    const Wallete* w = Wallete::Inst.get();
    // Either flag is enough, and a missing wallet counts as having no payout method.
    if (!w || (!w->isBankDataSubmitted && !w->isUpiDataSubmitted)) {
        wallet::Alert("Please set payment method first!!");
        AudioManager::ClickSound();
        return;
    }
    wallet::Send(SocketEventManager::WITHDRAW(amount, mode));
    AudioManager::ClickSound();
}

engine::Routine WithdrawalMoney::ManageInfo() {
    engine::SceneObject* info = wallet::Child(*this, "Info_MsgWithdrawal");
    wallet::SetScale(info, 1);
    co_await engine::WaitSeconds(kInfoSeconds);
    // Looked up again because the raw pointer from before the wait may no longer be valid after
    // two seconds.
    wallet::SetScale(wallet::Child(*this, "Info_MsgWithdrawal"), 0);
}
