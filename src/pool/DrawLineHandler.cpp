#include "pool/DrawLineHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"
#include "pool/Constant.h"
#include "pool/GamePlayController.h"
#include "pool/NineBallPoolGameController.h"
#include "pool/PoolTags.h"
#include "pool/UserController.h"
#include "shell/HandOver.h"

using engine::Vec3;

namespace {

bool NineBallGame() {
    return HandOver::Selection() == VentroSelectionType::NineBallPool;
}

Vec3 AtHeight(Vec3 p, float y) {
    return {p.x, y, p.z};
}

void SetPoints(engine::LineRenderer* lr, int count) {
    if (lr && lr->positionCount() != count) lr->setPositionCount(count);
}

}  // namespace

void DrawLineHandler::Start() {
    Find();
}

void DrawLineHandler::Find() {
    // The objects are found once, by name, when the table starts: the guide runs every frame at rest.
    dummyCueBallObj = engine().find("DummyCueBall");
    target1_ = engine().find("CueBallTargetObj1");
    target2_ = engine().find("CueBallTargetObj2");
    dirObj_ = engine().find("AfterCueBallHitTarget1DirObj");
    dummyBody_ = dummyCueBallObj ? dummyCueBallObj->getComponent<engine::Rigidbody>() : nullptr;
    LRDummyCueBall = dummyCueBallObj ? dummyCueBallObj->getComponent<engine::LineRenderer>() : nullptr;
    LRCueBallTargetObject = target1_ ? target1_->getComponent<engine::LineRenderer>() : nullptr;
    target1Body_ = target1_ ? target1_->getComponent<engine::Rigidbody>() : nullptr;
    target1Collider_ = target1_ ? target1_->getComponent<engine::SphereCollider>() : nullptr;
    engine::SceneObject* canvas = engine().find("Ring_Canvas");
    engine::SceneObject* image = canvas ? canvas->child(0) : nullptr;
    ring_ = image ? image->getComponent<engine::Image>() : nullptr;
    if (image) {
        white_ = engine::AssetLookup::spriteFor(*image, kWhiteRing, "the white ring");
        red_ = engine::AssetLookup::spriteFor(*image, kRedRing, "the red ring");
    }
    if (!dummyBody_ || !target1_ || !LRDummyCueBall || !LRCueBallTargetObject)
        engine::Log::warning("pool: the aiming guide lacks its aim object, ghost marker or lines");
}

std::string DrawLineHandler::RingSprite() const {
    return ring_ ? ring_->spriteName() : std::string();
}

bool DrawLineHandler::LegalTarget(int k) const {
    const GamePlayController* gp = GamePlayController::Inst.get();
    if (NineBallGame())
        return NineBallPoolGameController::Inst && k == NineBallPoolGameController::Inst->CurrentLowestBall;
    if (!gp || !gp->IsBallDecided) return k != 8;
    const int s = UserController::Inst ? UserController::Inst->current_Turn : 0;
    const bool can8 = UserController::Inst && UserController::Inst->Can8BallStrike(s);
    if (k == 8) return can8 && (gp->solid == s || gp->stripes == s);
    return (gp->solid == s && k < 8) || (gp->stripes == s && k > 8);
}

void DrawLineHandler::ShowBallIndicatorBasedOnUserBall(int ballNum, const std::string& colliderName) {
    if (!ring_) return;
    const GamePlayController* gp = GamePlayController::Inst.get();
    const std::shared_ptr<const engine::Sprite>* pick = nullptr;
    if (colliderName == "ball") {
        if (NineBallGame()) {
            const int lowest =
                NineBallPoolGameController::Inst ? NineBallPoolGameController::Inst->CurrentLowestBall : 1;
            pick = ballNum == lowest ? &white_ : &red_;
        } else if (gp && gp->IsBallDecided) {
            const int s = UserController::Inst ? UserController::Inst->current_Turn : 0;
            const bool can8 = UserController::Inst && UserController::Inst->Can8BallStrike(s);
            const auto* eight = can8 ? &white_ : &red_;
            if (gp->solid == s) pick = ballNum > 8 ? &red_ : ballNum < 8 ? &white_ : eight;
            if (gp->stripes == s) pick = ballNum > 8 ? &white_ : ballNum < 8 ? &red_ : eight;
        }
    } else if (colliderName == "border" || colliderName == "goal") {
        pick = &white_;
    }
    if (pick && *pick && ring_->sprite() != *pick) ring_->setSprite(*pick);
}

