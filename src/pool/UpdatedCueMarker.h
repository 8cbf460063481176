#pragma once
// The spin marker inside the cue adjuster ("CueMarker", a child of the panel centre "CueBg"). While the panel
// is open the player drags it inside a circle of radius 120; a release more than 30 from the centre sets
// the spin for the next shot (the referee's `IsCueAdjusterActive` and `AfterCueAdjustCueDir`, the panel's
// vertical mapped to the table's depth), moves the table screen's small marker "Btn_Marker" by 5 times the
// spin and closes the panel. A touch outside the spin area closes the panel and keeps the spin. The pointer
// enter and exit of the spin area come from the UI's events, which run before this per-frame step.

#include "engine/core/Singleton.h"
#include "engine/core/Vec3.h"

class UpdatedCueMarker : public engine::Singleton<UpdatedCueMarker> {
  public:
    static constexpr float kRadius = 120;
    static constexpr float kReleaseDistance = 30;
    static constexpr float kTableMarkerFactor = 5;

    engine::Vec3 CueAdjusterDir;
    bool isMouseDraging = false;
    float markerDist = 0;
    bool IsPointerOnCue = false;

    void Update() override;
    void OnPointerEnterOnCueAdjuster() { IsPointerOnCue = true; }
    void OnPointerExitOnCueAdjuster() { IsPointerOnCue = false; }
};
