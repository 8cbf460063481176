/*
 * Runs one object ball: its contacts on the table, its trip through a pocket and its arrival on
 * the return rail. On the table, physics callbacks adjust velocities using the direction saved in
 * FixedUpdate. A pocket trigger builds a list of points and starts the path, Update moves the ball
 * along it, and EndPotPath reports the pot to the referee and hands the ball to the rail. From the
 * trigger on, `IsBallPoted` switches the collision handler to rail rules.
 * ResetPotedAnimationVariables has to run before the same ball can travel a path again.
 */
#include "pool/Ball.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/MeshRenderer.h"
#include "pool/Constant.h"
#include "pool/CueBall.h"
#include "pool/GamePlayController.h"
#include "pool/NineBallPoolGameController.h"
#include "pool/PoolTags.h"
#include "pool/PotedBall.h"
#include "shell/AudioManager.h"
#include "shell/HandOver.h"

using engine::Vec3;

namespace pooltags {

// The whole name must be a number: "12" gives 12, while "12a", an empty name or a number too large
// for int gives 0.
int BallNumber(std::string_view name) {
    int n = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    return ec == std::errc() && end == name.data() + name.size() ? n : 0;
}

}  // namespace pooltags

namespace {

bool PlayingSoundOn() {
    return AudioManager::Inst && AudioManager::Inst->isPlayingSoundOn;
}

// A loudness measure rather than a true speed: (3, 0, 4) gives 7, where the magnitude would be 5.
float SpeedSum(Vec3 v) {
    return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z);
}

// Every selection except nine-ball is played by the eight-ball rules.
bool IsEightBallGame() {
    return HandOver::Selection() != VentroSelectionType::NineBallPool;
}

// The order the pocket path visits the trigger's points: the first three twice.
constexpr const char* kPathPoints[] = {"pt1", "pt2", "pt3", "pt4", "pt5", "pt6",
                                       "pt1", "pt2", "pt3", "pt7", "pt8", "pt9"};

}  // namespace

int Ball::Number() const {
    return pooltags::BallNumber(name());
}

void Ball::Awake() {
    rigidbody = getComponent<engine::Rigidbody>();
    GoalMovementPos.reserve(std::size(kPathPoints));  // a pot builds its path without allocating
    // The pot's routines (the rail, the re-spot) and its fallback call start without growing the lists.
    reserveWaits(4, 2);
}

void Ball::Start() {
    if (name() == "8") EightballInitialPos = kSpot;
    if (name() == "9") NineballIntialPos = kSpot;
    speed = 4;
    // The order of the audio components matters: source 0 is played for ball contacts, 1 for the
    // pocket and 2 for the border.
    audioSources = object().getComponents<engine::AudioSource>();
}

void Ball::PlaySound(std::size_t source, float volume) const {
    if (source >= audioSources.size() || !PlayingSoundOn()) return;
    audioSources[source]->setVolume(volume);
    audioSources[source]->play();
}

// Saves the direction of travel as a unit vector for the collision handlers, which may run after
// the contact has already changed the body's velocity. It is taken before the stop below, so a
// ball halted in this step still has its last direction until the next one. Slow balls are set to
// zero outright so that they do not creep on.
void Ball::FixedUpdate() {
    if (!rigidbody) return;
    const Vec3 v = rigidbody->velocity();
    preVelocity = v.normalized();
    if (v.magnitude() < kStopSpeed) {
        rigidbody->setVelocity(Vec3::zero());
        rigidbody->setAngularVelocity(Vec3::zero());
    }
}

void Ball::PushStruckBall(const engine::Collision& c) {
    // A ball at rest carries no direction of its own: the push of a contact belongs to the ball that moved
    // into it, which gets its own report of the same contact.
    if (preVelocity == Vec3::zero() || !c.rigidbody || c.contactCount < 1) return;
    const Vec3 n = c.contact(0).normal.normalized();
    float a = pooltags::ContactAngle(preVelocity, -n);
    if (a > 90) a -= 90;
    const float rel = c.relativeVelocity.magnitude();
    if (rel <= kPushSpeed) return;
    const float factor = Constant::Inst ? Constant::Inst->ballToBallForceFactor : 0.55f;
    const Vec3 point = c.contact(0).point;
    // In this near-perpendicular band the struck ball loses part of its own velocity instead of
    // being pushed along the contact line. Outside it, the push grows with the impact: a relative
    // speed of 2, if above kPushSpeed, with factor 0.55 changes the velocity by 1.1 along -n.
    if (a > 82 && a <= 90)
        c.rigidbody->addVelocityChangeAtPosition(c.rigidbody->velocity() * -factor, point);
    else
        c.rigidbody->addVelocityChangeAtPosition(-n * rel * factor, point);
}

