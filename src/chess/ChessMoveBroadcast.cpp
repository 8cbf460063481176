/*
 * Takes a server move from JSON to the board model in three stages. Read checks the fields and the
 * kind, Make checks the squares against the codes standing before the move, and ApplyChessMove
 * writes the finished plan to the model. The first two return nothing and fill `error` when the
 * move cannot be played. A rook, en passant or promotion half that does not fit only fills
 * `skipped`, and the main move still goes ahead.
 */
#include "chess/ChessMoveBroadcast.h"

namespace {

std::string squareText(ChessSquare square) {
    return "[" + std::to_string(square.row) + ", " + std::to_string(square.column) + "]";
}

// [row, column] from an array of two integers (numbers or number texts); none for any other shape.
std::optional<ChessSquare> readSquare(const engine::Json* value) {
    // Elements past the second are ignored, so [6, 4, 9] reads as row 6, column 4. The length is
    // tested first because both elements are dereferenced below.
    if (!value || !value->is_array() || engine::arrayLength(*value) < 2) return std::nullopt;
    const auto row = engine::readInt32(*engine::elementAt(*value, 0));
    const auto column = engine::readInt32(*engine::elementAt(*value, 1));
    // Tests whether a number was read, not its value: 0 is a valid row or column.
    if (!row || !column) return std::nullopt;
    return ChessSquare{*row, *column};
}

// On failure `out` keeps its old value, and the text tells an absent key from a malformed one.
bool readRequiredSquare(const engine::Json& data, const char* key, ChessSquare& out, std::string& error) {
    const engine::Json* value = engine::getField(data, key);
    if (const auto square = readSquare(value)) {
        out = *square;
        return true;
    }
    error = std::string("\"") + key + "\" " +
            (value ? "is not [row, column]: " + engine::jsonText(*value) : std::string("is missing"));
    return false;
}

}  // namespace

std::optional<ChessMoveBroadcast> ChessMoveBroadcast::Read(const engine::Json& data,
                                                           std::string_view trimChars, std::string& error) {
    error.clear();
    ChessMoveBroadcast move;
    if (!readRequiredSquare(data, "source", move.source, error)) return std::nullopt;
    if (!readRequiredSquare(data, "dest", move.dest, error)) return std::nullopt;
    move.uid = engine::fieldText(data, "uid").value_or("");
    const auto mType = engine::fieldText(data, "mType");
    if (!mType) {
        error = "\"mType\" is missing";
        return std::nullopt;
    }
    // Kinds are compared exactly, capitals included, so "Castling" would end in the unknown
    // branch.
    if (*mType == "normal") {
        move.kind = ChessMoveKind::Normal;
    } else if (*mType == "enPassant") {
        move.kind = ChessMoveKind::EnPassant;
        if (!readRequiredSquare(data, "tgtDes", move.tgtDes, error)) return std::nullopt;
    } else if (*mType == "castling") {
        move.kind = ChessMoveKind::Castling;
        // Unlike the en passant square, a bad rook square does not refuse the broadcast. It
        // becomes the blank square, which Make turns into a skipped rook half while the king still
        // moves.
        move.tgtSrc = readSquare(engine::getField(data, "tgtSrc")).value_or(kNoChessSquare);
        move.tgtDes = readSquare(engine::getField(data, "tgtDes")).value_or(kNoChessSquare);
    } else if (*mType == "promotion") {
        move.kind = ChessMoveKind::Promotion;
        const engine::Json* token = engine::getField(data, "tgtToken");
        // Only the number is read here; whether it names a piece a pawn may become is decided in
        // Make.
        const auto code = token ? engine::readInt32(*token, trimChars) : std::nullopt;
        if (!code) {
            error = "\"tgtToken\" " +
                    (token ? "is not an integer: " + engine::jsonText(*token) : std::string("is missing"));
            return std::nullopt;
        }
        move.tgtToken = *code;
    } else {
        error = "unknown \"mType\": " + *mType;
        return std::nullopt;
    }
    return move;
}

