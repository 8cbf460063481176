/*
 * Words a finished game's result for the local player and reads the data of the result screen. The
 * two functions share no state. The text depends on the seat number for a checkmate and on user
 * ids for a time-out or a left match, while the reader returns either a complete record or none
 * with a reason.
 */
#include "chess/ChessResult.h"

using engine::Json;

std::string ChessResultText(int type, int localSeat, std::string_view winner, std::string_view localId) {
    // Used by types 6 and 7 only; a checkmate is decided by seat.
    const bool wonByTime = winner == localId;
    switch (type) {
        case 0:
        case 1:
            // The type is itself the winning seat: seat 1 with type 0 reads as a loss. So does -1,
            // the value for no seat record.
            return localSeat == type ? "Checkmate! You won the game." : "Checkmate! You lose the game.";
        case 2:
            return "Game draw by stalemate!!";
        case 3:
            return "Game draw by 3 fold repetition!!";
        case 4:
            return "Game draw by insufficient materials!!";
        case 5:
            return "Game draw by no progress for 50 moves!!";
        case 6:
            return wonByTime ? "TimeOut ! You won the game." : "TimeOut! You loss the game.";
        case 7:
            return wonByTime ? "Opponent left,You won The game." : "You left,Opponent won the game.";
        default:
            return "";
    }
}

std::optional<ChessResultScreenData> ReadChessResultScreen(const Json& data, std::string_view listKey,
                                                           GameMode gameMode, std::string& error) {
    ChessResultScreenData out;
    // The top-level "chips", separate from the field of the same name that each player has in
    // practice mode.
    const auto chips = engine::fieldDouble(data, "chips");
    if (!chips) {
        error = engine::hasField(data, "chips") ? "\"chips\" is not a number" : "no \"chips\"";
        return std::nullopt;
    }
    out.chips = *chips;
    const auto mode = engine::fieldText(data, "mode");
    if (!mode) {
        error = "no \"mode\"";
        return std::nullopt;
    }
    out.mode = *mode;
    // Only a boolean counts; anything else reads as absent.
    out.isLeft = engine::fieldBool(data, "isLeft");
    const Json* list = engine::getField(data, listKey);
    if (!list || !list->is_array()) {
        error = "no \"" + std::string(listKey) + "\" list";
        return std::nullopt;
    }
    // Null in any other mode, which makes the loop skip the amounts, so players without one are
    // accepted there.
    const char* amountKey = gameMode == GameMode::Cash       ? "cash"
                            : gameMode == GameMode::Practice ? "chips"
                                                             : nullptr;
    for (const Json& element : *list) {
        ChessResultPlayer p;
        // Missing texts become "" and do not fail the read.
        p.userId = engine::fieldText(element, "userId").value_or("");
        p.name = engine::fieldText(element, "name").value_or("");
        p.pp = engine::fieldText(element, "pp").value_or("");
        // One bad amount rejects the whole screen, including players already read.
        if (amountKey) {
            p.amount = engine::fieldDouble(element, amountKey);
            if (!p.amount) {
                error = "player \"" + p.userId + "\": \"" + amountKey + "\" missing or not a number";
                return std::nullopt;
            }
        }
        out.players.push_back(std::move(p));
    }
    return out;
}