// A potted ball follows the rail rules and returns early, so it no longer bounces or pushes. The
// contact count is tested after that branch because the rail rules need no contact point, while
// the table rules read contact 0.
void Ball::OnCollisionEnter(const engine::Collision& c) {
    if (!c.collider) return;
    const std::string& tag = c.object().tag();
    GamePlayController* gp = GamePlayController::Inst.get();
    if (IsBallPoted) {
        // On the rail: stop against the end, or against a ball resting there.
        if (tag == "ball") {
            const Ball* other = c.object().getComponent<Ball>();
            // A ball counts as resting if its body is kinematic or it has already touched the end.
            // This one then freezes and becomes a stop for the next, so the balls queue up along
            // the rail.
            if ((c.rigidbody && c.rigidbody->isKinematic()) || (other && other->IsBallTouch_End)) {
                if (rigidbody) rigidbody->setKinematic(true);
                IsBallTrigerStart = false;
                IsBallTouch_End = true;
                IsPotAnimationRunning = false;
            }
        }
        if (pooltags::Contains(tag, "grillturn")) {
            IsBallTouch_Turn = true;
            transform().resetRotation();
        }
        if (pooltags::Contains(tag, "grillend")) {
            // At rest on the rail: no longer between a pocket and the rail, as against a resting ball.
            IsBallTrigerStart = false;
            IsBallTouch_End = true;
            IsPotAnimationRunning = false;
            if (rigidbody) rigidbody->setKinematic(true);
            if (name() == "8") {
                const Vec3 p = transform().position();
                // Raises the 8 to height 100 above its resting place. Its body was made kinematic
                // just before, so gravity does not pull it down again.
                transform().setPosition({p.x, 100, p.z});
                transform().resetRotation();
            }
        }
        return;
    }
    if (c.contactCount < 1) return;
    const Vec3 n = c.contact(0).normal.normalized();
    if (pooltags::Contains(tag, "border")) {
        if (gp) gp->isAnyBallHitBorder = true;
        if (rigidbody) {
            PlaySound(2, SpeedSum(rigidbody->velocity()) * 0.125f);
            // Rebuilds the rebound from the saved direction and the impact speed. Travelling along
            // (0.6, 0, 0.8) into a normal of (-1, 0, 0) reflects to (-0.6, 0, 0.8); at relative
            // speed 5 the ball leaves with (-3, 0, 4). The vertical part is removed so that the
            // cushion cannot lift the ball.
            Vec3 v = Vec3::reflect(preVelocity, n) * c.relativeVelocity.magnitude();
            v.y = 0;
            rigidbody->setVelocity(v);
        }
    } else if (pooltags::IsCueBall(tag)) {
        if (CueBall::Inst && CueBall::Inst->IsFirstTargetHited) PushStruckBall(c);
    } else if (pooltags::Contains(tag, "ball")) {
        if (!audioSources.empty() && rigidbody && c.rigidbody)
            PlaySound(0, std::min(SpeedSum(rigidbody->velocity()), SpeedSum(c.rigidbody->velocity())) / 10);
        PushStruckBall(c);
    }
}

// Complements PushStruckBall for balls that stay in contact: that one acts above kPushSpeed, this
// one below it. The push is a fifth of the relative speed, so 0.5 gives a change of 0.1, enough to
// part touching balls gently.
void Ball::OnCollisionStay(const engine::Collision& c) {
    if (IsBallPoted || !c.collider || !c.rigidbody || c.contactCount < 1) return;
    if (!pooltags::IsObjectBallTag(c.object().tag())) return;
    const float rel = c.relativeVelocity.magnitude();
    if (rel >= kPushSpeed) return;
    const Vec3 n = c.contact(0).normal.normalized();
    c.rigidbody->addVelocityChangeAtPosition(n * (-0.2f * rel), c.contact(0).point);
}

