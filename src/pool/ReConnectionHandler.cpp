/*
 * Stores the latest known table state as JSON lists and puts it back onto the live game objects
 * after a rejoin. The message handlers merge into the stored lists, so a message that brings only
 * some keys leaves the rest of the state usable. Both restore paths, the table's first frame and
 * the turn report, run ApplyGroupSeats and then ApplyLists, in that order, because the lists are
 * read according to the decided flag that the seats leave on the GamePlayController. The turn
 * report then sets whose turn it is, closes the overlay and, if nothing threw, tells the opponent.
 */
#include "pool/ReConnectionHandler.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/json/JsonWriter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "pool/Ball.h"
#include "pool/CueBall.h"
#include "pool/CueBallMoveHandler.h"
#include "pool/GamePlayController.h"
#include "pool/NineBallPoolGameController.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/UserController.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/HandOver.h"
#include "shell/Preloader.h"

using engine::Json;
using engine::Vec3;

namespace {

// Removes every double quote, not only the outer pair, and leaves spaces alone. An id or ball name
// that arrives with literal quotes around it then compares equal to the plain one.
std::string Trimmed(std::string s) {
    std::erase(s, '"');
    return s;
}

/// The names of a stored list; none when it is not a list.
std::vector<std::string> NamesIn(const Json& list) {
    std::vector<std::string> out;
    if (!list.is_array()) return out;
    // Entries that are not strings are skipped without a log, so the result can be shorter than
    // the list. A list holding nothing usable therefore looks the same as an empty one to the
    // caller.
    for (const Json& n : list)
        if (n.is_string()) out.push_back(Trimmed(n.get<std::string>()));
    return out;
}

// Tells a list that was given, even an empty one, from one still null. NamesIn returns no names
// for both, so ApplyLists needs this second test.
bool Present(const Json& list) {
    return list.is_array();
}

/// `key` of `data` into `out` when it is a list; a missing key keeps `out`, another value is logged.
void TakeList(const Json& data, const char* key, Json& out) {
    const Json* v = engine::getField(data, key);
    if (!v) return;
    if (v->is_array())
        out = *v;
    else
        engine::Log::warning(std::string("pool rejoin: \"") + key + "\" is no list; kept");
}

}  // namespace

// The lists go back to null and not to an empty array: an empty array would count as given and
// could clear a group in ApplyLists. IsRJTManged is not part of the snapshot and keeps its value.
void ReConnectionHandler::ClearSnapshot() {
    ReconnectionData = Json::object();
    UpdatedAllBallPosList = Json();
    UpdatedPotedBallList = Json();
    UpdatedStripesBallList = Json();
    UpdatedSolidBallList = Json();
    UpdateAvailableBallList = Json();
    currentTurnId.clear();
    IsBallDecidedFlag = false;
    SolidUserId.clear();
    StripesUserId.clear();
}

void ReConnectionHandler::ManageReconnection() {
    if (Preloader::Inst) {
        Preloader::Inst->SetPreLoaderText("Reconnecting...");
        Preloader::Inst->StartPreLoader();
    }
    if (RadivezIvarevUravere::Inst) {
        RadivezIvarevUravere::Inst->inMaster = true;
        RadivezIvarevUravere::Inst->startGameScene();
    }
}

void ReConnectionHandler::SetUserBallPos(const std::string& ballName, Vec3 pos, Vec3 rot) {
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp) return;
    // The loop runs on after a match, so every object with this name is moved. A name that matches
    // nothing changes nothing and is not reported.
    for (engine::SceneObject* o : gp->AllBallList) {
        if (o->name() != ballName) continue;
        o->transform().setPosition(pos);
        o->transform().setEulerAngles(rot);
    }
}

void ReConnectionHandler::ApplyGroupSeats() {
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp) return;
    // The game's flag is written even when the groups are undecided; in that case the seat numbers
    // below are left as they were.
    gp->IsBallDecided = IsBallDecidedFlag;
    if (!IsBallDecidedFlag) return;
    const std::string own = GS::SignedInPlayerId();
    const std::string other = GS::Inst ? GS::Inst->_opponentData.Id : std::string();
    // Seat 0 is the local player and seat 1 the opponent. One known owner is enough to place both
    // groups: if the stripes belong to the local player, stripes becomes 0 and solid 1, whatever
    // SolidUserId holds. The ids are tested for being empty first, since an empty id would
    // otherwise match an owner that was never given.
    if (!own.empty() && SolidUserId == own) {
        gp->solid = 0;
        gp->stripes = 1;
    } else if (!own.empty() && StripesUserId == own) {
        gp->solid = 1;
        gp->stripes = 0;
    } else if (!other.empty() && SolidUserId == other) {
        gp->solid = 1;
        gp->stripes = 0;
    } else if (!other.empty() && StripesUserId == other) {
        gp->solid = 0;
        gp->stripes = 1;
    } else {
        engine::Log::warning("pool rejoin: the group owners (\"" + SolidUserId + "\", \"" + StripesUserId +
                             "\") are neither player; the groups stay undecided");
        // Only the game's flag is taken back; IsBallDecidedFlag keeps what the snapshot said.
        // ApplyLists reads the game's flag, so with unknown owners an empty list no longer clears
        // a group.
        gp->IsBallDecided = false;
    }
}

