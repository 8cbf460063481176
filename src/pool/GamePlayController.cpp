#include "pool/GamePlayController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "pool/Ball.h"
#include "pool/CueBall.h"
#include "pool/NineBallPoolGameController.h"
#include "pool/PotedBall.h"
#include "shell/HandOver.h"

namespace {

bool NineBallGame() {
    return HandOver::Selection() == VentroSelectionType::NineBallPool;
}

void RemoveByName(std::vector<Ball*>& list, const std::string& name) {
    std::erase_if(list, [&](const Ball* b) { return b->name() == name; });
}

}  // namespace

void GamePlayController::Awake() {
    constantY = 6.08f;
}

void GamePlayController::Start() {
    FindBalls();
}

void GamePlayController::FindBalls() {
    BallList.clear();
    IntialPosBalls.clear();
    SolidBall_List.clear();
    StripesBall_List.clear();
    engine::SceneObject* balls = engine().find("Balls");
    if (!balls) {
        engine::Log::warning("pool: the table has no \"Balls\"");
        return;
    }
    const bool nine = NineBallGame();
    const std::size_t count = nine ? 9 : 15;
    for (std::size_t i = 0; i < balls->childCount() && BallList.size() < count; ++i) {
        Ball* b = balls->child(i)->getComponent<Ball>();
        if (!b) continue;
        BallList.push_back(b);
        IntialPosBalls.push_back(b->transform().position());
        if (nine) continue;
        if (b->Number() < 8) SolidBall_List.push_back(b);
        if (b->Number() > 8) StripesBall_List.push_back(b);
    }
    if (nine && NineBallPoolGameController::Inst) NineBallPoolGameController::Inst->AvailableBalls = BallList;
}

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

bool GamePlayController::IsTableAtRest() const {
    const bool railIdle = !PotedBall::Inst || PotedBall::Inst->RunningRoutines() == 0;
    return IsAllBallStable() && !IsAnyBallOnPotAnimation() && !IsAnyBallTriggerStart() && railIdle;
}

void GamePlayController::RemoveSolidPotedBall(const std::string& ballName) {
    RemoveByName(SolidBall_List, ballName);
}

void GamePlayController::RemoveStripesPotedBall(const std::string& ballName) {
    RemoveByName(StripesBall_List, ballName);
}

void GamePlayController::UpdateSolidBallListToShow() {
    engine::Log::info("pool: solids left " + std::to_string(SolidBall_List.size()) +
                      " (the strip comes with the HUD)");
}

void GamePlayController::UpdateStripesBallListToShow() {
    engine::Log::info("pool: stripes left " + std::to_string(StripesBall_List.size()) +
                      " (the strip comes with the HUD)");
}

bool GamePlayController::CheckIsEightBallPotedFirst() const {
    return !AllPotedBall_List.empty() && AllPotedBall_List.front()->name() == "8";
}

void GamePlayController::ClearBallFromAllPotedBallList() {
    if (CheckIsEightBallPotedFirst()) AllPotedBall_List.erase(AllPotedBall_List.begin());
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
