/*
 * Holds the 9-ball rules around one list, AvailableBalls, and one number, CurrentLowestBall. The
 * strip's light and the ring on the table both follow that number. Taking a ball out of the list,
 * hiding its strip picture and moving the ring are separate calls. Only the re-spotting of the 9
 * and the rebuild from a list do the whole refresh themselves: rings cleared, lowest recomputed,
 * new ring drawn. The first-contact test has to run before the pot test and the win test, because
 * both read the IsHitedWrongBall flag that it raises.
 */
#include "pool/NineBallPoolGameController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "pool/Ball.h"
#include "pool/CueBall.h"
#include "pool/GamePlayController.h"
#include "pool/PlayingInstructionController.h"
#include "pool/PoolTags.h"
#include "pool/UserController.h"
#include "pool/Winning.h"
#include "shell/AudioManager.h"
#include "shell/HandOver.h"

using engine::Vec3;

namespace {

// Place of one racked ball; the height is kRackY for all nine. The array below is indexed by ball
// number minus one, so reordering its entries changes which ball stands where.
struct RackSpot {
    float x, z;
};
// The diamond: the 1 at the apex, the 9 in the centre, the 8 at the back; rows 0.525 apart along x.
constexpr RackSpot kRack[] = {{4.85f, -1.0f},  {5.375f, -1.3f}, {5.375f, -0.7f}, {5.9f, -1.6f}, {5.9f, -0.4f},
                              {6.425f, -1.3f}, {6.425f, -0.7f}, {6.95f, -1.0f},  {5.9f, -1.0f}};

// The animator sits on the entry's first child, so the order of an entry's children in the scene
// matters. The result is null when there is no such child or it has no animator, and callers have
// to test for that.
engine::Animator* Indicator(engine::SceneObject* entry) {
    engine::SceneObject* first = entry ? entry->child(0) : nullptr;
    return first ? first->getComponent<engine::Animator>() : nullptr;
}

bool Cash() {
    return HandOver::MatchMode() == GameMode::Cash;
}

}  // namespace

void NineBallPoolGameController::readFields(engine::FieldReader& fields) {
    fields.read("HighLightRing", HighLightRing);
}

void NineBallPoolGameController::Start() {
    // Cleared first so that a repeated start does not list the entries twice. The children's order
    // is kept because RePose9Ball takes the last entry as the 9's.
    NineBallToShow.clear();
    if (engine::SceneObject* strip = engine().find("NineBallToShow"))
        for (engine::SceneObject* entry : strip->children()) NineBallToShow.push_back(entry);
    // The referee lights the lowest ball on its first frame, once the rack is filled.
}

void NineBallPoolGameController::SetBallPos(engine::SceneObject& ball, int ballNum) {
    if (ballNum < 1 || ballNum > 9) return;
    // Ball 9 reads index 8 and lands on x 5.9, z -1.0. The range check above keeps the index
    // inside the nine spots.
    const RackSpot& s = kRack[ballNum - 1];
    ball.transform().setPosition({s.x, kRackY, s.z});
}

// Scans the whole list because it is not sorted: a rebuilt list keeps the order of the message.
// With 7, 3 and 9 left, the minimum goes from 10 to 7 to 3 and stays there.
int NineBallPoolGameController::GetLowestBall() const {
    int lowest = 10;
    for (const Ball* b : AvailableBalls) lowest = std::min(lowest, b->Number());
    return lowest;
}

void NineBallPoolGameController::ResetIndicatorAnimation() {
    for (engine::SceneObject* entry : NineBallToShow)
        if (engine::Animator* a = Indicator(entry)) a->setBool("highlight", false);
}

