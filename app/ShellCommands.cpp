// The shell's console command popup: prints the message pop-up as the player sees it; "wait sent EVENT",
// which waits until the app has sent that request to the server; and "wait received EVENT", which waits
// until an event of that name has come from the server and been handed to its route; and "wait link
// created".

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Console.h"
#include "link/SocketHandler.h"
#include "shell/ErrorPopUp.h"

namespace ventro {
namespace {

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

CommandResult popup(const Console::Args& args, Console& c) {
    if (!args.empty()) return CommandResult::error("takes no argument");
    ErrorPopUp* p = ErrorPopUp::Inst.get();
    if (!p) {
        c.print("popup absent");
        return CommandResult::done();
    }
    if (!p->IsShown()) {
        c.print("popup hidden");
        return CommandResult::done();
    }
    const char* buttons =
        p->OkShown() ? (p->CancelShown() ? "ok cancel" : "ok") : (p->CancelShown() ? "cancel" : "none");
    c.print("popup shown");
    c.print("popup header " + inQuotes(p->HeaderText()));
    c.print("popup message " + inQuotes(p->MessageText()));
    c.print("popup second line " + inQuotes(p->PanelMsgText()));
    c.print(std::string("popup buttons ") + buttons);
    c.print("popup PopUpType " + inQuotes(p->PopUpType));
    return CommandResult::done();
}

void install(Console& console) {
    console.addCommand("popup", "popup",
                       "print the message pop-up: header, message, second line, buttons, PopUpType", popup);
    // "wait sent EVENT": a request of that name went out after the one the last "wait sent EVENT" saw.
    auto seen = std::make_shared<std::map<std::string, std::int64_t>>();
    console.addWaitKind("sent", {"sent EVENT",
                                 [seen](const Console::Args& a, Console&) {
                                     return std::function<bool()>([seen, en = a[0]] {
                                         const std::int64_t now =
                                             SocketHandler::Inst ? SocketHandler::Inst->SentCount(en) : 0;
                                         if (now <= (*seen)[en]) return false;
                                         (*seen)[en] = now;
                                         return true;
                                     });
                                 },
                                 [](const Console::Args& a) { return "no request \"" + a[0] + "\" sent"; }});
    // "wait received EVENT": an event of that name came after the one the last "wait received EVENT" saw.
    auto got = std::make_shared<std::map<std::string, std::int64_t>>();
    console.addWaitKind("received",
                        {"received EVENT",
                         [got](const Console::Args& a, Console&) {
                             return std::function<bool()>([got, en = a[0]] {
                                 const std::int64_t now =
                                     SocketHandler::Inst ? SocketHandler::Inst->ReceivedCount(en) : 0;
                                 if (now <= (*got)[en]) return false;
                                 (*got)[en] = now;
                                 return true;
                             });
                         },
                         [](const Console::Args& a) { return "no event \"" + a[0] + "\" received"; }});
    // "wait link created": start-up has handed over to the socket link and the link's client exists.
    console.addWaitKind("link", {"link created",
                                 [](const std::string& what, Console&) {
                                     return std::function<bool()>([created = what == "created"] {
                                         return created && SocketHandler::Inst &&
                                                SocketHandler::Inst->client();
                                     });
                                 },
                                 [](const std::string& what) {
                                     return std::string(what == "created" ? "the socket link was not created"
                                                                          : "wait link takes \"created\"");
                                 }});
}

const bool kRegistered = Console::addModule(install);

}  // namespace
}  // namespace ventro
