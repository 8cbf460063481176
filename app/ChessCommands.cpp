// The console's chess commands, for the chess table in play:
//   chess board                 the logical board, row 0 first, one letter a square (White upper case, Black
//                               lower case, "." empty), then its highlights, red marks, selection and
//                               destinations
//   chess state                 colour, turn state, clocks, captured pieces and the check glow
//   chess tap R C               the player taps square [R, C] (through its button)
//   chess move R1 C1 R2 C2      wait for the player's turn, tap, wait for the server's destinations, tap
//                               the target (an error when the server does not list it), then wait for the
//                               server's broadcast (or the promotion choice)
//   chess wait left [S]         wait until a leave notice has ended the match (30 s by default)
//   chess wait moves [S]        wait until every move broadcast has been replayed and the next turn has begun
//   chess wait result [S]       wait until the result screen is open and its timeline has ended
//   chess result                the result screen as the player sees it: open or not, the you-win overlay,
//                               reason, names, balances with their icons, prize and crown

#include <memory>
#include <optional>
#include <string>

#include "Console.h"
#include "chess/ChessBoardController.h"
#include "chess/ChessPlayingManager.h"
#include "chess/ChessPlayingUi.h"
#include "chess/Promotion.h"
#include "chess/WinningChess.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Numbers.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Facilities.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "lobby/VentroController.h"

