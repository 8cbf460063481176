// The deposit road on the wallet's "AddFund" tab: the amount and its confirmation in portrait, the payment
// request, the order handed to the payment plug-in, its callbacks and the server's result; the failures on
// the way; and the practice-chips pop-up of the rummy lobby.

#include "WalletSceneFixture.h"
#include "engine/device/PluginStandIns.h"
#include "shell/GS.h"
#include "shell/Prefs.h"
#include "wallet/AddChipsScreen.h"
#include "wallet/AddMoney.h"
#include "wallet/CashFeeCallback.h"

using namespace wallettest;
using engine::ScreenOrientation;

namespace {

// The server's answer to a payment request. The amount is a number and the note holds escaped
// quotes and a backslash, so the tests can see how both reach the plug-in; paymentOption names the
// plug-in method to call.
constexpr const char* kOrder =
    R"({"appId":"app-7","orderId":"ord-42","orderAmount":1000,"orderNote":"say \"hi\"\\ok","customerName":"Asha",)"
    R"("customerPhone":"9876543210","customerEmail":"asha@example.in","orderCurrency":"INR",)"
    R"("signature":"tok-SECRET","notifyUrl":"https://pay.example/notify","paymentOption":"startTransaction"})";

class Deposit : public WalletScene {
  protected:
    // Opens the tab and checks that both singletons exist before a test uses them. The history
    // length is noted last, so turns() leaves out orientations set while the scene opened.
    void SetUp() override {
        open("GameSelection");
        ASSERT_EQ(click("Btn_AddMoney"), "");
        ASSERT_TRUE(AddMoney::Inst && CashFeeCallback::Inst);
        historyFrom_ = engine::Screen::orientationHistory().size();
    }
    engine::PluginBridge& bridge() { return engine::PluginBridge::main(); }
    bool paymentRunning() { return GS::Inst->isPaymentRun; }
    /// Types the amount, presses "Add Money" and confirms the warning.
    void confirm(const std::string& amount) {
        frames(1);  // a turn back to landscape is applied first
        // A failed ASSERT here leaves confirm() only; the calling test runs on.
        ASSERT_EQ(type("InputField_CashToAdd", amount), "");
        ASSERT_EQ(click("Btn_AddMoney_Deposit"), "");
        ASSERT_EQ(popUp().PopUpType, "AddMoneyAlert");
        popUp().OnClickBtn("ok");
        frames(1);
    }
    /// The orientations set since the test began.
    std::vector<ScreenOrientation> turns() {
        const auto& h = engine::Screen::orientationHistory();
        return {h.begin() + static_cast<std::ptrdiff_t>(historyFrom_), h.end()};
    }
    std::size_t historyFrom_ = 0;
};

}  // namespace

