// The rummy result screen's console command "result": whether the screen is shown, each row (name, crown
// or label, cards with "*" after a wild one, points, amount), the footer's wild card and the countdown
// texts (the words before the seconds, the seconds, the words after them, or the text shown while no
// countdown runs). The screen's close button is pressed with "click close".

#include <string>

#include "Console.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/WinningCell.h"
#include "rummy/WinningRummy.h"

namespace ventro {
namespace {

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

bool shown(const engine::SceneObject* o) {
    return o && o->transform().localScale().x > 0;
}

std::string textOf(const engine::Text* t) {
    return t ? t->text() : "";
}

CommandResult result(const Console::Args& args, Console& c) {
    if (!args.empty()) return CommandResult::error("takes no argument");
    const WinningRummy* w = WinningRummy::Inst.get();
    if (!w) {
        c.print("result absent");
        return CommandResult::done();
    }
    c.print(std::string("result ") + (w->IsOpen() ? "shown" : "hidden"));
    std::size_t n = 0;
    for (const WinningCell* row : w->Rows()) {
        std::string line =
            "result row " + std::to_string(n++) + " name " + inQuotes(textOf(row->UserName.get()));
        line += row->CrownShown() ? " crown" : " label " + inQuotes(row->Label());
        line += " cards " + inQuotes(row->Cards());
        const bool points = row->Points && shown(&row->Points->object());
        line += " points " + inQuotes(points ? row->Points->text() : "");
        line += " amount " + inQuotes(textOf(row->WinLossAmount.get()));
        c.print(line);
    }
    const auto* wild = w->FooterWildCard ? w->FooterWildCard->getComponent<engine::Image>() : nullptr;
    c.print("result wild " + inQuotes(wild ? wild->spriteName() : ""));
    if (!shown(w->WinFooter.get())) {
        c.print("result countdown hidden");
    } else if (w->RoundTimerScale() > 0) {
        c.print("result countdown " + inQuotes(textOf(w->StartInstuctionForTimer.get())) + " " +
                inQuotes(w->CenterText()) + " " + inQuotes(textOf(w->EndInstructionForTimer.get())));
    } else {
        c.print("result countdown off " + inQuotes(textOf(w->tempTimerText.get())));
    }
    return CommandResult::done();
}

void install(Console& console) {
    console.addCommand("result", "result",
                       "print the rummy result screen: shown or hidden, each row (name, crown or label, "
                       "cards with * after a wild one, points, amount), the wild card and the countdown",
                       result);
}

const bool kRegistered = Console::addModule(install);

}  // namespace
}  // namespace ventro
