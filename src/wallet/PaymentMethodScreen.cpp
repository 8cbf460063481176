/*
 * Turns the payout data into one of two layouts of the same scene objects, and turns button
 * presses into server messages. SetPaymentData and SetViewDetailScreenAndOpen both derive the
 * method with ChosenMethod, mark it through SetOptionSelected and then place the rows. The method
 * stored by SetOptionSelected is what Proceed later acts on. Both layouts move and scale the same
 * rows, so a row keeps what the last layout gave it until another one sets it.
 */
#include "wallet/PaymentMethodScreen.h"

#include "engine/core/SceneObject.h"
#include "link/SocketEventManager.h"
#include "wallet/BankVerification.h"
#include "wallet/WalletView.h"
#include "wallet/Wallete.h"

using engine::Json;

namespace {

constexpr const char* kWhat = "payout data";

bool bothFlags(const Json& data) {
    return engine::hasField(data, "bankflag") && engine::hasField(data, "upiflag");
}

// Lower-case names for the two layout methods, which compare exactly: "Upi" would leave the layout
// as it was.
const char* optionName(PaymentMethod m) {
    return m == PaymentMethod::Upi ? "upi" : "bank";
}

// Capitalised names for SetOptionSelected, which returns without a change on "upi" or "bank". The
// two helpers are therefore not interchangeable.
const char* selectionName(PaymentMethod m) {
    return m == PaymentMethod::Upi ? "Upi" : "Bank";
}

}  // namespace

// "withdrawMode" counts only when both flags are true; any value but "upi" then gives Bank.
// Otherwise the UPI flag decides alone: bank false and upi true gives Upi, and both false falls
// back to Bank. None is never returned.
PaymentMethod PaymentMethodScreen::ChosenMethod(const Json& data) {
    const bool bank = wallet::FlagOf(data, "bankflag", kWhat);
    const bool upi = wallet::FlagOf(data, "upiflag", kWhat);
    if (bank && upi)
        return wallet::FieldOr(data, "withdrawMode") == "upi" ? PaymentMethod::Upi : PaymentMethod::Bank;
    return upi ? PaymentMethod::Upi : PaymentMethod::Bank;
}

// The selection and layout change only when both flags are present, while each half of the fields
// follows its own flag. Data with just "upiflag" refreshes the UPI fields and leaves the selection
// and the bank row alone.
void PaymentMethodScreen::SetPaymentData(const Json& data) {
    if (bothFlags(data)) {
        const PaymentMethod m = ChosenMethod(data);
        SetOptionSelected(selectionName(m));
        SetWithdrawalOptionView(optionName(m));
    }
    if (engine::hasField(data, "bankflag")) {
        engine::SceneObject* button = wallet::Child(*this, "Btn_OpenAddBankData");
        // The objects keep what earlier data gave them, so the false branch has to put back both
        // the caption and the button that the true branch changes.
        if (wallet::FlagOf(data, "bankflag", kWhat)) {
            wallet::SetText(wallet::Child(*this, "Txt_BankTransfer"), wallet::FieldOr(data, "number"));
            wallet::SetInteractable(button, false);
        } else {
            wallet::SetText(wallet::Child(*this, "Txt_BankTransfer"), "BANK TRANSFER");
            wallet::SetInteractable(button, true);
        }
    }
    if (engine::hasField(data, "upiflag")) {
        engine::SceneObject* upi = wallet::Child(*this, "InputField_EnterUPI");
        if (wallet::FlagOf(data, "upiflag", kWhat)) {
            wallet::SetInputText(upi, wallet::FieldOr(data, "upi"));
            wallet::SetInteractable(upi, false);
            wallet::SetInputText(wallet::Child(*this, "InputField_UserName_PaymentMethod"),
                                 wallet::FieldOr(data, "a_h_name"));
        } else {
            wallet::SetInputText(upi, "");
            wallet::SetInteractable(upi, true);
        }
    }
}

