#include "pool/GamePlayController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/MeshRenderer.h"
#include "link/SocketEventManager.h"
#include "link/SocketEventReceiver.h"
#include "link/SocketHandler.h"
#include "pool/Ball.h"
#include "pool/Constant.h"
#include "pool/CueBall.h"
#include "pool/CueBallMoveHandler.h"
#include "pool/DrawLineHandler.h"
#include "pool/NineBallPoolGameController.h"
#include "pool/PhotonPlayingManager.h"
#include "pool/PlayingInstructionController.h"
#include "pool/PlayingUI.h"
#include "pool/PoolTags.h"
#include "pool/PotedBall.h"
#include "pool/PracticeGameHandler.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/ReConnectionHandler.h"
#include "pool/StickController.h"
#include "pool/StickDragController.h"
#include "pool/UserController.h"
#include "shell/AudioManager.h"
#include "shell/GS.h"
#include "shell/HandOver.h"
#include "shell/Preloader.h"

using engine::Vec3;

namespace {

bool NineBallGame() {
    return HandOver::Selection() == VentroSelectionType::NineBallPool;
}

bool Practice() {
    return HandOver::MatchMode() != GameMode::Cash;
}

bool Shooter() {
    return RadivezIvarevUravere::Inst && RadivezIvarevUravere::Inst->isServer;
}

bool SoundOn() {
    return AudioManager::Inst && AudioManager::Inst->isPlayingSoundOn;
}

}  // namespace

bool KeepsTurn(const ShotFacts& f) {
    if (f.wrongFirstContact || f.cueBallPotted || !f.anyPotted) return false;
    const int exempt = f.nineBall ? 1 : 0;
    return f.validPotted || f.turnCount == exempt;
}

// --- The grill event ---

void GamePlayController::AddOnCheckAndSetBallOnGrill(std::function<void()> handler, const void* owner) {
    auto old = grill_.load();
    for (;;) {
        auto next = std::make_shared<GrillList>(*old);
        next->push_back({owner, handler});
        if (grill_.compare_exchange_weak(old, std::shared_ptr<const GrillList>(std::move(next)))) return;
    }
}

void GamePlayController::RemoveOnCheckAndSetBallOnGrill(const void* owner) {
    auto old = grill_.load();
    for (;;) {
        auto next = std::make_shared<GrillList>(*old);
        std::erase_if(*next, [&](const GrillHandler& h) { return h.owner == owner; });
        if (grill_.compare_exchange_weak(old, std::shared_ptr<const GrillList>(std::move(next)))) return;
    }
}

void GamePlayController::CheckAndSetBallOnGrill() {
    const auto handlers = grill_.load();
    for (const GrillHandler& h : *handlers) h.call();
}

// --- Scene set-up ---

void GamePlayController::Awake() {
    constantY = 6.08f;
    // Room for every ball of a frame, so that pots in a shot add to the lists without allocating.
    for (auto* list : {&LastCollectedBall_List, &AllPotedBall_List, &BallDecideList, &CueBall_List})
        list->reserve(16);
    // The shot's end starts its routines (return, re-spot, hints) and calls without growing the lists.
    reserveWaits(8, 4);
    if (engine::SceneObject* sounds = engine().find("AudioController"))
        audioSources = sounds->getComponents<engine::AudioSource>();
}

void GamePlayController::Start() {
    // The balls are known from the start (the table's tests read them); the rest of the first frame's
    // set-up waits for every component of the scene to have started.
    FindBalls();
}

void GamePlayController::OnDestroy() {
    cancelInvoke();
}

