// The shell's console command popup: prints the message pop-up as the player sees it; "wait sent EVENT",
// which waits until the app has sent that request to the server; and "wait link created", which waits until
// start-up has handed over to the socket link and the link's client exists.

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
                                 [seen](const std::string& en, Console&) {
                                     return std::function<bool()>([seen, en] {
                                         const std::int64_t now =
                                             SocketHandler::Inst ? SocketHandler::Inst->SentCount(en) : 0;
                                         if (now <= (*seen)[en]) return false;
                                         (*seen)[en] = now;
                                         return true;
                                     });
                                 },
                                 [](const std::string& en) { return "no request \"" + en + "\" sent"; }});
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
