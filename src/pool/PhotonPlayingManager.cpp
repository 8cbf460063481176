/*
 * Keeps the two devices' tables in agreement, mostly by testing shared flags once per frame. On
 * the shooter's side ShotMyTurn arms a resend, and Update sends the final table once the
 * opponent's balls are reported stopped and the own table is at rest. On the viewer's side Update
 * waits until the replay has run dry, then sends its table and the stop report. The flags live in
 * RadivezIvarevUravere and GamePlayController, and clearing them on the way out keeps each report
 * to one per shot. Practice skips the handshake and the sending.
 */
#include "pool/PhotonPlayingManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/json/JsonWriter.h"
#include "engine/physics/Rigidbody.h"
#include "link/SocketHandler.h"
#include "pool/Ball.h"
#include "pool/CueBall.h"
#include "pool/GamePlayController.h"
#include "pool/NineBallPoolGameController.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/UserController.h"
#include "shell/GS.h"
#include "shell/HandOver.h"

using engine::Json;
using engine::Vec3;

namespace {

bool Cash() {
    return HandOver::MatchMode() == GameMode::Cash;
}

RadivezIvarevUravere* Rooms() {
    return RadivezIvarevUravere::Inst.get();
}

bool Rejoining() {
    return Rooms() && Rooms()->IsFromRJT;
}

/// All balls stable, the cue ball neither on the rail nor in a pocket, no pot animation.
bool BallsAtRest(const GamePlayController& gp) {
    // A missing cue ball object counts as not being in a pocket, so it does not hold up the end of
    // a shot.
    const CueBall* cue = CueBall::Inst.get();
    return gp.IsAllBallStable() && !gp.IsCueBallOnGrill && !gp.IsAnyBallOnPotAnimation() &&
           !(cue && cue->IsCueBallTriggerGoal);
}

std::vector<std::string> NamesOf(const std::vector<engine::SceneObject*>& list) {
    std::vector<std::string> out;
    out.reserve(list.size());
    for (const engine::SceneObject* o : list) out.push_back(o->name());
    return out;
}

std::vector<std::string> NamesOf(const std::vector<Ball*>& list) {
    std::vector<std::string> out;
    out.reserve(list.size());
    for (const Ball* b : list) out.push_back(b->name());
    return out;
}

// Removes every double quote, wherever it stands, and leaves blanks alone.
std::string Trimmed(std::string s) {
    std::erase(s, '"');
    return s;
}

// Sets the same four flags that ResetBallFirst clears; a flag added to one belongs in the other
// too. The kinematic body keeps physics from moving the potted ball.
void MarkPotted(Ball& b) {
    b.IsBallPoted = b.IsBallTouch_End = b.IsBallOnGrill = b.IsBallTouch_Turn = true;
    if (b.rigidbody) b.rigidbody->setKinematic(true);
}

}  // namespace

// The start-up work is done in the first Update instead, behind `started_`.
void PhotonPlayingManager::Start() {}

void PhotonPlayingManager::OnDestroy() {
    cancelInvoke();
}

// Leaves `started_` alone, so a reset does not run the handshake a second time.
void PhotonPlayingManager::ResetVariables() {
    if (Rooms()) Rooms()->opponentBallsStoped = false;
    updateCount = 0;
    updatesCount = 0;
}

std::vector<SocketEventManager::BallRecord> PhotonPlayingManager::BallRecords() {
    std::vector<SocketEventManager::BallRecord> out;
    const GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp) return out;
    out.reserve(gp->AllBallList.size());
    for (const engine::SceneObject* o : gp->AllBallList) {
        const Vec3 p = o->transform().position();
        const Vec3 r = o->transform().eulerAngles();
        out.push_back({o->name(), p.x, p.y, p.z, r.x, r.y, r.z});
    }
    return out;
}

// Reports the table as it is at this moment, which is why both callers in Update first make sure
// that the balls are at rest.
void PhotonPlayingManager::SendFinalTable() {
    const GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp) return;
    SocketHandler::Send(SocketEventManager::FINALBALLSPOS(BallRecords()));
    SocketHandler::Send(SocketEventManager::POTEDBALL(NamesOf(gp->AllPotedBall_List)));
    SocketHandler::Send(SocketEventManager::STRIPSBALL(NamesOf(gp->StripesBall_List)));
    SocketHandler::Send(SocketEventManager::SOLIDBALL(NamesOf(gp->SolidBall_List)));
}