void GamePlayController::FindBalls() {
    BallList.clear();
    AllBallList.clear();
    IntialPosBalls.clear();
    SolidBall_List.clear();
    StripesBall_List.clear();
    if (CueBall::Inst) AllBallList.push_back(&CueBall::Inst->object());
    engine::SceneObject* balls = engine().find("Balls");
    if (!balls) {
        engine::Log::warning("pool: the table has no \"Balls\"");
        return;
    }
    const bool nine = NineBallGame();
    const std::size_t count = nine ? 9 : 15;
    NineBallPoolGameController* rules9 = NineBallPoolGameController::Inst.get();
    for (std::size_t i = 0; i < balls->childCount(); ++i) {
        engine::SceneObject* child = balls->child(i);
        if (nine) {
            // 9-ball racks the first nine children in a diamond; the others leave the table.
            if (i >= count) {
                child->setActive(false);
                continue;
            }
            child->setActive(true);
            if (rules9) rules9->SetBallPos(*child, static_cast<int>(i) + 1);
        }
        if (i >= count) break;
        Ball* b = child->getComponent<Ball>();
        if (!b) continue;
        BallList.push_back(b);
        AllBallList.push_back(child);
        IntialPosBalls.push_back(b->transform().position());
        if (nine) continue;
        if (b->Number() < 8) SolidBall_List.push_back(b);
        if (b->Number() > 8) StripesBall_List.push_back(b);
    }
    if (nine && rules9) rules9->AvailableBalls = BallList;
}

void GamePlayController::FirstFrame() {
    started_ = true;
    NineBallPoolGameController* rules9 = NineBallPoolGameController::Inst.get();
    if (NineBallGame() && rules9)
        rules9->HighLightCurrentLowestBall(std::to_string(rules9->CurrentLowestBall));
    constantY = 6.08f;
    DummyCueBall = engine().find("DummyCueBall");
    cueBallTargetObj1 = engine().find("CueBallTargetObj1");
    CueBallTargetObj2 = engine().find("CueBallTargetObj2");
    AfterCueBallHitTarget1DirObj = engine().find("AfterCueBallHitTarget1DirObj");
    userBallToShow = engine().find("UserPotedBalls_Bg");
    opponentBallToShow = engine().find("OponentPotedBalls_Bg");
    if (StickController::Inst && DummyCueBall)
        StickController::Inst->transform().setRotation(DummyCueBall->transform().rotation());
    IsCueBallMovable = true;  // ball in hand for the break
    if (SoundOn()) PlayTableSound(1);
    if (RadivezIvarevUravere::Inst && RadivezIvarevUravere::Inst->IsFromRJT) {
        engine::Log::info("pool: a rejoined table is restored by the reconnection");
        if (ReConnectionHandler::Inst) ReConnectionHandler::Inst->SetReconectionDataOnTable();
    } else if (Preloader::Inst) {
        Preloader::Inst->stopPreLoader();
    }
    // A practice frame starts with the player's break: the first hand-over (turn 1) and its ring.
    if (Practice() && UserController::Inst && UserController::Inst->turnCount == 0)
        UserController::Inst->PassTurn(0);
    if (GS* gs = GS::Inst.get()) {
        SocketEventReceiver::Replay(gs->RemainingEventList);
        gs->RemainingEventList = engine::Json::array();
    }
    if (PlayingUI* hud = PlayingUI::Inst.get()) {
        if (Practice())
            hud->SetHeaderForPracticeMode();
        else
            hud->SetPlayingBasedOnGame();
    }
    UpdateStickPos();
}

void GamePlayController::PlayTableSound(std::size_t source) const {
    if (source < audioSources.size()) audioSources[source]->play();
}

// --- The table's tests ---

void GamePlayController::SetBallsToIsTrigger(bool val) {
    for (Ball* b : BallList) {
        auto* col = b->getComponent<engine::Collider>();
        if (!col) continue;
        if (val) {
            if (b->name() != OnHitCueCollisionName) col->setTrigger(true);
        } else if (!b->IsBallPoted || b->IsBallOnGrill) {
            col->setTrigger(false);
        }
    }
}

bool GamePlayController::IsBallBreaked() const {
    for (std::size_t i = 0; i < BallList.size() && i < IntialPosBalls.size(); ++i)
        if ((BallList[i]->transform().position() - IntialPosBalls[i]).sqrMagnitude() > kBreakTolerance)
            return true;
    return false;
}

bool GamePlayController::IsAllBallStable() const {
    for (const Ball* b : BallList)
        if (b->rigidbody && b->rigidbody->velocity().magnitude() > kStableSpeed) return false;
    if (CueBall::Inst && CueBall::Inst->body && CueBall::Inst->body->velocity().magnitude() > kStableSpeed)
        return false;
    return true;
}