// Moves the strip's light and adds a ring under the named ball. The old light is put out here, but
// old rings are not removed, so ResetBallHighlightOnTable has to run first or two rings would lie
// on the table. A name that matches no entry and no ball leaves the strip dark and adds no ring.
void NineBallPoolGameController::HighLightCurrentLowestBall(const std::string& ballName) {
    ResetIndicatorAnimation();
    for (engine::SceneObject* entry : NineBallToShow)
        if (entry->name() == ballName)
            if (engine::Animator* a = Indicator(entry)) a->setBool("highlight", true);
    engine::SceneObject* parent = engine().find("HighlightBallParent");
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!parent || !gp) return;
    for (const Ball* b : gp->BallList) {
        if (b->name() != ballName) continue;
        engine::SceneObject* ring = engine().createObject(HighLightRing, parent);
        auto* look = ring->addComponent<engine::SpriteRenderer>();
        if (auto sprite = engine::AssetLookup::spriteFor(
                *ring, "sprites/playing_eightballpool/highlight_ring", HighLightRing))
            look->setSprite(std::move(sprite));
        // The ball's local x and z are used as local values under HighlightBallParent, so the ring
        // lies under its ball only while the two parents' frames agree. The place is copied once;
        // the ring does not follow a ball that moves later.
        const Vec3 local = b->transform().localPosition();
        ring->transform().setLocalPosition({local.x, kRingHeight, local.z});
    }
}

void NineBallPoolGameController::ResetBallHighlightOnTable() {
    engine::SceneObject* parent = engine().find("HighlightBallParent");
    if (!parent) return;
    for (engine::SceneObject* ring : parent->children()) {
        // Each ring is hidden and detached before it is destroyed, so RingCount does not depend on
        // when the engine really removes the object.
        ring->setActive(false);
        ring->setParent(nullptr);
        engine().destroy(ring);
    }
}

std::size_t NineBallPoolGameController::RingCount() const {
    const engine::SceneObject* parent = engine().find("HighlightBallParent");
    return parent ? parent->childCount() : 0;
}

// Judges the first contact of the shot. With an empty contact list it returns at once, so a shot
// that touched nothing is not judged here.
void NineBallPoolGameController::CheckIfUserHitLowestBallOrNot() {
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp || !CueBall::Inst || CueBall::Inst->CueBallColliderObjs.empty()) return;
    const engine::SceneObject* first = CueBall::Inst->CheckFirstBallHitWithCueBall();
    // With CurrentLowestBall at 2, a first contact with "5" shows the message and raises the flag.
    // A first contact whose tag does not contain "ball" is no foul by this test.
    if (first && pooltags::Contains(first->tag(), "ball") &&
        pooltags::BallNumber(first->name()) != CurrentLowestBall) {
        if (PlayingInstructionController::Inst)
            PlayingInstructionController::Inst->ShowWrongBallHitedInstruction(" need to hit lowest ball.");
        gp->IsHitedWrongBall = true;
    }
    // Tests the flag and not this contact, so a wrong hit already marked elsewhere frees the cue
    // ball too.
    if (gp->IsHitedWrongBall) gp->IsCueBallMovable = true;
}

// Walks through the pots of the shot and stops at the first one that counts. With 3 as the lowest
// and pots 9 and 5, the 9 is passed over, then the 5 gives true after a legal contact and false
// after a wrong one.
bool NineBallPoolGameController::IsLowestBallPoted(int) const {
    const GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp) return false;
    for (const engine::SceneObject* o : gp->LastCollectedBall_List) {
        const int n = pooltags::BallNumber(o->name());
        // Has to come before the skip of the 9: when the 9 is the last ball left it is also the
        // lowest, and potting it must count.
        if (n == CurrentLowestBall) return true;
        if (n == 9) continue;
        if (!gp->IsHitedWrongBall) return true;
    }
    return false;
}

void NineBallPoolGameController::CheckUserWinning() {
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp) return;
    // After a wrong first contact the 9 wins nothing. It is only marked for its return to the
    // table, and Result stays as it was.
    if (gp->IsHitedWrongBall) {
        gp->CanRePos9BallOnTable = true;
        return;
    }
    // A winner of 0 or more means the match is already decided; a second call must not overwrite
    // the result or announce it again.
    if (gp->Result.winner >= 0) return;
    // Turn 0 is this device's player and any other value is recorded as seat 1. Without a
    // UserController the win goes to seat 0.
    const int turn = UserController::Inst ? UserController::Inst->current_Turn : 0;
    gp->Result = {turn == 0 ? 0 : 1, "9 potted", true};
    engine::Log::info("pool: seat " + std::to_string(gp->Result.winner) + " wins (9 potted)");
    // For the own win, a cash match only shares the result, while practice goes straight to the
    // winner banner, which plays its own sound. The loss below plays its sound here.
    if (turn == 0) {
        if (Cash()) {
            if (Winning::Inst) Winning::Inst->ShareWinningData(0);
        } else if (PlayingInstructionController::Inst) {
            PlayingInstructionController::Inst->ShowResultInstruction(0, engine::Json::object());
        }
        return;
    }
    if (AudioManager::Inst && AudioManager::Inst->isPlayingSoundOn) gp->PlayTableSound(3);
    if (Cash()) {
        if (Winning::Inst) Winning::Inst->ShareWinningData(1);
    } else if (Winning::Inst) {
        Winning::Inst->startCoroutine(
            Winning::Inst->SetAndOpenWinningScreen(1, Winning::kLoserWaitSeconds, engine::Json::object()),
            "SetAndOpenWinningScreen");
    }
}

