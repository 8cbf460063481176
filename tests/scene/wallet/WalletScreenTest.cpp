// The wallet screen of the game selection: its tabs and layered close, the limit texts, the verification
// state from "DS" and "UDV", the payout data and the payout-method screen in its two modes, the bank form,
// the bank / UPI answer and the withdrawal request.

#include "WalletSceneFixture.h"
#include "wallet/PaymentMethodScreen.h"

using namespace wallettest;

namespace {

// Shared start for the tests below: the scene is open and the wallet was entered through the
// lobby's button, so each body begins with the AddFund tab showing and nothing sent yet.
class WalletScreen : public WalletScene {
  protected:
    void SetUp() override {
        // Loading comes first and the null check before any click, because wallet() dereferences
        // Inst unconditionally. A failed ASSERT in SetUp makes googletest skip the test body, so
        // no test runs against an absent wallet.
        open("GameSelection");
        ASSERT_TRUE(Wallete::Inst) << "no wallet in the game selection";
        ASSERT_EQ(click("Btn_AddMoney"), "");  // the lobby's button opens the wallet
    }
    PaymentMethodScreen& payout() { return *PaymentMethodScreen::Inst; }
    /// Opens the withdrawal tab and answers its payout-data request with `data`.
    void withdrawalTab(const std::string& data) {
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // and usually fails at its next check.
        ASSERT_EQ(click("Btn_WithDrawFund"), "");
        // The whole list is compared, so anything sent earlier and not yet taken makes this fail.
        // Callers drain with takeSent() first when their previous steps have sent something.
        EXPECT_EQ(takeSent(), (Sent{R"({"en":"WITHDRAW_REQ_DATA","data":""})"}));
        answer("WITHDRAW_REQ_DATA", data);
    }
};

// The flags are the strings "true" and "false", not JSON booleans, as the screen is expected to
// read them. The number doubles as the label of the bank row once this answer is applied.
constexpr const char* kBankSaved =
    R"({"bankflag":"true","upiflag":"false","withdrawMode":"bank","number":"123456789012","IFSC":"SBIN0001",)"
    R"("bank_name":"State Bank","a_h_name":"Asha Rao","upi":""})";
// The account fields are absent here rather than empty, so this also covers reading an answer that
// has no "withdrawMode", "number" or "upi".
constexpr const char* kNothingSaved = R"({"bankflag":"false","upiflag":"false"})";

}  // namespace

