/*
 * Ties string names to the pool table's component classes in a registry, and ties some of their
 * member functions to names as well. The strings are independent of the C++ identifiers, so
 * renaming a class or method here leaves its registered name as it was.
 */
#include "pool/PoolTableComponents.h"

#include "pool/Ball.h"
#include "pool/Constant.h"
#include "pool/CueBall.h"
#include "pool/CueBallMoveHandler.h"
#include "pool/Cues.h"
#include "pool/DrawLineHandler.h"
#include "pool/NineBallPoolGameController.h"
#include "pool/PotedBall.h"
#include "pool/StickController.h"
#include "pool/TableCustomization.h"
#include "pool/TableDecor.h"
#include "pool/UserController.h"

void RegisterPoolTableComponents(engine::ComponentRegistry& registry) {
    registry.add<Constant>("Constant");
    // Both methods belong to the Ball entry: add returns something that method can be chained on,
    // and the semicolon ends that entry. A method name is therefore tied to its component, not to
    // the registry as a whole.
    registry.add<Ball>("Ball")
        .method("InvokeGoalAnimation", &Ball::InvokeGoalAnimation)
        .method("ResetPotedAnimationVariables", &Ball::ResetPotedAnimationVariables);
    registry.add<CueBall>("CueBall").method("CompleteFirstHit", &CueBall::CompleteFirstHit);
    registry.add<PotedBall>("PotedBall").method("StopMovementCoroutine", &PotedBall::StopMovementCoroutine);
    registry.add<NineBallPoolGameController>("NineBallPoolGameController");
    registry.add<DrawLineHandler>("DrawLineHandler");
    registry.add<StickController>("StickController");
    // A type of its own beside StickController, with its own name, so changing one entry leaves
    // the other alone.
    registry.add<StickController1>("StickController1");
    registry.add<CueBallMoveHandler>("CueBallMoveHandler");
    registry.add<User>("User");
    registry.add<FakeShadowController>("FakeShadowController");
    registry.add<Rotate>("Rotate");
    registry.add<TableCustomization>("TableCustomization");
    // The three light handlers and the close button are registered singly, so a further
    // LightHandler callback needs its own line here to be reachable by name.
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
