#pragma once
// The set-up of the 32 piece objects by side instead of by colour: the signed-in player's pieces on
// children 16..31 of "ChessPlayersHandler", the opponent's on children 0..15. The game's own set-up is the
// start position and the rejoin rebuild; this one is offered beside them and is not used by either (its
// Black layout puts the king and queen on each other's children).

#include <string>
#include <vector>

/// What one piece object gets: its image sprite (the red image is left alone), its object name and
/// `PlayerName`, and its code.
struct ChessPieceSetup {
    int child;  ///< child of "ChessPlayersHandler"
    std::string sprite;
    std::string name;
    int code;
    friend bool operator==(const ChessPieceSetup&, const ChessPieceSetup&) = default;
};

namespace ChessPieceLists {

/// The player's own side, children 16..31 in child order (the order of `MyPlayerList`): pawns 0..7, then
/// rook, knight, bishop, queen and king (king and queen swapped for Black), bishop, knight, rook. Colour
/// and sign from `myPlayerId` (0 White +1, 1 Black -1); without a colour the sprite and name lack the colour
/// word and every code is 0.
std::vector<ChessPieceSetup> AddandSetMyplayerList(int myPlayerId);
/// The opponent's side: children 8..15 as pawns 0..7, then children 0..7 (rook, knight, bishop, queen and
/// king, queen and king swapped when the player is Black, bishop, knight, rook), in the other colour.
std::vector<ChessPieceSetup> AddAndSetOpponentPlayerList(int myPlayerId);

}  // namespace ChessPieceLists
