// The shell's console command popup: prints the message pop-up as the player sees it.

#include <string>

#include "Console.h"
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
}

const bool kRegistered = Console::addModule(install);

}  // namespace
}  // namespace ventro
