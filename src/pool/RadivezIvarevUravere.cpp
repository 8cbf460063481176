/*
 * Drives a cash pool match over a realtime room: client notifications move a search from
 * connection to a joined room, and Update then runs the exchange of ids and ready marks. During
 * play the Tell methods raise typed room events through Raise, and OnEvent on the other device
 * checks the content and passes it to the stick, ball and game controllers. isServer splits the
 * roles: the shooter streams and the viewer applies. TakeTurn is the one place where the roles
 * change. searching_ and matchRoom_ separate the match's room from rooms joined elsewhere.
 */
#include "pool/RadivezIvarevUravere.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/device/Reachability.h"
#include "engine/json/JsonWriter.h"
#include "engine/rooms/RoomsService.h"
#include "link/SocketEventManager.h"
#include "link/SocketHandler.h"
#include "pool/CueBall.h"
#include "pool/CueBallMoveHandler.h"
#include "pool/GamePlayController.h"
#include "pool/NineBallPoolGameController.h"
#include "pool/PhotonPlayingManager.h"
#include "pool/PlayingInstructionController.h"
#include "pool/ReConnectionHandler.h"
#include "pool/StickController.h"
#include "pool/StickDragController.h"
#include "pool/UserController.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/HandOver.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/Preloader.h"

using engine::RoomValue;
using engine::RoomValueType;
using engine::Vec3;

namespace {

bool Cash() {
    return HandOver::MatchMode() == GameMode::Cash;
}

// The text that goes into the "pooltype" room property. JoinFilter and OnRandomJoinFailed both
// take it from here, so a created room carries the same text that a later search asks for. A
// selection that is neither pool game gives an empty text.
std::string PoolTypeText() {
    switch (HandOver::Selection()) {
        case VentroSelectionType::EightBallPool:
            return "8ballpool";
        case VentroSelectionType::NineBallPool:
            return "9ballpool";
        default:
            return "";
    }
}

// Erases every double quote, not just an enclosing pair: "12"34" in quotes comes out as 1234. Ids
// and property texts are compared or sent on without quotes.
std::string Trimmed(std::string s) {
    std::erase(s, '"');
    return s;
}

/// A room property as text, the double-quote character trimmed; "" when absent.
std::string PropertyText(const engine::RoomsClient& c, const char* key) {
    // The client gives a null pointer for a property the room lacks, hence the test before toText.
    const RoomValue* v = c.roomProperty(key);
    return v ? Trimmed(v->toText()) : std::string();
}

/// The expected properties of a random join for the running game.
engine::RoomProperties JoinFilter() {
    // The values are typed, so "tbl" is spelled out as a 32-bit integer to match the type used
    // when a room is created. "tableId" is left out, because it is drawn at random for each room
    // and a searcher cannot know it.
    return {{"tbl", std::int32_t{0}},
            {"isAvailable", true},
            {"pooltype", PoolTypeText()},
            {"bootvalue", HandOver::MatchStake()},
            {"leveltype", HandOver::TableLevel()}};
}

// No game controller counts as at rest, so a caller outside the table scene is not held back.
bool AllAtRest() {
    const GamePlayController* gp = GamePlayController::Inst.get();
    return !gp || !gp->IsRolling();
}

}  // namespace

engine::RoomsClient& RadivezIvarevUravere::Client() {
    return engine::RoomsService::client();
}

void RadivezIvarevUravere::Awake() {
    Subscribe();
}

void RadivezIvarevUravere::OnDestroy() {
    // The client's notifications skip and drop the subscribers of a destroyed component.
    cancelInvoke();
    // Forgetting the client lets a later Subscribe add the handlers again, even to the same
    // client.
    subscribedTo_ = nullptr;
}

void RadivezIvarevUravere::Subscribe() {
    engine::RoomsClient& c = Client();
    // Update calls this every frame and ConectPhotonServerUsingUserData calls it too, so the
    // address check keeps each handler from being added twice. The handlers are added again when
    // the service hands out a different client object.
    if (subscribedTo_ == &c) return;
    subscribedTo_ = &c;
    c.readyToMatch.add(this, "OnConnected", [this] { OnConnected(); });
    c.disconnected.add(this, "OnDisconnected", [this](const std::string& why) { OnDisconnected(why); });
    c.randomJoinFailed.add(this, "OnRandomJoinFailed", [this](const std::string&) { OnRandomJoinFailed(); });
    c.roomCreated.add(this, "OnRoomCreated", [this] { OnRoomCreated(); });
    c.roomJoined.add(this, "OnRoomJoined", [this] { OnRoomJoined(); });
    c.playerLeft.add(this, "OnPlayerLeft", [this](const engine::RoomPlayer& p) { OnPlayerLeft(p); });
    c.playerEntered.add(this, "OnPlayerEntered", [this](const engine::RoomPlayer& p) { OnPlayerEntered(p); });
    c.eventReceived.add(this, "OnEvent", [this](const engine::RoomEvent& e) { OnEvent(e); });
}

