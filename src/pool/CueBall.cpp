/*
 * Steers the cue ball through a shot and, when it is potted, through the pocket, onto the return
 * rail and back to the table. A ball contact passes through OnBallContact, which tests the foul
 * and hands over to a routine that overwrites both balls' velocities. A pocket trigger records its
 * target, StartDrop runs the drop coroutine, and contact with the pocket floor ends it and hides
 * the ball. The contact lists gather what was touched, so ClearColliderListOfCue has to run
 * between shots for the first-contact tests to hold.
 */
#include "pool/CueBall.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/MeshRenderer.h"
#include "pool/Ball.h"
#include "pool/Constant.h"
#include "pool/GamePlayController.h"
#include "pool/NineBallPoolGameController.h"
#include "pool/PlayingInstructionController.h"
#include "pool/PoolTags.h"
#include "pool/PotedBall.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/UserController.h"
#include "shell/AudioManager.h"
#include "shell/HandOver.h"

using engine::Vec3;

namespace {

// Adds the absolute components instead of taking the length, so (3, 0, 4) gives 7, not 5. It feeds
// sound volumes only.
float SpeedSum(Vec3 v) {
    return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z);
}

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void CueBall::Awake() {
    body = getComponent<engine::Rigidbody>();
    cueball_child = object().child(0);
    CueBallColliderObjs.reserve(kContactListRoom);
    CueBallCollisionStayObjs.reserve(kStayListRoom);
    // The drop and rail routines, and the first-hit call re-armed at every contact of a shot.
    reserveWaits(4, 8);
}

void CueBall::Start() {
    // FixedUpdate restores this height when a ball leaves a pocket again, and the whole position
    // is the re-spot place before the break.
    IntialCueBallPos = transform().position();
    speed = 4;
    audioSources = object().getComponents<engine::AudioSource>();
}

// Stays silent when the ball has fewer sources than asked for, when there is no audio manager, or
// when sound is switched off.
void CueBall::PlaySound(std::size_t source, float volume) const {
    if (source >= audioSources.size() || !AudioManager::Inst || !AudioManager::Inst->isPlayingSoundOn) return;
    audioSources[source]->setVolume(volume);
    audioSources[source]->play();
}

void CueBall::FixedUpdate() {
    if (!body) return;
    // A cue ball that ran through a pocket's mouth and out again is back on the table: it no longer counts
    // as between a pocket and the rail, or the table would never rest.
    if (IsCueBallTriggerGoal && !IsCueBallMoveToBottom && !IsCueBallPoted &&
        engine().time().fixedTime() - pocketSeenAt_ > kLeftPocketSeconds) {
        IsCueBallTriggerGoal = false;
        IsCueBallTrigerStart = false;
        // Undoes what OnTriggerEnter switched on. The height is restored too, because the ball may
        // have sunk while gravity acted.
        body->setUseGravity(false);
        body->setFreezePositionY(true);
        Vec3 p = transform().position();
        p.y = IntialCueBallPos.y;
        transform().setPosition(p);
    }
    const Vec3 v = body->velocity();
    // Kept for the cushion contact, where the body's own velocity may already be the physics'
    // rebound.
    preVelocity = v.normalized();
    if (v.magnitude() < Ball::kStopSpeed) {
        body->setVelocity(Vec3::zero());
        body->setAngularVelocity(Vec3::zero());
    }
}