TEST_F(Deposit, FromTheAmountToTheResultThroughThePlugIn) {
    ASSERT_EQ(type("InputField_CashToAdd", "1,000"), "");
    ASSERT_EQ(click("Btn_AddMoney_Deposit"), "");
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(alert(),
              "Alert / Please make sure your phone's auto rotation is turned off or the app might hang.");
    EXPECT_EQ(popUp().PopUpType, "AddMoneyAlert");
    EXPECT_TRUE(popUp().OkShown());
    EXPECT_TRUE(popUp().CancelShown());
    // Cancelling sends nothing and keeps the typed amount, which is why the second press below
    // needs no typing and still asks for 1000. The comma is dropped on the way: "1,000" is sent as
    // "1000".
    popUp().OnClickBtn("cancel");
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(takeSent().empty());
    frames(1);  // the screen turns back at the next frame

    ASSERT_EQ(click("Btn_AddMoney_Deposit"), "");
    EXPECT_EQ(popUp().PopUpType, "AddMoneyAlert");
    popUp().OnClickBtn("ok");
    EXPECT_FALSE(popUp().IsShown());
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"CASHFREE_REQ","data":{"_id":"u-1","TXN_AMOUNT":"1000",)"
                                R"("orderCurrency":"INR","paymentOption":"startTransaction","cpid":""}})"}));
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::Portrait)
        << "portrait while the payment runs";

    // Empties the recorded calls, so that the one call expected next is at index 0 and comes from
    // this order.
    bridge().clearCalls();
    answer("CASHFREE_REQ", kOrder);
    ASSERT_EQ(bridge().calls().size(), 1u);
    const engine::PluginCall& call = bridge().calls()[0];
    EXPECT_EQ(call.className, CashFeeCallback::kPluginClass);
    EXPECT_EQ(call.method, "startTransaction");
    EXPECT_TRUE(call.isStatic);
    ASSERT_EQ(call.args.size(), 1u);
    const std::string argument = call.args[0].asText();
    const Json order = Json::parse(argument);
    // Parsing and writing again must give the same characters, so the argument can hold no extra
    // white space between its keys and values.
    EXPECT_EQ(engine::writeJson(order), argument) << "compact";
    // A list of pairs and not a map, because the key order is compared too. Against the received
    // order, the amount has become a string, signature is passed as token, stage is added and
    // paymentOption is left out.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"appId", "app-7"},
        {"orderId", "ord-42"},
        {"orderAmount", "1000"},
        {"orderNote", "say \"hi\"\\ok"},
        {"customerName", "Asha"},
        {"customerPhone", "9876543210"},
        {"customerEmail", "asha@example.in"},
        {"orderCurrency", "INR"},
        {"stage", "PROD"},
        {"token", "tok-SECRET"},
        {"notifyUrl", "https://pay.example/notify"},
    };
    // Has to stop the test on a mismatch, since the loop indexes expected by the position in
    // order.
    ASSERT_EQ(order.size(), expected.size());
    std::size_t i = 0;
    for (const auto& [key, value] : order.items()) {
        EXPECT_EQ(key, expected[i].first) << "key " << i;
        EXPECT_EQ(value, Json(expected[i].second)) << key;
        ++i;
    }
    EXPECT_TRUE(paymentRunning());

    // The plug-in's success turns the screen back at the next frame and shows nothing. The message
    // and the emptied coupon come with the server's CASHFREE_RES below.
    bridge().answer(engine::PluginStandIns::kCashFeeHelper, "onPaymentSuccess", R"({"txStatus":"SUCCESS"})");
    frames(1);
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(alert(), "") << "the success callback shows nothing";

    Prefs::Get().setString(AddMoney::kCouponPref, "WELCOME");
    // The status value itself contains quotes around SUCCESS and is still taken as a success.
    answer("CASHFREE_RES", R"({"status":"\"SUCCESS\"","msg":"₹1000 added"})");
    EXPECT_EQ(alert(), "Success / ₹1000 added");
    // The fallback "none" tells an emptied coupon from a removed one: the key has to remain with
    // an empty value.
    EXPECT_EQ(Prefs::Get().getString(AddMoney::kCouponPref, "none"), "");
    EXPECT_FALSE(paymentRunning());
    // One entry per set, even when the orientation stays the same: first press, cancel, second
    // press, plug-in callback, server result. The last two are both landscape.
    EXPECT_EQ(turns(),
              (std::vector<ScreenOrientation>{ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft,
                                              ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft,
                                              ScreenOrientation::LandscapeLeft}));
    // Only the order id and the outcome reach the log.
    // (The link's own line of the received order masks its secret keys.)
    for (const char* secret : {"tok-SECRET", "asha@example.in", "txStatus"})
        EXPECT_FALSE(logged(secret)) << secret;
    EXPECT_TRUE(logged("order ord-42"));
}

TEST_F(Deposit, TheFailureCallbackAlertsAndALaterResultAddsNothing) {
    confirm("500");
    answer("CASHFREE_REQ", kOrder);
    bridge().answer(engine::PluginStandIns::kCashFeeHelper, "onPaymentFailed", R"({"txStatus":"FAILED"})");
    frames(1);
    EXPECT_EQ(alert(), "Alert / Payment Failed.");
    EXPECT_FALSE(paymentRunning());
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeLeft);
    answer("CASHFREE_RES", R"({"status":"FAILED","msg":"Declined"})");
    EXPECT_EQ(alert(), "Alert / Payment Failed.");
    // A lower-case "success" is not a success; a result without status shows nothing either.
    popUp().OnClickBtn("ok");
    answer("CASHFREE_RES", R"({"status":"success","msg":"Added"})");
    answer("CASHFREE_RES", R"({"msg":"Added"})");
    EXPECT_EQ(alert(), "");
    EXPECT_FALSE(Prefs::Get().hasKey(AddMoney::kCouponPref)) << "an empty coupon is not touched";
}