void NineBallPoolGameController::RePose9BallOnTable() {
    startCoroutine(RePose9Ball(), "RePose9BallOnTable");
}

// Parks the 9, lets the probe object look for a free place one step per kSpotSearchInterval, then
// sets the 9 down at the probe's z. The `searching` object lives in the coroutine's frame, so it
// lasts across the waits and ends with every exit, the early ones included.
engine::Routine NineBallPoolGameController::RePose9Ball() {
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp) co_return;
    GamePlayController::Searching searching(*gp);
    if (!NineBallToShow.empty()) ShowStripBall(NineBallToShow.back(), true);
    engine::SceneObject* nine = engine().find("9");
    Ball* b = nine ? nine->getComponent<Ball>() : nullptr;
    if (!b) co_return;
    // A default Vec3 counts as "no starting place recorded", and Ball::kSpot is used instead.
    // SetNineOnTable makes the same choice, and the two have to agree.
    const Vec3 spot = b->NineballIntialPos == Vec3() ? Ball::kSpot : b->NineballIntialPos;
    b->transform().setPosition({spot.x, GamePlayController::kSpotParkHeight, spot.z});
    // The marks of the pot are all taken back before the ball returns; otherwise the 9 would stand
    // on the table still flagged as potted.
    b->IsBallTouch_Bottom = b->IsBallMoveToBottom = b->IsBallPoted = false;
    b->IsBallTouch_End = b->IsBallTouch_Turn = b->IsBallOnGrill = false;
    b->IsPotAnimationRunning = b->IsBallTrigerStart = false;
    b->ResetPotedAnimationVariables();
    if (b->rigidbody) {
        b->rigidbody->setKinematic(false);
        b->rigidbody->setVelocity(Vec3::zero());
        // Without gravity and with y frozen, the parked ball keeps its height while the search
        // runs.
        b->rigidbody->setUseGravity(false);
        b->rigidbody->setFreezePositionY(true);
    }
    engine::SceneObject* probe = engine().find("NewEightBall");
    if (probe) {
        // Every search starts from the probe's place in the scene, on the spot.
        const Vec3 p = probe->transform().position();
        probe->transform().setPosition({p.x, p.y, spot.z});
    }
    float direction = 1;
    int blocked = 0;
    for (;;) {
        const int found = probe ? gp->ProbeSpot(*probe, direction) : 0;
        if (found == 2) break;
        // An answer of 2 accepts the place, 0 ends the search, and anything else counts as blocked
        // and is tried again. The search waits 32 times at most and gives up on the 33rd blocked
        // answer. With no probe the answer is 0 at once.
        if (found == 0 || ++blocked > 32) {
            engine::Log::warning("pool: no free place for the 9 on the spot line; it goes back on its spot");
            // SetNineOnTable reads the probe's z, so giving up has to move the probe back to the
            // spot as well.
            if (probe) probe->transform().setPosition({spot.x, probe->transform().position().y, spot.z});
            break;
        }
        co_await engine::WaitSeconds(GamePlayController::kSpotSearchInterval);
    }
    // The 9 has to stand in its final place before the ring is drawn: if it is the lowest ball
    // left, the ring copies its position.
    SetNineOnTable();
    ResetBallHighlightOnTable();
    CurrentLowestBall = GetLowestBall();
    HighLightCurrentLowestBall(std::to_string(CurrentLowestBall));
    // Keeps `searching` alive for one more interval after the 9 has been set down.
    co_await engine::WaitSeconds(GamePlayController::kSpotSearchInterval);
}

