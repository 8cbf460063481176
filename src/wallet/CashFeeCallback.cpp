/*
 * Carries a server order to the payment plug-in and turns its callbacks into screen changes. The
 * order is copied into the members, packed as JSON by paymemt_Data and passed to the static method
 * the order names. Failures in reading or calling meet in Fail, which releases the screen and
 * alerts the player. The GS flag isPaymentRun is raised just before the call and lowered on
 * failure; after a success it stays up until AddMoney receives the server's result.
 */
#include "wallet/CashFeeCallback.h"

#include <array>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/device/PluginBridge.h"
#include "engine/device/Screen.h"
#include "engine/json/JsonWriter.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/Preloader.h"
#include "shell/VentrosConfig.h"

using engine::Json;

namespace {

// Leaves isPaymentRun alone, because its callers differ: the failure paths clear it,
// onPaymentSuccess does not.
void endPayment() {
    if (Preloader::Inst) Preloader::Inst->stopPreLoader();
    engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
}

void paymentFailedAlert() {
    ErrorPopUp::ShowOneButtonPopUp("Alert", "Payment Failed.", "");
}

}  // namespace

bool CashFeeCallback::IsEntryPoint(std::string_view name) {
    engine::PluginClass* cls = engine::PluginBridge::main().find(kPluginClass);
    // The lookup asks for a method taking one string, which is how AddMoneyCalls invokes it.
    return cls && cls->find(std::string(name), true, {engine::PluginValue(std::string())}) != nullptr;
}

void CashFeeCallback::OnReceieveCashFreeRequest(const Json& data) {
    try {
        const std::string chars = VentrosConfig::TrimChars();
        // Throws on the first missing key, so an incomplete order never reaches the plug-in.
        // Members are assigned one by one: if "orderNote" is missing, the id and amount are
        // already new while the later members keep their former values.
        auto take = [&](const char* key) {
            const Json* v = engine::getField(data, key);
            if (!v) throw std::runtime_error(std::string("the order has no \"") + key + "\"");
            return engine::trimmedValue(*v, chars);
        };
        AppID = take("appId");
        OrderID = take("orderId");
        OrderAmount = take("orderAmount");
        OrderNote = take("orderNote");
        CustomerName = take("customerName");
        CustomerPhone = take("customerPhone");
        CustomerEmail = take("customerEmail");
        OrderCurrency = take("orderCurrency");
        Stage = "PROD";
        // The key changes on the way: the server's "signature" leaves as "token" in paymemt_Data.
        Token = take("signature");
        NotifyURL = take("notifyUrl");
        const std::string option = take("paymentOption");
        engine::Log::info("<b>____On Rcv Cashfre Req Rcv_____</b> order " + OrderID);
        AddMoneyCalls(option);
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

Json CashFeeCallback::paymemt_Data() const {
    Json order = Json::object();
    // The size must match the rows. With fewer than 11 rows the remaining pairs would hold null
    // pointers, which the loop below would dereference.
    const std::array<std::pair<const char*, const std::string*>, 11> fields{{
        {"appId", &AppID},
        {"orderId", &OrderID},
        {"orderAmount", &OrderAmount},
        {"orderNote", &OrderNote},
        {"customerName", &CustomerName},
        {"customerPhone", &CustomerPhone},
        {"customerEmail", &CustomerEmail},
        {"orderCurrency", &OrderCurrency},
        {"stage", &Stage},
        {"token", &Token},
        {"notifyUrl", &NotifyURL},
    }};
    for (const auto& [key, value] : fields) order[key] = *value;
    return order;
}

void CashFeeCallback::AddMoneyCalls(const std::string& className) {
    try {
        // Raised before the call, so a callback that comes quickly cannot have its reset
        // overwritten afterwards.
        if (GS::Inst) GS::Inst->isPaymentRun = true;
        // The name comes from the server's order, so it is checked against the plug-in class
        // before anything is called.
        if (!IsEntryPoint(className))
            throw std::runtime_error("\"" + className + "\" is not an entry point of the payment plug-in");
        const std::string argument = engine::writeJson(paymemt_Data());
        engine::PluginBridge::main().callStatic(kPluginClass, className, {argument});
        engine::Log::info("payment " + OrderID + " handed to the gateway");
    } catch (const std::exception& e) {
        // Exceptions stop here and do not reach the caller's own catch, so one failure gives one
        // alert.
        Fail(e.what());
    }
}

void CashFeeCallback::Fail(const std::string& why) {
    engine::Log::warning("<Color><b>_____Add money Req Error_____</b></Color>" + why);
    if (GS::Inst) GS::Inst->isPaymentRun = false;
    endPayment();
    paymentFailedAlert();
}

// Shows no message: the player's confirmation comes from AddMoney::OnReceiveCashfreeRes once the
// server has answered.
void CashFeeCallback::onPaymentSuccess(const std::string&) {
    engine::Log::info("<b>____On Paymemt Success_____</b> order " + OrderID);
    endPayment();
}

void CashFeeCallback::onPaymentFailed(const std::string&) {
    engine::Log::info("<b>____On Paymemt Failed_____</b> order " + OrderID);
    if (GS::Inst) GS::Inst->isPaymentRun = false;
    endPayment();
    paymentFailedAlert();
}