void Ball::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& o = other.object();
    if (pooltags::IsPocketTrigger(o.name(), o.tag())) {
        // The path is started once per pot. A second trigger contact would otherwise append the
        // points again and count the ball twice.
        if (!IsBallSendForMovement) {
            // PlaySound overwrites the source's volume, so its present volume is passed back to
            // leave it as it was. The alternative 1 merely avoids indexing a missing source;
            // PlaySound returns early in that case.
            PlaySound(1, audioSources.size() > 1 ? audioSources[1]->volume() : 1);
            BuildPotPath(o);
            StartPotPath();
            IsBallSendForMovement = true;
        }
        IsBallPoted = true;
        IsBallTrigerStart = true;
        AfterPotTarget1Obj = o.child(0);
        AfterPotTarget2Obj = o.findChild("Target1");
        if (!AfterPotTarget2Obj) engine::Log::warning("pool: pocket '" + o.path() + "' has no \"Target1\"");
    } else if (pooltags::Contains(o.name(), "GrillCounter")) {
        // A ball passing the counter is taken off the rail's count only if it had been marked as
        // on the rail.
        if (IsBallOnGrill && PotedBall::Inst) --PotedBall::Inst->PotedBallCounter;
    }
}

// Appends to the list without clearing it, so it relies on an empty list at the start. Missing
// points are skipped, which makes the path shorter; Update then never gets past index 10 and the
// pot is finished by the delayed fallback call.
void Ball::BuildPotPath(engine::SceneObject& pocket) {
    for (const char* point : kPathPoints) {
        if (engine::SceneObject* p = pocket.findChild(point))
            GoalMovementPos.push_back(p);
        else
            engine::Log::warning("pool: pocket '" + pocket.path() + "' has no \"" + point + "\"");
    }
}

void Ball::StartPotPath() {
    if (rigidbody) {
        // On the table the height is frozen; it has to be released for the ball to follow the
        // points down into the pocket.
        rigidbody->setFreezePositionY(false);
        rigidbody->setVelocity(Vec3::zero());
        rigidbody->setAngularVelocity(Vec3::zero());
    }
    // As a trigger the collider reports overlaps but no longer blocks, so the ball passes through
    // the pocket's geometry and other balls.
    if (auto* col = getComponent<engine::Collider>()) col->setTrigger(true);
    transform().resetRotation();
    IsPotAnimationRunning = true;
    if (GamePlayController::Inst) ++GamePlayController::Inst->BallCollectedCounter;
    if (!GoalMovementPos.empty()) transform().setPosition(GoalMovementPos.front()->transform().position());
    // Set last, because this flag is what lets Update start moving the ball.
    canBallMoveForGoal = true;
}

// Moves the ball a frame-rate independent step towards the current point, then moves on to the
// next when it is within 0.1. At speed 4 and a frame of 0.02 seconds the step is 0.08. The ball is
// placed on point 0 at the start, so the first frame normally advances straight to index 1.
void Ball::Update() {
    if (!canBallMoveForGoal) return;
    if (!GoalMovementPos.empty()) {
        const std::size_t i =
            std::min<std::size_t>(static_cast<std::size_t>(index), GoalMovementPos.size() - 1);
        nextPoint = GoalMovementPos[i]->transform().position();
        const float step = speed * static_cast<float>(engine().time().delta());
        transform().setPosition(Vec3::moveTowards(transform().position(), nextPoint, step));
        transform().rotate(Vec3::up(), 10);
    }
    // Schedules the fallback once per pot, not once per frame. It finishes a path that gets stuck
    // or has too few points, so the pot is still reported.
    if (!isInvokeForPot) {
        isInvokeForPot = true;
        // A capture of `this` alone is kept inside the call, with no closure on the heap.
        invoke("InvokeGoalAnimation", kPotFallbackSeconds, [this] { InvokeGoalAnimation(); });
    }
    // Index 11 is reachable only with all twelve points. The fallback is cancelled first, as the
    // pot is about to be reported here.
    if (index > 10) {
        cancelInvoke("InvokeGoalAnimation");
        EndPotPath();
        return;
    }
    if (Vec3::distance(transform().position(), nextPoint) < 0.1f && index <= 10 &&
        static_cast<std::size_t>(index) + 1 < GoalMovementPos.size()) {
        ++index;
        // Index 8 is the second visit to "pt3"; from there the ball moves faster.
        if (index == 8) speed = 6;
        nextPoint = GoalMovementPos[static_cast<std::size_t>(index)]->transform().position();
    }
}