// --- Connection ---

void RadivezIvarevUravere::ConectPhotonServerUsingUserData(const std::string& userId,
                                                           const std::string& userName) {
    engine::Log::info("RadivezIvarevUravere.ConectPhotonServerUsingUserData " + userId + " " + userName);
    Subscribe();
    engine::RoomsClient& c = Client();
    // Repeated calls from the search and the rejoin check end here while a connection exists or is
    // being made, so neither restarts an attempt in progress.
    if (c.isConnected() || c.state() == engine::RoomsState::Connecting) return;
    if (userName.empty()) {
        engine::Log::warning("rooms: no player name to connect with");
        return;
    }
    // The player name serves as the rooms user id as well as the "username" value, which is why an
    // empty name is refused above. Auth and game version are set before connect() so that the
    // connection attempt carries them.
    engine::RoomsAuthValues auth;
    auth.userId = userName;
    auth.add("username", userName);
    auth.add("Token", engine::RoomsService::playerToken());
    c.setAuth(std::move(auth));
    c.setGameVersion(kGameVersion);
    engine::Log::info("rooms: connecting as " + userName);
    c.connect();
}

void RadivezIvarevUravere::DisconnectFormPhotonServer() {
    if (Client().state() != engine::RoomsState::Disconnected) Client().disconnect();
}

void RadivezIvarevUravere::OnConnected() {
    if (ErrorPopUp::Inst) ErrorPopUp::Inst->CloseErrorPopUp();
    // Raised before the rejoin check below. From here on OnEvent accepts room events and Update
    // may share this player's id.
    inMaster = true;
    Client().joinLobby();
    engine::Log::info("rooms: connected, in the lobby");
    // A rejoin asked for while the service was away goes on now.
    if (isInvoking("CheckAndReconnectPhotonRoom")) CheckAndReconnectPhotonRoom();
}

void RadivezIvarevUravere::OnDisconnected(const std::string& reason) {
    // Room events are ignored from this moment. matchRoom_ is not touched here; Update lowers it
    // once the client has no current room.
    inMaster = false;
    engine::Log::info("rooms: the service connection ended (" + reason + ")");
    // The rooms connection and the socket link fall together.
    if (SocketHandler::Inst && SocketHandler::Inst->IsConnected()) SocketHandler::Inst->CloseSocket();
}

// --- Finding a room ---

void RadivezIvarevUravere::StartRandomGame() {
    engine::Log::info("RadivezIvarevUravere.StartRandomGame");
    if (Preloader::Inst) {
        Preloader::Inst->SetPreLoaderText("Loading...");
        Preloader::Inst->StartPreLoader();
    }
    JoinRoomAndStartGame();
}

// Starts the search when the client is ready, otherwise only starts a connection and leaves
// searching_ as it was. The result of the join comes back later through OnRoomJoined or
// OnRandomJoinFailed.
void RadivezIvarevUravere::JoinRoomAndStartGame() {
    engine::RoomsClient& c = Client();
    if (c.isConnectedAndReady()) {
        cancelInvoke("JoinRoomAndStartGame");
        // Set before the join request, because the answering handlers ignore a result that arrives
        // while it is false.
        searching_ = true;
        engine::Log::info("rooms: looking for a " + PoolTypeText() + " room at " +
                          std::to_string(HandOver::MatchStake()) + " " + HandOver::TableLevel());
        c.joinRandomRoom(JoinFilter());
        return;
    }
    // Not connected: connect again; the player starts again from the dashboard.
    const std::string name = GS::Inst ? GS::Inst->_userData.Name : std::string();
    ConectPhotonServerUsingUserData("", name);
}

// Falls back to creating a room with the same pool type, stake and level that the search asked
// for, so the next player with the same choice can match it. A failed join outside a search is
// ignored.
void RadivezIvarevUravere::OnRandomJoinFailed() {
    if (!searching_) return;
    engine::RoomOptions o;
    o.maxPlayers = 2;
    // 120000 ms, so a player who drops out has two minutes to come back to the seat.
    // LeaveCurrentRoom sets this to 0 for a deliberate departure.
    o.playerTtlMs = kPlayerTtlMs;
    o.emptyRoomTtlMs = 0;
    o.visible = true;
    o.open = true;
    o.publishUserId = true;
    // The upper bound is exclusive, so ids run from 100000000 to 999999998 and always have nine
    // digits.
    const std::int32_t tableId = engine::Random::fresh().range(kTableIdLow, kTableIdHigh);
    o.properties = {{"tbl", std::int32_t{0}},
                    {"isAvailable", true},
                    {"tableId", tableId},
                    {"pooltype", PoolTypeText()},
                    {"bootvalue", HandOver::MatchStake()},
                    {"leveltype", HandOver::TableLevel()}};
    // Every key used by JoinFilter has to be listed here, since a random join matches on the
    // properties that the lobby can see. A key added to the filter must be added to the properties
    // and to this list.
    o.lobbyKeys = {"tbl", "isAvailable", "tableId", "pooltype", "bootvalue", "leveltype"};
    engine::Log::info("rooms: no room matches; creating table " + std::to_string(tableId));
    Client().createRoom(o);
}

