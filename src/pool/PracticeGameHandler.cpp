/*
 * Shows and hides the tutorial hands of practice mode and writes their footer texts. Hint does the
 * work for all of them, and the paired start and stop methods supply the object name, animator
 * flag and running flag. The entry points at the end are what the gestures call: they check the
 * mode or the running flag, then act at once or schedule a keyed call. The running flags carry the
 * state between these steps, so a stop has an effect just after its start has run.
 */
#include "pool/PracticeGameHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "pool/PlayingInstructionController.h"
#include "pool/PoolView.h"
#include "shell/HandOver.h"

namespace {

bool PracticeGame() {
    return HandOver::MatchMode() == GameMode::Practice;
}

}  // namespace

void PracticeGameHandler::Start() {
    if (PracticeGame()) StartStickDragIndicator();
}

// Drops all pending timed calls, so none fires on a component that is going away.
void PracticeGameHandler::OnDestroy() {
    cancelInvoke();
}

// `running` is a reference to one of the component's flags and is set even when the hand is
// missing from the scene. The later steps that test the flag therefore still go ahead.
void PracticeGameHandler::Hint(const char* objectName, const char* flag, bool on, bool& running,
                               const char* footer) {
    // Stops pass a null footer, so the last text stays until another hint replaces it.
    if (on && footer && PlayingInstructionController::Inst) {
        // Built in room kept from the last hint's footer.
        static std::string text = [] {
            // The string is static and reserves 128 characters, more than any footer passed here,
            // so assigning one reuses the same memory.
            std::string room;
            room.reserve(128);
            return room;
        }();
        text.assign(footer);
        PlayingInstructionController::Inst->ShowPracticeInstructionOnFooter(text);
    }
    engine::SceneObject* hand = poolview::Find(*this, objectName);
    if (!hand) engine::Log::warning(std::string("practice hints: the scene has no \"") + objectName + "\"");
    // The hand is hidden by scale 0 and stays active, and the animator flag is set in both
    // directions, so the animation ends with the hint.
    poolview::SetScale(hand, on ? 1 : 0);
    if (auto* a = hand ? hand->getComponent<engine::Animator>() : nullptr) a->setBool(flag, on);
    running = on;
}

void PracticeGameHandler::StartStickDragIndicator() {
    Hint("StickRotateIndicatorHand", "drag", true, IsDragIndicatorRunning,
         "Drag On Table to Rotate Stick and Aim Your Target.");
}
void PracticeGameHandler::StopStickDragIndicator() {
    Hint("StickRotateIndicatorHand", "drag", false, IsDragIndicatorRunning, nullptr);
}
void PracticeGameHandler::StartStickPullIndicator() {
    Hint("StickPullIndicatorHand", "pull", true, IsPullIndicatorRunning, "Pull Stick To Force The Cue Ball.");
}
void PracticeGameHandler::StopStickPullIndicator() {
    Hint("StickPullIndicatorHand", "pull", false, IsPullIndicatorRunning, nullptr);
}
void PracticeGameHandler::StartCueAdjusterTapIndicator() {
    Hint("CueAdjusterTapIndicator", "tap", true, IsTapIndicatorRunning,
         "Tap On Cue Adjuster To Adjust The Cue Ball Movement.");
}
void PracticeGameHandler::StopCueAdjusterTapIndicator() {
    Hint("CueAdjusterTapIndicator", "tap", false, IsTapIndicatorRunning, nullptr);
}
void PracticeGameHandler::StartCueAdjusterIndicator() {
    Hint("CueAdujsterHandIndicator", "adjust", true, IsCueAdjusterRunning,
         "Move the Point To Adjust The Cue Movement");
    // The description is timed from the moment the hand appears. Both games share one key, and for
    // any other selection the spin-point text simply stays.
    const VentroSelectionType game = HandOver::Selection();
    if (game == VentroSelectionType::EightBallPool)
        reinvoke("GameDiscription", kDescriptionAfter, &PracticeGameHandler::GameDiscription8ball);
    else if (game == VentroSelectionType::NineBallPool)
        reinvoke("GameDiscription", kDescriptionAfter, &PracticeGameHandler::GameDiscription9ball);
}
// Hides the hand only; a description already scheduled still comes up on the footer.
void PracticeGameHandler::StopCueAdjusterIndicator() {
    Hint("CueAdujsterHandIndicator", "adjust", false, IsCueAdjusterRunning, nullptr);
}
void PracticeGameHandler::StartCueBallInHandIndicator() {
    Hint("CueBalInHandIndicator", "move", true, IsCueBallMoveIndicatorRunning,
         "Move The Cue Ball And Place Where Your Target Will Easy To Pot.");
}
void PracticeGameHandler::StopCueBallInHandIndicator() {
    Hint("CueBalInHandIndicator", "move", false, IsCueBallMoveIndicatorRunning, nullptr);
}
void PracticeGameHandler::GameDiscription8ball() {
    if (PlayingInstructionController::Inst)
        PlayingInstructionController::Inst->ShowPracticeInstructionOnFooter(
            "You have to Pot All Stripes Ball.");
}
void PracticeGameHandler::GameDiscription9ball() {
    if (PlayingInstructionController::Inst)
        PlayingInstructionController::Inst->ShowPracticeInstructionOnFooter(
            "You have to Pot Lowest Ball First.");
}