TEST_F(WalletScreen, OpensOnAddFundWithTheLimitTextsAndTheTabsSwitchPanelsAndSprites) {
    EXPECT_EQ(wallet().OpenTab(), "AddFund");
    EXPECT_TRUE(sent().empty()) << "opening sends nothing";
    // The amounts come from the strings that signedIn() puts in VentrosConfig: "100", "200" and
    // the "2.5" of the percentage below. Changing them there means changing these texts too.
    EXPECT_EQ(textOf("Txt_AddCash_Instruction"), "Minimum deposit is ₹ 100");
    EXPECT_EQ(textOf("Txt_WithdrwalCash_Instruction"), "Minimum withdrawal is ₹ 200");
    EXPECT_EQ(textOf("Txt_WithdrawalCashInfo"),
              "- Withdrawal Options: To bank account through bank details or UPI. \n"
              " - For withdrawals, please complete your ID verification. \n"
              " -All winning amount will be fully withdraw-able. \n"
              " - Withdrawals are charged at a flat rate of 2.5%");
    // The rows run in order, each from the tab the previous one left. The verification row expects
    // AddFund only because the row before it went there; moved to the front, or put after the
    // withdrawal row, it would need other values.
    const struct {
        const char* button;
        const char* tab;
        const char* selected;
        Sent request;
    } tabs[] = {
        {"Btn_WithDrawFund",
         "WithdrawalFund",
         "Btn_WithDrawFund",
         {R"({"en":"WITHDRAW_REQ_DATA","data":""})"}},
        {"Btn_AddFund", "AddFund", "Btn_AddFund", {}},
        // The verification tab is chosen by the server's answer, not by the button.
        {"Btn_Verifications", "AddFund", "Btn_AddFund", {R"({"en":"DS","data":""})"}},
    };
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.button);
        ASSERT_EQ(click(t.button), "");
        EXPECT_EQ(takeSent(), t.request);
        EXPECT_EQ(wallet().OpenTab(), t.tab);
        // One button must carry the selected picture and the other two the unselected one. The
        // sprite knows only its name while the constants are resource paths, so pictureName() cuts
        // "a/b/c" down to "c" before comparing.
        for (const char* b : {"Btn_AddFund", "Btn_WithDrawFund", "Btn_Verifications"}) {
            EXPECT_EQ(spriteOf(b), pictureName(std::string(b) == t.selected ? Wallete::kSelectedSprite
                                                                            : Wallete::kUnselectedSprite))
                << b;
        }
    }
    // The wallet is closed from the withdrawal tab on purpose: closing from AddFund could not tell
    // a reset on opening from a remembered tab.
    ASSERT_EQ(click("Btn_WithDrawFund"), "");
    ASSERT_EQ(click("Btn_Close_Wallet"), "");
    EXPECT_EQ(wallet().OpenTab(), "");
    ASSERT_EQ(click("Btn_AddMoney"), "");
    EXPECT_EQ(wallet().OpenTab(), "AddFund") << "the wallet always opens on AddFund";
}

// One close button serves three nested layers, and each press removes just the topmost one. Only
// closing the payout screen sends a request.
TEST_F(WalletScreen, CloseHidesTheBankFormThenThePayoutScreenThenTheWallet) {
    withdrawalTab(kNothingSaved);
    ASSERT_EQ(click("Btn_SetPaymentMethod"), "");
    ASSERT_TRUE(shown("Bg_PaymentMethod"));
    ASSERT_EQ(click("Btn_OpenAddBankData"), "");
    ASSERT_TRUE(shown("Bg_BankVerification"));
    EXPECT_TRUE(shown("Btn_Proceed")) << "an empty form can be sent";

    ASSERT_EQ(click("Btn_Close_Wallet"), "");
    EXPECT_FALSE(shown("Bg_BankVerification"));
    EXPECT_TRUE(shown("Bg_PaymentMethod"));
    // The list was last drained inside withdrawalTab(), so this covers opening the payout screen,
    // opening the form and closing the form: none of them sends anything.
    EXPECT_TRUE(takeSent().empty());
    ASSERT_EQ(click("Btn_Close_Wallet"), "");
    EXPECT_FALSE(shown("Bg_PaymentMethod"));
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"WITHDRAW_REQ_DATA","data":""})"}))
        << "the payout data is refreshed";
    EXPECT_EQ(wallet().OpenTab(), "WithdrawalFund");
    ASSERT_EQ(click("Btn_Close_Wallet"), "");
    EXPECT_EQ(wallet().OpenTab(), "");
}