void RadivezIvarevUravere::OnRoomCreated() {
    if (!searching_) return;
    // Only ownership is recorded here. The creator also gets OnRoomJoined, which does the rest, so
    // searching_ must stay true until then.
    IsRoomOwner = true;
}

// Marks the room as the match's and then takes one of two paths: a rejoin hands over to
// ReConnectionHandler, while a fresh join announces the table over the socket with PLAYPOOL.
void RadivezIvarevUravere::OnRoomJoined() {
    if (!searching_ && !IsFromRJT) return;  // a room of the console's
    searching_ = false;
    matchRoom_ = true;
    engine::RoomsClient& c = Client();
    const std::string tableId = PropertyText(c, "tableId");
    const std::string level = PropertyText(c, "leveltype");
    // Stays 0 when the room has no "bootvalue" or holds it as another type; the second case is
    // also logged.
    double boot = 0;
    if (const RoomValue* v = c.roomProperty("bootvalue")) {
        if (const double* d = v->get<double>()) {
            boot = *d;
        } else {
            engine::Log::warning("rooms: the room's \"bootvalue\" is a " +
                                 std::string(engine::roomValueTypeName(v->type())) + ", not a double");
        }
    }
    if (IsFromRJT) {
        if (ReConnectionHandler* r = ReConnectionHandler::Inst.get()) {
            // The flag goes up and the handler's table check is cancelled before
            // ManageReconnection runs, so that check cannot fire once the room has been regained.
            r->IsRJTManged = true;
            r->cancelInvoke("CheckIfTableIsPresentOrNot");
            r->ManageReconnection();
        }
        engine::Log::info("rooms: rejoined table " + tableId);
    } else {
        SocketHandler::Send(SocketEventManager::PLAYPOOL(boot, tableId, HandOver::Selection(), level));
        // A fresh table starts with an empty list of remaining events, so nothing kept from an
        // earlier table carries over. A rejoin leaves the list alone.
        if (GS::Inst) GS::Inst->RemainingEventList = engine::Json::array();
        engine::Log::info("rooms: joined table " + tableId);
    }
    // Whoever joins another player's room already has an opponent. The creator waits until Update
    // counts two players.
    if (!c.isRoomCreator()) IsfoundPlayer = true;
}

// --- The ready step ---

void RadivezIvarevUravere::Update() {
    Subscribe();
    engine::RoomsClient& c = Client();
    // A room can end without LeaveCurrentRoom being called, for example through a lost connection,
    // so the flag is checked against the client every frame.
    if (!c.currentRoom()) matchRoom_ = false;
    if (!matchRoom_) return;
    // Runs once per match, on the first frame with both players present. For a creator, one pass
    // sends event 0, sets IsfoundPlayer and falls through to the block below, which sends event 1,
    // so the ids go out ahead of the ready mark.
    if (c.playerCount() == 2 && inMaster && !isMyIdSharedWithOtherUser) {
        const std::string id = GS::Inst ? GS::Inst->_userData.Id : std::string();
        const std::string name = GS::Inst ? GS::Inst->_userData.Name : std::string();
        Raise(roomevent::kIds, RoomValue(RoomValue::TextArray{id, name}));
        IsfoundPlayer = true;
        isMyIdSharedWithOtherUser = true;
    }
    if (!startedGame && IsfoundPlayer) {
        // Latches the ready step so that kReady is not raised on every frame; ResetVariables opens
        // it again for the next match. Practice mode passes through without raising anything.
        startedGame = true;
        if (c.playerCount() > 1 && HandOver::MatchMode() != GameMode::Practice) {
            imReady = true;
            Raise(roomevent::kReady, RoomValue());
        }
    }
}

engine::Routine RadivezIvarevUravere::WaitAndStartGame() {
    engine::Log::info("RadivezIvarevUravere.WaitAndStartGame");
    if (!(imReady && isOpponentReady)) co_await engine::WaitNextFrame{};
    startGameScene();
    // Both marks are lowered once the scene is requested, so an old ready mark cannot count for
    // the next match.
    imReady = false;
    isOpponentReady = false;
}

void RadivezIvarevUravere::startGameScene() {
    engine().loadScene("Pool");
}

// --- Rejoin ---

void RadivezIvarevUravere::ReConnectPlaying(const std::string& tableId) {
    engine::Log::info("RadivezIvarevUravere.ReConnectPlaying " + tableId);
    // Stored for other code to read; the rejoin itself goes through reconnectAndRejoin, which is
    // not given this id.
    rejoinTableId = tableId;
    engine::Log::info("rooms: rejoining table " + tableId);
    // Replaces a check that is already scheduled, so repeated calls do not stack up several
    // timers.
    reinvokeRepeating("CheckAndReconnectPhotonRoom", 1.0, 2.0,
                      &RadivezIvarevUravere::CheckAndReconnectPhotonRoom);
}

