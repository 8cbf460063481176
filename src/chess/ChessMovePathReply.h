#pragma once
// The server's answer to "GVM": the legal destinations of the selected piece, each "dest" a text of the row
// digit and the column digit ("52" is [5, 2]; a longer text is read from its first two characters), and
// "isProm": whether the listed moves promote.

#include <string>
#include <string_view>
#include <vector>

#include "chess/ChessBoardModel.h"
#include "engine/json/Json.h"

struct ChessMovePathReply {
    /// "data" had no field (or was not an object): the highlights go, nothing is listed.
    bool empty = true;
    /// The destinations in reply order.
    std::vector<ChessSquare> dests;
    /// The listed moves promote; false when "isProm" is absent or not a boolean.
    bool isProm = false;

    /// Reads a reply. Elements whose "dest" is not two digits 0-7, a "list" that is not an array and an
    /// "isProm" that is not a boolean are skipped, each with a line in `problems`. `trimChars` is the
    /// configuration's trim set, applied to "isProm".
    static ChessMovePathReply Read(const engine::Json& data, std::string_view trimChars,
                                   std::vector<std::string>& problems);
};
