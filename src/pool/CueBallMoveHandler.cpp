#include "pool/CueBallMoveHandler.h"

#include "pool/PracticeGameHandler.h"
#include "shell/HandOver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "pool/CueBall.h"
#include "pool/GamePlayController.h"
#include "pool/PoolTags.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/UserController.h"
#include "shell/HandOver.h"

using engine::Vec3;

namespace {

bool CashViewer() {
    return HandOver::MatchMode() == GameMode::Cash &&
           !(RadivezIvarevUravere::Inst && RadivezIvarevUravere::Inst->isServer);
}

bool CashShooter() {
    return HandOver::MatchMode() == GameMode::Cash && RadivezIvarevUravere::Inst &&
           RadivezIvarevUravere::Inst->isServer;
}

bool BreakTurn() {
    return UserController::Inst && UserController::Inst->turnCount == 1;
}

void Show(engine::SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

engine::SceneObject* CueBallObject() {
    return CueBall::Inst ? &CueBall::Inst->object() : nullptr;
}

}  // namespace

void CueBallMoveHandler::Awake() {
    BallMoveSprite = object().findChild("BallMoveSprite");
    UserHandSprite = object().findChild("UserHandSprite");
    MovementHighlightSprite = engine().find("MovementHighlightSprite");
    collider_ = getComponent<engine::SphereCollider>();
    Show(BallMoveSprite, false);
    Show(UserHandSprite, false);
    Show(MovementHighlightSprite, false);
    EnableObjectForTouch(false);
}

bool CueBallMoveHandler::PressedOnCollider(Vec3& screen) const {
    const engine::Camera* cam = engine::Camera::main(engine());
    const engine::Input& in = engine::Input::current();
    if (!cam || !TouchEnabled() || in.touchCount() == 0) return false;
    const engine::Vec2 p = in.touch(0).position;
    screen = {p.x, p.y, 0};
    // The ray through the touch meets the handler's sphere.
    const engine::Ray ray = cam->screenPointToRay(p);
    const Vec3 c = transform().position();
    const float r = collider_->radius() * std::max({transform().lossyScale().x, transform().lossyScale().y,
                                                    transform().lossyScale().z});
    const Vec3 oc = c - ray.origin;
    const float along = Vec3::dot(oc, ray.direction);
    const float miss2 = oc.sqrMagnitude() - along * along;
    return along > 0 && miss2 <= r * r;
}

void CueBallMoveHandler::Update() {
    const engine::Input& in = engine::Input::current();
    if (in.touchCount() > 0) {
        const engine::TouchPhase phase = in.touch(0).phase;
        Vec3 screen;
        if (phase == engine::TouchPhase::Began && PressedOnCollider(screen)) {
            pressed_ = true;
            if (!dragging) DragBegin();
        }
        const bool ended = phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
        if (ended && pressed_) {
            pressed_ = false;
            DragEnd();
            return;
        }
    }
    if (!dragging || CashViewer()) return;
    const engine::Camera* cam = engine::Camera::main(engine());
    engine::SceneObject* cue = CueBallObject();
    if (!cam || !cue || in.touchCount() == 0) return;
    initPos = transform().position();
    const engine::Vec2 t = in.touch(0).position;
    Vec3 p = cam->screenToWorldPoint({t.x + OffSet.x, t.y + OffSet.y, kDragDepth});
    p.x = std::clamp(p.x, kMinX, BreakTurn() ? kBreakMaxX : kMaxX);
    p.z = std::clamp(p.z, kMinZ, kMaxZ);
    transform().setPosition(p);
    cue->transform().setPosition(p);
    if (CashShooter() && p != initPos) RadivezIvarevUravere::Inst->TellOpponentForBallDrag(p);
}

void CueBallMoveHandler::LateUpdate() {
    // The handler stays on the cue ball whenever it is not being dragged.
    if (!dragging) FollowCueBall();
}

void CueBallMoveHandler::FollowCueBall() {
    if (engine::SceneObject* cue = CueBallObject()) transform().setPosition(cue->transform().position());
}

void CueBallMoveHandler::DragBegin() {
    if (CashViewer()) return;
    IsBallDragging = dragging = true;
    const engine::Camera* cam = engine::Camera::main(engine());
    const engine::Input& in = engine::Input::current();
    if (cam && in.touchCount() > 0) {
        const Vec3 here = cam->worldToScreenPoint(transform().position());
        const engine::Vec2 t = in.touch(0).position;
        OffSet = {here.x - t.x, here.y - t.y, 0};
    }
    SetBallForMove(false);
    if (PracticeGameHandler::Inst && HandOver::MatchMode() == GameMode::Practice)
        PracticeGameHandler::Inst->StopCueBallMoveAnimation();
    if (CashShooter()) RadivezIvarevUravere::Inst->TellOpponentForBallDragBegin();
}

bool CueBallMoveHandler::DropTest() const {
    const CueBall* cue = CueBall::Inst.get();
    if (!cue || !cue->body) return false;
    const auto hit = cue->body->sweepTest(Vec3(0, -1, 0), 100);
    return hit && hit->collider && !pooltags::Contains(hit->collider->object().tag(), "ball");
}

void CueBallMoveHandler::DragEnd() {
    if (CashViewer()) return;
    dragging = false;
    if (DropTest()) SetCueBallOnTable();
    if (CashShooter()) RadivezIvarevUravere::Inst->TellOpponentForBallDragEnd();
}

void CueBallMoveHandler::SetCueBallOnTable() {
    IsBallDragging = false;
    Show(BallMoveSprite, false);
    ShowHandOnCueBall(true);
    ShowMoveAria(false);
    GamePlayController* gp = GamePlayController::Inst.get();
    if (gp) gp->EnableObjects(true);
    if (engine::SceneObject* cue = CueBallObject()) {
        Vec3 local = cue->transform().localPosition();
        local.y = 0;
        cue->transform().setLocalPosition(local);
    }
    FollowCueBall();
    if (gp) gp->UpdateStickPos();
}

void CueBallMoveHandler::SetBallForMove(bool isEnable) {
    ShowHandOnCueBall(false);
    if (BreakTurn()) ShowMoveAria(true);
    Show(BallMoveSprite, true);
    if (GamePlayController* gp = GamePlayController::Inst.get()) gp->ShowAimObjects(isEnable);
}

void CueBallMoveHandler::SetBallForMovement() {
    IsBallDragging = true;
    if (CueBall::Inst) CueBall::Inst->ResetCueBall();
    SetBallForMove(false);
}

void CueBallMoveHandler::EnableObjectForTouch(bool isEnable) {
    if (collider_) collider_->setEnabled(isEnable);
}

bool CueBallMoveHandler::TouchEnabled() const {
    return collider_ && collider_->enabled();
}

void CueBallMoveHandler::ShowHandOnCueBall(bool isEnable) {
    Show(UserHandSprite, isEnable);
}

void CueBallMoveHandler::ShowMoveAria(bool isEnable) {
    Show(MovementHighlightSprite, isEnable);
}

void CueBallMoveHandler::ResetMovementObjs(bool isEnable) {
    ShowHandOnCueBall(isEnable);
    EnableObjectForTouch(isEnable);
    Show(BallMoveSprite, isEnable);
}

void CueBallMoveHandler::DragBeginForOpponent() {
    IsBallDragging = dragging = true;
    SetBallForMove(false);
}

void CueBallMoveHandler::BallDragForOpponent(Vec3 pos) {
    transform().setPosition(pos);
    if (engine::SceneObject* cue = CueBallObject()) cue->transform().setPosition(pos);
}

void CueBallMoveHandler::DragEndForOpponent() {
    dragging = false;
    if (DropTest()) SetCueBallOnTable();
}