// One attempt of the repeating rejoin, which OnConnected also calls directly. It stops repeating
// when a room is current or reconnectAndRejoin accepts the request; with no network it returns and
// leaves the next attempt to the timer.
void RadivezIvarevUravere::CheckAndReconnectPhotonRoom() {
    if (engine::Reachability::current() == engine::NetworkReachability::NotReachable) return;
    engine::RoomsClient& c = Client();
    if (c.currentRoom()) {
        cancelInvoke("CheckAndReconnectPhotonRoom");
        return;
    }
    // Holds for a client that has never been given a user id, for instance after an app restart,
    // when there is no earlier session to resume. A plain connection is made first, and because
    // the repeat is still scheduled, OnConnected carries on with the rejoin.
    if (!c.isConnectedAndReady() && !inMaster && c.state() == engine::RoomsState::Disconnected &&
        c.userId().empty()) {
        const std::string name = GS::Inst ? GS::Inst->_userData.Name : std::string();
        ConectPhotonServerUsingUserData("", name);
        return;  // the rejoin follows the connection
    }
    if (c.reconnectAndRejoin()) cancelInvoke("CheckAndReconnectPhotonRoom");
}

// --- Leaving and clearing ---

void RadivezIvarevUravere::LeaveCurrentRoom() {
    // Cleared before the room test, so a search is given up even when no room has been joined yet.
    // A join that completes afterwards is then ignored by OnRoomJoined, unless a rejoin is
    // running.
    searching_ = matchRoom_ = false;
    engine::RoomsClient& c = Client();
    if (!c.currentRoom()) return;
    // Must come before leaving: with the room's two-minute time-to-live still in force, the seat
    // of a player who leaves as inactive would be held.
    c.setPlayerTtl(0);
    c.leaveRoom(true);
}

void RadivezIvarevUravere::ClearCurrentRoomData() {
    engine::Log::info("RadivezIvarevUravere.ClearCurrentRoomData");
    // Other game modes keep all their state; nothing below runs for them.
    if (!Cash()) return;
    LeaveCurrentRoom();
    if (HandOver::ClearMatchSearch) HandOver::ClearMatchSearch();
    stopAllCoroutines();
    // Without a name this cancels every timer of the component, including the repeating rejoin
    // check, which could otherwise pull the device back into the room it has just left.
    cancelInvoke();
    if (GamePlayController::Inst) GamePlayController::Inst->ResetAllPlayingData();
    ResetVariables();
    if (PhotonPlayingManager::Inst) PhotonPlayingManager::Inst->ResetVariables();
    if (GS* gs = GS::Inst.get()) {
        gs->ISOpponentProfileLoadedOnMAtchMaking = false;
        gs->IsUserProfileLoadedOnMatchMaking = false;
    }
    if (GlobalClass::Inst) GlobalClass::Inst->_opponentProfile.reset();
}

void RadivezIvarevUravere::ClearCurrentCreatedRoom(VentroSelectionType game) {
    // For other games just the search data below is cleared; the room and its ownership stay as
    // they are.
    if (game == VentroSelectionType::EightBallPool || game == VentroSelectionType::NineBallPool) {
        engine::Log::info("RadivezIvarevUravere.ClearCurrentCreatedRoom: leaving the room");
        LeaveCurrentRoom();
        IsRoomOwner = false;
    }
    if (HandOver::ClearMatchSearch) HandOver::ClearMatchSearch();
    if (GS* gs = GS::Inst.get()) {
        gs->ISOpponentProfileLoadedOnMAtchMaking = false;
        gs->IsUserProfileLoadedOnMatchMaking = false;
    }
    if (GlobalClass::Inst) GlobalClass::Inst->_opponentProfile.reset();
}

// Prepares the fields for the next match. The connection state, UserLeftSend, the rejoin fields,
// the search flags and the drop counter are left alone, so callers that also leave the room do
// that through LeaveCurrentRoom.
void RadivezIvarevUravere::ResetVariables() {
    receivedUserId.clear();
    receivedUserName.clear();
    isMyIdSharedWithOtherUser = false;
    IsRoomOwner = false;
    startedGame = imReady = isOpponentReady = IsfoundPlayer = false;
    isServer = dataSent = IamInPlaying = OpponentInPlaying = WhenOpponentLeft = false;
    opponentBallsStoped = false;
}

// --- Pause, resume, quit ---

