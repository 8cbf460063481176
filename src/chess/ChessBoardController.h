#pragma once
// The chess board on screen: the 64 square objects under "BoxHandler" and the 32 piece objects under
// "ChessPlayersHandler", laid out for the local player's colour (turned for Black), the integer mirror of
// the board, the player's taps with the server's legal destinations ("GVM"), and the move replays the
// match flow starts for every "MOVE" broadcast. The replays are waiting routines of ChessPlayingManager,
// so its stop-all ends them.
//
// Six board-wide static events carry highlights, red squares and red pieces: squares subscribe
// OnClick, ResetGlow, ShowRedBox and HideRedBox while enabled; pieces SetRedToken and HideRedToken.

#include <string>
#include <vector>

#include "chess/ChessBoardModel.h"
#include "chess/ChessMoveRules.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MulticastEvent.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

class ChessPlayer;

/// One piece: its name (the object name), code and whether it has not moved yet.
struct ChessPlayerInfo {
    std::string PlayerName;
    int PlayerType = kChessUnplaced;
    bool isPawnFirstSteps = true;
};

/// A piece object. Child 0 is its normal image, child 1 its red image; its canvas's sorting order sets
/// which piece is drawn above which.
class ChessPlayer : public engine::Component {
  public:
    ChessPlayerInfo _ChessPlayerInfo;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The piece named `tokenName` shows its red image.
    void SetRedToken(const std::string& tokenName);
    void HideRedToken();

    /// The image of child 0 (normal) or 1 (red), or null.
    engine::Image* PieceImage(int child) const;
    engine::Canvas* SortingCanvas() const { return canvas_.get(); }

  private:
    engine::Handle<engine::Canvas> canvas_;
    engine::Handle<engine::SceneObject> red_;
};

/// One square: its name, logical [row, column] and the piece standing on it (none: the blank piece, a
/// record with the ChessPlayerInfo defaults that is not in the scene).
struct ChessBoxInfo {
    std::string BoxName;
    int RowIndex = -1;
    int ColumnIndex = -1;
    engine::Handle<ChessPlayer> _PresentChessPlayer;
};

/// A square object, with children "Highlight" (the move highlight) and "RedBox" (the capture mark), both
/// shown by scale one. Its button calls OnClickBox.
class ChessBox : public engine::Component {
  public:
    ChessBoxInfo _boxInfo;
    /// The code of the piece on the square.
    int PresentPlayer = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The square's button: raises ClickChessBox with its row and column.
    void OnClickBox();
    void OnClick(int rowIndex, int columnIndex);
    void ResetGlow();
    void ShowRedBox(int rowIndex, int coloumnIndex);
    void HideRedBox();

    ChessSquare Square() const { return {_boxInfo.RowIndex, _boxInfo.ColumnIndex}; }
    /// The piece record on the square (the blank piece's defaults when none stands there).
    const ChessPlayerInfo& PieceInfo() const;
    /// Empties the square: code 0 and the blank piece.
    void Empty();
    /// The children "Highlight" and "RedBox", or null.
    engine::SceneObject* Highlight() const { return highlight_.get(); }
    engine::SceneObject* RedBox() const { return redBox_.get(); }

  private:
    engine::Handle<engine::SceneObject> highlight_, redBox_;
};

class ChessBoardController : public engine::Singleton<ChessBoardController> {
  public:
    // The board-wide events (see the header comment).
    static inline engine::StaticEvent<int, int> ClickChessBox;
    static inline engine::StaticEvent<> ResetBoxHighlight;
    static inline engine::StaticEvent<int, int> SetRedBox;
    static inline engine::StaticEvent<> ResetRedBox;
    static inline engine::StaticEvent<const std::string&> SetRedToken;
    static inline engine::StaticEvent<> ResetRedToken;

    /// The board by logical coordinates: [row][column].
    std::vector<std::vector<ChessBox*>> _ChessBoxList;
    /// The squares in the child order of "BoxHandler".
    std::vector<ChessBox*> _SingleList;
    int BoxColumnCount = kChessBoardSize;
    /// Legal destinations of the selected piece, in reply order.
    std::vector<ChessBox*> CurrentPathList;
    /// The integer board: [row][column] -> piece code.
    ChessIntBoard ChessPlayerIntList{};
    /// The selected square; during a replay the square the moving piece comes from. Null: the blank square.
    engine::Handle<ChessBox> CurrentTappedChessBox;