// Lays the stored lists onto the table and can run repeatedly, since it replaces the game's lists
// and does not add to them. It expects ApplyGroupSeats to have run first.
void ReConnectionHandler::ApplyLists() {
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp) return;
    // Positions.
    if (UpdatedAllBallPosList.is_array()) {
        for (const Json& entry : UpdatedAllBallPosList) {
            const auto name = engine::fieldText(entry, "ballName");
            const auto pos = GS::GetVectorOfJson(entry);
            const auto rot = GS::GetRotationVector(entry);
            // One unusable entry costs only that ball, which stays where it is; the remaining
            // entries are still applied.
            if (!name || !pos || !rot) {
                engine::Log::warning("pool rejoin: a ball entry without a name or with a bad number: " +
                                     engine::writeJson(entry));
                continue;
            }
            SetUserBallPos(Trimmed(*name), *pos, *rot);
        }
    }
    // Turns names into Ball components in the order of the names. Names without an object and
    // objects without a Ball are dropped, and a name listed twice gives its ball twice.
    auto ballsNamed = [gp](const std::vector<std::string>& names) {
        std::vector<Ball*> out;
        for (const std::string& n : names)
            for (engine::SceneObject* o : gp->AllBallList)
                if (o->name() == n)
                    if (Ball* b = o->getComponent<Ball>()) out.push_back(b);
        return out;
    };
    // Potted.
    if (const auto poted = NamesIn(UpdatedPotedBallList); !poted.empty()) {
        // Reached only with at least one name, so a null or empty potted list leaves the current
        // one alone. With names, the old list is emptied first so that no ball is entered a second
        // time.
        gp->AllPotedBall_List.clear();
        for (Ball* b : ballsNamed(poted)) {
            gp->AllPotedBall_List.push_back(&b->object());
            // All four flags go up together, so a restored ball carries the whole potted state
            // without having gone through the pocket.
            b->IsBallPoted = b->IsBallTouch_End = b->IsBallOnGrill = b->IsBallTouch_Turn = true;
            // A kinematic body is no longer driven by forces or collisions, so the potted ball
            // stays at the position set above.
            if (b->rigidbody) b->rigidbody->setKinematic(true);
        }
    }
    // Solids and stripes: with the groups decided (and their owners known), a list given empty means that
    // group is cleared.
    const bool decided = gp->IsBallDecided;
    const auto solids = NamesIn(UpdatedSolidBallList);
    // For example, with the groups decided, an empty array empties SolidBall_List, while a null
    // list leaves it untouched. With the groups undecided, the empty array leaves it untouched
    // too.
    if (!solids.empty() || (decided && Present(UpdatedSolidBallList))) {
        gp->SolidBall_List = ballsNamed(solids);
        gp->UpdateSolidBallListToShow();
    }
    const auto stripes = NamesIn(UpdatedStripesBallList);
    // Same rule as for the solids, tested separately, so one group can be cleared while the other
    // keeps its balls.
    if (!stripes.empty() || (decided && Present(UpdatedStripesBallList))) {
        gp->StripesBall_List = ballsNamed(stripes);
        gp->UpdateStripesBallListToShow();
    }
    // Balls in play (9-ball).
    if (NineBallPoolGameController* rules9 = NineBallPoolGameController::Inst.get();
        rules9 && UpdateAvailableBallList.is_array() && !UpdateAvailableBallList.empty())
        rules9->UpdateAvailableBallList(UpdateAvailableBallList);
}

void ReConnectionHandler::SetReconectionDataOnTable() {
    if (ErrorPopUp::Inst) ErrorPopUp::Inst->CloseErrorPopUp();
    if (RadivezIvarevUravere* rooms = RadivezIvarevUravere::Inst.get()) {
        rooms->IamInPlaying = true;
        rooms->TellOpponentThatIamInPlaying();
    }
    // Must come before ApplyLists, which takes the decided flag from the GamePlayController and
    // not from the snapshot.
    ApplyGroupSeats();
    ApplyLists();
    engine::Log::info("pool rejoin: the table is set from the snapshot; waiting for the next turn report");
}

