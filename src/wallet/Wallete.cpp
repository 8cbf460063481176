#include "wallet/Wallete.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "link/SocketEventManager.h"
#include "shell/AudioManager.h"
#include "shell/VentrosConfig.h"
#include "wallet/BankVerification.h"
#include "wallet/PaymentMethodScreen.h"
#include "wallet/WalletView.h"

using engine::Json;

namespace {

/// The documents in the order their rejection reasons are read, with their record keys.
constexpr std::array<std::pair<const char*, const char*>, 3> kDocuments{
    {{"pancard", "pData"}, {"adharcard", "aData"}, {"licence", "lData"}}};

}  // namespace

void Wallete::Awake() {
    addFund_ = wallet::Child(*this, "AddFund");
    withdrawalFund_ = wallet::Child(*this, "WithdrawalFund");
    verification_ = wallet::Child(*this, "Verification");
    btnAddFund_ = wallet::Child(*this, "Btn_AddFund");
    btnWithdrawFund_ = wallet::Child(*this, "Btn_WithDrawFund");
    btnVerifications_ = wallet::Child(*this, "Btn_Verifications");
    status_ = wallet::Child(*this, "Verification_Status");
    rejectedText_ = wallet::Child(*this, "Txt_Instruction_Rejected");
    dataSubmitted_ = wallet::Child(*this, "DataSubmitedOption");
    dataPending_ = wallet::Child(*this, "DataPendingMethod");
    bankScreen_ = wallet::Child(*this, "Bg_BankVerification");
    paymentScreen_ = wallet::Child(*this, "Bg_PaymentMethod");
    if (!addFund_ || !withdrawalFund_ || !verification_ || !status_) {
        engine::Log::warning("the wallet \"" + name() + "\" lacks some of its tabs");
    }
}

void Wallete::Start() {
    SetMinWithdrawalDepositeValue();
}

void Wallete::SetMinWithdrawalDepositeValue() {
    const VentrosConfig* c = VentrosConfig::Inst.get();
    const std::string depositMin = c ? c->DEPOSITE_MIN : "";
    const std::string withdrawMin = c ? c->MIN_WITHDRAW_LIMIT : "";
    const std::string commission = c ? c->WITHDRAW_COMMISSION : "";
    wallet::SetText(wallet::Child(*this, "Txt_AddCash_Instruction"), "Minimum deposit is ₹ " + depositMin);
    wallet::SetText(wallet::Child(*this, "Txt_WithdrwalCash_Instruction"),
                    "Minimum withdrawal is ₹ " + withdrawMin);
    wallet::SetText(wallet::Child(*this, "Txt_WithdrawalCashInfo"),
                    "- Withdrawal Options: To bank account through bank details or UPI. \n"
                    " - For withdrawals, please complete your ID verification. \n"
                    " -All winning amount will be fully withdraw-able. \n"
                    " - Withdrawals are charged at a flat rate of " +
                        commission + "%");
}

void Wallete::OpenWalleteScreen() {
    wallet::SetScale(&object(), 1);
    SetView("AddFund");
}

void Wallete::CloseWalleteScreen() {
    wallet::SetScale(&object(), 0);
}

void Wallete::OnClickBtn(const std::string& btnName) {
    if (btnName == "verification") {
        wallet::Send(SocketEventManager::DS());
        AudioManager::ClickSound();
    } else if (btnName == "withdrawfund") {
        AudioManager::ClickSound();
        wallet::Send(SocketEventManager::WITHDRAW_REQ_DATA());
        SetView("WithdrawalFund");
    } else if (btnName == "addfund") {
        AudioManager::ClickSound();
        SetView("AddFund");
    } else if (btnName == "close") {
        AudioManager::ClickSound();
        BankVerification* bank = BankVerification::Inst.get();
        PaymentMethodScreen* payment = PaymentMethodScreen::Inst.get();
        if (bank && wallet::Shown(&bank->object())) {
            bank->CloseVerification();
        } else if (payment && wallet::Shown(&payment->object())) {
            payment->ClosePaymentMethod();
            wallet::Send(SocketEventManager::WITHDRAW_REQ_DATA());
        } else {
            CloseWalleteScreen();
        }
    } else if (btnName == "ReSubmitDoc") {
        SetView("Verification");
    }
}

engine::SceneObject* Wallete::Panel(const std::string& name) const {
    if (name == "AddFund") return addFund_.get();
    if (name == "WithdrawalFund") return withdrawalFund_.get();
    if (name == "Verification") return verification_.get();
    return nullptr;
}

