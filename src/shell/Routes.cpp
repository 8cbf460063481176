/*
 * Keeps the process-wide table from event name to handler and owner. Subsystems fill it through
 * Add(), and the dispatcher looks a message up with Find() and runs the route it gets. The rest
 * builds what rows use: the held lists, the pop-up route and the message text.
 */
#include "shell/Routes.h"

#include <map>
#include <stdexcept>

#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/VentrosConfig.h"

namespace {

struct Row {
    std::string owner;
    Route route;
};

// Built on first call, so registration does not depend on static initialisation order. std::less<>
// lets a string_view be looked up without making a string.
std::map<std::string, Row, std::less<>>& Table() {
    static std::map<std::string, Row, std::less<>> table;
    return table;
}

// Looks GS up at each call, so a HeldList stays valid when GS is created or replaced later.
template <engine::Json GS::*List>
engine::Json* InGs() {
    return GS::Inst ? &(GS::Inst.get()->*List) : nullptr;
}

}  // namespace

namespace Routes {

void Add(std::string_view owner, std::initializer_list<RouteRow> rows) {
    auto& table = Table();
    for (const RouteRow& row : rows) {
        const auto it = table.find(row.event);
        // If "chess" already owns "MOVE", another owner's "MOVE" throws; rows added earlier in the
        // same call stay in the table.
        if (it != table.end() && it->second.owner != owner) {
            throw std::logic_error("server event \"" + row.event + "\" is routed by both " +
                                   it->second.owner + " and " + std::string(owner));
        }
        table[row.event] = Row{std::string(owner), row.route};
    }
}

const Route* Find(std::string_view event) {
    const auto& table = Table();
    const auto it = table.find(event);
    // The pointer leads into the map and survives later additions; when the owner replaces the
    // row, it sees the new route.
    return it == table.end() ? nullptr : &it->second.route;
}

std::string OwnerOf(std::string_view event) {
    const auto& table = Table();
    const auto it = table.find(event);
    return it == table.end() ? std::string() : it->second.owner;
}

}  // namespace Routes

namespace HeldInGs {
const HeldList Game{&InGs<&GS::RemainingEventList>, "GS.RemainingEventList"};
const HeldList Mobile{&InGs<&GS::RemainingEventListForMobile>, "GS.RemainingEventListForMobile"};
const HeldList Otp{&InGs<&GS::RemainingEventListForOTP>, "GS.RemainingEventListForOTP"};
}  // namespace HeldInGs

Route PopUp(std::string header, std::string message, std::string popUpType) {
    return [header = std::move(header), message = std::move(message), popUpType = std::move(popUpType)](
               const Received&) { ErrorPopUp::ShowOneButtonPopUp(header, message, popUpType); };
}

std::string MessageText(const engine::Json& data) {
    const engine::Json* msg = engine::getField(data, "msg");
    if (!msg) throw std::runtime_error("no \"msg\"");
    return engine::trimmedValue(*msg, VentrosConfig::TrimChars());
}