bool GamePlayController::IsAnyBallOnPotAnimation() const {
    for (const Ball* b : BallList)
        if (b->IsPotAnimationRunning) return true;
    return CueBall::Inst && CueBall::Inst->IsCueBallPotAnimationRunning;
}

bool GamePlayController::IsAnyBallTriggerStart() const {
    for (const Ball* b : BallList)
        if (b->IsBallTrigerStart) return true;
    return CueBall::Inst && CueBall::Inst->IsCueBallTrigerStart;
}

bool GamePlayController::IsRolling() const {
    return !IsAllBallStable() || IsCueBallOnGrill || IsAnyBallOnPotAnimation();
}

bool GamePlayController::IsTableAtRest() const {
    const bool railIdle = !PotedBall::Inst || PotedBall::Inst->RunningRoutines() == 0;
    return IsAllBallStable() && !IsAnyBallOnPotAnimation() && !IsAnyBallTriggerStart() && railIdle &&
           searches_ == 0;
}

// --- Every frame ---

void GamePlayController::Update() {
    if (!started_) FirstFrame();
    if (IsRolling())
        RollingFrame();
    else
        RestFrame();
    if (!(StickController::Inst && StickController::Inst->IsStickPulling)) UpdateStickPos();
}

void GamePlayController::RollingFrame() {
    EnableObjects(false);
    UserController* uc = UserController::Inst.get();
    if (uc && !uc->IsHitCue) {
        // The shot's first rolling frame.
        if (!NineBallGame()) {
            CanDecideBall = IsBallBreaked();
        } else if (NineBallPoolGameController* rules9 = NineBallPoolGameController::Inst.get()) {
            rules9->ResetBallHighlightOnTable();
            rules9->ResetIndicatorAnimation();
        }
        uc->OnUserTurnTaken();
        IsBallPotedCheck = PlayingResume = IsCueBallMovable = IsStickPosUpdated = false;
        isAnyBallHitBorder = IsAfterNewBall = false;
        if (CueBallMoveHandler::Inst) CueBallMoveHandler::Inst->ResetMovementObjs(false);
    }
    if (!NineBallGame()) CheckIfUserOn8ball();
}

void GamePlayController::RestFrame() {
    const bool nine = NineBallGame();
    CueBall* cue = CueBall::Inst.get();
    NineBallPoolGameController* rules9 = NineBallPoolGameController::Inst.get();
    // 1. The push between object balls: fixed once the rack is broken, one draw before.
    if (Constant* k = Constant::Inst.get()) {
        if (IsBallBreaked()) {
            k->ballToBallForceFactor = 0.55f;
        } else if (!ballToBallValueDefined) {
            ballToBallValueDefined = true;
            k->ballToBallForceFactor = engine::Random::shared().range(0.55f, 0.65f);
        }
    }
    const bool cueInPocket = cue && cue->IsCueBallTriggerGoal;
    // 2. The deciding ball.
    if (IsFinalBallPoted && !cueInPocket) {
        IsFinalBallPoted = false;
        if (cue && cue->canCreateNewBall) {
            cue->canCreateNewBall = false;
            startCoroutine(NewBall(), "NewBall");
        }
        if (SetFinalBallOnTable) {
            SetFinalBallOnTable = false;
            if (nine) {
                CanRePos9BallOnTable = false;
                if (rules9) rules9->RePose9BallOnTable();
            } else {
                CanRePos8BallOnTable = false;
                DecideWinnerToOpenent();
            }
        } else if (nine) {
            if (rules9) rules9->CheckUserWinning();
        } else {
            DecideWinner();
        }
    }
    // 3. The groups.
    if (!nine && CanDecideBall && !IsBallDecided) DecideBall();
    // 4. The scratch return.
    if (cue && cue->canCreateNewBall) {
        if (IsFinalBallPoted) SetFinalBallOnTable = true;
        cue->canCreateNewBall = false;
        startCoroutine(NewBall(), "NewBall");
    }
    // 5. The re-spots.
    if (!nine && CanRePos8BallOnTable) {
        CanRePos8BallOnTable = false;
        startCoroutine(RePose8BallOnTable(), "RePose8BallOnTable");
    }
    if (nine && CanRePos9BallOnTable) {
        CanRePos9BallOnTable = false;
        if (rules9) rules9->RePose9BallOnTable();
    }
    // 6. The stick on the cue ball, once per stop.
    if (!IsStickPosUpdated) {
        IsStickPosUpdated = true;
        UpdateStickPos();
    }
    // 7. The aim, or the pocket check of a cue ball resting in a pocket's mouth.
    const bool dragging = CueBallMoveHandler::Inst && CueBallMoveHandler::Inst->IsBallDragging;
    if (!dragging && cue && !cue->IsCueBallPoted) {
        if (!cue->IsCueBallTriggerGoal && !cue->IsCueBallTrigerStart) {
            EnableObjects(true);
            if (DrawLineHandler::Inst) DrawLineHandler::Inst->DrawLine();
        } else if (!IsBallPotedCheck) {
            IsBallPotedCheck = true;
            cancelInvoke("CheckCueBallPoted");
            invoke("CheckCueBallPoted", 1.0, [this] { CheckCueBallPoted(); });
        }
    }
    // 8. The end of a shot (in a cash match the shooter decides on the viewer's report instead).
    UserController* uc = UserController::Inst.get();
    if (uc && !(cue && cue->IsCueBallTriggerGoal) && (uc->IsHitCue || uc->IsTimeOut) && Practice())
        ShotEndInPractice();
    // 9. Ball in hand by the table (practice).
    if (Practice()) PracticeBallInHand();
}