// --- The handshake ---

void PhotonPlayingManager::CheckIsOpponentReady() {
    RadivezIvarevUravere* rooms = Rooms();
    if (!rooms) return;
    // With the opponent gone there is nobody to wait for: this player takes the first turn whether
    // or not it created the room, and the repeating check ends.
    if (rooms->WhenOpponentLeft) {
        FirstTurn();
        cancelInvoke("CheckIsOpponentReady");
        return;
    }
    // Returns without cancelling, so the check runs again a second later until both players are
    // in.
    if (!rooms->IamInPlaying || !rooms->OpponentInPlaying || !Cash()) return;
    // Only the room's creator hands out the turn. The other device just stops checking, otherwise
    // both would claim the break.
    if (rooms->IsRoomOwner) FirstTurn();
    cancelInvoke("CheckIsOpponentReady");
}

void PhotonPlayingManager::FirstTurn() {
    RadivezIvarevUravere* rooms = Rooms();
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!rooms || !gp) return;
    rooms->opponentBallsStoped = true;
    // The opponent is told first, with IsCueBallMovable as it stands before SetMyTurn runs on this
    // device.
    rooms->TellOponentSetMyTurn(gp->IsCueBallMovable);
    rooms->SetMyTurn(gp->IsCueBallMovable);
    gp->ShareTableDataToOurServer(GS::SignedInPlayerId(), "When Opponent IS Ready And Im a Room Owener");
}

void PhotonPlayingManager::ShotMyTurn() {
    RadivezIvarevUravere* rooms = Rooms();
    if (!rooms) return;
    if (Cash()) rooms->TellOpponentShotStruck();
    // These two flags arm the resend in Update: dataSent says that a shot is out, and
    // opponentBallsStoped has to come back to true before the final table goes out.
    rooms->dataSent = true;
    rooms->opponentBallsStoped = false;
}

// --- Every frame ---

void PhotonPlayingManager::Update() {
    GamePlayController* gp = GamePlayController::Inst.get();
    RadivezIvarevUravere* rooms = Rooms();
    if (!started_) {
        // Set before any branch, so the start-up runs once even when it finds nothing to do, as in
        // a rejoin.
        started_ = true;
        if (!Rejoining()) {
            if (Cash() && rooms) {
                rooms->IamInPlaying = true;
                rooms->TellOpponentThatIamInPlaying();
                // The first check comes after one second and then one follows each second.
                // CheckIsOpponentReady stops it by this same name, so the two strings have to
                // match.
                invokeRepeating("CheckIsOpponentReady", 1.0, 1.0,
                                &PhotonPlayingManager::CheckIsOpponentReady);
            } else if (rooms && gp) {
                // Practice: the single player starts. The practice table has usually handed the player the
                // break already; a second hand-over would count a turn that was never played.
                if (UserController::Inst && UserController::Inst->turnCount > 0)
                    rooms->isServer = true;
                else
                    rooms->SetMyTurn(gp->IsCueBallMovable);
            }
        }
    }
    if (!gp || !rooms) return;
    // Worked out once for the steps below, so they judge the same state of the table even if one
    // of them changes it.
    const bool atRest = BallsAtRest(*gp);
    // 2. The opponent has left: only the shooter settles its turn alone; the viewer waits for the server's
    // time-out.
    if (atRest && rooms->WhenOpponentLeft && gp->IsTurnTaken && rooms->isServer)
        gp->TurnManagementWhenOpponentLeft();
    // 3. The viewer's shot end: once its replay has applied the shooter's final table and run dry.
    if (!rooms->isServer && gp->opponentShotStart) {
        const bool replayDone =
            gp->OpponentFinalApplied && !gp->startMovement && gp->multiplayerDataArray.empty();
        // The counter rises once per frame during the shot. Starting from 0, the first frame sees
        // 0 and the twelfth sees 11, the first value that passes, so a shot cannot be reported as
        // ended before then.
        if (atRest && replayDone && updatesCount > 10) {
            // Both flags drop before anything is sent, so the next frame does not report the same
            // shot again. They drop in practice and in a rejoin too, where no report goes out.
            gp->opponentShotStart = false;
            gp->OpponentFinalApplied = false;
            if (Cash() && !Rejoining()) {
                SendFinalTable();
                rooms->TellOpponentReplayAtRest();
                SocketHandler::Send(SocketEventManager::BALLSTABLE());
                ++StopReportsSent;
                engine::Log::info("pool: the opponent's shot has ended; stop report sent");
            }
            // The increment below still runs in this frame, so the next shot starts its count from
            // 1.
            updatesCount = 0;
        }
        ++updatesCount;
    }
    // 4. The shooter's resend of its final table.
    updateCount = (updateCount + 1) % 10;
    // Tested on every tenth frame only, so the resend can come up to nine frames after the other
    // conditions are met. Clearing dataSent inside makes it happen once per shot.
    if (updateCount == 0 && rooms->opponentBallsStoped && rooms->dataSent && atRest) {
        gp->ballsInMovement = false;
        gp->canRun = false;
        gp->a = 2;
        rooms->dataSent = false;
        if (Cash()) SendFinalTable();
    }
}