void RadivezIvarevUravere::OnApplicationPause(bool paused) {
    const std::string scene = GlobalClass::GetCurrentScene();
    if (paused) {
        Prefs::Get().setString(PrefKeys::APP_PAUSE, "T");
        // The socket link is closed just in the three table scenes; pausing in a menu leaves it
        // open. The hook may be unset, so it is tested before the call.
        if ((scene == "Pool" || scene == "Chess" || scene == "Rummy") && HandOver::CloseSocketLink)
            HandOver::CloseSocketLink();
        return;
    }
    if (engine::Device::platform() == engine::Platform::Android) {
        if (scene == "GameSelection" || scene == "EightBallPoolDashboard" || scene == "Splash" ||
            scene == "Login")
            return;
        if (Prefs::Get().getString(PrefKeys::APP_PAUSE) == "T")
            Prefs::Get().setString(PrefKeys::APP_PAUSE, "F");
    } else {
        Prefs::Get().setString(PrefKeys::APP_PAUSE, "T");
    }
}

void RadivezIvarevUravere::OnApplicationQuit() {
    DisconnectFormPhotonServer();
    Client().leaveRoom(true);
}

// --- The opponent in the room ---

void RadivezIvarevUravere::OnPlayerLeft(const engine::RoomPlayer& p) {
    if (!matchRoom_) return;
    engine::Log::info("rooms: the opponent " + p.userId + " left the room");
    OpponentInPlaying = false;
    WhenOpponentLeft = true;
    GamePlayController* gp = GamePlayController::Inst.get();
    // Either sign of a result is enough: the flag, or a winner index of 0 or above. After that a
    // departure is expected and no "WUL" is sent.
    const bool decided = gp && (gp->IsWinnerDecided || gp->Result.winner >= 0);
    if (gp && !decided && !UserLeftSend) {
        // Latched so that repeated departures send one "WUL". Event 19 from the opponent lowers it
        // again, which allows a report for the next absence.
        UserLeftSend = true;
        SocketHandler::Send(SocketEventManager::WUL());
    }
    if (PlayingInstructionController::Inst)
        PlayingInstructionController::Inst->ShowDisconectionInstructionOnFooter("Opponent is Reconnecting..");
    // Resets the stick on the viewer alone, where it mirrors the absent opponent's aim, and not
    // while balls are rolling. The shooter's own aim is left as it is.
    if (StickDragController::Inst && !isServer && AllAtRest()) StickDragController::Inst->ResetStick();
}

// Only logs. Update notices the second player through playerCount and starts the id exchange from
// there.
void RadivezIvarevUravere::OnPlayerEntered(const engine::RoomPlayer& p) {
    engine::Log::info("rooms: " + p.userId + " is in the room");
}

// --- Senders ---

void RadivezIvarevUravere::Raise(std::uint8_t code, const RoomValue& content) {
    // A refused event is logged and not sent again, so a sender learns nothing of the failure.
    if (!Client().raiseEvent(code, content))
        engine::Log::warning("rooms: room event " + std::to_string(code) + " could not be raised");
}

