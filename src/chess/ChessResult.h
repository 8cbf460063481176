#pragma once
// The chess result as the server announces it ("CWD"): the wording of the result for the local player and
// the reading of the result screen's data. Pure values and functions; WinningChess shows them.
//
// Result types: 0 and 1 a checkmate by the player on seat 0 or 1; 2 stalemate, 3 threefold repetition, 4
// insufficient material, 5 fifty moves without progress (draws); 6 a time-out and 7 a left match, whose
// winner is named by user id.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "shell/SharedEnums.h"

inline constexpr std::string_view kChessResultTitle = "GameOver!!";

/// A draw (types 2..5).
constexpr bool IsChessDraw(int type) {
    return type >= 2 && type <= 5;
}
/// A win or loss (types 0, 1, 6, 7).
constexpr bool IsChessWinOrLoss(int type) {
    return type == 0 || type == 1 || type == 6 || type == 7;
}

/// The result's text for the local player: `localSeat` is the local player's seat number (-1 without a
/// seat record), `winner` the event's winner id, `localId` the signed-in player's id. "" for a type outside
/// 0..7.
std::string ChessResultText(int type, int localSeat, std::string_view winner, std::string_view localId);

/// One player of the result screen ("user" or "users").
struct ChessResultPlayer {
    std::string userId;
    std::string name;
    std::string pp;
    /// The amount the running game mode reads ("cash" in cash, "chips" in practice); none in a game with
    /// friends, which shows no amount.
    std::optional<double> amount;
};

/// What the result screen needs of a "CWD".
struct ChessResultScreenData {
    /// "chips": the prize (win) or each player's share (draw).
    double chips = 0;
    /// "mode": "practice" shows practice chips, anything else cash.
    std::string mode;
    /// "isLeft" when it is a boolean.
    std::optional<bool> isLeft;
    std::vector<ChessResultPlayer> players;
};

/// Reads the result screen's data: "chips", "mode" and the players of `listKey` ("user" for a win or loss,
/// "users" for a draw), each with "userId", "name", "pp" and the amount `gameMode` reads. None, with the
/// reason in `error`, when one of them is missing or an amount or "chips" is not a number.
std::optional<ChessResultScreenData> ReadChessResultScreen(const engine::Json& data, std::string_view listKey,
                                                           GameMode gameMode, std::string& error);
