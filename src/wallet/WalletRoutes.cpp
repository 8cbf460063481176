#include "wallet/WalletRoutes.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "link/SocketEventManager.h"
#include "link/SocketHandler.h"
#include "shell/ErrorPopUp.h"
#include "shell/Routes.h"
#include "shell/VentrosConfig.h"
#include "wallet/AddMoney.h"
#include "wallet/CashFeeCallback.h"
#include "wallet/LuckyDraw.h"
#include "wallet/RedeemReferralPopup.h"
#include "wallet/RefferanceProgramme.h"
#include "wallet/TransactionHistory.h"
#include "wallet/Wallete.h"

using engine::Json;

namespace {

/// "ADDBANKDATA": the bank or UPI result pop-up. Accepted details are asked for again, so the payout
/// screens see the saved method at once.
void ReceiveBankData(const Received& r) {
    const Json& data = r.data;
    const Json* type = engine::getField(data, "type");
    if (!type) return r.Drop("no \"type\"");
    const std::string chars = VentrosConfig::TrimChars();
    const std::string kindText = engine::trimmedValue(*type, chars);
    const std::string kind = kindText == "bank" ? "bank" : kindText == "upi" ? "upi" : "";
    const Json* verified = engine::getField(data, "isBankVerified");
    const std::optional<std::int32_t> read = verified ? engine::readInt32(*verified, chars) : std::nullopt;
    if (!read)
        engine::Log::warning("bank details answer: \"isBankVerified\" is missing or not a whole number");
    const std::int32_t state = read.value_or(0);
    std::string message;
    if (state == 1) {
        message = "Your " + kind + " details updated successfully. You can withdraw money now!";
    } else if (state == 2) {
        const Json* m = engine::getField(data, "message");
        message = m ? engine::trimmedValue(*m, chars) : "";
    }
    ErrorPopUp::ShowOneButtonPopUp("Alert", message, "");
    if (state == 1 && Wallete::Inst) SocketHandler::Send(SocketEventManager::WITHDRAW_REQ_DATA());
}

}  // namespace

void RegisterWalletRoutes() {
    Routes::Add(
        "wallet",
        {
            {"CASHFREE_REQ", ToData(&CashFeeCallback::OnReceieveCashFreeRequest)},
            {"CASHFREE_RES", ToData(&AddMoney::OnReceiveCashfreeRes)},
            {"DS", ToData(&Wallete::OnReceiveVerificationStatus)},
            {"UDV", ToCall(&Wallete::SetSubmittedView)},
            {"WITHDRAW_REQ_DATA", ToData(&Wallete::OnReceiveWithdrawalData)},
            {"RT", ToData(&TransactionHistory::OnReceiveTransactionHistoryData)},
            {"CHECK_RFC", ToData(&RedeemReferralPopup::OnReceiveRfcCheck)},
            {"CHECK_RF_USER", ToData(&RedeemReferralPopup::OnReceiveIsUserReferOrNot)},
            {"REDEEM", ToData(&RedeemReferralPopup::ShowRedeemSuccessMsg)},
            {"GET_REFERAL_LIST", ToData(&RefferanceProgramme::OnReceiveReferralList)},
            {"GLDD", ToData(&LuckyDraw::OnReceiveLuckyDrawData)},
            {"PARTICIPATE", ToData(&LuckyDraw::OnReceiveParticipatedData)},
            {"ADDBANKDATA", &ReceiveBankData},
            {"MINDEPOSITE",
             [](const Received& r) {
                 engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
                 ErrorPopUp::ShowOneButtonPopUp("Alert", MessageText(r.data), "");
             }},
            {"UPDATECHIPS",
             [](const Received& r) { ErrorPopUp::ShowOneButtonPopUp("Alert", MessageText(r.data), ""); }},
        });
}
