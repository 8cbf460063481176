#include "wallet/WalletComponents.h"

#include "shell/HandOver.h"
#include "wallet/AddChipsScreen.h"
#include "wallet/AddMoney.h"
#include "wallet/BankVerification.h"
#include "wallet/BonusScreen.h"
#include "wallet/CashFeeCallback.h"
#include "wallet/LuckyDraw.h"
#include "wallet/PaymentMethodScreen.h"
#include "wallet/RedeemReferralPopup.h"
#include "wallet/RefferanceProgramme.h"
#include "wallet/TransactionHistory.h"
#include "wallet/VIPMember.h"
#include "wallet/Verification.h"
#include "wallet/WalletRoutes.h"
#include "wallet/Wallete.h"
#include "wallet/WebApi.h"
#include "wallet/WithdrawalMoney.h"

void RegisterWalletComponents(engine::ComponentRegistry& registry) {
    registry.add<Wallete>("Wallete")
        .method("OnClickBtn", &Wallete::OnClickBtn)
        .method("OpenWalleteScreen", &Wallete::OpenWalleteScreen)
        .method("CloseWalleteScreen", &Wallete::CloseWalleteScreen)
        .method("CloseAllScreenAndOpenVerificationScreen", &Wallete::CloseAllScreenAndOpenVerificationScreen);
    registry.add<AddMoney>("AddMoney").method("OnClickAddMoneyBtns", &AddMoney::OnClickAddMoneyBtns);
    // The payment plug-in's callbacks arrive as messages by these method names.
    registry.add<CashFeeCallback>("CashFeeCallback")
        .method("onPaymentSuccess", &CashFeeCallback::onPaymentSuccess)
        .method("onPaymentFailed", &CashFeeCallback::onPaymentFailed);
    registry.add<AddChipsScreen>("AddChipsScreen")
        .method("OnClickBtn", &AddChipsScreen::OnClickBtn)
        .method("OpenAddChipsScreen", &AddChipsScreen::OpenAddChipsScreen)
        .method("CloseAddChipsScreen", &AddChipsScreen::CloseAddChipsScreen);
    registry.add<PaymentMethodScreen>("PaymentMethodScreen")
        .method("OnClickBtn", &PaymentMethodScreen::OnClickBtn)
        .method("OpenPaymentMethod", &PaymentMethodScreen::OpenPaymentMethod)
        .method("ClosePaymentMethod", &PaymentMethodScreen::ClosePaymentMethod);
    registry.add<BankVerification>("BankVerification")
        .method("OnClickBtn", &BankVerification::OnClickBtn)
        .method("OpenBankVerification", &BankVerification::OpenBankVerification)
        .method("CloseVerification", &BankVerification::CloseVerification);
    registry.add<WithdrawalMoney>("WithdrawalMoney")
        .method("OnClickWithdrawalMoney", &WithdrawalMoney::OnClickWithdrawalMoney);
    registry.add<Verification>("Verification")
        .method("OnClickVarificationsBtns", &Verification::OnClickVarificationsBtns)
        .method("OnClickDropDownOption", &Verification::OnClickDropDownOption)
        .method("OnUploadFrontDoc", &Verification::OnUploadFrontDoc)
        .method("OnUploadBackDoc", &Verification::OnUploadBackDoc);
    registry.add<WebApi>("WebApi");
    HandOver::RouteDocumentPicture = &RouteDocumentPicture;
    // The next player on this device cannot send the last one's photos.
    HandOver::OnLoggedOut["wallet"] = [] {
        if (WebApi::Inst) WebApi::Inst->ForgetDocuments();
        if (Verification::Inst) Verification::Inst->ForgetDocuments();
    };
    registry.add<BonusScreen>("BonusScreen")
        .method("OnClickBtn", &BonusScreen::OnClickBtn)
        .method("ManageAndOpenBonusScreen", &BonusScreen::ManageAndOpenBonusScreen)
        .method("CloseBonusScreen", &BonusScreen::CloseBonusScreen);
    registry.add<VIPMember>("VIPMember")
        .method("OpenVIPMember", &VIPMember::OpenVIPMember)
        .method("CloseVIPMember", &VIPMember::CloseVIPMember);
    registry.add<LuckyDraw>("LuckyDraw").method("OnClickButton", &LuckyDraw::OnClickButton);
    registry.add<RefferanceProgramme>("RefferanceProgramme")
        .method("OnClickRefferanceProgrammeBtn", &RefferanceProgramme::OnClickRefferanceProgrammeBtn)
        .method("CloseRefferanceProgrammeScreen", &RefferanceProgramme::CloseRefferanceProgrammeScreen);
    registry.add<RedeemReferralPopup>("RedeemReferralPopup")
        .method("OnClickBtn", &RedeemReferralPopup::OnClickBtn);
    registry.add<TransactionHistoryCell>("TransactionHistoryCell");
    registry.add<TransactionHistory>("TransactionHistory")
        .method("OnClickBtn", &TransactionHistory::OnClickBtn)
        .method("EnableScroll", &TransactionHistory::EnableScroll);
    RegisterWalletRoutes();
}
