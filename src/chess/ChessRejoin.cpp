/*
 * Turns snapshot JSON into seat records, a game mode and a board, and turns the board and killed
 * lists into a list of piece placements. The readers differ in how they fail: seats keep what was
 * read before the bad player, while a board with an unreadable cell is refused as a whole. The
 * planners share one ChessRejoinPlan, whose counters run on from call to call. The board therefore
 * has to be planned before the captured pieces, or these would take the first objects and numbers.
 */
#include "chess/ChessRejoin.h"

#include "engine/json/JsonWriter.h"

using engine::Json;

namespace {

// Gives a complete seat or none: `why` is set on each failing path, and the caller drops the
// partly filled record.
std::optional<ChessUsersData> ReadRejoinSeat(const Json& player, std::string& why) {
    const auto base = ReadPoolSeat(player);
    if (!base) {
        why = "\"name\", \"userId\", \"pp\", \"turn\", \"chips\" or \"index\" missing or unreadable";
        return std::nullopt;
    }
    ChessUsersData d;
    // Assigns just the base part of the record; the chess fields are filled one by one below.
    static_cast<PoolUsersData&>(d) = *base;
    const auto token = engine::fieldText(player, "token");
    const auto timer = engine::fieldInt32(player, "timer");
    const auto bv = engine::fieldDouble(player, "bv");
    const auto si = engine::fieldInt32(player, "si");
    if (!token || !timer || !bv || !si) {
        why = "\"token\", \"timer\", \"bv\" or \"si\" missing or unreadable";
        return std::nullopt;
    }
    d.Token = *token;
    d.UserTimer = *timer;
    d.CurrentGameBootValue = *bv;
    d.UserSeatIndex = *si;
    const Json* killed = engine::getField(player, "killed");
    if (!killed || !killed->is_array()) {
        why = "no \"killed\" list";
        return std::nullopt;
    }
    for (const Json& code : *killed) {
        const auto n = engine::readInt32(code);
        if (!n) {
            why = "a \"killed\" code is not a whole number";
            return std::nullopt;
        }
        d.MyKilledTokenList.push_back(*n);
    }
    return d;
}

// Any code that is not positive counts as Black, 0 included, so callers have to filter out empty
// cells first.
int ColourIndex(int code) {
    return code > 0 ? 0 : 1;
}

// The reference makes the increment land in the plan's counters. Two codes of -2 in a row use
// kind[1][1] and get the numbers 0 and 1. The code must be a piece code, as the kind serves as an
// index.
std::string NextName(ChessRejoinCounters& counters, int code) {
    int& number = counters.kind[ColourIndex(code)][PieceKind(code) - 1];
    return PieceNamePrefix(code) + std::to_string(number++);
}

}  // namespace

ChessRejoinSeats ReadChessRejoinSeats(const Json& data) {
    ChessRejoinSeats out;
    const Json* players = engine::getField(data, "plyer");
    if (!players || !players->is_array()) {
        out.stopped = "no \"plyer\" list";
        return out;
    }
    for (const Json& player : *players) {
        if (engine::fieldCount(player) == 0) continue;
        std::string why;
        auto seat = ReadRejoinSeat(player, why);
        if (!seat) {
            // The number counts seats already read, so empty elements are left out: in a list of
            // an empty element, a good player and a bad one, the bad one is "player 2".
            out.stopped = "player " + std::to_string(out.seats.size() + 1) + ": " + why;
            break;
        }
        out.seats.push_back(std::move(*seat));
    }
    return out;
}

std::optional<GameMode> ReadChessRejoinMode(const Json& data, std::string_view trimChars) {
    const auto mode = engine::fieldText(data, "mode", trimChars);
    // A missing "mode" is an empty optional, which equals neither text and so falls through to
    // none.
    if (mode == "practice") return GameMode::Practice;
    if (mode == "cash") return GameMode::Cash;
    return std::nullopt;
}