void GamePlayController::ShotEndInPractice() {
    UserController* uc = UserController::Inst.get();
    if (!uc) return;
    if (!uc->IsTimeOut) {
        SetBallsToIsTrigger(false);
    } else {
        IsCueBallMovable = true;
        uc->IsTimeOut = false;
        if (PlayingInstructionController::Inst) PlayingInstructionController::Inst->ShowTimeUpInstruction();
    }
    PracticeGameHandler* hints = PracticeGameHandler::Inst.get();
    if (hints && !hints->IsCueAdjusterTapIndicationDone && !uc->IsTimeOut && Result.winner < 0) {
        hints->IsCueAdjusterTapIndicationDone = true;
        hints->ShowTapIndicator();
    }
    const ShotFacts facts = CurrentShotFacts();
    const bool keep = KeepsTurn(facts);
    LastDecision.assign(keep ? "keep" : "pass").append(IsCueBallMovable ? " ballinhand" : "");
    // Built in room kept from the last shot's line.
    static std::string line;
    line.assign("pool: shot ")
        .append(std::to_string(ShotsStruck))
        .append(" ends: ")
        .append(LastDecision)
        .append(Practice() ? " (practice: the player plays on)" : "");
    engine::Log::info(line);
    if (!NineBallGame()) {
        uc->PassTurn(0);
        uc->IsHitCue = false;
        ResetVariables();
        return;
    }
    NineBallPoolGameController* rules9 = NineBallPoolGameController::Inst.get();
    if (rules9) rules9->ResetBallHighlightOnTable();
    uc->PassTurn(0);
    if (rules9) {
        rules9->CurrentLowestBall = rules9->GetLowestBall();
        rules9->HighLightCurrentLowestBall(std::to_string(rules9->CurrentLowestBall));
    }
    // Once per shot: the shot flag is cleared as in 8-ball, so the turn does not pass on every frame.
    uc->IsHitCue = false;
    ResetVariables();
}