void CueBall::OnCollisionEnter(const engine::Collision& c) {
    if (!c.collider) return;
    engine::SceneObject& other = c.object();
    const std::string& tag = other.tag();
    GamePlayController* gp = GamePlayController::Inst.get();
    // Recorded before any test, so the first contact since the list was cleared sees a size of 1.
    // Cushions count too: a ball reached off a cushion is not a first contact.
    if (!pooltags::Contains(tag, "base")) CueBallColliderObjs.push_back(&other);
    const Vec3 n = c.contactCount > 0 ? c.contact(0).normal.normalized() : Vec3::zero();
    if (pooltags::Contains(tag, "Corner")) {
        if (gp) {
            gp->SetBallsToIsTrigger(false);
            gp->isAnyBallHitBorder = true;
        }
    }
    if (pooltags::Contains(tag, "goalbottom")) {
        if (gp) {
            gp->SetBallsToIsTrigger(false);
            gp->isAnyBallHitBorder = true;
            gp->CueBall_List.push_back(&object());
        }
        // The bottom flag is what ends the loop in CueBallMoveToBottom.
        IsCueBallPotAnimationRunning = IsCueBallTouch_Bottom = IsCueBallPoted = true;
        if (PlayingInstructionController::Inst)
            PlayingInstructionController::Inst->ShowCueBallPotedInstruction();
        HideCueBallAndMoveToGrill();
    }
    if (pooltags::Contains(tag, "border") && body) {
        PlaySound(2, SpeedSum(body->velocity()) * 0.125f);
        if (gp) {
            gp->SetBallsToIsTrigger(false);
            gp->isAnyBallHitBorder = true;
        }
        // The physics' bounce is discarded. The last stored direction is mirrored about the normal
        // and given the impact speed: direction (0.6, 0, 0.8) against normal (-1, 0, 0) at
        // relative speed 5 leaves as (-3, 0, 4). Flat drops any vertical part.
        body->setVelocity(Vec3::zero());
        body->setAngularVelocity(Vec3::zero());
        body->setVelocity(Flat(Vec3::reflect(preVelocity, n) * c.relativeVelocity.magnitude()));
    }
    if (pooltags::IsObjectBallTag(tag)) OnBallContact(c, n);
    if (pooltags::Contains(tag, "grillturn")) {
        IsCueBallTouch_Turn = true;
        transform().resetRotation();
    }
    if (pooltags::Contains(tag, "grillend") && !(gp && gp->IsNewBallCreated) && IsCueBallOnGrill) Park();
}

