// The console's chess commands, for the chess table in play:
//   chess board                 the logical board (row 0 first), its highlights and red marks, the selection
//   chess state                 colour, turn state, clocks, captured pieces and the check glow
//   chess tap R C               the player taps square [R, C] (through its button)
//   chess move R1 C1 R2 C2      tap, wait for the server's destinations, tap the target (an error when the
//                               server does not list it)

#include <charconv>
#include <memory>
#include <string>

#include "Console.h"
#include "chess/ChessBoardController.h"
#include "chess/ChessPlayingManager.h"
#include "chess/ChessPlayingUi.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Facilities.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace ventro {
namespace {

constexpr double kReplySeconds = 10;

bool integer(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

bool shown(const engine::SceneObject* o) {
    return o && o->transform().localScale().x > 0;
}

/// One character per piece code: White upper case, Black lower case, "." empty.
char PieceLetter(int code) {
    static constexpr char kLetters[] = ".prnbqk";
    const int kind = PieceKind(code);
    if (kind == 0) return '.';
    const char letter = kLetters[kind];
    return code > 0 ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::string PrintSquares(const std::vector<ChessBox*>& list) {
    std::string out;
    for (const ChessBox* b : list) out += (out.empty() ? "" : ", ") + b->_boxInfo.BoxName;
    return out.empty() ? "none" : out;
}

const char* StateName(ChessPlayingUserState s) {
    switch (s) {
        case ChessPlayingUserState::None: return "None";
        case ChessPlayingUserState::TurnStart: return "TurnStart";
        case ChessPlayingUserState::TokenMoving: return "TokenMoving";
        case ChessPlayingUserState::TurnPass: return "TurnPass";
    }
    return "?";
}

std::string TextBelow(const engine::SceneObject* root, const char* path) {
    const engine::SceneObject* o = root ? root->find(path) : nullptr;
    const auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text() : "";
}

CommandResult NoTable() {
    return CommandResult::error("no chess table");
}

void install(Console& console) {
    std::shared_ptr<engine::Facilities> owned;
    engine::UiSystem* ui = engine::UiSystem::of(console.engine());
    if (!ui) {
        owned = std::make_shared<engine::Facilities>(console.engine());
        ui = &owned->ui();
    }
    engine::InputDriver& d = ui->driver();

    console.addCommand(
        "chess", "chess board | state | tap R C | move R1 C1 R2 C2",
        "the chess table: print the board or the state, tap a square, or play a move as the player",
        [&d, owned](const Console::Args& a, Console& c) -> CommandResult {
            ChessBoardController* board = ChessBoardController::Inst.get();
            ChessPlayingManager* m = ChessPlayingManager::Inst.get();
            if (a.empty()) return CommandResult::error("missing argument");
            if (!board || !m) return NoTable();
            const std::string& what = a[0];
            if (what == "board" && a.size() == 1) {
                for (int r = 0; r < kChessBoardSize; ++r) {
                    std::string line = std::to_string(r) + " ";
                    for (int col = 0; col < kChessBoardSize; ++col) {
                        const ChessBox* b = board->BoxAt(r, col);
                        line += ' ';
                        line += b ? PieceLetter(b->PresentPlayer) : '?';
                        const bool red = b && shown(b->object().findChild("RedBox"));
                        const bool lit = b && shown(b->object().findChild("Highlight"));
                        line += red ? 'x' : lit ? '*' : ' ';
                    }
                    c.print(line);
                }
                c.print("   0  1  2  3  4  5  6  7");
                const ChessBox* sel = board->CurrentTappedChessBox.get();
                c.print("selected: " + (sel ? sel->_boxInfo.BoxName : std::string("none")));
                c.print("destinations: " + PrintSquares(board->CurrentPathList));
                return CommandResult::done();
            }
            if (what == "state" && a.size() == 1) {
                c.print(std::string("colour: ") + (m->MyPlayerID == 0 ? "white" : m->MyPlayerID == 1 ? "black" : "none"));
                c.print(std::string("state: ") + StateName(m->_userState));
                for (const ChessUser* u : m->ChessUserList) {
                    c.print("clock " + u->UserName + ": " + TextBelow(&u->object(), "Bg_UserTimer/Txt_Timer") +
                            (shown(u->TurnGlow.get()) ? " (turn)" : ""));
                }
                c.print("captured: own " + std::to_string(m->UserDeadPlayerCount) + ", opponent's " +
                        std::to_string(m->OpponentDeadPlayerCount));
                const bool glow = c.engine().find("KingGlow") != nullptr;
                c.print(std::string("check glow: ") + (glow ? "shown" : "none"));
                c.print(std::string("promotion: ") + (m->IsPromotion ? "yes" : "no"));
                return CommandResult::done();
            }
            int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
            if (what == "tap" && a.size() == 3 && integer(a[1], r1) && integer(a[2], c1)) {
                const std::string name = ChessSquareName({r1, c1});
                if (!board->BoxAt(r1, c1)) return CommandResult::error("no square " + name);
                const std::string refused = d.click(name);
                if (!refused.empty()) return CommandResult::error(refused);
                c.print("tapped " + name);
                return CommandResult::waitFrames(static_cast<std::int64_t>(d.framesQueued()));
            }
            if (what == "move" && a.size() == 5 && integer(a[1], r1) && integer(a[2], c1) && integer(a[3], r2) &&
                integer(a[4], c2)) {
                ChessBox* from = board->BoxAt(r1, c1);
                ChessBox* to = board->BoxAt(r2, c2);
                if (!from || !to) return CommandResult::error("no such square");
                if (m->_userState != ChessPlayingUserState::TurnStart) {
                    return CommandResult::error(std::string("not the player's turn (") + StateName(m->_userState) + ")");
                }
                if (!IsOwnPiece(from->PresentPlayer, m->MyPlayerID)) {
                    return CommandResult::error("square " + from->_boxInfo.BoxName + " holds none of the player's pieces");
                }
                const std::string refused = d.click(from->_boxInfo.BoxName);
                if (!refused.empty()) return CommandResult::error(refused);
                // The destinations: the reply lists the target, or lists others (then the move is refused).
                board->CurrentPathList.clear();
                auto answered = std::make_shared<bool>(false);
                const std::string target = to->_boxInfo.BoxName;
                return CommandResult::waitUntil(
                    [&d, &c, answered, target, r1, c1] {
                        ChessBoardController* b = ChessBoardController::Inst.get();
                        if (!b) return true;
                        const ChessBox* sel = b->CurrentTappedChessBox.get();
                        if (b->CurrentPathList.empty() || !sel || sel->Square() != ChessSquare{r1, c1}) return false;
                        if (*answered) return true;
                        *answered = true;
                        bool listed = false;
                        for (const ChessBox* x : b->CurrentPathList) listed = listed || x->_boxInfo.BoxName == target;
                        if (!listed) {
                            c.error("chess: move: " + target + " is not among the destinations " +
                                    PrintSquares(b->CurrentPathList));
                            return true;
                        }
                        const std::string refusedTap = d.click(target);
                        if (!refusedTap.empty()) {
                            c.error("chess: move: " + refusedTap);
                        } else {
                            c.print("moved " + ChessSquareName({r1, c1}) + " to " + target);
                        }
                        return true;
                    },
                    kReplySeconds, "no destinations arrived");
            }
            return CommandResult::error("usage: chess board | state | tap R C | move R1 C1 R2 C2");
        });
}

const bool kRegistered = Console::addModule(install);

}  // namespace
}  // namespace ventro
