/*
 * Collects a deposit amount, asks the server to start the payment and shows how it ended. Control
 * passes through the "AddMoneyAlert" pop-up: OnClickAddMoneyBtns opens it, and DoPayment follows
 * once it is confirmed. The screen orientation is the state that spans these steps: it turns to
 * portrait before the question, and whichever step ends the attempt has to turn it back to
 * landscape.
 */
#include "wallet/AddMoney.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "engine/device/Screen.h"
#include "link/SocketEventManager.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/Prefs.h"
#include "shell/Preloader.h"
#include "shell/VentrosConfig.h"
#include "wallet/WalletView.h"

namespace {

void landscape() {
    engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
}

}  // namespace

void AddMoney::Awake() {
    InputField_CashToAdd = wallet::Child(*this, "InputField_CashToAdd");
}

void AddMoney::OnClickAddMoneyBtns(const std::string& btnName) {
    if (btnName == "addmoney") {
        AudioManager::ClickSound();
        if (wallet::InputText(InputField_CashToAdd.get()).empty()) {
            wallet::Alert("Please enter amount first.");
            return;
        }
        engine::Screen::setOrientation(engine::ScreenOrientation::Portrait);
        ErrorPopUp::ShowTwoButtonPopUp(
            "Alert", "Please make sure your phone's auto rotation is turned off or the app might hang.",
            "AddMoneyAlert");
    } else if (btnName == "info") {
        AudioManager::ClickSound();
        startCoroutine(ManageInfo(), "ManageInfo");
    }
}

void AddMoney::DoPayment() {
    // The input is read and checked again, because the check made before the pop-up kept no copy
    // of the text.
    const std::string text = wallet::InputText(InputField_CashToAdd.get());
    if (text.empty()) {
        landscape();
        wallet::Alert("Please enter amount first.");
        return;
    }
    const std::optional<double> amount =
        engine::parseAmount(engine::trimChars(text, VentrosConfig::TrimChars()));
    if (!amount) {
        landscape();
        wallet::Alert(kNotANumber);
        return;
    }
    // The path that sends leaves the screen in portrait; OnReceiveCashfreeRes or CashFeeCallback
    // turns it back when the payment ends.
    wallet::Send(SocketEventManager::CASHFREE_REQ(*amount, kPaymentOption, ""));
}

void AddMoney::OnReceiveCashfreeRes(const engine::Json& data) {
    // The payment flag, preloader and orientation are reset before the answer is examined, so even
    // one without a status releases the screen.
    if (GS::Inst) GS::Inst->isPaymentRun = false;
    if (Preloader::Inst) Preloader::Inst->stopPreLoader();
    landscape();
    const std::string msg = wallet::FieldOr(data, "msg");
    if (!engine::hasField(data, "status")) {
        engine::Log::warning("deposit result without a status");
        return;
    }
    const std::string status = wallet::FieldOr(data, "status");
    engine::Log::info("deposit result: " + status);
    // The match is exact: any other status is logged and ends here, with the coupon kept and no
    // pop-up from this method.
    if (status != "SUCCESS") return;
    engine::Preferences& prefs = Prefs::Get();
    if (!prefs.getString(kCouponPref).empty()) prefs.setString(kCouponPref, "");
    ErrorPopUp::ShowOneButtonPopUp("Success", msg, "");
}

engine::Routine AddMoney::ManageInfo() {
    wallet::SetScale(wallet::Child(*this, "Info_MsgAddMoney"), 1);
    co_await engine::WaitSeconds(kInfoSeconds);
    wallet::SetScale(wallet::Child(*this, "Info_MsgAddMoney"), 0);
}