TEST_F(WalletScreen, TheVerificationStateDecidesTheTabAndItsStatusView) {
    // "Verify" and "Verified" are different states: all three at "Verify" give the upload form,
    // while a single "Verified" among them gives "Approved". In the rejected row both pancard and
    // licence carry a reason; the pancard's is shown, with the quotes inside its value stripped,
    // so "blurred" appears without them.
    const struct {
        const char* what;
        const char* data;
        const char* status;  // "" for the upload form alone
        const char* reason;  // the rejected text, when shown
    } cases[] = {
        {"all Verify", R"({"pancard":"Verify","adharcard":"Verify","licence":"Verify"})", "", nullptr},
        {"Pending wins over Verified", R"({"pancard":"Verified","adharcard":"Pending","licence":"Verify"})",
         "Submitted", nullptr},
        {"the first rejected record's reason",
         R"({"pancard":"Rejected","adharcard":"Verify","licence":"Rejected","pData":{"reason":"\"blurred\""},)"
         R"("lData":{"reason":"expired"}})",
         "Rejected", "Reason : blurred"},
        {"no record: the default reason", R"({"pancard":"Verify","adharcard":"Rejected","licence":"Verify"})",
         "Rejected", "Reason : image not visible clearly"},
        {"Verified", R"({"pancard":"Verified","adharcard":"Verify","licence":"Verify"})", "Approved",
         nullptr},
        {"missing keys count as Verify", R"({"licence":"Pending"})", "Submitted", nullptr},
        {"none missing reads as all Verify", R"({})", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Going back to AddFund before each answer shows that "DS" itself moves the wallet to the
        // verification tab, and not that the tab was left open by the previous row.
        ASSERT_EQ(click("Btn_AddFund"), "");
        answer("DS", c.data);
        EXPECT_EQ(shown("AddFund"), false);
        const bool status = *c.status != '\0';
        EXPECT_EQ(shown("Verification"), !status) << "the upload form";
        EXPECT_EQ(shown("Verification_Status"), status);
        // Exactly one child may show while the status view does. With the upload form up, the
        // children's own state is not checked.
        for (const char* child : {"Approved", "Rejected", "Submitted"}) {
            if (status) {
                EXPECT_EQ(shown(std::string("Verification_Status/") + child), std::string(child) == c.status)
                    << child;
            }
        }
        // Rows without a reason skip the text, which may still hold the one from an earlier row.
        if (c.reason) {
            EXPECT_EQ(textOf("Txt_Instruction_Rejected"), c.reason);
        }
    }
    // Unknown states change nothing; "ReSubmitDoc" brings the form back.
    ASSERT_EQ(click("Btn_AddFund"), "");
    answer("DS", R"({"pancard":"Lost","adharcard":"Verify","licence":"Verify"})");
    EXPECT_EQ(wallet().OpenTab(), "AddFund");
    // "UDV" is answered while AddFund is open and leads straight to the "Submitted" view, with no
    // document states in the message.
    answer("UDV", R"("")");
    EXPECT_TRUE(shown("Verification_Status"));
    EXPECT_TRUE(shown("Verification_Status/Submitted"));
    EXPECT_FALSE(shown("Verification"));
    // The rejected view is brought up first because the resubmit button is pressed from there.
    answer("DS", R"({"pancard":"Rejected","adharcard":"Verify","licence":"Verify"})");
    ASSERT_EQ(click("Btn_ReSubmitDoc"), "");
    EXPECT_TRUE(shown("Verification"));
    EXPECT_FALSE(shown("Verification_Status"));
}