// The foul test comes before the return for a ball that was not aimed at, so a wrong ball is
// judged even when its contact is left to the physics.
void CueBall::OnBallContact(const engine::Collision& c, Vec3 n) {
    engine::SceneObject& other = c.object();
    GamePlayController* gp = GamePlayController::Inst.get();
    if (IsCueBallOnGrill) {
        // On the rail the cue ball only queues up: a ball resting there parks it, and nothing of the shot's
        // handling applies.
        const Ball* ball = other.getComponent<Ball>();
        if ((c.rigidbody && c.rigidbody->isKinematic()) || (ball && ball->IsBallTouch_End)) Park();
        return;
    }
    if (!IsFirstTargetHited) {
        // Each contact restarts the wait, so the flag is set kFirstHitSeconds after the latest
        // one. Once it is set, no further timer is armed.
        cancelInvoke("CompleteFirstHit");
        invoke("CompleteFirstHit", kFirstHitSeconds, [this] { CompleteFirstHit(); });
    }
    // The foul of the first ball touched, once per shot.
    const bool eightBall = HandOver::Selection() != VentroSelectionType::NineBallPool;
    if (eightBall) {
        // Until the groups are decided the check is not used up, and contacts pass without a foul.
        if (gp && gp->IsBallDecided && !IsBallCollisionChecked) {
            IsBallCollisionChecked = true;
            // In a cash match only the serving side judges; the other side still marks the contact
            // as checked.
            const bool viewer = HandOver::MatchMode() == GameMode::Cash &&
                                !(RadivezIvarevUravere::Inst && RadivezIvarevUravere::Inst->isServer);
            if (!viewer) CheckIfUserHitWrongBall();
        }
    } else if (!IsBallCollisionChecked) {
        IsBallCollisionChecked = true;
        if (NineBallPoolGameController::Inst)
            NineBallPoolGameController::Inst->CheckIfUserHitLowestBallOrNot();
        else
            engine::Log::info("pool: no 9-ball rules on the table; the lowest-ball test is skipped");
    }
    const std::string aimed = gp ? gp->OnHitCueCollisionName : std::string();
    const bool first = CueBallColliderObjs.size() <= 1;
    if (first && other.name() != aimed) return;  // not the aimed ball: the physics' result stands
    if (gp) gp->SetBallsToIsTrigger(false);
    // The first contact uses the direction stored while aiming. Later ones use the reversed
    // contact normal, which points from the cue ball to the struck ball.
    otherballdir = first && gp ? gp->onSickSliderUpCueBallToOtherBallDir : -n;
    otherballdir.y = 0;
    if (otherballdir == Vec3::zero()) otherballdir = Flat(-n);  // no aim was taken: along the line of centres
    // The smaller sum sets the volume: 6 and 14 give 0.6.
    if (!audioSources.empty() && body && c.rigidbody)
        PlaySound(0, std::min(SpeedSum(body->velocity()), SpeedSum(c.rigidbody->velocity())) / 10);
    if (!body || !c.rigidbody || otherballdir == Vec3::zero()) return;
    Vec3 f = otherballdir.normalized();
    Vec3 u = Vec3::up();
    // The child serves as a frame turned to the struck ball's direction. Without a child, the
    // normalized direction and world up take its place.
    if (cueball_child) {
        cueball_child->transform().setForward(otherballdir);
        f = cueball_child->transform().forward();
        u = cueball_child->transform().up();
    }
    const Vec3 left = Vec3::cross(f, u);
    const Vec3 right = Vec3::cross(u, f);
    // The sign tells which side of the struck ball's line the cue ball was heading for. With
    // otherballdir (0, 0, 1) and up (0, 1, 0), right is (1, 0, 0); a velocity along (1, 0, 1)
    // gives about -0.71, so right is chosen and the cue ball carries on toward +x.
    const float dir = Vec3::dot(Vec3::cross(body->velocity().normalized(), otherballdir), u);
    const float radius = Constant::Inst ? Constant::Inst->_ballRedius : 0.25f;
    DecideBallVelocityBasedOnCollisionAngleAndCollisionVelocity(
        dir, left, right, c.relativeVelocity, c.contactCount > 0 ? c.contact(0).point : Vec3(), n * radius,
        c.rigidbody, otherballdir);
}

// Sends the struck ball along OtherBallDir and the cue ball off at a right angle to it, unless a
// spin was set. With default factors, a unit OtherBallDir and both speeds at 8, a near-full hit
// gives the struck ball 5.6 and the cue ball 2.4; a thinner hit leaves the cue ball 5.6.
void CueBall::DecideBallVelocityBasedOnCollisionAngleAndCollisionVelocity(float Dir, Vec3 left, Vec3 right,
                                                                          Vec3 relativeVelocity, Vec3, Vec3,
                                                                          engine::Rigidbody* otherBody,
                                                                          Vec3 OtherBallDir) {
    if (!body || !otherBody) return;
    const Vec3 side = Dir < 0 ? right : left;
    const Vec3 velocity = body->velocity();
    const float a = pooltags::ContactAngle(velocity.normalized(), side);
    const float rel = relativeVelocity.magnitude();
    // These fallbacks equal the defaults in Constant.
    float factor = 0.7f, minFactor = 0.3f, avgFactor = 0.5f, otherFactor = 0.7f;
    if (Constant::Inst) {
        factor = Constant::Inst->max_CueForceFactor;
        minFactor = Constant::Inst->min_CueForceFactor;
        avgFactor = Constant::Inst->avg_CueForceFactor;
        otherFactor = Constant::Inst->otherBallForceFactor;
    }
    // The angle is taken against the sideways direction, so values near 90 mean a nearly full hit.
    // A relative speed of exactly 10 still takes the smaller factor.
    if (a >= 82 && a <= 90) factor = rel <= 10 ? minFactor : avgFactor;
    GamePlayController* gp = GamePlayController::Inst.get();
    float newSpeed = velocity.magnitude() * factor;
    // The spin setting serves one contact: clearing the flag sends the next contact back to the
    // side direction.
    if (gp && gp->IsCueAdjusterActive) {
        gp->IsCueAdjusterActive = false;
        gp->CanGiveAngularVelocity = true;
        if (engine::SceneObject* marker = engine().find("Btn_Marker"))
            marker->transform().setLocalPosition({});
        // The panel's direction may have any length: the cue ball leaves at the spin speed whatever it is.
        cueballdir = gp->AfterCueAdjustCueDir.normalized();
        newSpeed = kSpinSpeed;
    } else {
        cueballdir = side;
    }
    // Both bodies lose the physics' result and their spin first; the speeds used below were read
    // before this point.
    body->setVelocity(Vec3::zero());
    body->setAngularVelocity(Vec3::zero());
    otherBody->setVelocity(Vec3::zero());
    otherBody->setAngularVelocity(Vec3::zero());
    otherBody->setVelocity(OtherBallDir * (rel * otherFactor));
    body->setVelocity(cueballdir * newSpeed);
}