void GamePlayController::PracticeBallInHand() {
    CueBallMoveHandler* hand = CueBallMoveHandler::Inst.get();
    if (!IsCueBallMovable || !hand || hand->TouchEnabled() || Result.winner >= 0) return;
    hand->FollowCueBall();
    hand->EnableObjectForTouch(true);
    hand->ShowHandOnCueBall(true);
    const int turn = UserController::Inst ? UserController::Inst->turnCount : 0;
    PracticeGameHandler* hints = PracticeGameHandler::Inst.get();
    if (hints && turn > 1 && !hints->IsCueBallMoveAnimationStart && !hints->IsTapIndicatorRunning) {
        hints->IsCueBallMoveAnimationStart = true;
        hints->StartCueBallMoveAnimation();
    }
    double wait = 0.2;
    if (turn == 1) {
        if (PlayingInstructionController::Inst)
            PlayingInstructionController::Inst->ShowUserBreakingInstruction();
        wait = 2.5;
    } else if (IsAnyBallNotHitedInstructionShow) {
        wait = 2.5;
    }
    startCoroutine(ManageBallInHandInstruction(wait), "ManageBallInHandInstruction");
}

// --- The shot ---

void GamePlayController::OnStickSliderUp(float stickSliderValue) {
    onSickSliderUpCueBallToOtherBallDir = cueBallToOtherBallDir;
    onStickSliderUpBallToCueBallDir = ballToCueBallDir;
    // A release that cannot strike is no shot: nothing of a shot is recorded, and every ball stays solid.
    const CueBall* cue = CueBall::Inst.get();
    const bool cueStill = cue && cue->body && cue->body->velocity().magnitude() < kStableSpeed;
    if (Result.winner >= 0 || IsWinnerDecided) {
        engine::Log::info("pool: the frame is decided; no further shot");
        return;
    }
    if (stickSliderValue <= 0 || !IsAllBallStable() || !cueStill) {
        engine::Log::info("pool: the release strikes nothing (power 0 or the table moving)");
        return;
    }
    auto* probe = DummyCueBall ? DummyCueBall->getComponent<engine::Rigidbody>() : nullptr;
    const auto hit = probe && DummyCueBall->activeInHierarchy()
                         ? probe->sweepTest(DummyCueBall->transform().forward(), kAimReach)
                         : std::nullopt;
    if (!hit || !hit->collider) {
        engine::Log::info("pool: the aim meets nothing; no shot");
        return;
    }
    const engine::SceneObject& target = hit->collider->object();
    OnHitCueCollisionName = target.name();
    const bool rail = pooltags::Contains(target.tag(), "border") || pooltags::Contains(target.tag(), "goal");
    float factor = 40;
    if (Constant::Inst)
        factor = rail ? Constant::Inst->StickForceFactor_Border : Constant::Inst->StickForceFactor_Ball;
    SetBallsToIsTrigger(true);
    if (!HitCueBallInDirection(factor * stickSliderValue)) {
        SetBallsToIsTrigger(false);
        return;
    }
    if (PhotonPlayingManager::Inst) PhotonPlayingManager::Inst->ShotMyTurn();
}

bool GamePlayController::HitCueBallInDirection(float force) {
    CueBall* cue = CueBall::Inst.get();
    if (!IsAllBallStable() || force <= 0 || !cue || !cue->body) return false;
    if (cue->body->velocity().magnitude() >= kStableSpeed) return false;
    if (SoundOn() && !cue->audioSources.empty()) cue->audioSources.back()->play();
    if (CueBallMoveHandler::Inst) CueBallMoveHandler::Inst->ResetMovementObjs(false);
    Vec3 dir = StickController::Inst ? StickController::Inst->transform().forward()
               : DummyCueBall        ? DummyCueBall->transform().forward()
                                     : Vec3::forward();
    cue->body->addVelocityChangeAtPosition(dir * force, cue->transform().position());
    ++ShotsStruck;
    engine::Log::info("pool: shot " + std::to_string(ShotsStruck) + " struck at " + OnHitCueCollisionName +
                      " with force " + std::to_string(force));
    if (!Practice() && Shooter())
        SocketHandler::Send(SocketEventManager::TAKESHORT(dir.x, dir.y, dir.z, force));
    return true;
}

// --- Aim objects ---

void GamePlayController::UpdateStickPos() {
    if (!CueBall::Inst) return;
    const Vec3 at = CueBall::Inst->transform().position();
    if (DummyCueBall) DummyCueBall->transform().setPosition(at);
    if (StickController* stick = StickController::Inst.get()) {
        stick->transform().setPosition(at);
        stick->SetStickPositionValue();
    }
}

