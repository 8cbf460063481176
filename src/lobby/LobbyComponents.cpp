/*
 * Wires the lobby into the engine in one call. Component classes are registered under string names
 * with the methods that can be bound by name, then the server rows are added, the HandOver hooks
 * are filled and the pop-up actions are installed. The hooks let code outside the lobby read and
 * change the state of the current match without holding the lobby's screens. Each one looks up
 * VentroController::Inst when it is called, not when it is installed, so registration can run
 * before that screen exists. Without the screen the getters answer with a neutral value and the
 * setters do nothing.
 */
#include "lobby/LobbyComponents.h"

#include "lobby/GameHistory.h"
#include "lobby/GameSelection.h"
#include "lobby/GameTypeHandler.h"
#include "lobby/LobbyRoutes.h"
#include "lobby/MainDashboard.h"
#include "lobby/MatchMacking.h"
#include "lobby/PlayingChat.h"
#include "lobby/PointCalculationCell.h"
#include "lobby/PointFinder.h"
#include "lobby/PopUpActions.h"
#include "lobby/Rules.h"
#include "lobby/RummyDashBoard.h"
#include "lobby/RummyPlayinModeScreen.h"
#include "lobby/RummyRulesHandler.h"
#include "lobby/RummyType.h"
#include "lobby/ScenePlaceholder.h"
#include "lobby/TutorialCell.h"
#include "lobby/TutorialHandler.h"
#include "lobby/VentroController.h"
#include "lobby/WhatsappChat.h"
#include "shell/HandOver.h"