void CueBall::OnCollisionStay(const engine::Collision& c) {
    if (!c.collider) return;
    engine::SceneObject& other = c.object();
    const std::string& tag = other.tag();
    if (!pooltags::Contains(tag, "base")) CueBallCollisionStayObjs.push_back(&other);
    if (pooltags::Contains(tag, "Corner")) StartDrop();
    if (c.contactCount < 1 || !body) return;
    const Vec3 n = c.contact(0).normal.normalized();
    const float rel = c.relativeVelocity.magnitude();
    if (pooltags::IsObjectBallTag(tag)) {
        GamePlayController* gp = GamePlayController::Inst.get();
        const std::string aimed = gp ? gp->OnHitCueCollisionName : std::string();
        // As in OnBallContact, a lone contact with a ball that was not aimed at is left to the
        // physics.
        if (CueBallCollisionStayObjs.size() <= 1 && other.name() != aimed) return;
        if (rel < Ball::kPushSpeed && c.rigidbody) {
            const Vec3 centre = other.transform().position();
            // Equal and opposite nudges along the normal, growing with the relative speed: at 1.5
            // each ball gets 0.03.
            c.rigidbody->addVelocityChangeAtPosition(n * (-0.02f * rel), centre);
            body->addVelocityChangeAtPosition(n * (0.02f * rel), centre);
        }
    }
    if (pooltags::Contains(tag, "border") && rel < Ball::kPushSpeed)
        body->addVelocityChangeAtPosition(n * (0.02f * rel), other.transform().position());
}

void CueBall::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& o = other.object();
    if (!pooltags::IsPocketTrigger(o.name(), o.tag()) || !body) return;
    GamePlayController* gp = GamePlayController::Inst.get();
    // On the table the height is frozen, so both settings must change before the ball can sink.
    body->setUseGravity(true);
    body->setFreezePositionY(false);
    IsCueBallTriggerGoal = true;
    pocketSeenAt_ = engine().time().fixedTime();
    AfterPotTarget1Obj = o.child(0);
    AfterPotTarget2Obj = o.findChild("Target1");
    // Without this target StartDrop refuses to run.
    if (!AfterPotTarget2Obj) engine::Log::warning("pool: pocket '" + o.path() + "' has no \"Target1\"");
    if (gp) {
        ++gp->BallCollectedCounter;
        gp->IsNewBallCreated = false;
    }
    IsCueBallTrigerStart = true;
    PlaySound(1, audioSources.size() > 1 ? audioSources[1]->volume() : 1);
    // A slow ball gets a push equal to its offset from the trigger's first child, so 0.3 away adds
    // a speed of 0.3. A faster one keeps its own motion.
    if (body->velocity().magnitude() <= kPocketPullSpeed && AfterPotTarget1Obj)
        body->addVelocityChange(AfterPotTarget1Obj->transform().position() - transform().position());
}