TEST_F(WalletScreen, ThePayoutDataSetsTheOptionsTheMethodAndTheEditLayout) {
    // Flags are read without regard to case, so "TRUE" counts as true, while "yes" counts as
    // false. With both methods saved, "withdrawMode" picks the selected one; with one saved, that
    // one is picked; with none, Bank.
    const struct {
        const char* what;
        const char* data;
        bool change;            // "DataSubmitedOption" rather than "DataPendingMethod"
        PaymentMethod method;   // chosen on the payout screen
        const char* bankLabel;  // "Txt_BankTransfer"
        bool bankButton;        // "Btn_OpenAddBankData" interactable
        const char* upi;        // "InputField_EnterUPI"
        bool upiEditable;
    } cases[] = {
        {"bank saved", kBankSaved, true, PaymentMethod::Bank, "123456789012", false, "", true},
        {"UPI only", R"({"bankflag":"false","upiflag":"true","upi":"asha@upi","a_h_name":"Asha"})", true,
         PaymentMethod::Upi, "BANK TRANSFER", true, "asha@upi", false},
        {"both, mode upi",
         R"({"bankflag":"TRUE","upiflag":"true","withdrawMode":"upi","number":"99","upi":"a@b"})", true,
         PaymentMethod::Upi, "99", false, "a@b", false},
        {"both, mode bank",
         R"({"bankflag":"true","upiflag":"true","withdrawMode":"bank","number":"99","upi":"a@b"})", true,
         PaymentMethod::Bank, "99", false, "a@b", false},
        {"nothing saved", kNothingSaved, false, PaymentMethod::Bank, "BANK TRANSFER", true, "", true},
        {"a flag that is not a boolean counts as false", R"({"bankflag":"yes","upiflag":"false"})", false,
         PaymentMethod::Bank, "BANK TRANSFER", true, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the selection makes each row prove its own choice. "nothing saved" follows a
        // row that ends on Bank, so a leftover value would otherwise pass as the expected one.
        payout()._paymentMethod = PaymentMethod::None;
        withdrawalTab(c.data);
        EXPECT_EQ(shown("DataSubmitedOption"), c.change);
        EXPECT_EQ(shown("DataPendingMethod"), !c.change);
        EXPECT_EQ(wallet().WithdrawalMethodData, Json::parse(c.data)) << "kept whole";
        EXPECT_EQ(payout()._paymentMethod, c.method);
        // The layout follows the selected method, not what is saved: "both, mode bank" has a UPI
        // id yet expects the bank positions 77, -18 and -120.
        const bool upi = c.method == PaymentMethod::Upi;
        EXPECT_EQ(spriteOf("Bg_IsSelected_UPI"), pictureName(upi ? PaymentMethodScreen::kSelectedSprite
                                                                 : PaymentMethodScreen::kDeselectedSprite));
        EXPECT_EQ(spriteOf("Bg_IsSelected_Bank"), pictureName(upi ? PaymentMethodScreen::kDeselectedSprite
                                                                  : PaymentMethodScreen::kSelectedSprite));
        // With UPI selected the user name field appears, and the rows spread: the bank row moves
        // up by 28, the UPI row up by 35 and the proceed button down by 23.
        EXPECT_EQ(positionOf("Bg_BankTransfer").y, upi ? 105 : 77);
        EXPECT_EQ(positionOf("Bg_EnterUpi").y, upi ? 17 : -18);
        EXPECT_EQ(positionOf("Btn_Proceed_PaymentMethod").y, upi ? -143 : -120);
        EXPECT_EQ(shown("Bg_InputField_EnterUserName"), upi);
        EXPECT_TRUE(shown("Btn_Proceed_PaymentMethod"));
        // Saved details replace the caption and lock their entry: the bank row shows the number
        // and its button is disabled, and the UPI field is filled and not editable. Each depends
        // on its own flag, whichever method is selected.
        EXPECT_EQ(textOf("Txt_BankTransfer"), c.bankLabel);
        EXPECT_EQ(interactable("Btn_OpenAddBankData"), c.bankButton);
        EXPECT_EQ(textOf("InputField_EnterUPI/Text"), c.upi);
        EXPECT_EQ(interactable("InputField_EnterUPI"), c.upiEditable);
    }
    // Without "upiflag" no method is chosen and no layout applied: only the bank label is set.
    payout()._paymentMethod = PaymentMethod::None;
    withdrawalTab(R"({"bankflag":"false"})");
    EXPECT_EQ(payout()._paymentMethod, PaymentMethod::None);
    EXPECT_EQ(textOf("Txt_BankTransfer"), "BANK TRANSFER");
    // The submitted flag still ends up false, as with an explicit "false", but the selection
    // differs: "false" for both flags selects Bank, while a missing "upiflag" leaves None.
    EXPECT_FALSE(wallet().isUpiDataSubmitted);
    EXPECT_TRUE(logged("\"upiflag\" is missing; read as false"));
}

TEST_F(WalletScreen, ViewDetailsShowsTheSavedMethodReadOnly) {
    withdrawalTab(kBankSaved);
    ASSERT_EQ(click("Btn_ViewPaymentDetails"), "");
    EXPECT_TRUE(shown("Bg_PaymentMethod"));
    // Viewing locks the choice of method; the edit layout is the one that lets the player switch.
    EXPECT_FALSE(interactable("Bg_IsSelected_Bank"));
    EXPECT_FALSE(interactable("Bg_IsSelected_UPI"));
    EXPECT_EQ(positionOf("Bg_BankTransfer").y, 0);
    EXPECT_FALSE(shown("Bg_EnterUpi"));
    EXPECT_FALSE(shown("Btn_Proceed_PaymentMethod"));
    // In the edit layout this button is disabled once bank details are saved. Here it is enabled
    // under another caption and opens the same form, filled in and without its proceed button.
    EXPECT_EQ(textOf("Btn_OpenAddBankData/Text"), "Check Details");
    ASSERT_EQ(click("Btn_OpenAddBankData"), "") << "the saved details can be checked";
    EXPECT_TRUE(shown("Bg_BankVerification"));
    EXPECT_FALSE(shown("Btn_Proceed"));
    EXPECT_EQ(textOf("InputField_AccountNumber/Text"), "123456789012");
    EXPECT_EQ(textOf("InputField_IFSCCode/Text"), "SBIN0001");
    EXPECT_EQ(textOf("InputField_AccountHolderName/Text"), "Asha Rao");
    EXPECT_EQ(textOf("InputField_BankName/Text"), "State Bank");

    // The first press closes the bank form, the second the payout screen. The second also sends a
    // refresh request, which has to be drained because withdrawalTab() expects its own request
    // alone.
    ASSERT_EQ(click("Btn_Close_Wallet"), "");
    ASSERT_EQ(click("Btn_Close_Wallet"), "");
    takeSent();
    withdrawalTab(R"({"bankflag":"false","upiflag":"true","upi":"asha@upi","a_h_name":"Asha"})");
    ASSERT_EQ(click("Btn_ViewPaymentDetails"), "");
    EXPECT_FALSE(shown("Bg_BankTransfer"));
    EXPECT_TRUE(shown("Bg_EnterUpi"));
    // A lone UPI row sits at 40, not at its edit positions 17 or -18, and the bank row is hidden
    // rather than moved.
    EXPECT_EQ(positionOf("Bg_EnterUpi").y, 40);
    EXPECT_FALSE(shown("Btn_Proceed_PaymentMethod"));
}

TEST_F(WalletScreen, ProceedSendsTheChosenModeOrTheUpiIdOrAsksForTheMissingDetails) {
    withdrawalTab(kNothingSaved);
    ASSERT_EQ(click("Btn_SetPaymentMethod"), "");
    // With nothing saved Bank is preselected, so proceeding without touching the selection asks
    // for bank details.
    ASSERT_EQ(click("Btn_Proceed_PaymentMethod"), "");
    EXPECT_EQ(alert(), "Alert / Please enter your bank details.");
    EXPECT_TRUE(takeSent().empty());
    popUp().OnClickBtn("ok");

    ASSERT_EQ(click("Bg_IsSelected_UPI"), "");
    EXPECT_EQ(payout()._paymentMethod, PaymentMethod::Upi);
    // The id alone is not enough: the user name is still empty, so the next press must end in the
    // pop-up.
    ASSERT_EQ(type("InputField_EnterUPI", "asha@upi"), "");
    ASSERT_EQ(click("Btn_Proceed_PaymentMethod"), "");
    EXPECT_EQ(alert(), "Alert / Please enter UPI ID and User Name first.");
    popUp().OnClickBtn("ok");
    ASSERT_EQ(type("InputField_UserName_PaymentMethod", "Asha"), "");
    ASSERT_EQ(click("Btn_Proceed_PaymentMethod"), "");
    // A single message in the list also proves that the earlier press, refused for the missing
    // name, sent nothing. The bank fields travel as empty strings beside the UPI ones.
    EXPECT_EQ(takeSent(),
              (Sent{R"({"en":"ADDBANKDATA","data":{"t":"upi","number":"","IFSC":"","bank_name":"",)"
                    R"("a_h_name":"Asha","upi":"asha@upi"}})"}));
    EXPECT_TRUE(shown("Bg_PaymentMethod")) << "the screen stays open";

    // The server takes it: the payout data is asked for again, so the next proceed sees the saved UPI id.
    answer("ADDBANKDATA", R"({"type":"upi","isBankVerified":"1"})");
    EXPECT_EQ(alert(), "Alert / Your upi details updated successfully. You can withdraw money now!");
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"WITHDRAW_REQ_DATA","data":""})"}));
    answer("WITHDRAW_REQ_DATA",
           R"({"bankflag":"false","upiflag":"true","withdrawMode":"upi","upi":"asha@upi",)"
           R"("a_h_name":"Asha"})");
    popUp().OnClickBtn("ok");
    ASSERT_EQ(click("Btn_Proceed_PaymentMethod"), "");
    // Once the id is saved, proceeding sends just the mode, then asks for the payout data again
    // and closes the screen. The order of the two messages is part of the check.
    EXPECT_EQ(takeSent(),
              (Sent{R"({"en":"UWM","data":{"mode":"upi"}})", R"({"en":"WITHDRAW_REQ_DATA","data":""})"}));
    EXPECT_FALSE(shown("Bg_PaymentMethod"));

    // Bank selected with bank details saved.
    answer("WITHDRAW_REQ_DATA", kBankSaved);
    ASSERT_EQ(click("Btn_ChangePaymentMethod"), "");
    ASSERT_EQ(click("Btn_Proceed_PaymentMethod"), "");
    EXPECT_EQ(takeSent(),
              (Sent{R"({"en":"UWM","data":{"mode":"bank"}})", R"({"en":"WITHDRAW_REQ_DATA","data":""})"}));
}