void ReConnectionHandler::PassTurnSetDataOnTableAndResumePlaying(const Json& data) {
    engine::Log::info("ReConnectionHandler.PassTurnSetDataOnTableAndResumePlaying " +
                      engine::writeJson(data));
    // Returns before anything is read from the report, so its turn and lists are not stored,
    // IsFromRJT is not cleared and the overlay stays as it is.
    if (GlobalClass::GetCurrentScene() != "Pool") {
        engine::Log::info("pool rejoin: a turn report outside the table; the rejoin stays pending");
        return;
    }
    bool resumed = false;
    try {
        // A report without a turn id keeps the earlier one; quotes are stripped so that the later
        // comparison with the signed-in player's id can match.
        if (auto t = engine::fieldText(data, "turnId")) currentTurnId = Trimmed(*t);
        TakeList(data, "allballs", UpdatedAllBallPosList);
        TakeList(data, "potedballList", UpdatedPotedBallList);
        TakeList(data, "solidballList", UpdatedSolidBallList);
        TakeList(data, "stripesballList", UpdatedStripesBallList);
        TakeList(data, "availableballList", UpdateAvailableBallList);
        if (engine::hasField(data, "isballdecided")) {
            if (auto b = engine::fieldBool(data, "isballdecided")) IsBallDecidedFlag = *b;
        }
        if (auto t = engine::fieldText(data, "solidballuserid")) SolidUserId = Trimmed(*t);
        if (auto t = engine::fieldText(data, "stripesballuserid")) StripesUserId = Trimmed(*t);
        // Runs after the flag and both owner ids are refreshed and before the lists are applied
        // further down, so both work from this report's data.
        ApplyGroupSeats();
        if (CueBall::Inst) CueBall::Inst->ClearColliderListOfCue();
        UpdateBallPosBeforeResumePlaying();
        if (RadivezIvarevUravere::Inst) RadivezIvarevUravere::Inst->IsFromRJT = false;
        // Set as the last step of the block, so an exception anywhere above leaves it false. The
        // screens still close then, but the opponent is not told that play resumes.
        resumed = true;
    } catch (const std::exception& e) {
        engine::Log::error(std::string("pool rejoin: the table could not be resumed: ") + e.what());
    }
    // The overlay closes in every case: a player is never left behind it.
    CloseReconnectingScreen();
    if (Preloader::Inst) Preloader::Inst->stopPreLoader();
    if (resumed && RadivezIvarevUravere::Inst) {
        RadivezIvarevUravere::Inst->TellOpponentThatResumePlayingAfterReconnecting();
        engine::Log::info("pool rejoin: resumed; " + currentTurnId + " shoots");
    }
}

void ReConnectionHandler::SetBallPositionOnTurnStartAndResumePlaying(const Json& data) {
    engine::Log::info("ReConnectionHandler.SetBallPositionOnTurnStartAndResumePlaying " +
                      engine::writeJson(data));
}

// The order matters: the lists go first because the 8-ball check looks at whether the group lists
// are empty, and the cue ball handler goes last because the lists may have moved the cue ball.
void ReConnectionHandler::UpdateBallPosBeforeResumePlaying() {
    ApplyLists();
    // Without a known turn id the turn is left as it is; comparing an empty id would hand the turn
    // to the opponent.
    if (!currentTurnId.empty()) SetMyTurnOnReconnection(currentTurnId == GS::SignedInPlayerId());
    if (HandOver::Selection() == VentroSelectionType::EightBallPool) CheckIfUserOn8ballOnReconnection();
    UpdateBallMovehandlerOnReconnection();
}

// Writes the turn to every place that holds it: the room's isServer, the UserController's seat and
// the HandOver flag. Aiming in a cash match needs both isServer and the HandOver flag, so they
// have to change together.
void ReConnectionHandler::SetMyTurnOnReconnection(bool isMyTurn) {
    if (RadivezIvarevUravere::Inst) RadivezIvarevUravere::Inst->isServer = isMyTurn;
    // The seat on turn follows the shooter, and a broken rack is past the break.
    if (UserController* uc = UserController::Inst.get()) {
        uc->current_Turn = isMyTurn ? 0 : 1;
        const GamePlayController* gp = GamePlayController::Inst.get();
        // Raises the count to at least 2 and never lowers it: 0 or 1 becomes 2, while 5 stays 5.
        // Before the break it is not touched.
        if (gp && gp->IsBallBreaked() && uc->turnCount < 2) uc->turnCount = 2;
    }
    HandOver::SetMyTurnSet(isMyTurn);
}