TEST_F(Deposit, AnyFailureOnTheOrderOrThePlugInEndsThePaymentWithPaymentFailed) {
    const std::string withoutEmail = [] {
        Json o = Json::parse(kOrder);
        o.erase("customerEmail");
        return o.dump();
    }();
    const std::string otherEntry = [] {
        Json o = Json::parse(kOrder);
        o["paymentOption"] = "stealMoney";
        return o.dump();
    }();
    // fault is null where the order itself is the problem. The four cases fail for different
    // reasons, but each must end with the same alert, a cleared flag, a landscape screen and the
    // error line in the log.
    const struct {
        const char* what;
        std::string order;
        std::function<void(engine::PluginBridge&)> fault;
    } cases[] = {
        {"a key missing from the order", withoutEmail, nullptr},
        {"an entry point the plug-in does not declare", otherEntry, nullptr},
        {"the plug-in missing on the device", kOrder,
         [](engine::PluginBridge& b) { b.setMissing(engine::PluginStandIns::kCashFeeHelper); }},
        {"a failure inside the call", kOrder,
         [](engine::PluginBridge& b) {
             b.setOutcome(engine::PluginStandIns::kCashFeeHelper, "startTransaction",
                          engine::PluginOutcome::Fail);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the fault of the case before, so that a plug-in marked as missing does not carry
        // over into the next case.
        bridge().resetFaults();
        if (c.fault) c.fault(bridge());
        confirm("500");
        takeSent();
        // Cleared for each case, so the error line found below was written by this one and not by
        // an earlier pass.
        log->clear();
        answer("CASHFREE_REQ", c.order);
        EXPECT_EQ(alert(), "Alert / Payment Failed.");
        EXPECT_FALSE(paymentRunning());
        EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeLeft);
        EXPECT_TRUE(logged("_____Add money Req Error_____"));
        EXPECT_FALSE(logged("tok-SECRET"));
        popUp().OnClickBtn("ok");
    }
}

TEST_F(Deposit, TheAmountIsReadByOneRuleAndARefusedTextSendsNothing) {
    // Grouping commas, outer spaces and outer quotes are dropped and the number is written in
    // plain form: 7.50 becomes 7.5, -0 becomes 0 and a long amount gets no exponent. Empty groups,
    // a bare trailing point and exponents are refused; a negative amount is still sent.
    const struct {
        const char* typed;
        const char* sent;  // TXN_AMOUNT, or null when refused
    } cases[] = {
        {"500", "500"},
        {"7.50", "7.5"},
        {" 1,00,000 ", "100000"},
        {"\"250\"", "250"},
        {"-20", "-20"},
        {"0", "0"},
        {"-0", "0"},
        {"123456789012.5", "123456789012.5"},
        {"1e3", nullptr},
        {"abc", nullptr},
        {"1,,000", nullptr},
        {"NaN", nullptr},
        {"12.", nullptr},
        {",5", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Refused texts get as far as the confirmation too, since confirm() expects it for every
        // row; the text is turned down only after OK.
        confirm(c.typed);
        const Sent sent = takeSent();
        if (c.sent) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(Json::parse(sent[0])["data"]["TXN_AMOUNT"], c.sent);
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(alert(), std::string("Alert / ") + AddMoney::kNotANumber);
            EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeLeft);
            popUp().OnClickBtn("ok");
        }
    }
    // Emptied before OK: the panel's own alert stays shown over the closing confirmation.
    frames(1);
    ASSERT_EQ(type("InputField_CashToAdd", "100"), "");
    ASSERT_EQ(click("Btn_AddMoney_Deposit"), "");
    // The field is emptied while the confirmation is open, so OK has to go by what the field holds
    // now and not by the 100 it was opened with.
    ASSERT_EQ(type("InputField_CashToAdd", ""), "");
    popUp().OnClickBtn("ok");
    EXPECT_EQ(alert(), "Alert / Please enter amount first.");
    EXPECT_EQ(popUp().PopUpType, "");
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(takeSent().empty());
    // No amount at all: no confirmation, no turn.
    popUp().OnClickBtn("ok");
    frames(1);
    // An unchanged history length shows that portrait was not set even briefly, which the current
    // orientation alone could not tell.
    const auto before = engine::Screen::orientationHistory().size();
    ASSERT_EQ(click("Btn_AddMoney_Deposit"), "");
    EXPECT_EQ(alert(), "Alert / Please enter amount first.");
    EXPECT_EQ(engine::Screen::orientationHistory().size(), before);
}

