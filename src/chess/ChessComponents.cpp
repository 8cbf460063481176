#include "chess/ChessComponents.h"

#include "chess/ChessRoutes.h"

void RegisterChessComponents(engine::ComponentRegistry&) {
    // No chess scene is built yet, so no scene names its types: only the rows are added.
    RegisterChessRoutes();
}