// A player whose group has no balls left may play the 8-ball. The flag is only ever raised here,
// so a group that still has balls does not take it away.
void ReConnectionHandler::CheckIfUserOn8ballOnReconnection() {
    GamePlayController* gp = GamePlayController::Inst.get();
    UserController* uc = UserController::Inst.get();
    if (!gp || !uc) return;
    auto seat = [uc](int s) -> User* {
        // The sign is tested before the cast, because a negative seat would turn into a huge
        // unsigned number. A seat outside UserList gives null and is skipped by the callers below.
        return s >= 0 && static_cast<std::size_t>(s) < uc->UserList.size() ? uc->UserList[s] : nullptr;
    };
    if (gp->SolidBall_List.empty())
        if (User* u = seat(gp->solid)) u->can8BallStrike = true;
    if (gp->StripesBall_List.empty())
        if (User* u = seat(gp->stripes)) u->can8BallStrike = true;
}

void ReConnectionHandler::UpdateBallMovehandlerOnReconnection() {
    if (CueBallMoveHandler::Inst) CueBallMoveHandler::Inst->FollowCueBall();
}

void ReConnectionHandler::OpenReconnectingScreen() {
    if (ErrorPopUp* p = ErrorPopUp::Inst.get()) {
        if (p->Txt_ErrorPanelMsg) p->Txt_ErrorPanelMsg->setText("");
        p->PopUpType.clear();
    }
    // The overlay is shown by scale one and hidden by scale zero; its active state is not touched.
    // If the object is not in the scene, nothing happens.
    if (engine::SceneObject* o = engine().find("ErrorCanvasReconnecting"))
        o->transform().setLocalScale(Vec3::one());
}

void ReConnectionHandler::CloseReconnectingScreen() {
    if (ErrorPopUp* p = ErrorPopUp::Inst.get())
        if (p->Txt_ErrorPanelMsg) p->Txt_ErrorPanelMsg->setText("");
    if (engine::SceneObject* o = engine().find("ErrorCanvasReconnecting"))
        o->transform().setLocalScale(Vec3::zero());
}

// Does nothing once the rejoin is managed. Otherwise the preloader stops in either case, but the
// rejoin is given up only if the current scene is not "Pool".
void ReConnectionHandler::CheckIfTableIsPresentOrNot() {
    engine::Log::info("ReConnectionHandler.CheckIfTableIsPresentOrNot");
    if (IsRJTManged) return;
    if (Preloader::Inst) Preloader::Inst->stopPreLoader();
    if (GlobalClass::GetCurrentScene() == "Pool") return;
    engine::Log::info("pool rejoin: the table did not come back in time");
    if (RadivezIvarevUravere* rooms = RadivezIvarevUravere::Inst.get()) {
        rooms->IsFromRJT = false;
        // Cancels the pending reconnect call by its name, so it cannot fire after the rejoin has
        // been given up.
        rooms->cancelInvoke("CheckAndReconnectPhotonRoom");
    }
    ErrorPopUp::ShowOneButtonPopUp("Alert", kTableLostMessage, "");
}

void ReConnectionHandler::UpdateTableData(const Json& data) {
    if (auto t = engine::fieldText(data, "tid")) currentTurnId = Trimmed(*t);
    const Json* list = engine::getField(data, "finalballposlist");
    if (!list || !list->is_array()) return;
    // Stored in any scene, so a list that arrives outside "Pool" is still there for ApplyLists
    // later; balls are moved right away only when the table is loaded.
    UpdatedAllBallPosList = *list;
    if (GlobalClass::GetCurrentScene() != "Pool") return;
    for (const Json& entry : *list) {
        const auto name = engine::fieldText(entry, "ballName");
        const auto pos = GS::GetVectorOfJson(entry);
        const auto rot = GS::GetRotationVector(entry);
        // The cue ball is left where it is here, though its entry stays in the stored list and
        // ApplyLists will place it from there. Incomplete entries are skipped without a log.
        if (name && pos && rot && Trimmed(*name) != "CueBall") SetUserBallPos(Trimmed(*name), *pos, *rot);
    }
}

// Only stores the list, as do the three handlers after it; the table changes when ApplyLists next
// runs.
void ReConnectionHandler::OnReceiveAllBallPosList(const Json& data) {
    TakeList(data, "allballs", UpdatedAllBallPosList);
}

void ReConnectionHandler::OnReceivePotedBallList(const Json& data) {
    TakeList(data, "potedballList", UpdatedPotedBallList);
}

void ReConnectionHandler::OnReceiveSolidBallList(const Json& data) {
    TakeList(data, "solidballList", UpdatedSolidBallList);
}

void ReConnectionHandler::OnReceiveStripesBallList(const Json& data) {
    TakeList(data, "stripesballList", UpdatedStripesBallList);
}