// The order of the checks matters: both squares are proved to be on the board before either
// indexes it. `board` must be the position before the move, since the mover, the captured piece
// and the taken pawn are all looked up in it.
std::optional<ChessMovePlan> ChessMovePlan::Make(const ChessIntBoard& board, const ChessMoveBroadcast& move,
                                                 std::string& error) {
    error.clear();
    if (!IsOnBoard(move.source)) {
        error = "source " + squareText(move.source) + " is off the board";
        return std::nullopt;
    }
    if (!IsOnBoard(move.dest)) {
        error = "target " + squareText(move.dest) + " is off the board";
        return std::nullopt;
    }
    if (move.source == move.dest) {
        error = "source and target are the same square " + squareText(move.source);
        return std::nullopt;
    }
    const int mover = board[move.source.row][move.source.column];
    if (!IsPieceCode(mover)) {
        error = "no piece on the source " + squareText(move.source);
        return std::nullopt;
    }
    ChessMovePlan plan;
    plan.kind = move.kind;
    plan.from = move.source;
    plan.to = move.dest;
    plan.mover = mover;
    const int onTarget = board[move.dest.row][move.dest.column];
    plan.captured = IsPieceCode(onTarget) ? onTarget : 0;

    switch (move.kind) {
        case ChessMoveKind::Normal:
            break;
        case ChessMoveKind::Castling: {
            // The king moves first, so a rook standing on `dest` would be overwritten, and a rook
            // sent to `dest` would overwrite the king. A `tgtDes` equal to `source` needs no test
            // here: that square still holds the king, so the check for an empty destination below
            // rejects it.
            const bool squares = IsOnBoard(move.tgtSrc) && IsOnBoard(move.tgtDes) &&
                                 move.tgtSrc != move.tgtDes && move.tgtSrc != move.source &&
                                 move.tgtSrc != move.dest && move.tgtDes != move.dest;
            if (!squares) {
                plan.skipped = "rook's move " + squareText(move.tgtSrc) + " -> " + squareText(move.tgtDes) +
                               " is not two squares of the board";
            } else if (!IsPieceCode(board[move.tgtSrc.row][move.tgtSrc.column])) {
                plan.skipped = "no rook on " + squareText(move.tgtSrc);
            } else if (board[move.tgtDes.row][move.tgtDes.column] != 0) {
                // The rook never takes: a piece standing there would be covered and lost from the board.
                plan.skipped = "the rook's destination " + squareText(move.tgtDes) + " is not empty";
            } else {
                plan.rookFrom = move.tgtSrc;
                plan.rookTo = move.tgtDes;
            }
            break;
        }
        case ChessMoveKind::EnPassant: {
            const ChessSquare taken = move.tgtDes;
            // The taken square is cleared after the mover lands, so if it were `dest` the mover
            // itself would be wiped out.
            if (!IsOnBoard(taken) || taken == move.source || taken == move.dest) {
                plan.skipped =
                    "taken pawn's square " + squareText(taken) + " is not another square of the board";
            } else if (!IsPieceCode(board[taken.row][taken.column])) {
                plan.skipped = "no pawn to take on " + squareText(taken);
            } else {
                plan.enPassantSquare = taken;
                plan.enPassantTaken = board[taken.row][taken.column];
            }
            break;
        }
        case ChessMoveKind::Promotion: {
            const int kind = PieceKind(move.tgtToken);
            // Relies on rook, knight, bishop and queen having consecutive kinds, 2 to 5, which
            // leaves out pawn and king. The plan stores the signed code, not the kind.
            if (kind >= kChessRook && kind <= kChessQueen) {
                plan.promoteTo = move.tgtToken;
            } else {
                plan.skipped = "promotion code " + std::to_string(move.tgtToken) +
                               " is not a rook, knight, bishop or queen";
            }
            break;
        }
    }
    return plan;
}

namespace {

// Needs two different squares: the target is written before the source is cleared, so equal
// squares would erase the piece. A captured piece is simply overwritten.
void movePiece(ChessBoardModel& board, ChessSquare from, ChessSquare to) {
    board.codes[to.row][to.column] = board.codes[from.row][from.column];
    board.codes[from.row][from.column] = 0;
    board.firstStep[to.row][to.column] = false;
    board.firstStep[from.row][from.column] = false;
}

}  // namespace

void ApplyChessMove(ChessBoardModel& board, const ChessMovePlan& plan) {
    if (!IsOnBoard(plan.from) || !IsOnBoard(plan.to)) return;
    movePiece(board, plan.from, plan.to);
    // A skipped half left its squares blank in the plan, so the board test is also what decides
    // whether that half is played.
    if (IsOnBoard(plan.rookFrom) && IsOnBoard(plan.rookTo)) movePiece(board, plan.rookFrom, plan.rookTo);
    if (IsOnBoard(plan.enPassantSquare)) {
        // A pawn going from [3, 4] to [2, 5] and taking on [3, 5] never touches that square
        // itself, so it is emptied separately.
        board.codes[plan.enPassantSquare.row][plan.enPassantSquare.column] = 0;
        board.firstStep[plan.enPassantSquare.row][plan.enPassantSquare.column] = false;
    }
    // Comes last because the move has just put the pawn's own code on `to`; 0 means that code
    // stays.
    if (plan.promoteTo != 0) board.codes[plan.to.row][plan.to.column] = plan.promoteTo;
}