TEST_F(Deposit, ARefusedAmountEndsTheRoadInLandscapeWithTheServersMessage) {
    confirm("10");
    answer("MINDEPOSITE", R"({"msg":"Minimum deposit is 100"})");
    EXPECT_EQ(alert(), "Alert / Minimum deposit is 100");
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(Deposit, EachInfoPressHidesTheTooltipTwoSecondsAfterItself) {
    ASSERT_EQ(click("Btn_Info_AddMoney"), "");
    const double first = now();
    EXPECT_TRUE(shown("Info_MsgAddMoney"));
    runFor(1.5);
    ASSERT_EQ(click("Btn_Info_AddMoney"), "");
    runUntil([this] { return !shown("Info_MsgAddMoney"); }, 3);
    // The second press at 1.5 s does not extend the first press's timer: the tooltip goes at 2.0
    // s, where a restarted timer would keep it until 3.5 s.
    EXPECT_NEAR(now() - first, 2.0, 0.1);
}

namespace {

class Chips : public WalletScene {
  protected:
    void SetUp() override {
        open("RumyyDashboard");
        ASSERT_TRUE(AddChipsScreen::Inst) << "no chips pop-up in the rummy lobby";
    }
};

}  // namespace

TEST_F(Chips, UpTo20000ChipsAreAskedForAndAnythingElseIsRefusedWithAnAlert) {
    // The upper limit is inclusive: 20000 is sent and 20000.01 is refused. An empty field has its
    // own message, apart from the one for text that is not a number.
    const struct {
        const char* typed;
        const char* sent;   // "chips", or null
        const char* alert;  // when refused
    } cases[] = {
        {"20000", "20000", nullptr},
        {"1,500", "1500", nullptr},
        {"-5", "-5", nullptr},  // the server decides
        {"0", "0", nullptr},
        {"20000.01", nullptr, "You can add max 20,000 chips."},
        {"", nullptr, "Please enter chips amount first."},
        {"abc", nullptr, AddMoney::kNotANumber},
        {"1e3", nullptr, AddMoney::kNotANumber},
    };
    // Each case has to leave the pop-up closed, as the next one opens it again and expects an
    // empty field. A sent request closes it; after a refusal the alert is dismissed and the close
    // button pressed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_EQ(click("Btn_AddChips"), "");
        ASSERT_TRUE(shown("AddChipsScreen"));
        EXPECT_EQ(textOf("InputField_AddChips/Text"), "") << "opens empty";
        ASSERT_EQ(type("InputField_AddChips", c.typed), "");
        ASSERT_EQ(click("Btn_AddChips_Confirm"), "");
        if (c.sent) {
            EXPECT_EQ(takeSent(),
                      (Sent{std::string(R"({"en":"UPDATECHIPS","data":{"chips":")") + c.sent + "\"}}"}));
            EXPECT_FALSE(shown("AddChipsScreen"));
        } else {
            EXPECT_TRUE(takeSent().empty());
            EXPECT_EQ(alert(), std::string("Alert / ") + c.alert);
            EXPECT_TRUE(shown("AddChipsScreen")) << "stays open";
            popUp().OnClickBtn("ok");
            ASSERT_EQ(click("Btn_Close_AddChips"), "");
            EXPECT_FALSE(shown("AddChipsScreen"));
            EXPECT_TRUE(takeSent().empty());
        }
    }
    answer("UPDATECHIPS", R"({"msg":"500 chips added"})");
    EXPECT_EQ(alert(), "Alert / 500 chips added");
}