void DrawLineHandler::DrawLine() {
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp || !dummyBody_ || !target1_ || !dummyCueBallObj->activeInHierarchy()) return;
    const Vec3 a = dummyCueBallObj->transform().forward();
    const auto hit = dummyBody_->sweepTest(a, GamePlayController::kAimReach);
    hasHit = hit && hit->collider;
    if (!hasHit) return;
    const float r = Constant::Inst ? Constant::Inst->_ballRedius : 0.25f;
    const float h = GamePlayController::constantY + 1;
    const Vec3 n = hit->normal.normalized();
    const Vec3 p = hit->point;
    const Vec3 d{-n.x, 0, -n.z};
    dummyCueHitNormalPoint = d;
    target1_->transform().setForward(d);
    target1_->transform().setPosition({p.x + n.x * r, p.y, p.z + n.z * r});
    const engine::SceneObject& other = hit->collider->object();
    gp->OnHitCueCollisionName = other.name();
    gp->cueBallTargetObj1 = target1_;
    gp->CueBallTargetObj2 = target2_;
    gp->AfterCueBallHitTarget1DirObj = dirObj_;
    const Vec3 f = target1_->transform().forward();
    const Vec3 u = target1_->transform().up();
    const Vec3 L = Vec3::cross(f, u);
    const Vec3 R = Vec3::cross(u, f);
    const float s = Vec3::dot(Vec3::cross(a, d), u);
    const Vec3 from = dummyCueBallObj->transform().position();
    const Vec3 ghost = target1_->transform().position();
    hitTag = other.tag();
    if (pooltags::Contains(hitTag, "border") || pooltags::Contains(hitTag, "goal")) {
        ShowBallIndicatorBasedOnUserBall(0, hitTag);
        SetPoints(LRDummyCueBall, 2);
        LRDummyCueBall->setPosition(0, AtHeight(from, h));
        LRDummyCueBall->setPosition(1, AtHeight(ghost, h));
        SetPoints(LRCueBallTargetObject, 0);
        if (pooltags::Contains(hitTag, "border"))
            DetectAfterBorderBallHitDir(a, n);
        else
            gp->afterBorderHitObjName.clear();
        return;
    }
    if (!pooltags::Contains(hitTag, "ball")) return;
    SetPoints(LRDummyCueBall, 3);
    SetPoints(LRCueBallTargetObject, 2);
    const int k = pooltags::BallNumber(other.name());
    ShowBallIndicatorBasedOnUserBall(k, "ball");
    gp->cueBallToOtherBallDir = d;
    const Vec3 c = other.transform().position();
    if (dirObj_) {
        dirObj_->transform().setPosition(c);
        dirObj_->transform().setForward(d);
    }
    if (s > 0) gp->ballToCueBallDir = L;
    if (s < 0) gp->ballToCueBallDir = R;
    if (!LegalTarget(k)) {
        // The short guide: the cue ball's line to the ghost ball only.
        SetPoints(LRCueBallTargetObject, 0);
        SetPoints(LRDummyCueBall, 2);
        LRDummyCueBall->setPosition(0, AtHeight(from, h));
        LRDummyCueBall->setPosition(1, AtHeight(ghost, h));
        return;
    }
    LRCueBallTargetObject->setPosition(0, AtHeight(c, h));
    LRCueBallTargetObject->setPosition(1, AtHeight(c + d, h));
    if (s == 0) {
        // An exactly central aim: no deflection, the line ends at the ghost ball.
        LRDummyCueBall->setPosition(0, AtHeight(from, h));
        LRDummyCueBall->setPosition(1, AtHeight(ghost, h));
        LRDummyCueBall->setPosition(2, AtHeight(ghost, h));
        return;
    }
    const Vec3 side = s > 0 ? L : R;
    const float alpha = Vec3::angle(a, side);
    const float t = std::clamp(1 - alpha / 90, 0.0f, 1.0f);
    const float y = s > 0 ? h : GamePlayController::constantY + 0.1f;
    LRDummyCueBall->setPosition(0, AtHeight(from, y));
    LRDummyCueBall->setPosition(1, AtHeight(ghost, y));
    LRDummyCueBall->setPosition(2, AtHeight(ghost + side * (t * 2), y));
}

void DrawLineHandler::DetectAfterBorderBallHitDir(Vec3 aim, Vec3 n) {
    GamePlayController* gp = GamePlayController::Inst.get();
    const Vec3 b = Vec3::reflect(aim, n);
    if (target1Collider_) target1Collider_->setEnabled(true);
    target1_->transform().setForward(b);
    const auto hit = target1Body_ ? target1Body_->sweepTest(b, GamePlayController::kAimReach) : std::nullopt;
    if (!hit || !hit->collider || !pooltags::Contains(hit->collider->object().tag(), "ball")) {
        gp->afterBorderHitObjName.clear();
        return;
    }
    const float r = Constant::Inst ? Constant::Inst->_ballRedius : 0.25f;
    const Vec3 m = hit->normal.normalized();
    const Vec3 q = hit->point;
    const engine::SceneObject& other = hit->collider->object();
    gp->afterBorderHitObjName = other.name();
    gp->afterBorderCueBallToOtherBallDir = -m;
    if (dirObj_) {
        dirObj_->transform().setPosition(other.transform().position());
        dirObj_->transform().setForward(-m);
    }
    if (!target2_) return;
    target2_->transform().setPosition({q.x + m.x * r, q.y, q.z + m.z * r});
    target2_->transform().setForward(-m);
    const Vec3 f2 = target2_->transform().forward();
    const Vec3 u2 = target2_->transform().up();
    const float s2 = Vec3::dot(Vec3::cross(b, -m), u2);
    gp->afterBorderOtherBallToCueBallDir = s2 < 0 ? Vec3::cross(u2, f2) : Vec3::cross(f2, u2);
}