void PaymentMethodScreen::SetViewDetailScreenAndOpen(const Json& data) {
    if (!bothFlags(data)) return;
    const PaymentMethod m = ChosenMethod(data);
    SetOptionSelected(selectionName(m));
    SetWithdrawalOptionDetails(optionName(m));
}

// The marks on screen and _paymentMethod are set together here, so the method Proceed confirms is
// the one shown as selected. An unknown name returns before either is touched.
void PaymentMethodScreen::SetOptionSelected(const std::string& selectionType) {
    if (selectionType != "Upi" && selectionType != "Bank") return;
    const bool upi = selectionType == "Upi";
    wallet::SetSprite(wallet::Child(*this, "Bg_IsSelected_UPI"), upi ? kSelectedSprite : kDeselectedSprite);
    wallet::SetSprite(wallet::Child(*this, "Bg_IsSelected_Bank"), upi ? kDeselectedSprite : kSelectedSprite);
    _paymentMethod = upi ? PaymentMethod::Upi : PaymentMethod::Bank;
}

// Also undoes the detail layout, which disables both selectors, hides one row and hides the
// proceed button; hence the selectors, both rows and the button are set again for either option.
// The "upi" layout shows the holder name row, so the other rows sit higher (105 and 17 instead of
// 77 and -18) and the proceed button lower (-143 instead of -120).
void PaymentMethodScreen::SetWithdrawalOptionView(const std::string& optionName) {
    if (optionName != "bank" && optionName != "upi") return;
    wallet::SetInteractable(wallet::Child(*this, "Bg_IsSelected_Bank"), true);
    wallet::SetInteractable(wallet::Child(*this, "Bg_IsSelected_UPI"), true);
    engine::SceneObject* bankRow = wallet::Child(*this, "Bg_BankTransfer");
    engine::SceneObject* upiRow = wallet::Child(*this, "Bg_EnterUpi");
    engine::SceneObject* nameRow = wallet::Child(*this, "Bg_InputField_EnterUserName");
    engine::SceneObject* proceed = wallet::Child(*this, "Btn_Proceed_PaymentMethod");
    wallet::SetScale(bankRow, 1);
    wallet::SetScale(upiRow, 1);
    if (optionName == "bank") {
        wallet::SetPosition(bankRow, {0, 77, 0});
        wallet::SetPosition(upiRow, {0, -18, 0});
        wallet::SetScale(nameRow, 0);
        wallet::SetPosition(proceed, {0, -120, 0});
        engine::SceneObject* button = wallet::Child(*this, "Btn_OpenAddBankData");
        // The caption doubles as state: OnClickBtn reads it to tell entering details from checking
        // them. The null test is needed because findChild is called on the button itself.
        wallet::SetText(button ? button->findChild("Text") : nullptr, "Enter Details");
    } else {
        wallet::SetPosition(bankRow, {0, 105, 0});
        wallet::SetPosition(upiRow, {0, 17, 0});
        wallet::SetScale(nameRow, 1);
        wallet::SetPosition(proceed, {0, -143, 0});
    }
    wallet::SetScale(proceed, 1);
}

