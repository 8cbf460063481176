// The wallet end to end: the runner `ventro` on the real clock, driven by console scripts, against the
// stand-in game server over TLS playing tests/standin/scenarios/wallet.json: a deposit from the game
// selection through the payment plug-in's stand-in to the server's result, a refused deposit, a practice
// chips top-up in the rummy lobby, a saved UPI id and a withdrawal request. The stand-in's record shows
// what the client sent.

#include <gtest/gtest.h>

#include <string>

#include "RunnerOnStandin.h"

namespace {

using Json = ventro::test::StandinProcess::Json;

constexpr const char* kPopUp = "PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp";

class Wallet : public ventro::test::RunnerOnStandin {
  protected:
    Wallet() : RunnerOnStandin("wallet.json") {}

    static std::string signIn() { return std::string("wait scene Login 30\n") + kMobileSignIn; }
    /// Signed in, on the game selection with the wallet open on its deposit tab.
    static std::string openWallet() {
        return signIn() +
               "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\n"
               "click Btn_BackRummyType\nwait scene GameSelection 30\n"
               "click Btn_AddMoney\nwait shown Canvas/GameSelection/WalletPanel/AddFund\n";
    }
    static std::string waitPopUp() { return std::string("wait shown ") + kPopUp + "\npopup\n"; }
    /// Types the amount, presses "Add Money" and confirms the auto-rotation warning.
    static std::string deposit(const std::string& amount) {
        return "type InputField_CashToAdd " + amount + "\nendedit InputField_CashToAdd\n" +
               "click Btn_AddMoney_Deposit\n" + waitPopUp() + "wait turned Portrait\ndevice\nclick Btn_Ok\n" +
               "wait sent CASHFREE_REQ\n";
    }
};

TEST_F(Wallet, ADepositGoesThroughThePlugInAndEndsWithTheServersResult) {
    const std::string out = run(
        openWallet() + deposit("500") +
        "wait call startTransaction\ncalls\n"
        "plugin com.qel.cashfeeplugin.CashFeeHelper onPaymentSuccess {\"txStatus\":\"SUCCESS\"}\nframes 2\n" +
        waitPopUp() + "device\n");
    EXPECT_TRUE(has(out,
                    "popup message \"Please make sure your phone's auto rotation is turned off or the app "
                    "might hang.\""))
        << out;
    EXPECT_TRUE(has(out, "device orientation Portrait")) << out;
    EXPECT_TRUE(has(out, "call com.qel.cashfeeplugin.CashFeeHelper::startTransaction(***)")) << out;
    EXPECT_TRUE(has(out, "popup header \"Success\"")) << out;
    EXPECT_TRUE(has(out, "popup message \"₹ 500 added to your wallet\"")) << out;
    EXPECT_TRUE(has(out, "device orientation LandscapeLeft")) << out;
    ASSERT_EQ(requests("CASHFREE_REQ").size(), 1u) << log();
    EXPECT_EQ(requests("CASHFREE_REQ")[0],
              Json::parse(R"({"en":"CASHFREE_REQ","data":{"_id":"u-1001","TXN_AMOUNT":"500",)"
                          R"("orderCurrency":"INR","paymentOption":"startTransaction","cpid":""}})"));
    // The order's signature never reaches the log.
    EXPECT_EQ(log().find("sig-test-only"), std::string::npos);
}

TEST_F(Wallet, ARefusedDepositShowsTheServersMessageInLandscape) {
    const std::string out = run(openWallet() + deposit("10") + waitPopUp() + "device\ncalls\n");
    EXPECT_TRUE(has(out, "popup message \"Minimum deposit is ₹ 50\"")) << out;
    EXPECT_TRUE(has(out, "device orientation LandscapeLeft")) << out;
    EXPECT_EQ(out.find("startTransaction"), std::string::npos) << "no payment starts";
}

TEST_F(Wallet, PracticeChipsAreAskedForInTheRummyLobby) {
    const std::string out =
        run(signIn() +
            "click Btn_AddChips\nwait shown Canvas/AddChipsScreen\n"
            "type InputField_AddChips 5000\nendedit InputField_AddChips\nclick Btn_AddChips_Confirm\n"
            "wait sent UPDATECHIPS\n" +
            waitPopUp());
    ASSERT_EQ(requests("UPDATECHIPS").size(), 1u) << out << log();
    EXPECT_EQ(requests("UPDATECHIPS")[0], Json::parse(R"({"en":"UPDATECHIPS","data":{"chips":"5000"}})"));
    EXPECT_TRUE(has(out, "popup message \"Chips added successfully\"")) << out;
}

TEST_F(Wallet, AUpiIdIsSavedAndAWithdrawalIsRequested) {
    const std::string wallet = "Canvas/GameSelection/WalletPanel/";
    const std::string out =
        run(openWallet() + "click Btn_WithDrawFund\nwait shown " + wallet +
            "WithdrawalFund/DataPendingMethod\n"
            "click Btn_SetPaymentMethod\nwait shown " +
            wallet +
            "Bg_PaymentMethod\nclick Bg_IsSelected_UPI\n"
            "type InputField_EnterUPI asha@upi\nendedit InputField_EnterUPI\n"
            "type InputField_UserName_PaymentMethod Asha\nendedit InputField_UserName_PaymentMethod\n"
            "click Btn_Proceed_PaymentMethod\nwait sent ADDBANKDATA\n" +
            waitPopUp() + "click Btn_Ok\nwait shown " + wallet +
            "WithdrawalFund/DataSubmitedOption\n"
            "click Btn_Proceed_PaymentMethod\nwait sent UWM\n"
            "type InputField_CashToWithdrawal 300\nendedit InputField_CashToWithdrawal\n"
            "click Btn_Withdraw\nwait sent WITHDRAW\n");
    EXPECT_TRUE(
        has(out, "popup message \"Your upi details updated successfully. You can withdraw money now!\""))
        << out;
    ASSERT_EQ(requests("ADDBANKDATA").size(), 1u) << out << log();
    EXPECT_EQ(requests("ADDBANKDATA")[0],
              Json::parse(R"({"en":"ADDBANKDATA","data":{"t":"upi","number":"","IFSC":"","bank_name":"",)"
                          R"("a_h_name":"Asha","upi":"asha@upi"}})"));
    EXPECT_EQ(requests("UWM"), (std::vector<Json>{Json::parse(R"({"en":"UWM","data":{"mode":"upi"}})")}));
    EXPECT_EQ(requests("WITHDRAW"),
              (std::vector<Json>{Json::parse(R"({"en":"WITHDRAW","data":{"amount":"300","mode":"upi"}})")}));
    // Tab, save (asked again) and proceed each asked for the payout data.
    EXPECT_EQ(requests("WITHDRAW_REQ_DATA").size(), 3u);
}

}  // namespace