void CueBall::OnTriggerStay(engine::Collider& other) {
    engine::SceneObject& o = other.object();
    const bool pocket = pooltags::IsPocketTrigger(o.name(), o.tag());
    // Refreshing the time while the ball is inside keeps InsidePocket true and holds off the
    // return to the table in FixedUpdate.
    if (pocket) pocketSeenAt_ = engine().time().fixedTime();
    if (pooltags::Contains(o.tag(), "Corner") || pocket) StartDrop();
}

// With a step of 0.02 s the limit is 0.03 s: an age of 0.02 still counts, 0.04 does not.
bool CueBall::InsidePocket() const {
    // Reported inside a pocket trigger by this physics step or the one before.
    return IsCueBallTriggerGoal &&
           engine().time().fixedTime() - pocketSeenAt_ <= 1.5 * engine().time().fixedDelta();
}

void CueBall::StartDrop() {
    // Only a cue ball inside a pocket drops, toward that pocket's floor: a ball that ran through a pocket
    // and out again, or touches a jaw from the table, is left to the physics.
    if (IsCueBallMoveToBottom || !InsidePocket() || !AfterPotTarget2Obj) return;
    // Set before the coroutine starts, because the stay callbacks call again while the drop is
    // running.
    IsCueBallMoveToBottom = true;
    startCoroutine(CueBallMoveToBottom(), "CueBallMoveToBottom");
}

engine::Routine CueBall::CueBallMoveToBottom() {
    if (body) {
        body->setVelocity(Vec3::zero());
        body->setUseGravity(false);
    }
    transform().resetRotation();
    // The loop ends on the floor contact, not on reaching the target; until that contact comes the
    // ball is held there.
    while (!IsCueBallTouch_Bottom && AfterPotTarget2Obj) {
        // Only the drop moves the ball now: a push from a ball or gravity would carry it out of the pocket.
        if (body) {
            body->setVelocity(Vec3::zero());
            body->setUseGravity(false);
        }
        // Distance for one physics step, so the drop speed does not depend on the step length.
        const float step = kDropSpeed * static_cast<float>(engine().time().fixedDelta());
        transform().setPosition(
            Vec3::moveTowards(transform().position(), AfterPotTarget2Obj->transform().position(), step));
        // A new random angle at each step makes the ball look as if it tumbles.
        transform().setEulerAngles({engine::Random::shared().range(0.0f, 360.0f), 0, 0});
        co_await engine::WaitFixedStep();
    }
}

void CueBall::CompleteFirstHit() {
    IsFirstTargetHited = true;
}

// Compares the first ball touched with the shooter's group. For the solid player an 11 is a foul,
// a 3 is not, and the 8 is one unless Can8BallStrike allows it. A shooter who matches neither
// group commits no foul here.
void CueBall::CheckIfUserHitWrongBall() {
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp) return;
    const engine::SceneObject* first = CheckFirstBallHitWithCueBall();
    if (!first) return;
    const int k = pooltags::BallNumber(first->name());
    const int shooter = UserController::Inst ? UserController::Inst->current_Turn : 0;
    const bool can8 = UserController::Inst && UserController::Inst->Can8BallStrike(shooter);
    std::string message;
    bool foul = false;
    if (shooter == gp->solid) {
        foul = (k == 8 && !can8) || k > 8;
        message = " need to hit solid ball.";
    } else if (shooter == gp->stripes) {
        foul = (k == 8 && !can8) || k <= 7;
        message = " need to hit stripes ball.";
    }
    if (foul) {
        if (PlayingInstructionController::Inst)
            PlayingInstructionController::Inst->ShowWrongBallHitedInstruction(message);
        else
            engine::Log::info("pool: no footer on the table; the hint \"" + message + "\" is not shown");
        gp->IsHitedWrongBall = true;
    }
    // Reads the controller's flag rather than the local result, so a wrong hit already recorded
    // also frees the cue ball.
    if (gp->IsHitedWrongBall) gp->IsCueBallMovable = true;
}