TEST_F(WalletScreen, TheBankFormSendsAllFourFieldsAsTypedAndTheAnswerOnlyShowsAMessage) {
    withdrawalTab(kNothingSaved);
    ASSERT_EQ(click("Btn_SetPaymentMethod"), "");
    ASSERT_EQ(click("Btn_OpenAddBankData"), "");
    // The inner space, the leading zeros and the lower-case code are chosen to reveal any
    // trimming, number conversion or upper-casing; all must reach the server unchanged.
    ASSERT_EQ(type("InputField_AccountNumber", "0012 3456"), "");
    ASSERT_EQ(type("InputField_IFSCCode", "hdfc0000001"), "");
    ASSERT_EQ(type("InputField_AccountHolderName", "Asha Rao"), "");
    // Three of the four fields are filled, so one empty field is enough to hold the form back.
    ASSERT_EQ(click("Btn_Proceed"), "");
    EXPECT_EQ(alert(), "Alert / Please enter your bank details.");
    EXPECT_TRUE(takeSent().empty());
    popUp().OnClickBtn("ok");
    ASSERT_EQ(type("InputField_BankName", "HDFC"), "");
    ASSERT_EQ(click("Btn_Proceed"), "");
    EXPECT_EQ(takeSent(),
              (Sent{R"({"en":"ADDBANKDATA","data":{"t":"bank","number":"0012 3456",)"
                    R"("IFSC":"hdfc0000001","bank_name":"HDFC","a_h_name":"Asha Rao","upi":""}})"}));
    // Success is "isBankVerified" equal to 1, as a string or as a number, and only then is the
    // payout data requested again. Otherwise the server's message is shown without its inner
    // quotes, or as an empty text when it sent none.
    const struct {
        const char* data;
        const char* message;
        bool asksAgain;
    } answers[] = {
        {R"({"type":"bank","isBankVerified":"1"})",
         "Your bank details updated successfully. You can withdraw money now!", true},
        {R"({"type":"bank","isBankVerified":"2","message":"\"Invalid IFSC\""})", "Invalid IFSC", false},
        {R"({"type":"bank","isBankVerified":"2"})", "", false},
        {R"({"type":"other","isBankVerified":1})",
         "Your  details updated successfully. You can withdraw money now!", true},
        {R"({"type":"bank"})", "", false},  // logged; an empty message
    };
    // The pop-up is not dismissed between rows, so each answer must replace the text of the
    // previous one. Taking the sent messages in every row keeps one row's request out of the next.
    for (const auto& a : answers) {
        SCOPED_TRACE(a.data);
        answer("ADDBANKDATA", a.data);
        EXPECT_EQ(alert(), std::string("Alert / ") + a.message);
        EXPECT_FALSE(popUp().CancelShown());
        EXPECT_EQ(popUp().PopUpType, "");
        EXPECT_EQ(takeSent(), a.asksAgain ? Sent{R"({"en":"WITHDRAW_REQ_DATA","data":""})"} : Sent{});
        EXPECT_TRUE(shown("Bg_BankVerification")) << "no screen is closed";
    }
}

