/*
 * Turns the first touch into a spin choice, one step per frame. While the touch is held on the
 * spin area the marker follows it; lifting it far enough from the centre hands the direction to
 * GamePlayController and closes the panel. IsPointerOnCue decides between dragging and closing,
 * and is set both by UI events and by the touch test here.
 */
#include "pool/UpdatedCueMarker.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "pool/GamePlayController.h"
#include "pool/PlayingUI.h"
#include "pool/PoolView.h"
#include "pool/PracticeGameHandler.h"
#include "shell/HandOver.h"

namespace {

void ClosePanel() {
    if (PlayingUI::Inst) PlayingUI::Inst->OpenCueAdjuster(0);
}

}  // namespace

void UpdatedCueMarker::Update() {
    GamePlayController* gp = GamePlayController::Inst.get();
    // While the pointer is on the close control the whole step is skipped, so the same touch
    // neither drags the marker nor counts as one outside the area.
    if (gp && gp->IsPointerOnCueClose) return;
    if (!PlayingUI::Inst || !PlayingUI::Inst->CueAdjusterOpen()) {
        // A hidden panel is under no pointer: its area reports no exit while hidden.
        IsPointerOnCue = false;
        return;
    }
    const engine::Input& in = engine::Input::current();
    if (in.touchCount() == 0) return;
    const engine::ScreenTouch& touch = in.touch(0);
    const bool held = touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved ||
                      touch.phase == engine::TouchPhase::Stationary;
    engine::SceneObject* centre = poolview::Find(*this, "CueBg");
    auto* centreRect = centre ? centre->getComponent<engine::RectTransform>() : nullptr;
    if (touch.phase == engine::TouchPhase::Began && !IsPointerOnCue && centreRect) {
        // A panel opened under a still pointer gets no enter: a touch that begins inside the area is on it.
        engine::Vec2 at;
        IsPointerOnCue = engine::Canvas::screenPointToLocal(*centreRect, touch.position, at) &&
                         centreRect->rect().contains(at);
    }
    // Only a held touch closes the panel here; a touch that has just ended goes on to the release
    // test below.
    if (held && !IsPointerOnCue) {
        ClosePanel();
        return;
    }
    if (held) {
        isMouseDraging = true;
        engine::Vec2 local;
        if (!centreRect || !engine::Canvas::screenPointToLocal(*centreRect, touch.position, local)) return;
        const engine::Vec3 v{local.x, local.y, 0};
        // This is the unclamped distance, so the release test measures the finger and not the
        // marker. A touch at (150, 200) gives 250, while the marker is placed at (72, 96), on the
        // circle of radius 120.
        markerDist = v.magnitude();
        if (HandOver::MatchMode() == GameMode::Practice && markerDist > kReleaseDistance &&
            PracticeGameHandler::Inst)
            PracticeGameHandler::Inst->StopCueAdjust();
        if (auto* mine = getComponent<engine::RectTransform>()) {
            // At the exact centre the vector has no direction, so it is used as it is instead of
            // being normalized.
            const engine::Vec3 p = markerDist > 0 ? v.normalized() * std::min(markerDist, kRadius) : v;
            mine->setAnchoredPosition({p.x, p.y});
        }
        return;
    }
    // A release at 30 or nearer sets no spin and leaves the panel open.
    if (touch.phase == engine::TouchPhase::Ended && markerDist > kReleaseDistance && isMouseDraging) {
        isMouseDraging = false;
        const engine::Vec3 from = centre ? centre->transform().position() : engine::Vec3();
        // Taken from world positions, so it reflects the clamped marker and not the touch.
        CueAdjusterDir = transform().position() - from;
        if (gp) {
            gp->IsCueAdjusterActive = true;
            gp->AfterCueAdjustCueDir = {CueAdjusterDir.x, 0, CueAdjusterDir.y};
        }
        if (engine::SceneObject* small = poolview::Find(*this, "Btn_Marker")) {
            // The offset is added to where the small marker stands now, not to a fixed rest
            // position.
            const engine::Vec3 at = small->transform().localPosition();
            small->transform().setLocalPosition(at + CueAdjusterDir * kTableMarkerFactor);
        }
        ClosePanel();
    }
}