void GamePlayController::CheckAndUpdateStickPosOnDragStart() {
    if (!CueBall::Inst || !StickController::Inst) return;
    if (StickController::Inst->transform().position() != CueBall::Inst->transform().position())
        UpdateStickPos();
}

void GamePlayController::ShowAimObjects(bool show) {
    if (StickController* stick = StickController::Inst.get())
        if (engine::SceneObject* visible = stick->object().child(0)) visible->setActive(show);
    for (engine::SceneObject* o : {DummyCueBall, cueBallTargetObj1, AfterCueBallHitTarget1DirObj})
        if (o) o->setActive(show);
}

void GamePlayController::EnableObjects(bool show) {
    const StickController* stick = StickController::Inst.get();
    const engine::SceneObject* visible = stick ? stick->object().child(0) : nullptr;
    if (visible ? visible->activeSelf() == show : (DummyCueBall && DummyCueBall->activeSelf() == show))
        return;
    if (show) {
        if (CueBall::Inst) CueBall::Inst->ResetCueBallVariables();
    } else {
        if (UserController::Inst)
            for (User* u : UserController::Inst->UserList) u->StopTurnAnimation();
        IsAnyBallNotHitedInstructionShow = false;
    }
    ShowAimObjects(show);
}

void GamePlayController::CheckCueBallPoted() {
    // A cue ball that ran through a pocket's mouth and out again is on the table: both marks go.
    if (CueBall* cue = CueBall::Inst.get(); cue && !cue->IsCueBallPoted) {
        cue->IsCueBallTriggerGoal = false;
        cue->IsCueBallTrigerStart = false;
    }
}

void GamePlayController::OnUserTimerAnimationDone() {
    if (StickDragController::Inst) StickDragController::Inst->ResetStick();
}

void GamePlayController::ResetVariables() {
    LastCollectedBall_List.clear();
    BallDecideList.clear();
    CueBall_List.clear();
    if (CueBall::Inst) {
        CueBall::Inst->ClearColliderListOfCue();
        CueBall::Inst->IsFirstTargetHited = false;
        CueBall::Inst->IsBallCollisionChecked = false;
    }
    isAnyBallHitBorder = false;
    IsHitedWrongBall = false;
    if (PotedBall::Inst) PotedBall::Inst->PotedBallCounter = 0;
}

// --- Snapshots ---

void GamePlayController::FixedUpdate() {
    if (!started_) return;
    const CueBall* cue = CueBall::Inst.get();
    const bool moving = !IsAllBallStable() || IsCueBallOnGrill || (cue && cue->IsCueBallTrigerStart) ||
                        IsAnyBallOnPotAnimation();
    RadivezIvarevUravere* rooms = RadivezIvarevUravere::Inst.get();
    if (moving) {
        if (a == 1 && canRun && Shooter()) SendSnapshot();
        a = a == 15 ? 0 : a + 1;
        sawMotion_ = true;
    } else if (sawMotion_) {
        // The shooter's table has come to rest: its last snapshot lets the viewer replay the whole shot.
        sawMotion_ = false;
        if (!Practice() && Shooter() && rooms && rooms->dataSent) SendSnapshot(true);
    }
    if (!startMovement) return;
    if (fixedCounter == 1) {
        if (!multiplayerDataArray.pop(replaying_)) {
            startMovement = false;
        } else {
            const bool rejoin = rooms && rooms->IsFromRJT;
            if (!rejoin && !Shooter()) ApplySnapshot(replaying_);
            if (multiplayerDataArray.empty() && finalQueued_) {
                finalQueued_ = false;
                OpponentFinalApplied = true;
            }
        }
    }
    fixedCounter = fixedCounter == 15 ? 0 : fixedCounter + 1;
}

void GamePlayController::SendSnapshot(bool final) {
    if (Practice()) return;
    std::vector<Vec3>& s = snapshot_;  // kept: no allocation per snapshot once the match runs
    s.clear();
    s.reserve(AllBallList.size() * 3);
    for (engine::SceneObject* o : AllBallList) {
        const auto* body = o->getComponent<engine::Rigidbody>();
        s.push_back(o->transform().position());
        s.push_back(body ? body->velocity() : Vec3());
        s.push_back(body ? body->angularVelocity() : Vec3());
    }
    ++SnapshotsSent;
    RadivezIvarevUravere* rooms = RadivezIvarevUravere::Inst.get();
    if (!rooms) return;
    if (final)
        rooms->TellOpponentFinalBallValues(s);
    else
        rooms->TellOpponentUpdatedBallValues(s);
}

