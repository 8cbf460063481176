/*
 * Moves bank details between four text inputs and the server. One path fills the inputs from saved
 * data and takes the send button away; the other reads them back and sends them. Both depend on
 * the input handles, which Start looks up and which are looked up on demand if a call comes
 * earlier.
 */
#include "wallet/BankVerification.h"

#include "link/SocketEventManager.h"
#include "wallet/WalletView.h"

void BankVerification::Start() {
    FindInputs();
}

void BankVerification::FindInputs() {
    AccountNumber = wallet::Child(*this, "InputField_AccountNumber");
    IFSCCode = wallet::Child(*this, "InputField_IFSCCode");
    AccountHolderName = wallet::Child(*this, "InputField_AccountHolderName");
    BankName = wallet::Child(*this, "InputField_BankName");
}

void BankVerification::SetBankData(const engine::Json& bankData) {
    // Covers a call that arrives before Start. One handle can stand for all four, since FindInputs
    // sets them together.
    if (!AccountNumber) FindInputs();
    wallet::SetInputText(AccountNumber.get(), wallet::FieldOr(bankData, "number"));
    wallet::SetInputText(IFSCCode.get(), wallet::FieldOr(bankData, "IFSC"));
    wallet::SetInputText(AccountHolderName.get(), wallet::FieldOr(bankData, "a_h_name"));
    wallet::SetInputText(BankName.get(), wallet::FieldOr(bankData, "bank_name"));
    wallet::SetScale(wallet::Child(*this, "Btn_Proceed"), 0);
}

void BankVerification::OnClickBtn(const std::string& btnName) {
    if (btnName != "BankProceed") return;
    if (!AccountNumber) FindInputs();
    const std::string number = wallet::InputText(AccountNumber.get());
    const std::string ifsc = wallet::InputText(IFSCCode.get());
    const std::string holder = wallet::InputText(AccountHolderName.get());
    const std::string bank = wallet::InputText(BankName.get());
    // A single empty field stops the request; the content is otherwise not checked here, so "abc"
    // as an account number would be sent.
    if (number.empty() || ifsc.empty() || holder.empty() || bank.empty()) {
        wallet::Alert("Please enter your bank details.");
        return;
    }
    // The bank name goes before the holder here, while the form lists the holder first. Both are
    // strings, so check the order when editing this call.
    wallet::Send(SocketEventManager::ADDBANKDATA(number, ifsc, bank, holder, "", "bank"));
}

void BankVerification::OpenBankVerification() {
    wallet::SetScale(&object(), 1);
}

void BankVerification::CloseVerification() {
    wallet::SetScale(&object(), 0);
}
