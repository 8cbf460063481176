/*
 * Handles three server messages for the shell. Balances and the name are read from the message
 * into the player record held by GS, and then a static update call passes the change on. Without a
 * GS instance those two messages are dropped, because there is no record to write to.
 */
#include "shell/ShellRoutes.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/Routes.h"
#include "shell/VentrosConfig.h"

using engine::Json;

namespace {

/// "UC": balances into the player's record, then the chips update.
void ReceiveChips(const Received& r) {
    GS* gs = GS::Inst.get();
    if (!gs) return r.Drop("no GS");
    UserData& user = gs->_userData;
    const std::string chars = VentrosConfig::TrimChars();
    const std::pair<const char*, double UserData::*> keys[] = {{"playcash", &UserData::Cash},
                                                               {"Chips", &UserData::Chips},
                                                               {"Bonus", &UserData::BonusCash},
                                                               {"Winning", &UserData::WinningCash},
                                                               {"deposit", &UserData::DepositCash}};
    // An absent key keeps its earlier balance: {"Chips": 50} changes Chips and leaves the other
    // four alone.
    for (const auto& [key, field] : keys) {
        const Json* v = engine::getField(r.data, key);
        if (!v) continue;
        const std::optional<double> n = engine::readDouble(*v, chars);
        if (!n) throw std::runtime_error(std::string("\"") + key + "\" is not a number");
        user.*field = *n;
    }
    // Runs even when no key was present; chips go first and cash second, unlike the table's order.
    GS::UpdateChips(user.Chips, user.Cash);
}

/// "UUN": the player's new name, then the name-changed event.
void ReceiveUserName(const Received& r) {
    GS* gs = GS::Inst.get();
    if (!gs) return r.Drop("no GS");
    const Json* un = engine::getField(r.data, "un");
    if (!un) throw std::runtime_error("no \"un\"");
    gs->_userData.Name = engine::trimmedValue(*un, VentrosConfig::TrimChars());
    GlobalClass::UpdateUserName(gs->_userData.Name);
}

}  // namespace

void RegisterShellRoutes() {
    // ToMessage adapts the pop-up's handler to the row type; the other two already take a
    // Received.
    Routes::Add("shell", {
                             {"PUP", ToMessage(&ErrorPopUp::OnReceiveErrorMsg)},
                             {"UC", &ReceiveChips},
                             {"UUN", &ReceiveUserName},
                         });
}