// The name is from the sender's side: the receiver of event 2 becomes the viewer, and the receiver
// of event 3 becomes the shooter. Both carry whether the cue ball is in hand.
void RadivezIvarevUravere::TellOponentSetMyTurn(bool cueBallMovable) {
    engine::Log::info(std::string("RadivezIvarevUravere.TellOponentSetMyTurn ") +
                      (cueBallMovable ? "true" : "false"));
    Raise(roomevent::kSetMyTurn, RoomValue(cueBallMovable));
}
void RadivezIvarevUravere::TellOponentSetYourTurn(bool cueBallMovable) {
    engine::Log::info(std::string("RadivezIvarevUravere.TellOponentSetYourTurn ") +
                      (cueBallMovable ? "true" : "false"));
    Raise(roomevent::kSetYourTurn, RoomValue(cueBallMovable));
}
void RadivezIvarevUravere::TellOpponentForStickRotation(engine::Quaternion rot) {
    Raise(roomevent::kStickRotation, RoomValue(rot));
}
// The receiver drops the event unless the list holds exactly three vectors for each ball on its
// own table: 16 balls need 48 vectors.
void RadivezIvarevUravere::TellOpponentUpdatedBallValues(const std::vector<Vec3>& snapshot) {
    Raise(roomevent::kBallValues, RoomValue(snapshot));
}
// Has the same layout as event 5 but its own code, so the viewer can tell the closing snapshot
// from those still streaming.
void RadivezIvarevUravere::TellOpponentFinalBallValues(const std::vector<Vec3>& snapshot) {
    Raise(roomevent::kFinalBallValues, RoomValue(snapshot));
}
void RadivezIvarevUravere::TellOpponentForBallDrag(Vec3 pos) {
    Raise(roomevent::kBallDrag, RoomValue(pos));
}
// The order and the types are a contract with OnEvent, which reads a vector and then a float by
// position. Changing either side alone makes the receiver drop every pull.
void RadivezIvarevUravere::TellOpponentForPullStick(Vec3 stickLocalPos, float val) {
    Raise(roomevent::kPullStick, RoomValue(RoomValue::Array{RoomValue(stickLocalPos), RoomValue(val)}));
}
void RadivezIvarevUravere::TellOpponentForPullTableStick(Vec3 start, Vec3 end, float value) {
    Raise(roomevent::kPullTableStick,
          RoomValue(RoomValue::Array{RoomValue(start), RoomValue(end), RoomValue(value)}));
}
void RadivezIvarevUravere::TellOpponentReplayAtRest() {
    Raise(roomevent::kReplayAtRest, RoomValue());
}
void RadivezIvarevUravere::TellOpponentShotStruck() {
    Raise(roomevent::kShotStruck, RoomValue());
}
void RadivezIvarevUravere::TellOpponentForBallDragEnd() {
    Raise(roomevent::kBallDragEnd, RoomValue());
}
void RadivezIvarevUravere::TellOpponentForBallDragBegin() {
    Raise(roomevent::kBallDragBegin, RoomValue());
}
void RadivezIvarevUravere::TellOpponentForMouseDownOnStick() {
    Raise(roomevent::kMouseDownOnStick, RoomValue());
}
void RadivezIvarevUravere::TellOpponentForDecideBall(int ballNum) {
    engine::Log::info("RadivezIvarevUravere.TellOpponentForDecideBall " + std::to_string(ballNum));
    // The cast fixes the type at 32 bits, the one the receiver asks for; it accepts numbers 1 to
    // 15.
    Raise(roomevent::kDecideBall, RoomValue(static_cast<std::int32_t>(ballNum)));
}
void RadivezIvarevUravere::TellOpponentForUpdatedStickPositionOnMouseUp() {
    Raise(roomevent::kStickMouseUp, RoomValue());
}
void RadivezIvarevUravere::TellOpponentToSetBallOnHand() {
    Raise(roomevent::kBallOnHand, RoomValue());
}
void RadivezIvarevUravere::TellOpponentForCueBallMoveble() {
    Raise(roomevent::kCueBallMovable, RoomValue());
}
// On the other device this sets OpponentInPlaying and also re-arms its "WUL" report.
void RadivezIvarevUravere::TellOpponentThatIamInPlaying() {
    Raise(roomevent::kInPlaying, RoomValue());
}
// OnEvent ignores this code, so the value changes nothing on the other device.
void RadivezIvarevUravere::TellOpponentForTimerAnim(float timer) {
    Raise(roomevent::kTimerAnim, RoomValue(timer));
}
void RadivezIvarevUravere::TellOpponentThatResumePlayingAfterReconnecting() {
    Raise(roomevent::kResumedAfterRejoin, RoomValue());
}
void RadivezIvarevUravere::CheckOpponetStickPosAndUpdate() {
    Raise(roomevent::kCheckStickPos, RoomValue());
}

// --- The receiver ---

void RadivezIvarevUravere::Drop(const engine::RoomEvent& e, const std::string& why) {
    // The count rises for unknown codes as well as for bad contents, and the event has no other
    // effect on the match.
    ++EventsDropped;
    engine::Log::warning("rooms: room event " + std::to_string(e.code) + " from " + e.sender +
                         " dropped: " + why + " (" + engine::describeRoomValue(e.content) + ")");
}