TEST_F(WalletScreen, AWithdrawalSendsTheAmountAsTypedWithTheSelectedMode) {
    withdrawalTab(kNothingSaved);
    ASSERT_EQ(click("Btn_Withdraw"), "");
    EXPECT_EQ(alert(), "Alert / Please enter amount first") << "the amount is checked first";
    popUp().OnClickBtn("ok");
    // The spaces are there to show that the amount is sent as typed; " 250 " reappears unchanged
    // in the request below.
    ASSERT_EQ(type("InputField_CashToWithdrawal", " 250 "), "");
    ASSERT_EQ(click("Btn_Withdraw"), "");
    EXPECT_EQ(alert(), "Alert / Please set payment method first!!");
    EXPECT_TRUE(takeSent().empty());
    popUp().OnClickBtn("ok");

    // A saved UPI id while the screen's selection is still None: the mode goes empty.
    wallet().isUpiDataSubmitted = true;
    // The "nothing saved" answer has already selected Bank, so this state has to be set by hand.
    payout()._paymentMethod = PaymentMethod::None;
    ASSERT_EQ(click("Btn_Withdraw"), "");
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"WITHDRAW","data":{"amount":" 250 ","mode":""}})"}));

    // This answer selects Bank again, which is why the next request carries "bank". The amount
    // "lots" shows that the text goes out without being read as a number.
    answer("WITHDRAW_REQ_DATA", kBankSaved);
    ASSERT_EQ(type("InputField_CashToWithdrawal", "lots"), "");
    ASSERT_EQ(click("Btn_Withdraw"), "");
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"WITHDRAW","data":{"amount":"lots","mode":"bank"}})"}));
}

TEST_F(WalletScreen, EachInfoPressHidesTheTooltipTwoSecondsAfterItself) {
    withdrawalTab(kNothingSaved);
    ASSERT_EQ(click("Btn_Info_Withdrawal"), "");
    // Time is taken right after the first press, so the measured span belongs to that press's
    // routine.
    const double first = now();
    EXPECT_TRUE(shown("Info_MsgWithdrawal"));
    // The second press comes at about 1 s. If it restarted the delay, the tooltip would go at
    // about 3 s, which the wait still reaches, as it runs to about 4 s; the check would then
    // report 3 instead of 2.
    runFor(1.0);
    ASSERT_EQ(click("Btn_Info_Withdrawal"), "");
    runUntil([this] { return !shown("Info_MsgWithdrawal"); }, 3);
    EXPECT_NEAR(now() - first, 2.0, 0.1) << "the first press's routine hides it";
}
