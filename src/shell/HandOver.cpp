/*
 * Supplies the log-only functions behind three of the static entry points and puts the whole set
 * of slots back to its defaults. Those three can therefore be called without a check, while a slot
 * set to nullptr throws std::bad_function_call if it is called directly while empty.
 */
#include "shell/HandOver.h"

#include "engine/core/Log.h"

void HandOver::WouldCreateSocketLink() {
    engine::Log::info("would create the socket link now (SocketHandler.Create)");
}

void HandOver::WouldCloseSocketLink() {
    engine::Log::info("would close the socket link now (SocketHandler.CloseSocket)");
}

void HandOver::WouldStopDashBoardBgSound() {
    engine::Log::info("would stop the lobby music now (AudioManager.StopDashBoardBgSound)");
}

// The slots are static and shared by the whole program, so a slot added to the class needs a line
// here too, or a function set by one test stays in place for the next.
void HandOver::Reset() {
    CreateSocketLink = &WouldCreateSocketLink;
    CloseSocketLink = &WouldCloseSocketLink;
    ProbeServer = nullptr;
    StopDashBoardBgSound = &WouldStopDashBoardBgSound;
    ReportSwitch = nullptr;
    OnSignedIn.clear();
    OnLoggedOut.clear();
    RouteDocumentPicture = nullptr;
    ConnectRooms = nullptr;
    DisconnectRooms = nullptr;
    ClearMatchSearch = nullptr;
    MarkRummyRejoin = nullptr;
    RummyRejoinAnswered = nullptr;
    GiveUpRummyRejoin = nullptr;
    TableGameMode = nullptr;
    MatchGameMode = nullptr;
    SetMatchGameMode = nullptr;
    MatchStake = nullptr;
    MatchSelection = nullptr;
    MatchTableLevel = nullptr;
    MatchMyTurnSet = nullptr;
    SetMatchMyTurnSet = nullptr;
    RummySeat = nullptr;
    PoolBallOwners = nullptr;
    PoolSeats = nullptr;
}
