#include "lobby/LobbyComponents.h"

#include "lobby/GameSelection.h"
#include "lobby/GameTypeHandler.h"
#include "lobby/MainDashboard.h"
#include "lobby/MatchMacking.h"
#include "lobby/PointFinder.h"
#include "lobby/PopUpActions.h"
#include "lobby/RummyDashBoard.h"
#include "lobby/RummyPlayinModeScreen.h"
#include "lobby/RummyType.h"
#include "lobby/ScenePlaceholder.h"
#include "lobby/VentroController.h"
#include "pool/GamePlayController.h"
#include "pool/PlayingInstructionController.h"
#include "pool/PoolTableComponents.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/ReConnectionHandler.h"
#include "pool/StickDragController.h"
#include "pool/UserController.h"
#include "rummy/CardController.h"
#include "rummy/CardManager.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayer.h"
#include "rummy/TimeManager.h"
#include "rummy/WinningRummy.h"

void RegisterLobbyComponents(engine::ComponentRegistry& registry) {
    registry.add<VentroController>("VentroController")
        .method("ResetVariable", &VentroController::ResetVariable)
        .method("OnFindOponentUser", &VentroController::OnFindOponentUser)
        .method("RequestBootValueForChess", &VentroController::RequestBootValueForChess)
        .method("RequestBootValueForEightBallPool", &VentroController::RequestBootValueForEightBallPool);
    registry.add<GameSelection>("GameSelection")
        .method("OnClickBtn", &GameSelection::OnClickBtn)
        .method("PlayCashBlastAnimOnMrBonus", &GameSelection::PlayCashBlastAnimOnMrBonus)
        .method("OpenGameselection", &GameSelection::OpenGameselection)
        .method("CloseGameSelection", &GameSelection::CloseGameSelection);
    registry.add<RummyDashBoard>("RummyDashBoard")
        .method("OnClickBtn", &RummyDashBoard::OnClickBtn)
        .method("OnPointerEnterOnButtton", &RummyDashBoard::OnPointerEnterOnButtton)
        .method("OnPointerExitOnButton", &RummyDashBoard::OnPointerExitOnButton)
        .method("OpenRummyModeScreen", &RummyDashBoard::OpenRummyModeScreen)
        .method("CloseRummyModeScreen", &RummyDashBoard::CloseRummyModeScreen);
    registry.add<RummyPlayinModeScreen>("RummyPlayinModeScreen")
        .method("OnClickRummyModeBtn", &RummyPlayinModeScreen::OnClickRummyModeBtn)
        .method("OpenPlayingModeScreen", &RummyPlayinModeScreen::OpenPlayingModeScreen)
        .method("ClosePlayingModeScreen", &RummyPlayinModeScreen::ClosePlayingModeScreen);
    registry.add<RummyType>("RummyType")
        .method("OnClickBtns", &RummyType::OnClickBtns)
        .method("SetRummyTypeScreen", &RummyType::SetRummyTypeScreen)
        .method("SetPointRummyPopup", &RummyType::SetPointRummyPopup);
    registry.add<GameTypeHandler>("GameTypeHandler")
        .method("OnClickBtns", &GameTypeHandler::OnClickBtns)
        .method("PlusValue", &GameTypeHandler::PlusValue)
        .method("MinusValue", &GameTypeHandler::MinusValue)
        .method("SliderUp", &GameTypeHandler::SliderUp)
        .method("DestroyCheckPoint", &GameTypeHandler::DestroyCheckPoint);
    registry.add<PointFinder>("PointFinder");
    registry.add<MainDashboard>("MainDashboard")
        .method("OnClickButton", &MainDashboard::OnClickButton)
        .method("OnPointerEnterOnButtton", &MainDashboard::OnPointerEnterOnButtton)
        .method("OnPointerExitOnButton", &MainDashboard::OnPointerExitOnButton);
    registry.add<MatchMacking>("MatchMacking")
        .method("OnClickBtns", &MatchMacking::OnClickBtns)
        .method("StartFindOpponentAnimation", &MatchMacking::StartFindOpponentAnimation)
        .method("StopFindOpponentAnimation", &MatchMacking::StopFindOpponentAnimation);
    registry.add<ScenePlaceholder>("ScenePlaceholder");

    // The neighbours the lobby's scenes and the server link reach until their games are built.
    registry.add<RadivezIvarevUravere>("RadivezIvarevUravere");
    registry.add<ReConnectionHandler>("ReConnectionHandler");
    registry.add<GamePlayController>("GamePlayController");
    registry.add<UserController>("UserController");
    registry.add<PlayingInstructionController>("PlayingInstructionController");
    registry.add<StickDragController>("StickDragController");
    RegisterPoolTableComponents(registry);
    registry.add<PlayingController>("PlayingController");
    registry.add<RummyPlayer>("RummyPlayer");
    registry.add<CardController>("CardController");
    registry.add<CardManager>("CardManager");
    registry.add<PlayingUIRummy>("PlayingUIRummy");
    registry.add<WinningRummy>("WinningRummy");
    registry.add<TimeManager>("TimeManager");

    InstallPopUpActions();
}