// ---- Entry points ----

void PracticeGameHandler::StopDragIndicator() {
    // Until the drag hand has gone, this flag stays true and a further touch schedules both calls
    // again. With a touch at 0 s the drag hand goes at 1.5 s and the pull hand comes at 2 s, so
    // the two do not overlap.
    if (!IsDragIndicatorRunning) return;
    reinvoke("StopStickDragIndicator", kDragStopAfter, &PracticeGameHandler::StopStickDragIndicator);
    reinvoke("StartStickPullIndicator", kPullStartAfter, &PracticeGameHandler::StartStickPullIndicator);
}

void PracticeGameHandler::StopPullIndicator() {
    // The short delay leaves the flag true for another 0.1 s; StopAllAnimation is the immediate
    // way.
    if (IsPullIndicatorRunning)
        reinvoke("StopStickPullIndicator", kPullStopAfter, &PracticeGameHandler::StopStickPullIndicator);
}

void PracticeGameHandler::StopAllAnimation() {
    // Pending calls are cancelled before the hands are hidden. If the stick is pressed 1 s after
    // the first touch, the pull hand due at 2 s would otherwise still appear. The keys must match
    // those used in the two methods above.
    for (const char* key : {"StopStickDragIndicator", "StartStickPullIndicator", "StopStickPullIndicator"})
        cancelInvoke(key);
    if (IsDragIndicatorRunning) StopStickDragIndicator();
    if (IsPullIndicatorRunning) StopStickPullIndicator();
}

// Checks the mode but not whether the hint was shown before, so showing it just once is up to the
// caller.
void PracticeGameHandler::ShowTapIndicator() {
    if (PracticeGame()) StartCueAdjusterTapIndicator();
}

void PracticeGameHandler::StopTapIndicator() {
    if (IsTapIndicatorRunning) StopCueAdjusterTapIndicator();
}

void PracticeGameHandler::CueAdjustIndicate() {
    // With the 0.2 s here and the 4 s after the hand appears, the game's description follows about
    // 4.2 s after this call.
    if (PracticeGame())
        reinvoke("StartCueAdjusterIndicator", kCueAdjustAfter,
                 &PracticeGameHandler::StartCueAdjusterIndicator);
}

void PracticeGameHandler::StopCueAdjust() {
    if (IsCueAdjusterRunning) StopCueAdjusterIndicator();
}

void PracticeGameHandler::StartCueBallMoveAnimation() {
    if (PracticeGame())
        reinvoke("StartCueBallInHandIndicator", kCueBallMoveAfter,
                 &PracticeGameHandler::StartCueBallInHandIndicator);
}

void PracticeGameHandler::StopCueBallMoveAnimation() {
    // The flag is set when the hand appears, not when it is scheduled, so a call during the 0.1 s
    // delay changes nothing.
    if (IsCueBallMoveIndicatorRunning) StopCueBallInHandIndicator();
}