// --- "TURNPASS" ---

void PhotonPlayingManager::UpdateUserBallPositions(const std::string& ballName, Vec3 pos, Vec3 /*rot*/) {
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp) return;
    // Only the position is applied. A name that no ball carries changes nothing.
    for (engine::SceneObject* o : gp->AllBallList)
        if (o->name() == ballName) o->transform().setPosition(pos);
}

// Wipes the local potted state so that it can be rebuilt from a message. A ball potted here but
// absent from the message's list is back in play afterwards, with its body moved by physics again.
void PhotonPlayingManager::ResetBallFirst() {
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp) return;
    gp->AllPotedBall_List.clear();
    for (engine::SceneObject* o : gp->AllBallList) {
        if (Ball* b = o->getComponent<Ball>()) {
            b->IsBallPoted = b->IsBallTouch_End = b->IsBallOnGrill = b->IsBallTouch_Turn = false;
            if (b->rigidbody) b->rigidbody->setKinematic(false);
        }
    }
}

void PhotonPlayingManager::CheckAndMatchBallPositions(const Json& data) {
    engine::Log::info("PhotonPlayingManager.CheckAndMatchBallPositions " + engine::writeJson(data));
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp) return;
    // 1. Positions.
    if (const Json* all = engine::getField(data, "allballs"); all && all->is_array()) {
        for (const Json& entry : *all) {
            const auto name = engine::fieldText(entry, "ballName");
            const auto pos = GS::GetVectorOfJson(entry);
            const auto rot = GS::GetRotationVector(entry);
            // An entry is used whole or not at all: a bad rotation drops it even though only the
            // position is applied later. The other entries still go through.
            if (!name || !pos || !rot) {
                engine::Log::warning("pool: a \"TURNPASS\" ball entry without a name or with a bad number: " +
                                     engine::writeJson(entry));
                continue;
            }
            UpdateUserBallPositions(Trimmed(*name), *pos, *rot);
        }
    } else if (all) {
        engine::Log::warning("pool: \"TURNPASS\" \"allballs\" is no list");
    }
    // 2. Potted balls, 8-ball only.
    const Json* poted = engine::getField(data, "potedballList");
    // An empty potted list is passed over, so the local potted state stays as it is instead of
    // being wiped.
    if (HandOver::Selection() == VentroSelectionType::EightBallPool && poted && poted->is_array() &&
        !poted->empty()) {
        ResetBallFirst();
        for (const Json& n : *poted) {
            if (!n.is_string()) continue;
            const std::string name = Trimmed(n.get<std::string>());
            for (engine::SceneObject* o : gp->AllBallList) {
                Ball* b = o->name() == name ? o->getComponent<Ball>() : nullptr;
                if (!b) continue;
                // AllPotedBall_List takes the order of the message, and a name without a matching
                // ball adds nothing.
                gp->AllPotedBall_List.push_back(o);
                MarkPotted(*b);
            }
        }
    }
    // 3. Balls in play, 9-ball only.
    const Json* available = engine::getField(data, "availableballList");
    // Has to follow the positions: the list update draws the ring under the lowest ball, at the
    // place that ball has by then.
    if (HandOver::Selection() == VentroSelectionType::NineBallPool && available && available->is_array() &&
        !available->empty() && NineBallPoolGameController::Inst)
        NineBallPoolGameController::Inst->UpdateAvailableBallList(*available);
}