namespace ventro {
namespace {

// Unscaled seconds: the default limit of the three waits, and the fixed limit of a whole "chess
// move", which takes no limit of its own.
constexpr double kReplySeconds = 30;

// Leaves `out` as it was when the text does not parse. The callers chain it with &&, so a bad
// number makes the branch fail and the command falls through to the usage error at the end of the
// handler.
bool integer(const std::string& s, int& out) {
    const auto v = engine::parseInt32(s);
    if (v) out = *v;
    return v.has_value();
}

// Looks only at the object's own x scale, not at its active flag or its parents, and takes a null
// pointer as not shown, so the result of a failed lookup can be passed straight in.
bool shown(const engine::SceneObject* o) {
    return o && o->transform().localScale().x > 0;
}

/// One character per piece code: White upper case, Black lower case, "." empty.
char PieceLetter(int code) {
    // Indexed by piece kind: entry 0 is only a placeholder, because kind 0 returns before the
    // lookup. A kind must stay within 0 to 6, or the index leaves the letters.
    static constexpr char kLetters[] = ".prnbqk";
    const int kind = PieceKind(code);
    if (kind == 0) return '.';
    const char letter = kLetters[kind];
    // The sign of the code gives the colour. With kind 5 the letter is 'q': a positive code turns
    // it into 'q' - 'a' + 'A' = 'Q', a negative one keeps 'q'.
    return code > 0 ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// Builds the text and leaves the printing to the caller, since it also goes into the error of
// "chess move". Every pointer in the list is dereferenced, so none may be null.
std::string PrintSquares(const std::vector<ChessBox*>& list) {
    std::string out;
    for (const ChessBox* b : list) out += (out.empty() ? "" : ", ") + b->_boxInfo.BoxName;
    return out.empty() ? "none" : out;
}

// The switch has no default, so a compiler that checks enum switches can point out a state added
// later. Until it gets a case here, such a state prints as "?".
const char* StateName(ChessPlayingUserState s) {
    switch (s) {
        case ChessPlayingUserState::None:
            return "None";
        case ChessPlayingUserState::TurnStart:
            return "TurnStart";
        case ChessPlayingUserState::TokenMoving:
            return "TokenMoving";
        case ChessPlayingUserState::TurnPass:
            return "TurnPass";
    }
    return "?";
}

// Gives an empty string when the root is null, the path leads nowhere or the object has no Text,
// so a report keeps all its lines even if part of the screen is absent. It reads the text whether
// or not the object is visible.
std::string TextBelow(const engine::SceneObject* root, const char* path) {
    const engine::SceneObject* o = root ? root->find(path) : nullptr;
    const auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text() : "";
}

/// "cash", "chips", "both" or "none": which of two icons is shown.
std::string Icon(const engine::SceneObject* root, const char* cash, const char* chips) {
    // A null root or a missing icon counts as hidden. "both" has to be tested first, or two icons
    // showing at once would be reported as "cash" alone.
    const bool c = shown(root ? root->find(cash) : nullptr), p = shown(root ? root->find(chips) : nullptr);
    return c && p ? "both" : c ? "cash" : p ? "chips" : "none";
}

// Judges by the animator's current state rather than by the crown's scale or active flag. The
// child name and the state name are spelled differently and both are matched exactly, so neither
// can be derived from the other.
bool Crowned(const engine::SceneObject* seat) {
    const engine::SceneObject* crown = seat ? seat->findChild("WinnigCrownAnim") : nullptr;
    const auto* a = crown ? crown->getComponent<engine::Animator>() : nullptr;
    return a && a->currentState() == "WinningCrownAnim";
}

// Takes its values from the texts, scales and animator states of the scene objects, not from match
// data, so the report follows what is on display. It works on a closed screen too and then prints
// whatever the objects hold.
void PrintResult(Console& c, const WinningChess& w) {
    const engine::SceneObject* root = &w.object();
    c.print(std::string("result screen: ") + (w.IsOpen() ? "open" : "closed"));
    // Looked up through the engine by name, unlike the lines below, which search under the result
    // screen's own object.
    c.print(std::string("you-win overlay: ") +
            (shown(c.engine().find("WinningAnimationScreen")) ? "shown" : "hidden"));
    c.print("reason: \"" + TextBelow(root, "Txt_WinReson") + "\"");
    c.print("prize: " + TextBelow(root, "Txt_TotalWinningChips") + " (" +
            Icon(root, "cashIcon_winningcenter", "chipsIcon_winningcenter") + ")");
    c.print("you: " + TextBelow(root, "Winning_User/Txt_WinningUserName") + ", " +
            TextBelow(root, "Winning_User/Txt_WinningUserChips") + " (" +
            Icon(root, "Winning_User/cashIcon_winningUser", "Winning_User/chipsIcon_winningUser") + ")");
    c.print("opponent: " + TextBelow(root, "Winning_Opponent/Txt_WinningOpponentName") + ", " +
            TextBelow(root, "Winning_Opponent/Txt_WinningOpponentChips") + " (" +
            Icon(root, "Winning_Opponent/cashIcon_winningOpp", "Winning_Opponent/chipsIcon_winningOpp") +
            ")");
    // The two seats are read independently. If both crowns were in the winning state, the line
    // below would name the player, because that side is tested first.
    const bool user = Crowned(root->find("Winning_User")), opp = Crowned(root->find("Winning_Opponent"));
    c.print(std::string("crown: ") + (user ? "you" : opp ? "opponent" : "none"));
}

CommandResult NoTable() {
    return CommandResult::error("no chess table");
}

// Runs once for each console that installs its modules. The commands need an input driver, so it
// takes the one of the engine's UiSystem, or creates Facilities when the engine has none yet.
void install(Console& console) {
    std::shared_ptr<engine::Facilities> owned;
    engine::UiSystem* ui = engine::UiSystem::of(console.engine());
    if (!ui) {
        owned = std::make_shared<engine::Facilities>(console.engine());
        ui = &owned->ui();
    }
    // The handler captures this by reference, so the driver must outlive the console's command.
    // When the Facilities were made here, the captured `owned` pointer keeps them alive for as
    // long as the handler is stored.
    engine::InputDriver& d = ui->driver();

    console.addCommand(
        "chess", "chess board | state | result | tap R C | move R1 C1 R2 C2 | wait left|moves|result [S]",
        "the chess table: print the board or the state, tap a square, or play a move as the player",
        [&d, owned](const Console::Args& a, Console& c) -> CommandResult {
            // Fetched anew for each command, because the handler outlives any one table. Either
            // pointer may be null here. The check comes further down, after the two result
            // commands, which work without a table.
            ChessBoardController* board = ChessBoardController::Inst.get();
            ChessPlayingManager* m = ChessPlayingManager::Inst.get();
            // Must come before the first use of a[0].
            if (a.empty()) return CommandResult::error("missing argument");
            if (a[0] == "wait" && (a.size() == 2 || a.size() == 3) && a[1] == "result") {
                // Holds no value when the given limit does not parse. A limit of 0 is accepted and
                // amounts to a single test: the console checks the condition right after the
                // command and reports the timeout at once if it does not hold.
                const auto given =
                    a.size() == 3 ? engine::parseDouble(a[2]) : std::optional<double>(kReplySeconds);
                if (!given || *given < 0) return CommandResult::error("bad argument \"" + a.back() + "\"");
                return CommandResult::waitUntil(
                    [] {
                        // Looked up at every check, so the wait can start before the screen
                        // exists: a null instance just means not yet.
                        const WinningChess* w = WinningChess::Inst.get();
                        // Being open is not enough: while the timeline runs, texts and crown may
                        // still be changing, and a "chess result" sent next could print a
                        // half-finished screen.
                        return w && w->IsOpen() && !w->TimelineRunning();
                    },
                    *given, "the result screen did not open");
            }
            if (a[0] == "result" && a.size() == 1) {
                if (!WinningChess::Inst) return CommandResult::error("no chess result screen");
                PrintResult(c, *WinningChess::Inst);
                return CommandResult::done();
            }
            // From here on each command uses the board or the manager. This also covers "wait
            // moves" and "wait left", which need a table when they are typed, though their
            // conditions accept its disappearance later.
            if (!board || !m) return NoTable();
            const std::string& what = a[0];
            if (what == "board" && a.size() == 1) {
                // Filled while the rows are walked and printed after them, so one pass over the
                // squares serves both the board and the two lists.
                std::string lit, red;
                for (int r = 0; r < kChessBoardSize; ++r) {
                    std::string line = std::to_string(r) + " ";
                    for (int col = 0; col < kChessBoardSize; ++col) {
                        // A square without a box prints as "?" and is skipped for the lists, which
                        // keeps the later columns in their places.
                        const ChessBox* b = board->BoxAt(r, col);
                        line += b ? PieceLetter(b->PresentPlayer) : '?';
                        if (!b) continue;
                        if (shown(b->object().findChild("Highlight")))
                            lit += (lit.empty() ? "" : ", ") + b->_boxInfo.BoxName;
                        if (shown(b->object().findChild("RedBox")))
                            red += (red.empty() ? "" : ", ") + b->_boxInfo.BoxName;
                    }
                    c.print(line);
                }
                c.print("highlighted: " + (lit.empty() ? std::string("none") : lit));
                c.print("red: " + (red.empty() ? std::string("none") : red));
                // Null when nothing is selected, which prints as "none".
                const ChessBox* sel = board->CurrentTappedChessBox.get();
                c.print("selected: " + (sel ? sel->_boxInfo.BoxName : std::string("none")));
                c.print("destinations: " + PrintSquares(board->CurrentPathList));
                return CommandResult::done();
            }
            if (what == "state" && a.size() == 1) {
                c.print(std::string("colour: ") + (m->MyPlayerID == 0   ? "white"
                                                   : m->MyPlayerID == 1 ? "black"
                                                                        : "none"));
                c.print(std::string("state: ") + StateName(m->_userState));
                for (const ChessUser* u : m->ChessUserList) {
                    // The clock is the text on the seat, as displayed. The "(turn)" mark comes
                    // from the scale of the seat's glow, not from the turn state printed above.
                    c.print("clock " + u->UserName + ": " +
                            TextBelow(&u->object(), "Bg_UserTimer/Txt_Timer") +
                            (shown(u->TurnGlow.get()) ? " (turn)" : ""));
                }
                c.print("captured: own " + std::to_string(m->UserDeadPlayerCount) + ", opponent's " +
                        std::to_string(m->OpponentDeadPlayerCount));
                // Here existence alone counts: the glow is reported as shown whenever an object of
                // that name is found, whatever its scale.
                const bool glow = c.engine().find("KingGlow") != nullptr;
                c.print(std::string("check glow: ") + (glow ? "shown" : "none"));
                c.print(std::string("promotion: ") + (m->IsPromotion ? "yes" : "no"));
                return CommandResult::done();
            }
            // Shared by tap and move. A failed parse may leave some of them set and others 0, but
            // the branch that would read them is then not entered.
            int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
            if (what == "tap" && a.size() == 3 && integer(a[1], r1) && integer(a[2], c1)) {
                const std::string name = ChessSquareName({r1, c1});
                // Has to precede the click, so that coordinates off the board, such as 9 9, end in
                // an error naming the square instead of reaching the driver.
                if (!board->BoxAt(r1, c1)) return CommandResult::error("no square " + name);
                // The driver answers with an empty string when it accepts the click, otherwise
                // with the reason, which becomes the error text.
                const std::string refused = d.click(name);
                if (!refused.empty()) return CommandResult::error(refused);
                c.print("tapped " + name);
                // Read after the click, so the count includes the frames it has just queued.
                // Holding the next command that long lets the tap play out before anything else is
                // run.
                return CommandResult::waitFrames(static_cast<std::int64_t>(d.framesQueued()));
            }
            if (what == "move" && a.size() == 5 && integer(a[1], r1) && integer(a[2], c1) &&
                integer(a[3], r2) && integer(a[4], c2)) {
                if (!board->BoxAt(r1, c1) || !board->BoxAt(r2, c2))
                    return CommandResult::error("no such square");
                // Waits for the player's turn, taps the piece, waits for the server's destinations, taps the
                // target when it is listed.
                auto phase = std::make_shared<int>(0);
                const ChessSquare from{r1, c1};
                const std::string source = ChessSquareName(from), target = ChessSquareName({r2, c2});
                // The condition does the work itself, one step per check: phase 0 waits for the
                // turn and taps the piece, phase 1 waits for the destinations and taps the target,
                // phase 2 waits for the move to take effect. The phase lives behind a shared
                // pointer because the closure is stored as a const-callable function. Returning
                // true ends the hold in failure too. The step then prints its own error and no
                // timeout follows.
                return CommandResult::waitUntil(
                    [&d, &c, phase, from, source, target] {
                        ChessBoardController* b = ChessBoardController::Inst.get();
                        ChessPlayingManager* pm = ChessPlayingManager::Inst.get();
                        // The table may go away during the wait, so both pointers are fetched
                        // again at each check. Without a table the hold ends here and nothing is
                        // printed.
                        if (!b || !pm) return true;
                        if (*phase == 0) {
                            if (pm->_userState != ChessPlayingUserState::TurnStart) return false;
                            const ChessBox* at = b->BoxAt(from.row, from.column);
                            // Tested only once the turn has begun, since the opponent's move may
                            // have changed what stands on the square after the command was typed.
                            if (!at || !IsOwnPiece(at->PresentPlayer, pm->MyPlayerID)) {
                                c.error("chess: move: square " + source +
                                        " holds none of the player's pieces");
                                return true;
                            }
                            // Empties the list before the tap, so that entries found in phase 1
                            // cannot be left over from an earlier selection.
                            b->CurrentPathList.clear();
                            const std::string refused = d.click(source);
                            if (!refused.empty()) {
                                c.error("chess: move: " + refused);
                                return true;
                            }
                            *phase = 1;
                            // The click is only queued at this point. Returning false lets frames
                            // run so that it can take effect.
                            return false;
                        }
                        // Tested ahead of the phase 1 code, which would otherwise run again after
                        // the target was tapped and could tap it a second time.
                        if (*phase == 2) {
                            // Sent: done once the server's broadcast is replaying, or the promotion choice
                            // waits for the player.
                            if (pm->_userState == ChessPlayingUserState::TurnStart &&
                                !(Promotion::Inst && Promotion::Inst->IsOpen())) {
                                return false;
                            }
                            c.print("moved " + source + " to " + target);
                            return true;
                        }
                        // Phase 1 needs both a filled list and the right selection: destinations
                        // that belong to another selected square must not be taken for this
                        // piece's.
                        const ChessBox* sel = b->CurrentTappedChessBox.get();
                        if (b->CurrentPathList.empty() || !sel || sel->Square() != from) return false;
                        bool listed = false;
                        for (const ChessBox* x : b->CurrentPathList)
                            listed = listed || x->_boxInfo.BoxName == target;
                        // The target is not tapped in this case, so the piece stays selected and
                        // its destinations stay listed for the next command.
                        if (!listed) {
                            c.error("chess: move: " + target + " is not among the destinations " +
                                    PrintSquares(b->CurrentPathList));
                            return true;
                        }
                        const std::string refused = d.click(target);
                        if (!refused.empty()) {
                            c.error("chess: move: " + refused);
                            return true;
                        }
                        *phase = 2;
                        return false;
                    },
                    kReplySeconds, "no turn or no destinations for " + source);
            }
            if (what == "wait" && (a.size() == 2 || a.size() == 3) && a[1] == "moves") {
                const auto given =
                    a.size() == 3 ? engine::parseDouble(a[2]) : std::optional<double>(kReplySeconds);
                if (!given || *given < 0) return CommandResult::error("bad argument \"" + a.back() + "\"");
                return CommandResult::waitUntil(
                    [] {
                        const ChessPlayingManager* pm = ChessPlayingManager::Inst.get();
                        // An empty replay count does not end the wait alone: the state must also
                        // have left TokenMoving. If the manager is gone there is nothing left to
                        // replay, and the wait ends as a success.
                        return !pm || (pm->PendingReplays() == 0 &&
                                       pm->_userState != ChessPlayingUserState::TokenMoving);
                    },
                    *given, "the moves did not end");
            }
            if (what == "wait" && (a.size() == 2 || a.size() == 3) && a[1] == "left") {
                const auto given =
                    a.size() == 3 ? engine::parseDouble(a[2]) : std::optional<double>(kReplySeconds);
                if (!given || *given < 0) return CommandResult::error("bad argument \"" + a.back() + "\"");
                const double limit = *given;
                // The leave notice ended the match: the running game's seats are gone.
                return CommandResult::waitUntil(
                    [] { return !VentroController::Inst || VentroController::Inst->_ChessUserData.empty(); },
                    limit, "the match did not end");
            }
            // Reached by an unknown word, a wrong number of arguments or a coordinate that is not
            // an integer. For example, "chess tap 3" has two arguments where the tap branch wants
            // three.
            return CommandResult::error(
                "usage: chess board | state | result | tap R C | move R1 C1 R2 C2 | wait left|moves|result "
                "[S]");
        });
}

// Initialised for its side effect during static initialisation, which puts the module in the list
// before a console installs it. The value itself is not read.
const bool kRegistered = Console::addModule(install);

}  // namespace
}  // namespace ventro
