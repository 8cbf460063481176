#include "pool/NineBallPoolGameController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "pool/Ball.h"
#include "pool/CueBall.h"
#include "pool/GamePlayController.h"
#include "pool/PlayingInstructionController.h"
#include "pool/PoolTags.h"

int NineBallPoolGameController::GetLowestBall() const {
    int lowest = 10;
    for (const Ball* b : AvailableBalls) lowest = std::min(lowest, b->Number());
    return lowest;
}

void NineBallPoolGameController::UpdateBallListToShow(const std::string& ballName) {
    engine::Log::info("pool: 9-ball strip hides " + ballName + " (the strip comes with the HUD)");
}

void NineBallPoolGameController::RemovePotedBallFormList(const std::string& ballName) {
    std::erase_if(AvailableBalls, [&](const Ball* b) { return b->name() == ballName; });
}

void NineBallPoolGameController::CheckIfUserHitLowestBallOrNot() {
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp || !CueBall::Inst) return;
    const engine::SceneObject* first = CueBall::Inst->CheckFirstBallHitWithCueBall();
    if (first && pooltags::BallNumber(first->name()) != CurrentLowestBall) {
        if (PlayingInstructionController::Inst)
            PlayingInstructionController::Inst->ShowWrongBallHitedInstruction(" need to hit lowest ball.");
        gp->IsHitedWrongBall = true;
    }
    if (gp->IsHitedWrongBall) gp->IsCueBallMovable = true;
}