// Keeps only the row of the given method visible and takes away the means to change it: both
// selectors are disabled and the proceed button is scaled to 0.
void PaymentMethodScreen::SetWithdrawalOptionDetails(const std::string& optionName) {
    if (optionName != "bank" && optionName != "upi") return;
    wallet::SetInteractable(wallet::Child(*this, "Bg_IsSelected_Bank"), false);
    wallet::SetInteractable(wallet::Child(*this, "Bg_IsSelected_UPI"), false);
    engine::SceneObject* bankRow = wallet::Child(*this, "Bg_BankTransfer");
    engine::SceneObject* upiRow = wallet::Child(*this, "Bg_EnterUpi");
    wallet::SetScale(wallet::Child(*this, "Btn_Proceed_PaymentMethod"), 0);
    if (optionName == "bank") {
        wallet::SetPosition(bankRow, {0, 0, 0});
        wallet::SetScale(bankRow, 1);
        wallet::SetScale(upiRow, 0);
        engine::SceneObject* button = wallet::Child(*this, "Btn_OpenAddBankData");
        // Must stay the same text as the one OnClickBtn compares with, or the saved details are
        // not handed over when the button is pressed.
        wallet::SetText(button ? button->findChild("Text") : nullptr, "Check Details");
        // SetPaymentData disables this button when the bank flag is true; here it has to work
        // again, as it opens the saved details.
        wallet::SetInteractable(button, true);
    } else {
        wallet::SetScale(bankRow, 0);
        wallet::SetScale(upiRow, 1);
        wallet::SetPosition(upiRow, {0, 40, 0});
    }
}

void PaymentMethodScreen::OnClickBtn(const std::string& btnName) {
    if (btnName == "openbankdata") {
        BankVerification* bank = BankVerification::Inst.get();
        if (!bank) return;
        engine::SceneObject* button = wallet::Child(*this, "Btn_OpenAddBankData");
        // "Check Details" is set by the detail layout alone. In that case the stored payout data
        // is filled in before the bank screen opens, or an empty object if there is no Wallete;
        // with any other caption the bank screen gets its own proceed button shown instead.
        if (wallet::TextOf(button ? button->findChild("Text") : nullptr) == "Check Details") {
            bank->SetBankData(Wallete::Inst ? Wallete::Inst->WithdrawalMethodData : Json::object());
        } else {
            wallet::SetScale(wallet::Child(*bank, "Btn_Proceed"), 1);
        }
        bank->OpenBankVerification();
    } else if (btnName == "isUpi") {
        SetOptionSelected("Upi");
        SetWithdrawalOptionView("upi");
    } else if (btnName == "isBank") {
        SetOptionSelected("Bank");
        SetWithdrawalOptionView("bank");
    } else if (btnName == "proceed") {
        Proceed();
    }
}

// Confirms a method only once its details are marked as submitted in Wallete. Without a Wallete
// the details count as not submitted, and with the method still None nothing happens.
void PaymentMethodScreen::Proceed() {
    const Wallete* w = Wallete::Inst.get();
    std::string mode;
    if (_paymentMethod == PaymentMethod::Bank) {
        if (!w || !w->isBankDataSubmitted) return wallet::Alert("Please enter your bank details.");
        mode = "bank";
    } else if (_paymentMethod == PaymentMethod::Upi) {
        if (!w || !w->isUpiDataSubmitted) {
            const std::string upi = wallet::InputText(wallet::Child(*this, "InputField_EnterUPI"));
            const std::string holder =
                wallet::InputText(wallet::Child(*this, "InputField_UserName_PaymentMethod"));
            if (upi.empty() || holder.empty())
                return wallet::Alert("Please enter UPI ID and User Name first.");
            // First UPI entry: the typed details are sent and the screen stays open without
            // confirming a method. Nothing here sets isUpiDataSubmitted, so the mode goes out on a
            // later press, after the flag has been set elsewhere.
            wallet::Send(SocketEventManager::ADDBANKDATA("", "", "", holder, upi, "upi"));
            return;
        }
        mode = "upi";
    } else {
        return;
    }
    // Reached only with submitted details. The mode is sent ahead of the data request, and the
    // screen closes without waiting for an answer to either.
    wallet::Send(SocketEventManager::UWM(mode));
    wallet::Send(SocketEventManager::WITHDRAW_REQ_DATA());
    ClosePaymentMethod();
}

void PaymentMethodScreen::OpenPaymentMethod() {
    wallet::SetScale(&object(), 1);
}

void PaymentMethodScreen::ClosePaymentMethod() {
    wallet::SetScale(&object(), 0);
}
