// The rummy table's console command "table": the seat ring as the player sees it (ring position, server
// seat, name, chips, badge, label, ring and its seconds left), the phase and status, the header, the
// alert, the buttons, the invite code and the confirmation pop-up; "wait seated SEAT" waits for a player at
// that server seat. Buttons are pressed with "click".
// "hand" prints the player's hand: the phase, the groups with their labels and each card's text, raised
// (^) and wild (*) marks and x, the points, the selection and the table cards; "card tap NAME|closed|open"
// presses and releases on that card object through the input driver, so the table's touch guards apply.
// "wait phase NAME" waits for the player's turn phase, "wait status NAME" for the player's standing, "wait
// tst STATUS" for the table status, "wait hand settled" for a laid-out hand whose layout has ended (presses
// are ignored while it runs) with no card in flight. "card drag NAME TARGET" presses on a hand card, moves in
// steps to another card, the open deck, the finish slot or empty table ("away") and releases there. Discard,
// Finish, Declare, Drop and the confirmation's yes and no are buttons ("click DiscardBtn", "click yes", ...).

#include <charconv>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "Console.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Facilities.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "rummy/CardManager.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingPopUp.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayer.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/SceneSearch.h"

namespace ventro {
namespace {

// Makes an empty text visible as a pair of quotes in the output. Quotes inside the text are not
// escaped.
std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

// The enum's number is the index, so the names must keep the order and the number of the GameState
// values. "wait phase NAME" compares with these strings, so a changed name also changes what
// scripts have to write.
const char* phaseName(GameState s) {
    static const char* names[] = {"None", "CardPick", "CardDiscard", "TurnPass", "Finish", "Declare"};
    return names[static_cast<int>(s)];
}

// Bound to the order of UserStatus in the same way: number 2 prints as "Drop". "wait status NAME"
// compares with these strings.
const char* statusName(UserStatus s) {
    static const char* names[] = {"None", "Playing", "Drop", "Watching", "Finish", "Declare", "StandUp"};
    return names[static_cast<int>(s)];
}

// Only the two running states carry seconds, with one decimal, as in "turn 12.3s"; a seat without
// a ring object prints 0.0. Every other timer state is "off".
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

// Only reads the scene and prints it. The table, its manager, its UI and the pop-up are looked up
// separately, and each may be absent without making the command fail.
CommandResult table(const Console::Args& args, Console& c) {
    if (!args.empty()) return CommandResult::error("takes no argument");
    PlayingController* t = PlayingController::Inst.get();
    // A missing table is a printed answer and not an error, so a script can run the command in any
    // scene.
    if (!t) {
        c.print("table absent");
        return CommandResult::done();
    }
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    // The manager may be absent while the table exists; its numbers then print as "?".
    const TableData* d = m ? &m->_TableData : nullptr;
    c.print("table " + (d ? inQuotes(d->TableId) : std::string("?")) + " seats " +
            (d ? std::to_string(d->MaximumSeatOnTable) : "?") + " players " +
            (d ? std::to_string(d->AvailablePlayer) : "?") + " tst " + (d ? inQuotes(d->TableStatus) : ""));
    c.print(std::string("table phase ") + phaseName(t->_GameState) + " status " + statusName(t->_UserStatus));
    for (std::size_t p = 0; p < t->playerList.size(); ++p) {
        const RummyPlayer* v = t->playerList[p].get();
        // An empty slot is skipped while p still advances, so the printed number stays the
        // position in playerList.
        if (!v) continue;
        std::string line = "seat " + std::to_string(p) + " server " + std::to_string(v->playerSitedWithIndex);
        // Allowed is the one status that counts as an occupied seat. Any other prints "empty",
        // with the label if the seat shows one.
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
        // The button is found by its object name, so renaming it in the scene ends the "menu
        // locked" note. A button that is not found counts as not locked.
        const auto* menu = FindComponentInChildren<engine::Button>(ui->object(), "Btn_Menu");
        const bool locked = menu && !menu->interactable();
        c.print(std::string("table countdown ") +
                (m && m->IsTimerRunning
                     ? "running " + inQuotes(ui->StartTimerText ? ui->StartTimerText->text() : "")
                     : std::string("off")) +
                (locked ? " menu locked" : ""));
    }
    engine::SceneObject* invite = FindInChildren(t->object(), "Bg_UserInviteCode");
    auto* code = FindComponentInChildren<engine::Text>(t->object(), "UserInviteCode");
    // The panel counts as hidden when its scale is zero, so the scale is tested here and not the
    // active flag.
    const bool inviteShown = invite && invite->transform().localScale().x > 0;
    c.print(std::string("table invite ") +
            (inviteShown && code ? "shown " + inQuotes(code->text()) : "hidden"));
    // A pop-up object may exist while closed, so IsOpen() decides as well. The closing words
    // "buttons yes no" are fixed text, not read from the pop-up.
    if (PlayingPopUp* p = PlayingPopUp::Inst.get(); p && p->IsOpen()) {
        c.print("table popup " + inQuotes(p->PopUpName) + " header " +
                inQuotes(p->HeaderTxt ? p->HeaderTxt->text() : "") + " text " +
                inQuotes(p->InstructionTxt ? p->InstructionTxt->text() : "") + " buttons yes no");
    } else {
        c.print("table popup hidden");
    }
    return CommandResult::done();
}

// An object can be out of sight by being inactive, itself or through a parent, or by having a
// scale of zero, so both are tested. Only the object's own scale is looked at, not that of its
// parents.
bool shown(const engine::SceneObject* o) {
    return o && o->activeInHierarchy() && o->transform().localScale().x > 0;
}

// A card counts as raised when its anchored y is above 0, so the resting row has to lie at 0 or
// below. A raised wild card named X prints as "X^*"; "card tap" wants the plain X without the
// marks.
std::string cardMarks(const CardController& card) {
    std::string out = card.name;
    if (card.Anchored().y > 0) out += "^";
    if (card.wildorNot) out += "*";
    return out;
}

// Three answers short of a name: "hidden" for a missing or invisible card, and "empty" for a
// visible one without a name. The wild mark is read from the scale of the first child, not from
// wildorNot as for hand cards, so that child must stay the mark.
std::string tableCard(const engine::Handle<engine::SceneObject>& o) {
    const CardController* card = o ? o->getComponent<CardController>() : nullptr;
    if (!card || !shown(o.get())) return "hidden";
    std::string out = card->name.empty() ? std::string("empty") : inQuotes(card->name);
    const engine::SceneObject* mark = o->child(0);
    if (!card->name.empty() && mark && mark->transform().localScale().x > 0) out += "*";
    return out;
}

std::string labelOf(std::size_t group, const CardManager& hand) {
    const auto& e = hand.Evaluation();
    // Labels belong to groups by index, and the evaluation may hold fewer groups than the hand
    // shows; a group beyond its end has no label.
    if (group >= e.groups.size() || e.groups[group].label == LabelKind::None) return "none";
    const LabelKind kind = e.groups[group].label;
    const std::string_view bg = MeldRules::LabelBackground(kind);
    // The colour is derived from the background sprite's name: "lbl_green" is green and any other
    // name is reported as red.
    return inQuotes(MeldRules::LabelText(kind, e.groups[group].points)) +
           (bg == "lbl_green" ? " green" : " red");
}

// Only reads. It needs both the hand's manager and the table; RummyPlayingManager may be missing,
// which leaves the table status empty.
CommandResult hand(const Console::Args& args, Console& c) {
    if (!args.empty()) return CommandResult::error("takes no argument");
    CardManager* h = CardManager::Inst.get();
    PlayingController* t = PlayingController::Inst.get();
    if (!h || !t) {
        c.print("hand absent");
        return CommandResult::done();
    }
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    // "arranging" shows the same flag that "wait hand settled" waits to see cleared.
    c.print(std::string("hand phase ") + phaseName(t->_GameState) + " tst " +
            inQuotes(m ? m->_TableData.TableStatus : "") + " cards " + std::to_string(h->ReturnCardCount()) +
            " groups " + std::to_string(h->card_group_list.size()) + (h->CardArranging ? " arranging" : ""));
    for (std::size_t g = 0; g < h->card_group_list.size(); ++g) {
        std::string line = "group " + std::to_string(g) + " label " + labelOf(g, *h) + ":";
        for (const auto& card : h->card_group_list[g]) {
            if (!card) continue;
            // Each card is its marked name and its anchored x without decimals, as in "X^@120", so
            // the order and spacing of a group can be read from the line.
            line += " " + cardMarks(*card) + "@" + engine::formatFixed(card->Anchored().x, 0);
        }
        c.print(line);
    }
    const engine::SceneObject* score = PlayingUIRummy::Inst ? PlayingUIRummy::Inst->YourScore.get() : nullptr;
    const auto* scoreText = score ? score->getComponent<engine::Text>() : nullptr;
    // Prints the computed score next to the text on the screen, so a label that lags behind the
    // score can be noticed.
    c.print("hand points " + std::to_string(h->TotalScore) + " shown " +
            inQuotes(scoreText ? scoreText->text() : ""));
    std::string selected;
    for (const auto& card : h->SelectedCard) {
        // Empty handles are skipped; if no card remains the line says "none".
        if (card) selected += (selected.empty() ? "" : " ") + card->name;
    }
    c.print("hand selected " + (selected.empty() ? std::string("none") : selected));
    // For the closed deck only its visibility is printed, not a card name. A glow is "on" when its
    // object is active in the hierarchy; its scale is not looked at.
    c.print("hand table wild " + tableCard(t->wildCard) + " open " + tableCard(t->openCard) + " closed " +
            (shown(t->closeCard.get()) ? "shown" : "hidden") + " glows open " +
            (t->openCardGlow && t->openCardGlow->activeInHierarchy() ? "on" : "off") + " closed " +
            (t->closeCardGlow && t->closeCardGlow->activeInHierarchy() ? "on" : "off"));
    const CardController* slot = t->finishCard ? t->finishCard->getComponent<CardController>() : nullptr;
    // The slot's card is read only when isFinishFill is set, otherwise it is "empty" whatever its
    // object shows. The last entry of DiscardedCardList is the top of the pile and is read only
    // when the list has one.
    c.print("hand finish " + (slot && slot->isFinishFill ? tableCard(t->finishCard) : std::string("empty")) +
            " glow " + (t->finishCardGlow && t->finishCardGlow->activeInHierarchy() ? "on" : "off") +
            " pile " + std::to_string(h->DiscardedCardList.size()) +
            (h->DiscardedCardList.empty() ? std::string() : " top " + inQuotes(h->DiscardedCardList.back())) +
            " flights " + std::to_string(h->FlightsInAir()));
    return CommandResult::done();
}

/// The card object a "card tap" names: a hand card by its text, or "closed" / "open".
engine::SceneObject* namedCard(const std::string& name) {
    PlayingController* t = PlayingController::Inst.get();
    if (!t) return nullptr;
    // The two deck words are tried before the hand, so they work without a CardManager, and a hand
    // card could not be reached under either name.
    if (name == "closed") return t->closeCard.get();
    if (name == "open") return t->openCard.get();
    CardManager* h = CardManager::Inst.get();
    if (!h) return nullptr;
    for (CardController* card : h->Cards()) {
        // The name must match exactly. Hidden cards are passed over, and if two visible cards
        // share a name the first in the order of Cards() is taken.
        if (card->name == name && shown(&card->object())) return &card->object();
    }
    return nullptr;
}

/// The screen point at the centre of an object's rect.
bool centrePoint(const engine::SceneObject& o, engine::Vec2& out) {
    const auto* rt = o.getComponent<engine::RectTransform>();
    // The rect is only required to exist; the point itself comes from the transform's position.
    if (!rt) return false;
    const engine::Canvas* canvas = engine::Canvas::rootOf(o);
    const engine::Vec3 world = o.transform().position();
    // Without a root canvas the world x and y serve as the screen point.
    out = canvas ? canvas->worldToScreen(world) : engine::Vec2{world.x, world.y};
    return true;
}

/// A screen point on the part of the card that no card to its right covers: near its left edge.
bool visiblePoint(const engine::SceneObject& o, engine::Vec2& out) {
    const auto* rt = o.getComponent<engine::RectTransform>();
    if (!rt) return false;
    const auto r = rt->rect();
    // The point is 15% in from the left edge at half height: a rect from x -50 with width 100
    // gives local x -35. Cards to the right may cover the middle, where a press would reach
    // another card. Going through the transform takes in the card's own scale and rotation.
    const engine::Vec3 world = rt->transform().transformPoint({r.x + r.width * 0.15f, r.y + r.height / 2, 0});
    const engine::Canvas* canvas = engine::Canvas::rootOf(o);
    out = canvas ? canvas->worldToScreen(world) : engine::Vec2{world.x, world.y};
    return true;
}

// Registers the three commands and the five kinds of wait. The conditions look up their singletons
// on every call and hold none of them, so they go on working when a table is closed and another
// one opened.
void install(Console& console) {
    // Stays empty when the engine already has a UiSystem. Otherwise it owns the facilities created
    // below, and the copy captured by the "card" command keeps them, and the driver in them, in
    // existence after this function returns.
    std::shared_ptr<engine::Facilities> owned;
    engine::UiSystem* ui = engine::UiSystem::of(console.engine());
    if (!ui) {
        owned = std::make_shared<engine::Facilities>(console.engine());
        ui = &owned->ui();
    }
    // The "card" command keeps this reference, so a UiSystem found on the engine has to outlive
    // the command.
    engine::InputDriver& d = ui->driver();
    console.addCommand(
        "hand", "hand",
        "print the player's rummy hand: phase, groups with labels, each card (^ raised, * wild) "
        "and x, points, selection, table cards and glows",
        hand);
    console.addCommand(
        "card", "card tap NAME|closed|open / card drag NAME TARGET",
        "press and release on a card of the hand (by its text) or on the closed or open deck; "
        "drag a hand card onto another card (by its text), the open deck (open), the finish "
        "slot (finish) or empty table (away)",
        [&d, owned](const Console::Args& a, Console& c) -> CommandResult {
            if (a.size() == 3 && a[0] == "drag") {
                engine::SceneObject* o = namedCard(a[1]);
                // namedCard() also accepts the two deck words, but only hand cards can be dragged.
                if (!o || a[1] == "closed" || a[1] == "open")
                    return CommandResult::error("no card " + inQuotes(a[1]) + " in the hand");
                PlayingController* t = PlayingController::Inst.get();
                engine::SceneObject* target = nullptr;
                engine::Vec2 to;
                // "finish", "open" and "away" are tested first; any other word goes to
                // namedCard(). "away" begins at the open deck and is shifted below.
                if (a[2] == "finish") {
                    target = t ? t->finishCard.get() : nullptr;
                } else if (a[2] == "open" || a[2] == "away") {
                    target = t ? t->openCard.get() : nullptr;
                } else {
                    target = namedCard(a[2]);
                }
                if (!target || !centrePoint(*target, to))
                    return CommandResult::error("no drop target " + inQuotes(a[2]));
                // Empty table: two card heights above the open deck.
                if (a[2] == "away") {
                    const auto* rt = target->getComponent<engine::RectTransform>();
                    const engine::Canvas* canvas = engine::Canvas::rootOf(*target);
                    if (rt && canvas) {
                        const auto corners = rt->worldCorners();
                        // Both corners are converted to the screen first, so the height is in the
                        // same units as the target point. A card 100 pixels tall moves the point
                        // by 220 pixels from the deck's centre, which leaves the deck's own rect.
                        to.y += 2.2f *
                                (canvas->worldToScreen(corners[1]).y - canvas->worldToScreen(corners[0]).y);
                    }
                }
                engine::Vec2 from;
                // The press must land on this very card, hence the uncovered point; the release
                // uses the centre of the target.
                if (!visiblePoint(*o, from)) return CommandResult::error("card " + a[1] + " has no rect");
                d.drag(from, to, 0.3);
                c.print("dragged card " + a[1] + " to " + a[2]);
                // The gesture has only been queued at this point. Waiting for as many frames as
                // the driver holds keeps the next command from running before the release has been
                // played.
                return CommandResult::waitFrames(static_cast<std::int64_t>(d.framesQueued()));
            }
            if (a.size() != 2 || a[0] != "tap")
                return CommandResult::error("usage: card tap NAME|closed|open / card drag NAME TARGET");
            // For a tap the two decks are allowed as well as the cards of the hand.
            engine::SceneObject* o = namedCard(a[1]);
            if (!o) return CommandResult::error("no card " + inQuotes(a[1]) + " on the table");
            engine::Vec2 point;
            if (!visiblePoint(*o, point)) return CommandResult::error("card " + a[1] + " has no rect");
            d.tap(point);
            c.print("tapped card " + a[1]);
            // As with a drag, the frame count is read after the gesture is queued, so that it
            // includes the tap.
            return CommandResult::waitFrames(static_cast<std::int64_t>(d.framesQueued()));
        });
    console.addWaitKind("phase", {"phase NAME",
                                  [](const std::string& name, Console&) {
                                      // The condition outlives the factory call and so holds its
                                      // own copy of the name. Without a table it is false and the
                                      // wait goes on; a word that is not in phaseName() cannot
                                      // match.
                                      return std::function<bool()>([name] {
                                          const PlayingController* t = PlayingController::Inst.get();
                                          return t && name == phaseName(t->_GameState);
                                      });
                                  },
                                  [](const std::string& name) { return "the turn phase is not " + name; }});
    console.addWaitKind("status",
                        {"status NAME",
                         [](const std::string& name, Console&) {
                             // The player's standing, separate from the turn phase: "Finish" and
                             // "Declare" are names in both tables, so the kind of wait decides
                             // which one is meant.
                             return std::function<bool()>([name] {
                                 const PlayingController* t = PlayingController::Inst.get();
                                 return t && name == statusName(t->_UserStatus);
                             });
                         },
                         [](const std::string& name) { return "the player's status is not " + name; }});
    console.addWaitKind(
        "hand", {"hand settled",
                 [](const std::string& what, Console&) {
                     return std::function<bool()>([what] {
                         const CardManager* h = CardManager::Inst.get();
                         // All parts must hold at once: groups laid out, the arranging over, no
                         // flight in the air and the finish slot not busy. An empty hand is not
                         // settled, so the wait does not end before the deal. Any word other than
                         // "settled" gives a condition that stays false.
                         return what == "settled" && h && !h->CardArranging && !h->card_group_list.empty() &&
                                h->FlightsInAir() == 0 && !h->FinishSlotBusy();
                     });
                 },
                 [](const std::string&) { return std::string("the hand is not laid out and still"); }});
    console.addWaitKind("tst",
                        {"tst STATUS",
                         [](const std::string& status, Console&) {
                             return std::function<bool()>([status] {
                                 const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
                                 // The table must exist too, so a status held by the manager alone
                                 // does not end the wait. The text is compared exactly, including
                                 // upper and lower case.
                                 return PlayingController::Inst && m && m->_TableData.TableStatus == status;
                             });
                         },
                         [](const std::string& status) { return "the table status is not " + status; }});
    console.addCommand(
        "table", "table",
        "print the rummy table: the seat ring, phase and status, header, alert, buttons, invite "
        "code and confirmation pop-up",
        table);
    // "wait seated SEAT": a player sits at that server seat of the rummy table.
    console.addWaitKind("seated", {"seated SEAT",
                                   [](const std::string& seat, Console&) {
                                       int si = 0;
                                       const char* end = seat.data() + seat.size();
                                       const auto [p, ec] = std::from_chars(seat.data(), end, si);
                                       // The whole word must be a number: "3x" stops before the
                                       // end and an empty word fails to parse. "-1" does parse and
                                       // is refused by its sign. The empty function stands for "no
                                       // condition" and differs from one that returns false.
                                       if (ec != std::errc() || p != end || si < 0)
                                           return std::function<bool()>();
                                       return std::function<bool()>([si] {
                                           const PlayingController* t = PlayingController::Inst.get();
                                           if (!t) return false;
                                           for (const auto& v : t->playerList) {
                                               // The seat number comes from the player's own data,
                                               // not from playerSitedWithIndex, which "table"
                                               // prints as the server seat. A seat with another
                                               // status does not count, even if its data still
                                               // carries the number.
                                               if (v && v->_SeatStatus == SeatStatus::Allowed &&
                                                   v->_PlayerData.seatIndex == si)
                                                   return true;
                                           }
                                           return false;
                                       });
                                   },
                                   [](const std::string& seat) { return "nobody sits at seat " + seat; }});
}

// Evaluated during static initialization, which is what hands install() to Console; the value
// itself is not used here.
const bool kRegistered = Console::addModule(install);

}  // namespace
}  // namespace ventro