// The list is in contact order, so the first match is the earliest ball touched. Cushions are
// skipped, and null means no ball was hit.
engine::SceneObject* CueBall::CheckFirstBallHitWithCueBall() const {
    for (engine::SceneObject* o : CueBallColliderObjs)
        if (o && pooltags::Contains(o->tag(), "ball")) return o;
    return nullptr;
}

// Ends the rail journey by making the body kinematic, so balls arriving later cannot push it.
// ResetCueBall reverses this.
void CueBall::Park() {
    IsCueBallTrigerStart = false;
    if (body) {
        body->setVelocity(Vec3::zero());
        body->setAngularVelocity(Vec3::zero());
        body->setKinematic(true);
    }
    IsCueBallTouch_End = true;
    IsCueBallPotAnimationRunning = false;
    canCreateNewBall = true;
    Vec3 local = transform().localPosition();
    local.y = 50;
    transform().setLocalPosition(local);
    transform().resetRotation();
    if (GamePlayController::Inst) GamePlayController::Inst->IsCueBallOnGrill = false;
}

void CueBall::HideCueBallAndMoveToGrill() {
    GamePlayController* gp = GamePlayController::Inst.get();
    if (gp) gp->IsCueBallMovable = true;
    EnableCueBall(false);
    // Raised before the rail routine starts; Park or SetCueBallOnTableAfterPoted lowers it again.
    if (gp) gp->IsCueBallOnGrill = true;
    if (PotedBall::Inst)
        startCoroutine(PotedBall::Inst->ShowCueBAllOnGrill(&object()), "ShowCueBAllOnGrill");
    else
        engine::Log::warning("pool: no ball-return rail on the table; the cue ball stays in its pocket");
}

// Once the rack is broken the ball goes to its parent's origin, before that to its starting place.
// ResetCueBall is needed because Park left the body kinematic.
void CueBall::SetCueBallOnTableAfterPoted() {
    GamePlayController* gp = GamePlayController::Inst.get();
    if (gp) gp->IsCueBallOnGrill = false;
    if (gp && gp->IsBallBreaked())
        transform().setLocalPosition({});
    else
        transform().setPosition(IntialCueBallPos);
    ResetCueBall();
    EnableCueBall(true);
}

void CueBall::ResetCueBall() {
    IsCueBallOnGrill = IsCueBallTouch_Turn = IsCueBallTouch_End = false;
    if (body) body->setKinematic(false);
}

// Switches only the drawing; the body and collider stay active, so a hidden ball can still touch
// things.
void CueBall::EnableCueBall(bool val) {
    if (auto* mesh = getComponent<engine::MeshRenderer>()) mesh->setEnabled(val);
    if (cueball_child)
        if (auto* mesh = cueball_child->getComponent<engine::MeshRenderer>()) mesh->setEnabled(val);
}

// Brings back the table state, without gravity and at a fixed height, that entering a pocket had
// lifted.
void CueBall::ResetCueBallVariables() {
    if (!body) return;
    body->setUseGravity(false);
    body->setFreezePositionY(true);
}

// With old entries left in, the next shot's first contact would be handled as a later one, and the
// foul test would judge a ball from the previous shot.
void CueBall::ClearColliderListOfCue() {
    CueBallColliderObjs.clear();
    CueBallCollisionStayObjs.clear();
}

void CueBall::ResetPotAnimationVector() {
    canBallMoveForGoal = false;
    GoalMovementPos.clear();
    nextPoint = Vec3::zero();
    index = 0;
}