std::optional<ChessRejoinBoard> ReadChessRejoinBoard(const Json& data, std::string_view trimChars,
                                                     std::string& error) {
    const Json* rows = engine::getField(data, "board");
    if (!rows || !rows->is_array()) {
        error = "no \"board\" list";
        return std::nullopt;
    }
    ChessRejoinBoard out;
    int r = 0;
    for (const Json& row : *rows) {
        if (!row.is_array()) {
            error = "board row " + std::to_string(r) + " is not a list";
            return std::nullopt;
        }
        int c = 0;
        for (const Json& cell : row) {
            // Parsed before the position is checked, so an unreadable value fails the whole board
            // even in a cell outside it.
            const auto code = engine::readInt32(cell, trimChars);
            if (!code) {
                error = "board cell [" + std::to_string(r) + "][" + std::to_string(c) +
                        "] is not a whole number: " + engine::writeJson(cell);
                return std::nullopt;
            }
            const std::string at = "[" + std::to_string(r) + "][" + std::to_string(c) + "]";
            // Has to come before the writes below, which index 8 x 8 arrays. A ninth cell in row 2
            // is noted as [2][8] and stored nowhere.
            if (!IsOnBoard(r, c)) {
                out.skipped.push_back("cell " + at + " is off the board");
            } else if (*code != 0 && !IsPieceCode(*code)) {
                out.skipped.push_back("cell " + at + " holds code " + std::to_string(*code));
            } else {
                out.codes[r][c] = *code;
                // Set for code 0 too. This separates a square known to be empty from one the
                // snapshot says nothing about, since both hold 0 in `codes`.
                out.given[r][c] = true;
            }
            ++c;
        }
        ++r;
    }
    return out;
}

void PlanChessRejoinBoard(const ChessRejoinBoard& board, int pieceObjects, ChessRejoinPlan& plan) {
    ChessRejoinCounters& n = plan.counters;
    for (int r = 0; r < kChessBoardSize; ++r) {
        for (int c = 0; c < kChessBoardSize; ++c) {
            const int code = board.codes[r][c];
            if (!board.given[r][c] || code == 0) continue;
            // With 32 objects the counter reaches 32 after the last one is given out, and a 33rd
            // piece stops the pass. Pieces planned up to then stay in the plan.
            if (n.PlayerCounter >= pieceObjects) {
                plan.outOfPieces = true;
                plan.notes.push_back("more pieces on the board than the " + std::to_string(pieceObjects) +
                                     " piece objects: the rest and the captured pieces are not placed");
                return;
            }
            plan.pieces.push_back(
                {n.PlayerCounter++, code, NextName(n, code), {r, c}, ChessSlotSide::None, -1});
        }
    }
}

void PlanChessRejoinCaptured(std::span<const int> killed, int sign, ChessSlotSide side, int slots,
                             int pieceObjects, ChessRejoinPlan& plan) {
    ChessRejoinCounters& n = plan.counters;
    // A reference into the plan, so a later call for the same area goes on at the next free slot.
    int& used = side == ChessSlotSide::User ? plan.userSlotsUsed : plan.opponentSlotsUsed;
    for (const int code : killed) {
        // The piece test comes first because 0 would otherwise pass as Black in the sign
        // comparison.
        if (!IsPieceCode(code) || (code > 0) != (sign > 0)) continue;
        if (n.PlayerCounter >= pieceObjects) {
            plan.notes.push_back("more captured pieces than piece objects left: code " +
                                 std::to_string(code) + " is not placed");
            // Goes on instead of stopping, so each captured piece without an object gets its own
            // note.
            continue;
        }
        // Without a free slot the piece still takes an object and a name; only its slot is -1.
        const int slot = used < slots ? used++ : -1;
        plan.pieces.push_back({n.PlayerCounter++, code, NextName(n, code), kNoChessSquare, side, slot});
    }
}

ChessRejoinPlan PlanChessRejoin(const ChessRejoinBoard& board, std::span<const int> userKilled,
                                std::span<const int> opponentKilled, int myPlayerId, int pieceObjects,
                                int userSlots, int opponentSlots) {
    ChessRejoinPlan plan;
    // A negative count would become a huge size in the cast, hence the floor of 0.
    plan.pieces.reserve(static_cast<std::size_t>(pieceObjects > 0 ? pieceObjects : 0));
    PlanChessRejoinBoard(board, pieceObjects, plan);
    const int own = OwnSign(myPlayerId);
    if (plan.outOfPieces || own == 0) return plan;
    PlanChessRejoinCaptured(userKilled, own, ChessSlotSide::User, userSlots, pieceObjects, plan);
    // The opponent's pieces have the opposite sign and come second, so they use the objects the
    // player's own captured pieces leave over.
    PlanChessRejoinCaptured(opponentKilled, -own, ChessSlotSide::Opponent, opponentSlots, pieceObjects, plan);
    return plan;
}