void Wallete::SetView(const std::string& viewType) {
    if (viewType != "AddFund" && viewType != "WithdrawalFund" && viewType != "Verification") return;
    const std::array<std::pair<const char*, engine::SceneObject*>, 3> tabs{{
        {"AddFund", btnAddFund_.get()},
        {"WithdrawalFund", btnWithdrawFund_.get()},
        {"Verification", btnVerifications_.get()},
    }};
    for (const auto& [tab, button] : tabs) {
        const bool chosen = viewType == tab;
        wallet::SetSprite(button, chosen ? kSelectedSprite : kUnselectedSprite);
        wallet::SetScale(Panel(tab), chosen ? 1.0f : 0.0f);
    }
    wallet::SetScale(status_.get(), 0);
}

void Wallete::SetVerificationStatus(const std::string& statusType) {
    if (statusType != "Submitted" && statusType != "Rejected" && statusType != "Approved") return;
    engine::SceneObject* status = status_.get();
    wallet::SetScale(status, 1);
    for (const char* child : {"Approved", "Rejected", "Submitted"}) {
        wallet::SetScale(status ? status->findChild(child) : nullptr, statusType == child ? 1.0f : 0.0f);
    }
}

void Wallete::OnReceiveVerificationStatus(const Json& data) {
    std::array<std::string, 3> states;
    for (std::size_t i = 0; i < kDocuments.size(); ++i) {
        const char* key = kDocuments[i].first;
        if (!engine::hasField(data, key)) {
            engine::Log::warning(std::string("verification state: no \"") + key + "\"; read as \"Verify\"");
            states[i] = "Verify";
        } else {
            states[i] = wallet::FieldOr(data, key);
        }
    }
    auto any = [&](const char* state) {
        for (const std::string& s : states) {
            if (s == state) return true;
        }
        return false;
    };
    const bool allVerify = states[0] == "Verify" && states[1] == "Verify" && states[2] == "Verify";
    if (allVerify) {
        SetView("Verification");
        return;
    }
    std::string status;
    if (any("Pending")) {
        status = "Submitted";
    } else if (any("Rejected")) {
        status = "Rejected";
        std::string reason = kDefaultRejectReason;
        for (std::size_t i = 0; i < kDocuments.size(); ++i) {
            if (states[i] != "Rejected") continue;
            const Json* record = engine::getField(data, kDocuments[i].second);
            if (record && engine::hasField(*record, "reason")) reason = wallet::FieldOr(*record, "reason");
            break;
        }
        wallet::SetText(rejectedText_.get(), "Reason : " + reason);
    } else if (any("Verified")) {
        status = "Approved";
    } else {
        return;
    }
    SetView("Verification");
    SetVerificationStatus(status);
    wallet::SetScale(verification_.get(), 0);
}

void Wallete::SetSubmittedView() {
    SetView("Verification");
    SetVerificationStatus("Submitted");
    wallet::SetScale(verification_.get(), 0);
}

void Wallete::OnReceiveWithdrawalData(const Json& data) {
    if (!data.is_object()) engine::Log::warning("payout data: \"data\" is not an object; read as empty");
    WithdrawalMethodData = data.is_object() ? data : Json::object();
    isBankDataSubmitted = wallet::FlagOf(WithdrawalMethodData, "bankflag", "payout data");
    isUpiDataSubmitted = wallet::FlagOf(WithdrawalMethodData, "upiflag", "payout data");
    if (isBankDataSubmitted || isUpiDataSubmitted) {
        EnableChangePaymentMethod();
    } else {
        EnableSetPaymentMethod();
    }
    if (PaymentMethodScreen::Inst) PaymentMethodScreen::Inst->SetPaymentData(WithdrawalMethodData);
}

void Wallete::EnableChangePaymentMethod() {
    wallet::SetScale(dataSubmitted_.get(), 1);
    wallet::SetScale(dataPending_.get(), 0);
}

void Wallete::EnableSetPaymentMethod() {
    wallet::SetScale(dataSubmitted_.get(), 0);
    wallet::SetScale(dataPending_.get(), 1);
}

void Wallete::CloseAllScreenAndOpenVerificationScreen() {
    if (BankVerification::Inst) BankVerification::Inst->CloseVerification();
    if (PaymentMethodScreen::Inst) PaymentMethodScreen::Inst->ClosePaymentMethod();
    wallet::SetScale(&object(), 1);
    SetView("WithdrawalFund");
}

std::string Wallete::OpenTab() const {
    if (!wallet::Shown(&object())) return "";
    for (const char* tab : {"AddFund", "WithdrawalFund", "Verification"}) {
        if (wallet::Shown(Panel(tab))) return tab;
    }
    return "";
}