void GamePlayController::ApplySnapshot(const std::vector<Vec3>& s) {
    for (std::size_t k = 0; k < AllBallList.size() && 3 * k + 2 < s.size(); ++k) {
        engine::SceneObject* o = AllBallList[k];
        if (const Ball* b = o->getComponent<Ball>(); b && b->IsBallSendForMovement) continue;
        if (k == 0 && CueBall::Inst && CueBall::Inst->IsCueBallTriggerGoal) continue;
        auto* body = o->getComponent<engine::Rigidbody>();
        if (body) {
            body->setVelocity(s[3 * k + 1]);
            body->setAngularVelocity(s[3 * k + 2]);
        }
        o->transform().setPosition(s[3 * k]);
    }
}

void GamePlayController::BallSyncronizationForOpponent(const std::vector<Vec3>& snapshot) {
    multiplayerDataArray.push(snapshot);
    ReplayQueuePeak = std::max(ReplayQueuePeak, multiplayerDataArray.size());
    if (counterFixPositionMulti++ == 9) {
        if (CueBallMoveHandler* hand = CueBallMoveHandler::Inst.get()) {
            hand->EnableObjectForTouch(false);
            hand->ShowHandOnCueBall(false);
        }
        startMovement = opponentShotStart = true;
        if (StickDragController::Inst) StickDragController::Inst->StickUpForOpponent();
    }
}

void GamePlayController::BallStablePositionForOpponent(const std::vector<Vec3>& snapshot) {
    counterFixPositionMulti = 0;
    multiplayerDataArray.push(snapshot);
}

void GamePlayController::FinalSnapshotForOpponent(const std::vector<Vec3>& snapshot) {
    BallStablePositionForOpponent(snapshot);
    ReplayQueuePeak = std::max(ReplayQueuePeak, multiplayerDataArray.size());
    finalQueued_ = true;
    OpponentFinalApplied = false;
    if (!startMovement) {
        // A short shot: fewer than ten snapshots came before this one; the replay starts now.
        if (CueBallMoveHandler* hand = CueBallMoveHandler::Inst.get()) {
            hand->EnableObjectForTouch(false);
            hand->ShowHandOnCueBall(false);
        }
        startMovement = opponentShotStart = true;
        if (StickDragController::Inst) StickDragController::Inst->StickUpForOpponent();
    }
}

void GamePlayController::SetBallOnHandForOpponent() {
    CueBallMoveHandler* hand = CueBallMoveHandler::Inst.get();
    if (!hand) return;
    hand->FollowCueBall();
    hand->EnableObjectForTouch(true);
    hand->ShowHandOnCueBall(true);
    const int turn = UserController::Inst ? UserController::Inst->turnCount : 0;
    const double wait = turn == 1 || IsAnyBallNotHitedInstructionShow ? 2.5 : 0.2;
    startCoroutine(ManageBallInHandInstruction(wait), "ManageBallInHandInstruction");
}

void GamePlayController::ShareTableDataToOurServer(const std::string& turnId, const std::string& label) {
    engine::Log::info("GamePlayController.ShareTableDataToOurServer " + turnId + " " + label);
    auto names = [](const auto& list) {
        std::vector<std::string> out;
        out.reserve(list.size());
        for (const auto* o : list) out.push_back(o->name());
        return out;
    };
    std::vector<std::string> available;
    if (NineBallPoolGameController* rules9 = NineBallPoolGameController::Inst.get(); rules9 && NineBallGame())
        available = names(rules9->AvailableBalls);
    SocketHandler::Send(SocketEventManager::TURNPASS(turnId, PhotonPlayingManager::BallRecords(),
                                                     names(AllPotedBall_List), names(SolidBall_List),
                                                     names(StripesBall_List), IsBallDecided, available));
}
