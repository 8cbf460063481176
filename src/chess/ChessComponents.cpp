/*
 * Ties text names to the chess component types in the registry passed in, and binds named click
 * handlers to member functions for those that have them. The same call ends by registering the
 * chess routes, so one call sets up both.
 */
#include "chess/ChessComponents.h"

#include "chess/BackMenuChess.h"
#include "chess/ChessBoardController.h"
#include "chess/ChessPlayerController.h"
#include "chess/ChessPlayingManager.h"
#include "chess/ChessPlayingUi.h"
#include "chess/ChessReconnectHandler.h"
#include "chess/ChessRoutes.h"
#include "chess/Promotion.h"
#include "chess/WinningChess.h"

void RegisterChessComponents(engine::ComponentRegistry& registry) {
    registry.add<ChessBoardController>("ChessBoardController");
    // The strings are independent of the C++ identifiers: renaming a class or handler in code
    // leaves the registered text as it was, and a lookup by text depends on that text.
    registry.add<ChessBox>("ChessBox").method("OnClickBox", &ChessBox::OnClickBox);
    registry.add<ChessPlayer>("ChessPlayer");
    registry.add<ChessPlayingManager>("ChessPlayingManager");
    registry.add<ChessPlayingUi>("ChessPlayingUi");
    registry.add<ChessUser>("ChessUser");
    registry.add<ChessTimer>("ChessTimer");
    registry.add<Promotion>("Promotion")
        .method("OnClickBtns", &Promotion::OnClickBtns)
        .method("OnClickCloseBtn", &Promotion::OnClickCloseBtn);
    registry.add<ChessReconnectHandler>("ChessReconnectHandler");
    registry.add<WinningChess>("WinningChess")
        .method("OnClickWinningClose", &WinningChess::OnClickWinningClose);
    registry.add<BackMenuChess>("BackMenuChess")
        .method("OnClickBtn", &BackMenuChess::OnClickBtn)
        .method("OnClickMusicOnOffBtns", &BackMenuChess::OnClickMusicOnOffBtns)
        .method("OnClickSoundOnOffBtns", &BackMenuChess::OnClickSoundOnOffBtns);
    registry.add<ChessPlayerController>("ChessPlayerController");
    // The routes do not receive `registry`, so passing another one changes only where the
    // components go.
    RegisterChessRoutes();
}