// The quoted names are plain text that the compiler doesn't check against the methods beside them.
// Renaming a C++ method leaves its string as it was, and changing a string breaks whatever binds
// by it, so odd spellings such as "OnPointerEnterOnButtton" or "OnCliskBtns" have to stay exactly
// as they are.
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
    // SetSelectGameData is absent from this list because it isn't bound by name:
    // RegisterLobbyRoutes passes it to the server dispatcher as a method pointer.
    // DestroyCheckPoint and the slider's steps are listed so that they can be bound.
    registry.add<GameTypeHandler>("GameTypeHandler")
        .method("OnClickBtns", &GameTypeHandler::OnClickBtns)
        .method("PlusValue", &GameTypeHandler::PlusValue)
        .method("MinusValue", &GameTypeHandler::MinusValue)
        .method("SliderUp", &GameTypeHandler::SliderUp)
        .method("DestroyCheckPoint", &GameTypeHandler::DestroyCheckPoint);
    // Registered by name alone; a method has to be added here before it can be bound by its text.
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
    registry.add<RummyRulesHandler>("RummyRulesHandler")
        .method("OpenRummyRuledScreen", &RummyRulesHandler::OpenRummyRuledScreen)
        .method("OnCliskBtns", &RummyRulesHandler::OnCliskBtns)
        .method("MoveLeft", &RummyRulesHandler::MoveLeft)
        .method("MoveRight", &RummyRulesHandler::MoveRight)
        .method("ScrollFromStart", &RummyRulesHandler::ScrollFromStart);
    registry.add<PointCalculationCell>("PointCalculationCell")
        .method("OnPointerDown", &PointCalculationCell::OnPointerDown)
        .method("OnPointerUp", &PointCalculationCell::OnPointerUp);
    registry.add<Rules>("Rules")
        .method("OpenRulesScreen", &Rules::OpenRulesScreen)
        .method("CloseRulesScreen", &Rules::CloseRulesScreen);
    registry.add<TutorialHandler>("TutorialHandler")
        .method("OpenGamePlayTutorial", &TutorialHandler::OpenGamePlayTutorial)
        .method("OpenMovementTutorial", &TutorialHandler::OpenMovementTutorial)
        .method("CloseChessTutorial", &TutorialHandler::CloseChessTutorial)
        .method("ScrollFromStart", &TutorialHandler::ScrollFromStart)
        .method("MoveLeft", &TutorialHandler::MoveLeft)
        .method("MoveRight", &TutorialHandler::MoveRight);
    registry.add<TutorialCell>("TutorialCell")
        .method("OnPointerDown", &TutorialCell::OnPointerDown)
        .method("OnPointerUp", &TutorialCell::OnPointerUp);
    registry.add<WhatsappChat>("WhatsappChat").method("OpenWhatsappChat", &WhatsappChat::OpenWhatsappChat);
    registry.add<GameHistory>("GameHistory")
        .method("OnClickBtn", &GameHistory::OnClickBtn)
        .method("OpenGameHistory", &GameHistory::OpenGameHistory)
        .method("CloseGameHistory", &GameHistory::CloseGameHistory);
    registry.add<PlayingChat>("PlayingChat")
        .method("OnClickMsgBtn", &PlayingChat::OnClickMsgBtn)
        .method("SetChat", &PlayingChat::SetChat);
    registry.add<PlayingChatObj>("PlayingChatObj").method("OnClickBtn", &PlayingChatObj::OnClickBtn);

    // Server messages reach the screens through these rows, which are kept apart from the bindable
    // names above. A method may appear in one place, in both or in neither.
    RegisterLobbyRoutes();
    // Stored under the key "lobby", so assigning it again replaces this hook instead of adding a
    // second one. It clears the three matchmaking flags, so that flags left from an earlier search
    // don't carry over into the new session.
    HandOver::OnSignedIn["lobby"] = [] {
        if (VentroController* v = VentroController::Inst.get()) {
            v->isUserAlowed = false;
            v->isOpponentAlowed = false;
            v->isOpponentFind = false;
        }
    };
    // Leaves the clearing to the controller's own ResetVariable, the same method that is bindable
    // by name above. With no controller there is no search state to clear and the call does
    // nothing.
    HandOver::ClearMatchSearch = [] {
        if (VentroController* v = VentroController::Inst.get()) v->ResetVariable();
    };
    // Falls back to Practice and not Cash, so a caller is not told of a cash match when no
    // controller holds one.
    HandOver::MatchGameMode = [] {
        return VentroController::Inst ? VentroController::Inst->_gameMode : GameMode::Practice;
    };
    // A mode set while no controller exists is dropped, not remembered: MatchGameMode goes on
    // answering Practice until a controller appears with its own value.
    HandOver::SetMatchGameMode = [](GameMode mode) {
        if (VentroController::Inst) VentroController::Inst->_gameMode = mode;
    };
    // The null test comes first and short-circuits, so a missing controller reads as false and is
    // never dereferenced.
    HandOver::MatchMyTurnSet = [] { return VentroController::Inst && VentroController::Inst->IsMyTurnSet; };
    HandOver::SetMatchMyTurnSet = [](bool on) {
        if (VentroController::Inst) VentroController::Inst->IsMyTurnSet = on;
    };
    // The stake is the fee that the dashboard put on the controller when a level was chosen, or 0
    // for free pool play. Without a controller it is 0.0 as well, so 0 alone doesn't show which
    // case applies.
    HandOver::MatchStake = [] {
        return VentroController::Inst ? VentroController::Inst->CurrentPlaingBootValue : 0.0;
    };
    // None is neither chess nor a pool game, so callers that branch on the game have to handle it
    // as a third case.
    HandOver::MatchSelection = [] {
        return VentroController::Inst ? VentroController::Inst->_ventroSelectionType
                                      : VentroSelectionType::None;
    };
    // Both branches yield a std::string, so the lambda returns its own copy and not a reference
    // into the controller. The text is empty without a controller; MainDashboard writes it when a
    // pool search starts, for example "Bronze" for free play.
    HandOver::MatchTableLevel = [] {
        return VentroController::Inst ? VentroController::Inst->PoolTableType : std::string();
    };
    // Builds a new list on each call, in the controller's order, so seats that change later don't
    // show in a list already handed out. It is empty without a controller. The braces fill
    // PoolSeat by position, so their order must follow that struct's field order.
    HandOver::PoolSeats = [] {
        std::vector<HandOver::PoolSeat> seats;
        if (VentroController::Inst)
            for (const PoolUsersData& r : VentroController::Inst->_PoolUsersData)
                seats.push_back({r.UserName, r.UserId, r.UserProfilePic, r.UserChips, r.Index});
        return seats;
    };
    InstallPopUpActions();
}
