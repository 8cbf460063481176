#pragma once
// The bridge to the payment-gateway plug-in: keeps the server's payment order ("CASHFREE_REQ" reply),
// hands it to the plug-in's entry point the order names, and takes the plug-in's two callbacks, which
// arrive as messages to this component's object. Any failure on the way ends the payment for the player
// with "Payment Failed.". The order's values never reach the log, only its id. First instance wins.

#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class CashFeeCallback : public engine::Singleton<CashFeeCallback> {
  public:
    static constexpr const char* kPluginClass = "com.qel.cashfeeplugin.CashFeeHelper";

    // The last order, each value as received (quote characters trimmed).
    std::string AppID, OrderID, OrderAmount, OrderNote, CustomerName, CustomerPhone, CustomerEmail,
        OrderCurrency, Stage, Token, NotifyURL;

    /// "CASHFREE_REQ": keeps the order and starts the payment.
    void OnReceieveCashFreeRequest(const engine::Json& data);
    /// Starts the payment through the plug-in's entry point `className`.
    void AddMoneyCalls(const std::string& className);
    /// The order for the plug-in, keys in the plug-in's order.
    engine::Json paymemt_Data() const;
    /// The plug-in's callbacks.
    void onPaymentSuccess(const std::string& response);
    void onPaymentFailed(const std::string& response);

    /// The plug-in's declared entry point of that name exists.
    static bool IsEntryPoint(std::string_view name);

  private:
    /// Any failure while reading the order or calling the plug-in.
    void Fail(const std::string& why);
};