void NineBallPoolGameController::SetNineOnTable() {
    engine::SceneObject* nine = engine().find("9");
    engine::SceneObject* probe = engine().find("NewEightBall");
    Ball* b = nine ? nine->getComponent<Ball>() : nullptr;
    if (!b) return;
    const Vec3 spot = b->NineballIntialPos == Vec3() ? Ball::kSpot : b->NineballIntialPos;
    // Brings the ball from its parking height down to rack height, at the z the probe ended on.
    // Without a probe it takes the spot's own z.
    b->transform().setPosition({spot.x, kRackY, probe ? probe->transform().position().z : spot.z});
    b->transform().setEulerAngles({0, -180, 0});
    if (auto* mesh = b->getComponent<engine::MeshRenderer>()) mesh->setEnabled(true);
    if (auto* col = b->getComponent<engine::Collider>()) col->setTrigger(false);
}

// Changes the list only. CurrentLowestBall, the ring and the strip keep their old state until the
// caller refreshes them.
void NineBallPoolGameController::RemovePotedBallFormList(const std::string& ballName) {
    std::erase_if(AvailableBalls, [&](const Ball* b) { return b->name() == ballName; });
}

// The picture is hidden by a scale of 0 and shown by a scale of 1; StripShows reads the same x
// scale back, so both have to use the same convention.
void NineBallPoolGameController::ShowStripBall(engine::SceneObject* entry, bool on) {
    engine::SceneObject* picture = entry ? entry->findChild("ball") : nullptr;
    if (picture) picture->transform().setLocalScale(on ? Vec3::one() : Vec3::zero());
}

bool NineBallPoolGameController::StripShows(const std::string& ballName) const {
    for (engine::SceneObject* entry : NineBallToShow) {
        if (entry->name() != ballName) continue;
        const engine::SceneObject* picture = entry->findChild("ball");
        return picture && picture->transform().localScale().x != 0;
    }
    return false;
}

bool NineBallPoolGameController::StripHighlighted(const std::string& ballName) const {
    for (engine::SceneObject* entry : NineBallToShow)
        if (entry->name() == ballName)
            if (const engine::Animator* a = Indicator(entry)) return a->getBool("highlight");
    return false;
}

void NineBallPoolGameController::UpdateBallListToShow(const std::string& ballName) {
    for (engine::SceneObject* entry : NineBallToShow)
        if (entry->name() == ballName) ShowStripBall(entry, false);
}

void NineBallPoolGameController::UpdateBallToShowOnReconnection() {
    // All pictures go dark first, so a ball potted in the meantime does not stay lit from an
    // earlier state.
    for (engine::SceneObject* entry : NineBallToShow) ShowStripBall(entry, false);
    for (engine::SceneObject* entry : NineBallToShow)
        for (const Ball* b : AvailableBalls)
            if (b->name() == entry->name()) ShowStripBall(entry, true);
}

void NineBallPoolGameController::UpdateAvailableBallList(const engine::Json& list) {
    // An empty list or a value that is no array leaves the balls in play untouched, so a message
    // cannot empty the table this way.
    if (!list.is_array() || list.empty()) return;
    GamePlayController* gp = GamePlayController::Inst.get();
    AvailableBalls.clear();
    for (const engine::Json& entry : list) {
        if (!entry.is_string()) {
            engine::Log::warning("pool: a ball list entry is not a name: skipped");
            continue;
        }
        std::string name = entry.get<std::string>();
        // Names may arrive with quotes inside the text; "7" in quotes becomes a bare 7, the form
        // the object names are compared in.
        std::erase(name, '"');
        if (!gp) continue;
        for (engine::SceneObject* o : gp->AllBallList)
            if (o->name() == name)
                if (Ball* b = o->getComponent<Ball>()) AvailableBalls.push_back(b);
    }
    // The list has to be complete by now: the lowest ball, the ring and the strip pictures are all
    // worked out from it. The old rings go first because the highlight call only adds one.
    ResetBallHighlightOnTable();
    CurrentLowestBall = GetLowestBall();
    HighLightCurrentLowestBall(std::to_string(CurrentLowestBall));
    UpdateBallToShowOnReconnection();
}