void Ball::InvokeGoalAnimation() {
    // The flag is false once the path has ended, so a late fallback cannot report the pot a second
    // time.
    if (canBallMoveForGoal) EndPotPath();
}

void Ball::EndPotPath() {
    // Lowered before anything else, so neither Update nor the fallback enters this path again. The
    // collider becomes solid and gravity returns because the rail is handled by ordinary physics.
    canBallMoveForGoal = false;
    if (auto* col = getComponent<engine::Collider>()) col->setTrigger(false);
    if (rigidbody) rigidbody->setUseGravity(true);
    OnBallPotAnimationDone();
}

// Records the pot with the referee, sends the ball to the rail and then applies the rules of the
// current game. The ball is moved even when there is no referee; only the scoring is skipped. A
// pot also raises the border flag, so it counts the same as a ball touching a cushion.
void Ball::OnBallPotAnimationDone() {
    GamePlayController* gp = GamePlayController::Inst.get();
    if (gp) gp->isAnyBallHitBorder = true;
    IsBallTouch_Bottom = true;
    const int number = Number();
    if (gp) {
        gp->LastCollectedBall_List.push_back(&object());
        gp->AllPotedBall_List.push_back(&object());
    }
    HideBallAndMoveToGrill();
    if (!gp) {
        engine::Log::info("pool: no referee on the table; the pot of " + name() + " is not counted");
        return;
    }
    if (IsEightBallGame()) {
        // Pots made while the groups are still open are gathered for deciding them. The 8 belongs
        // to neither group and is left out: 3 goes to the solids below, 11 to the stripes.
        if (number != 8 && gp->CanDecideBall) gp->BallDecideList.push_back(&object());
        if (number < 8) gp->RemoveSolidPotedBall(name());
        if (number > 8) gp->RemoveStripesPotedBall(name());
        if (gp->IsBallDecided) {
            if (number < 8) gp->UpdateSolidBallListToShow();
            if (number > 8) gp->UpdateStripesBallListToShow();
        }
        // The referee decides what potting the 8 means: either it may be put back on the table, or
        // it is the final ball.
        if (number == 8) {
            if (gp->CheckIsEightBallPotedFirst())
                gp->CanRePos8BallOnTable = true;
            else
                gp->IsFinalBallPoted = true;
        }
    } else {
        NineBallPoolGameController* nine = NineBallPoolGameController::Inst.get();
        // The display is updated for the 9 as well; the 9 then marks the final ball, while lower
        // numbers are removed from the remaining list.
        if (nine) nine->UpdateBallListToShow(name());
        if (number == 9)
            gp->IsFinalBallPoted = true;
        else if (nine)
            nine->RemovePotedBallFormList(name());
    }
}

void Ball::HideBallAndMoveToGrill() {
    if (auto* mesh = getComponent<engine::MeshRenderer>()) mesh->setEnabled(false);
    if (auto* col = getComponent<engine::Collider>()) col->setTrigger(false);
    if (PotedBall::Inst)
        startCoroutine(PotedBall::Inst->ShowBallOnGrill(&object()), "ShowBallOnGrill");
    else
        engine::Log::warning("pool: no ball-return rail on the table; ball " + name() +
                             " stays in its pocket");
}

// Makes the ball ready for another pot: without clearing the sent flag the next pocket would build
// no path, and without clearing the list its points would be added to the old ones. `IsBallPoted`
// and the rail flags are not changed here.
void Ball::ResetPotedAnimationVariables() {
    canBallMoveForGoal = false;
    GoalMovementPos.clear();
    nextPoint = Vec3::zero();
    index = 0;
    IsBallSendForMovement = false;
    isInvokeForPot = false;
}
