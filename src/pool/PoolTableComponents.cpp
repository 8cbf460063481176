#include "pool/PoolTableComponents.h"

#include "pool/Ball.h"
#include "pool/Constant.h"
#include "pool/CueBall.h"
#include "pool/Cues.h"
#include "pool/NineBallPoolGameController.h"
#include "pool/PotedBall.h"
#include "pool/TableCustomization.h"

void RegisterPoolTableComponents(engine::ComponentRegistry& registry) {
    registry.add<Constant>("Constant");
    registry.add<Ball>("Ball")
        .method("InvokeGoalAnimation", &Ball::InvokeGoalAnimation)
        .method("ResetPotedAnimationVariables", &Ball::ResetPotedAnimationVariables);
    registry.add<CueBall>("CueBall").method("CompleteFirstHit", &CueBall::CompleteFirstHit);
    registry.add<PotedBall>("PotedBall").method("StopMovementCoroutine", &PotedBall::StopMovementCoroutine);
    registry.add<NineBallPoolGameController>("NineBallPoolGameController");
    registry.add<TableCustomization>("TableCustomization");
    registry.add<LightHandler>("LightHandler")
        .method("OnValueChangedCenterLight", &LightHandler::OnValueChangedCenterLight)
        .method("OnValueChangedLeftLight", &LightHandler::OnValueChangedLeftLight)
        .method("OnValueChangedRightLight", &LightHandler::OnValueChangedRightLight)
        .method("OnClickCloseBtn", &LightHandler::OnClickCloseBtn);
    registry.add<CueHideSetColor>("CueHideSetColor");
    registry.add<Cues>("Cues")
        .method("OpenCueScreen", &Cues::OpenCueScreen)
        .method("CloseCueScreen", &Cues::CloseCueScreen);
}