    void Awake() override;

    // ---- Layout ----
    /// Fills _SingleList and _ChessBoxList for the local player's colour and names every square; once.
    void AddBoxInList();
    /// The start position.
    void ArrangeChessToken();
    void UpdateIntPlayerList();
    void UpdateSortingOrderOfTokens();
    /// The square at [row][column], or null off the board.
    ChessBox* BoxAt(int row, int column) const;
    /// The piece object of child `child` of "ChessPlayersHandler", or null.
    ChessPlayer* PieceObject(int child) const;

    // ---- Event raisers ----
    static void OnClickChessBox(int row, int column) { ClickChessBox.raise(row, column); }
    static void OnResetBoxHighlight() { ResetBoxHighlight.raise(); }
    static void OnSetRedBox(int row, int column) { SetRedBox.raise(row, column); }
    static void OnHideRedBox() { ResetRedBox.raise(); }
    static void OnSetRedToken(const std::string& name) { SetRedToken.raise(name); }
    static void OnHideRedToken() { ResetRedToken.raise(); }
    /// The three resets: highlights, red squares, red pieces.
    static void ResetMarks();

    // ---- Taps and destinations ----
    void OnTapChessBox(ChessBox& TapedBox);
    void CheckAndMoveChessPlayer(ChessBox& tappedBox);
    /// "GVM" reply.
    void OnReceiveTokenMovePath(const engine::Json& data);
    void AddToCurrentPathList(int boxRowIndex, int boxColoumnIndex);
    void DrawHightlightPath();
    void SetBoxAsKillingBox(ChessBox& killBox);
    /// Sends the move from the selected square to `targetBox`, or opens the promotion choice.
    void MovePlayer(ChessBox& targetBox);

    // ---- The board's own move rules (nothing in play calls them; the server lists the moves) ----
    /// The board model of the squares: codes and the first-step flags of their pieces.
    ChessBoardModel BoardModel() const;
    /// Each lists the piece's destinations on the squares as a server reply would and draws them; an
    /// empty list while the player has no colour.
    void CheckForPown(ChessBox& currentChessBox);
    void CheckForRook(ChessBox& currentRookChessBox);
    void CheckForKnight(ChessBox& currentKnightChessBox);
    void CheckForBishop(ChessBox& currentBidhopChessBox);
    void CheckForQueen(ChessBox& currentQueenChessBox);
    void CheckForKing(ChessBox& currentKingChessBox);
    /// No piece of the other colour would attack the king of `checkForKing` on `currentEmptyBox`.
    bool IsSafeMove(const ChessBox& currentEmptyBox, const ChessBox& checkForKing) const;
    /// The seat's 16 pieces (piece objects 16..31) on the last 16 squares in child order.
    void PlaceChessPlayerBasedOnMyID(int Id);
    /// Every square's code and piece from the piece objects, in child order.
    void SetChessBoxPropertiesBasedOnChessPlayer();

    // ---- Move replays (waiting routines run by ChessPlayingManager) ----
    /// The piece on `source` moves to `target`, capturing what stands there. Keeps both squares.
    engine::Routine OnReceiveMoveTokenData(ChessBox* source, ChessBox* targetBox);
    /// Castling's rook half.
    engine::Routine CastlingMove(ChessBox* tgtSourceBox, ChessBox* tgtDestBox);
    /// The pawn taken en passant leaves the board.
    engine::Routine EnPassantMove(ChessBox* enPasseantBoxTokill);
    /// The destination takes the vacated square's piece; the vacated square is emptied; drawing order and
    /// integer board rebuilt. Returns the destination.
    ChessBox* ResetAndUpdateBoxPropertyOnMoveEnd(ChessBox* newChessBox, ChessBox* oldChessBox);

  private:
    /// Puts a local rules list into CurrentPathList and draws it.
    void ShowLocalMoves(const ChessMoveList& moves);
    /// The list, or an empty one while the player has no colour.
    template <class Rule>
    void LocalRule(ChessBox& box, Rule rule);

    engine::SceneObject* boxHandler_ = nullptr;
    engine::SceneObject* playersHandler_ = nullptr;
};