// Filters by connection, by code and by role, then checks the content's type before any controller
// sees it. Bad content goes to Drop, while a missing controller is passed over quietly, since
// events can arrive when the table scene is not loaded.
void RadivezIvarevUravere::OnEvent(const engine::RoomEvent& e) {
    using namespace roomevent;
    // 1. Nothing while not connected to match.
    if (!inMaster) return;
    // Codes 0, 1, 2, 3, 19 and 21 pass on either device, because ids, readiness, turns and
    // presence concern both. Anything else describes the shooter's table, and a shooter must not
    // let late mirror events move its own balls or stick.
    const std::uint8_t code = e.code;
    // 2. Codes for both devices.
    const bool both = code == kIds || code == kReady || code == kSetMyTurn || code == kSetYourTurn ||
                      code == kInPlaying || code == kResumedAfterRejoin;
    // 4. Ignored on both devices, and code 11 has no handler.
    if (code == kUnused6 || code == kReplayAtRest || code == kTimerAnim || code == kShotStruck) return;
    // 3. The rest only on the viewer.
    if (!both && isServer) return;
    const RoomValue& c = e.content;
    GamePlayController* gp = GamePlayController::Inst.get();
    switch (code) {
        case kIds: {
            const auto* ids = c.get<RoomValue::TextArray>();
            if (!ids || ids->size() != 2) return Drop(e, "not two texts");
            receivedUserId = (*ids)[0];
            receivedUserName = (*ids)[1];
            return;
        }
        case kReady:
            isOpponentReady = true;
            return;
        case kSetMyTurn:
        case kSetYourTurn: {
            // Event 3 with true makes this device the shooter with the ball in hand; event 2 with
            // true makes it the viewer.
            const bool* flag = c.get<bool>();
            if (!flag) return Drop(e, "not a bool");
            // The sender ran the missed-ball check before it handed over: its flag is the ball in hand.
            TakeTurn(code == kSetYourTurn, *flag, false);
            return;
        }
        case kStickRotation: {
            const auto* q = c.get<engine::Quaternion>();
            if (!q) return Drop(e, "not a quaternion");
            if (StickController::Inst) StickController::Inst->RotateOponentStick(*q);
            return;
        }
        case kBallValues:
        case kFinalBallValues: {
            const auto* s = c.get<RoomValue::Vec3Array>();
            // The count is 0 without a game controller. The null test on gp therefore comes before
            // the size test, so that a good snapshot arriving before the table exists is not
            // counted as dropped.
            const std::size_t balls = gp ? gp->AllBallList.size() : 0;
            if (!s) return Drop(e, "not a list of vectors");
            if (!gp) return;
            if (s->size() != 3 * balls)
                return Drop(e,
                            std::to_string(s->size()) + " vectors for " + std::to_string(balls) + " balls");
            if (code == kBallValues)
                gp->BallSyncronizationForOpponent(*s);
            else
                gp->FinalSnapshotForOpponent(*s);
            return;
        }
        case kBallDrag: {
            const auto* p = c.get<Vec3>();
            if (!p) return Drop(e, "not a vector");
            if (CueBallMoveHandler::Inst) CueBallMoveHandler::Inst->BallDragForOpponent(*p);
            return;
        }
        case kPullStick: {
            const auto* a = c.get<RoomValue::Array>();
            // Every element's type is tested here because as<>() below reads them without a
            // further check. The size test comes first, so the indexing stays within the array.
            if (!a || a->size() != 2 || !(*a)[0].get<Vec3>() || !(*a)[1].get<float>())
                return Drop(e, "not a vector and a float");
            if (StickDragController::Inst)
                StickDragController::Inst->StickPullForOpponent((*a)[0].as<Vec3>(), (*a)[1].as<float>());
            return;
        }
        case kPullTableStick: {
            const auto* a = c.get<RoomValue::Array>();
            if (!a || a->size() != 3 || !(*a)[0].get<Vec3>() || !(*a)[1].get<Vec3>() || !(*a)[2].get<float>())
                return Drop(e, "not two vectors and a float");
            if (StickController::Inst)
                StickController::Inst->TableStickPullForOpponent((*a)[0].as<Vec3>(), (*a)[1].as<Vec3>(),
                                                                 (*a)[2].as<float>());
            return;
        }
        case kBallDragEnd:
            if (CueBallMoveHandler::Inst) CueBallMoveHandler::Inst->DragEndForOpponent();
            return;
        case kBallDragBegin:
            if (CueBallMoveHandler::Inst) CueBallMoveHandler::Inst->DragBeginForOpponent();
            return;
        case kMouseDownOnStick:
            if (StickDragController::Inst) StickDragController::Inst->OnMouseDownOnStickForOponent();
            return;
        case kDecideBall: {
            const auto* n = c.get<std::int32_t>();
            if (!n) return Drop(e, "not an integer");
            if (*n < 1 || *n > 15) return Drop(e, "no such ball");
            if (gp) gp->DecideBallForOpponent(*n);
            return;
        }
        case kStickMouseUp:
            if (StickController::Inst) StickController::Inst->SetStickPositionValue();
            return;
        case kBallOnHand:
            if (gp) gp->SetBallOnHandForOpponent();
            return;
        case kCueBallMovable:
            if (gp) gp->SetCueBallMovableForOpponent();
            return;
        case kInPlaying:
            engine::Log::info("rooms: the opponent is on the table");
            OpponentInPlaying = true;
            // The opponent is back at the table, so a later departure may be reported again.
            UserLeftSend = false;
            return;
        case kResumedAfterRejoin:
            engine::Log::info("rooms: the opponent resumed the rejoined table");
            WhenOpponentLeft = false;
            if (PlayingInstructionController::Inst)
                PlayingInstructionController::Inst->HideDisconnectionFooterInstruction();
            return;
        case kCheckStickPos:
            if (gp) gp->CheckAndUpdateStickPosOnDragStart();
            return;
        default:
            return Drop(e, "unknown code");
    }
}

// --- The hand-over ---

void RadivezIvarevUravere::SetMyTurn(bool isBallMovableForMeOnTurnPass) {
    TakeTurn(true, isBallMovableForMeOnTurnPass, true);
}

void RadivezIvarevUravere::SetOpponentTurn(bool isBallMovableOnTurnPass) {
    TakeTurn(false, isBallMovableOnTurnPass, true);
}

