// The pool table's console commands: "pool table" prints every ball (position, speed, potted and rail flags),
// the referee's lists and the table's look (materials, lights); "pool wait rest" holds the script until the
// table has started and every ball, pocket path and rail routine has come to rest.

#include <string>
#include <vector>

#include "Console.h"
#include "engine/core/Numbers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Light.h"
#include "engine/ui/MeshRenderer.h"
#include "pool/Ball.h"
#include "pool/CueBall.h"
#include "pool/GamePlayController.h"
#include "pool/NineBallPoolGameController.h"
#include "pool/PotedBall.h"
#include "pool/TableCustomization.h"

namespace ventro {
namespace {

std::string vec(engine::Vec3 v) {
    return engine::formatFixed(v.x, 3) + " " + engine::formatFixed(v.y, 3) + " " +
           engine::formatFixed(v.z, 3);
}

std::string names(const std::vector<engine::SceneObject*>& list) {
    std::string out;
    for (const engine::SceneObject* o : list) out += (out.empty() ? "" : ",") + o->name();
    return out.empty() ? "-" : out;
}

std::string names(const std::vector<Ball*>& list) {
    std::string out;
    for (const Ball* b : list) out += (out.empty() ? "" : ",") + b->name();
    return out.empty() ? "-" : out;
}

std::string flag(const char* name, bool on) {
    return on ? std::string(" ") + name : std::string();
}

bool TableAtRest() {
    return !GamePlayController::Inst || GamePlayController::Inst->IsTableAtRest();
}

/// The table has started (its balls are known) and rests.
bool StartedTableAtRest() {
    GamePlayController* gp = GamePlayController::Inst.get();
    return gp && !gp->BallList.empty() && gp->IsTableAtRest();
}

CommandResult table(const Console::Args& args, Console& c) {
    if (!args.empty()) return CommandResult::error("takes no argument");
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp) {
        c.print("pool: no table in this scene");
        return CommandResult::done();
    }
    if (CueBall* cue = CueBall::Inst.get()) {
        const float speed = cue->body ? cue->body->velocity().magnitude() : 0;
        c.print("ball CueBall at " + vec(cue->transform().position()) + " speed " +
                engine::formatFixed(speed, 3) + flag("pocket", cue->IsCueBallTriggerGoal) +
                flag("potted", cue->IsCueBallPoted) + flag("rail", cue->IsCueBallOnGrill) +
                flag("parked", cue->IsCueBallTouch_End));
    }
    for (const Ball* b : gp->BallList) {
        const float speed = b->rigidbody ? b->rigidbody->velocity().magnitude() : 0;
        c.print("ball " + b->name() + " at " + vec(b->transform().position()) + " speed " +
                engine::formatFixed(speed, 3) + flag("potted", b->IsBallPoted) +
                flag("path", b->canBallMoveForGoal) + flag("rail", b->IsBallOnGrill) +
                flag("end", b->IsBallTouch_End));
    }
    c.print("potted " + names(gp->AllPotedBall_List));
    c.print("shot " + names(gp->LastCollectedBall_List));
    c.print("decide " + names(gp->BallDecideList));
    if (NineBallPoolGameController::Inst && !NineBallPoolGameController::Inst->AvailableBalls.empty()) {
        c.print("available " + names(NineBallPoolGameController::Inst->AvailableBalls));
    } else {
        c.print("solids " + names(gp->SolidBall_List));
        c.print("stripes " + names(gp->StripesBall_List));
    }
    std::string flags = flag("border", gp->isAnyBallHitBorder) + flag("final", gp->IsFinalBallPoted) +
                        flag("respot8", gp->CanRePos8BallOnTable) + flag("wrongball", gp->IsHitedWrongBall) +
                        flag("ballinhand", gp->IsCueBallMovable) + flag("cueonrail", gp->IsCueBallOnGrill);
    c.print("referee collected " + std::to_string(gp->BallCollectedCounter) +
            (PotedBall::Inst ? " rail " + std::to_string(PotedBall::Inst->PotedBallCounter) : std::string()) +
            flags + (TableAtRest() ? " rest" : " moving"));
    if (TableCustomization* look = TableCustomization::Inst.get()) {
        for (engine::SceneObject* part :
             {look->TableBaseBorder, look->TableBorder, look->TableHole, look->TableBase, look->TableStick}) {
            auto* mesh = part ? part->getComponent<engine::MeshRenderer>() : nullptr;
            if (mesh)
                c.print("look " + part->name() + " " +
                        (mesh->materialPath().empty() ? "-" : mesh->materialPath()) +
                        (mesh->enabled() ? "" : " hidden"));
        }
        for (engine::SceneObject* light : {look->Center_SpotLight, look->Left_SpotLight,
                                           look->Right_SpotLight, look->MainDirectionalLight}) {
            if (auto* l = light ? light->getComponent<engine::Light>() : nullptr)
                c.print("light " + light->name() + " " + engine::formatFloat(l->intensity()));
        }
    }
    return CommandResult::done();
}

CommandResult pool(const Console::Args& a, Console& c) {
    if (a.empty()) return CommandResult::error("usage: pool table | pool wait rest [S]");
    if (a[0] == "table") return table(Console::Args(a.begin() + 1, a.end()), c);
    if (a[0] == "wait" && a.size() >= 2 && a[1] == "rest") {
        double limit = 60;
        if (a.size() >= 3) {
            const auto s = engine::parseDouble(a[2]);
            if (!s || *s <= 0) return CommandResult::error("usage: pool wait rest [S]");
            limit = *s;
        }
        return CommandResult::waitUntil([] { return StartedTableAtRest(); }, limit,
                                        "pool: the table is still moving");
    }
    return CommandResult::error("usage: pool table | pool wait rest [S]");
}

const bool kRegistered = Console::addModule([](Console& con) {
    con.addCommand("pool", "pool table | pool wait rest [S]",
                   "the pool table's balls and the referee's lists; wait until the table rests", pool);
});

}  // namespace
}  // namespace ventro
