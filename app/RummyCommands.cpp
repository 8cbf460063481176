// The rummy table's console command "table": the seat ring as the player sees it (ring position, server
// seat, name, chips, badge, label, ring and its seconds left), the phase and status, the header, the
// alert, the buttons, the invite code and the confirmation pop-up; "wait seated SEAT" waits for a player at
// that server seat. Buttons are pressed with "click".

#include <cstdlib>
#include <functional>
#include <string>

#include "Console.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Text.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingPopUp.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayer.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/SceneSearch.h"

namespace ventro {
namespace {

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

const char* phaseName(GameState s) {
    static const char* names[] = {"None", "CardPick", "CardDiscard", "TurnPass", "Finish", "Declare"};
    return names[static_cast<int>(s)];
}

const char* statusName(UserStatus s) {
    static const char* names[] = {"None", "Playing", "Drop", "Watching", "Finish", "Declare", "StandUp"};
    return names[static_cast<int>(s)];
}

std::string ringOf(const RummyPlayer& v) {
    const TimerAnim* ring = v.Ring();
    switch (v._TimeState) {
        case TimerState::Running:
            return "turn " + engine::formatFixed(ring ? ring->Current_Ammount : 0, 1) + "s";
        case TimerState::DeclareTimeRunning:
            return "declare " + engine::formatFixed(ring ? ring->Current_Ammount : 0, 1) + "s";
        default:
            return "off";
    }
}

CommandResult table(const Console::Args& args, Console& c) {
    if (!args.empty()) return CommandResult::error("takes no argument");
    PlayingController* t = PlayingController::Inst.get();
    if (!t) {
        c.print("table absent");
        return CommandResult::done();
    }
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    const TableData* d = m ? &m->_TableData : nullptr;
    c.print("table " + (d ? inQuotes(d->TableId) : std::string("?")) + " seats " +
            (d ? std::to_string(d->MaximumSeatOnTable) : "?") + " players " +
            (d ? std::to_string(d->AvailablePlayer) : "?") + " tst " + (d ? inQuotes(d->TableStatus) : ""));
    c.print(std::string("table phase ") + phaseName(t->_GameState) + " status " + statusName(t->_UserStatus));
    for (std::size_t p = 0; p < t->playerList.size(); ++p) {
        const RummyPlayer* v = t->playerList[p].get();
        if (!v) continue;
        std::string line = "seat " + std::to_string(p) + " server " + std::to_string(v->playerSitedWithIndex);
        if (v->_SeatStatus != SeatStatus::Allowed) {
            line += " empty";
            if (!v->StatusText().empty()) line += " label " + inQuotes(v->StatusText());
        } else {
            line += " name " + inQuotes(v->_PlayerData.userName) + " chips " +
                    inQuotes(v->Txt_UserChips ? v->Txt_UserChips->text() : "") + " badge " +
                    inQuotes(v->BadgeText()) + " label " + inQuotes(v->StatusText()) + " ring " + ringOf(*v);
        }
        c.print(line);
    }
    if (PlayingUIRummy* ui = PlayingUIRummy::Inst.get()) {
        c.print("table header " + inQuotes(ui->HeaderLine()));
        c.print(std::string("table alert ") +
                (ui->AlertShown() ? "shown " + inQuotes(ui->AlertText()) : "hidden"));
        c.print("table buttons " + inQuotes(ui->VisibleButtons()));
        if (!ui->DeclareText().empty()) c.print("table declare " + inQuotes(ui->DeclareText()));
    }
    engine::SceneObject* invite = FindInChildren(t->object(), "Bg_UserInviteCode");
    auto* code = FindComponentInChildren<engine::Text>(t->object(), "UserInviteCode");
    const bool inviteShown = invite && invite->transform().localScale().x > 0;
    c.print(std::string("table invite ") +
            (inviteShown && code ? "shown " + inQuotes(code->text()) : "hidden"));
    if (PlayingPopUp* p = PlayingPopUp::Inst.get(); p && p->IsOpen()) {
        c.print("table popup " + inQuotes(p->PopUpName) + " header " +
                inQuotes(p->HeaderTxt ? p->HeaderTxt->text() : "") + " text " +
                inQuotes(p->InstructionTxt ? p->InstructionTxt->text() : "") + " buttons yes no");
    } else {
        c.print("table popup hidden");
    }
    return CommandResult::done();
}

void install(Console& console) {
    console.addCommand(
        "table", "table",
        "print the rummy table: the seat ring, phase and status, header, alert, buttons, invite "
        "code and confirmation pop-up",
        table);
    // "wait seated SEAT": a player sits at that server seat of the rummy table.
    console.addWaitKind("seated", {"seated SEAT",
                                   [](const std::string& seat, Console&) {
                                       const int si = std::atoi(seat.c_str());
                                       return std::function<bool()>([si] {
                                           const PlayingController* t = PlayingController::Inst.get();
                                           if (!t) return false;
                                           for (const auto& v : t->playerList) {
                                               if (v && v->_SeatStatus == SeatStatus::Allowed &&
                                                   v->_PlayerData.seatIndex == si)
                                                   return true;
                                           }
                                           return false;
                                       });
                                   },
                                   [](const std::string& seat) { return "nobody sits at seat " + seat; }});
}

const bool kRegistered = Console::addModule(install);

}  // namespace
}  // namespace ventro