// Performs the whole hand-over for either role. The steps depend on their order: the missed-ball
// check reads the finished shot's state before step 4 clears it, and the ball in hand is set up
// last, on top of the new turn.
void RadivezIvarevUravere::TakeTurn(bool mine, bool ballInHand, bool missedCheck) {
    engine::Log::info(std::string("RadivezIvarevUravere.") + (mine ? "SetMyTurn " : "SetOpponentTurn ") +
                      (ballInHand ? "true" : "false"));
    GamePlayController* gp = GamePlayController::Inst.get();
    UserController* uc = UserController::Inst.get();
    CueBall* cue = CueBall::Inst.get();
    // 1. 9-ball: the lowest ball highlighted afresh.
    NineBallPoolGameController* rules9 = NineBallPoolGameController::Inst.get();
    if (HandOver::Selection() == VentroSelectionType::NineBallPool && rules9) {
        rules9->ResetBallHighlightOnTable();
        rules9->CurrentLowestBall = rules9->GetLowestBall();
        rules9->HighLightCurrentLowestBall(std::to_string(rules9->CurrentLowestBall));
    }
    // 2. The missed-ball check (a hand-over that came by a room event had it on the sender).
    const bool cueGone = cue && (cue->IsCueBallPoted || cue->IsCueBallTriggerGoal);
    // Skipped when the notice is already up, when the cue ball was potted, and until turnCount
    // exceeds 1, so the first turn cannot trigger it.
    if (missedCheck && gp && !gp->IsAnyBallNotHitedInstructionShow && !cueGone && uc && uc->turnCount > 1) {
        gp->ManageWrongBallInstruction();
        gp->IsAnyBallNotHitedInstructionShow = true;
        // Can grant the ball in hand but never takes it away: a true argument stays true.
        // IsCueBallMovable is read after ManageWrongBallInstruction has run.
        ballInHand = ballInHand || gp->IsCueBallMovable;
    }
    // 3. The role.
    isServer = mine;
    if (mine) HandOver::SetMyTurnSet(true);
    // 4. The shot's contacts and the replay.
    if (cue) cue->ClearColliderListOfCue();
    if (gp) {
        gp->counterFixPositionMulti = 0;
        // Snapshots left from the last shot are discarded together with the position counter, so
        // the next replay does not start with old positions.
        gp->multiplayerDataArray.clear();
        gp->startMovement = false;
        gp->IsTurnTaken = false;
        gp->ResetVariables();
    }
    // 5. The per-turn flags.
    if (uc) uc->IsHitCue = false;
    // A timeout noted during the last turn must not count against the new one.
    if (StickDragController::Inst) StickDragController::Inst->IsTimeOutReceiveAndResetStick = false;
    // 6. The seat's turn and timer.
    if (uc) uc->PassTurn(mine ? 0 : 1);
    // 7. Ball in hand.
    SetBallMovable(ballInHand);
}

// Sets up the cue ball for placing by hand, in cash mode only. A false argument does nothing and
// does not withdraw a ball in hand already granted; a call while touch is enabled returns early,
// so the notice is not started twice.
void RadivezIvarevUravere::SetBallMovable(bool isballmovable) {
    CueBallMoveHandler* hand = CueBallMoveHandler::Inst.get();
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!isballmovable || !Cash() || !hand || hand->TouchEnabled()) return;
    if (gp) gp->IsCueBallMovable = true;
    // The touch object is brought to the cue ball before it is enabled and shown, so the hand does
    // not appear at an old position.
    hand->FollowCueBall();
    hand->EnableObjectForTouch(true);
    hand->ShowHandOnCueBall(true);
    const int turn = UserController::Inst ? UserController::Inst->turnCount : 0;
    // The wait passed to the ball-in-hand notice is 0.2, or 2.5 when the breaking or missed-ball
    // notice is showing, which leaves that text time to be read first. On turn 1 the breaking
    // notice takes precedence.
    double wait = 0.2;
    if (turn == 1) {
        if (PlayingInstructionController::Inst)
            PlayingInstructionController::Inst->ShowUserBreakingInstruction();
        wait = 2.5;
    } else if (gp && gp->IsAnyBallNotHitedInstructionShow) {
        wait = 2.5;
    }
    if (gp) gp->startCoroutine(gp->ManageBallInHandInstruction(wait), "ManageBallInHandInstruction");
}

void RadivezIvarevUravere::OnOpponentBallStopedEventRecieved(const engine::Json& data) {
    engine::Log::info("RadivezIvarevUravere.OnOpponentBallStopedEventRecieved " + engine::writeJson(data));
    const std::string uid = Trimmed(engine::fieldText(data, "uid").value_or(""));
    const std::string opponent = GS::Inst ? GS::Inst->_opponentData.Id : std::string();
    if (!isServer) {
        engine::Log::info("rooms: \"BALLSTABLE\" on the viewer's device: nothing to do");
        return;
    }
    // The empty test matters when the opponent's id is not known yet: both texts would then be
    // empty and compare as equal.
    if (uid.empty() || uid != opponent) {
        engine::Log::warning("rooms: \"BALLSTABLE\" for \"" + uid + "\", not the opponent: dropped");
        return;
    }
    OnOpponentBallStoped();
}

void RadivezIvarevUravere::OnOpponentBallStoped() {
    // Raised before TurnManagement, so the turn decision already sees that the opponent's balls
    // have stopped.
    opponentBallsStoped = true;
    if (GamePlayController::Inst)
        GamePlayController::Inst->TurnManagement("When Opponent Ball Stoped And Turn Pass");
}
