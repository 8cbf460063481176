/*
 * Runs the between-round countdown on two named schedules: a repeating tick and a single close of
 * the result screen. StartNewRoundTimer sets the remaining seconds and books both, SetTimer shows
 * and lowers the number until it ends its own repetition, and CancelTimer ends the tick alone.
 * Every screen is tested before use, so the countdown also runs while one is absent.
 */
#include "rummy/TimeManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingPopUp.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayingManager.h"
#include "rummy/WinningRummy.h"
#include "shell/ErrorPopUp.h"

namespace {

/// The panel that holds the table's timer text.
void showTimerPanel(float scale) {
    // The panel is the parent of the timer text. It is shown and hidden by scale, 1 or 0.
    if (!PlayingUIRummy::Inst || !PlayingUIRummy::Inst->StartTimerText) return;
    if (engine::SceneObject* panel = PlayingUIRummy::Inst->StartTimerText->object().parent())
        panel->transform().setLocalScale({scale, scale, scale});
}

void setRunning(bool running) {
    if (RummyPlayingManager::Inst) RummyPlayingManager::Inst->IsTimerRunning = running;
}

}  // namespace

std::string TimeManager::TimerText(const std::string& instruction, float seconds) {
    return instruction + " " + engine::formatRoundTrip(seconds) + " second(s)";
}

void TimeManager::StartNewRoundTimer(float totalTime) {
    _totalTimer = totalTime;
    try {
        // If clearing throws, the function returns before the running flag is set or anything is
        // scheduled.
        if (PlayingController::Inst) PlayingController::Inst->ClearPlayingForNewRound();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("the countdown did not start: clearing the table failed: ") +
                           e.what());
        return;
    }
    if (WinningRummy::Inst) {
        WinningRummy::Inst->ShowTempTimer(0);
        WinningRummy::Inst->ShowRoundTimer(1);
    }
    setRunning(true);
    // With 10 seconds, ticks at 0.1 s, 1.1 s and so on show 10, 9 and onwards; the close below
    // comes at 8 s.
    reinvokeRepeating(kTick, 0.1, 1.0, &TimeManager::SetTimer);
    // An earlier close stays scheduled; this one is added to it. A countdown started after a result closes
    // that result for good: a game end's delayed opening still to come is dropped with it.
    const unsigned result = WinningRummy::Inst ? WinningRummy::Inst->ResultCount() : 0;
    // Totals under 2 close without delay instead of giving a negative time. `result` is captured
    // now, so it names the result current at the start, not one that opens later.
    invoke(kClose, std::max(0.0, static_cast<double>(_totalTimer) - 2.0), [this, result] {
        if (WinningRummy::Inst) WinningRummy::Inst->DropDelayedOpen(result);
        CloseWinningUI();
    });
}

void TimeManager::SetTimer() {
    showTimerPanel(1);
    PlayingUIRummy* ui = PlayingUIRummy::Inst.get();
    if (ui) ui->SetTimerText(TimerText(ui->timerStartInstruction, _totalTimer));
    // The result screen's counter reads whole seconds: a fraction is cut off.
    if (WinningRummy::Inst)
        WinningRummy::Inst->SetTimerText(std::to_string(static_cast<long long>(std::trunc(_totalTimer))));
    // Lowered after display, so the tick that shows 4 leaves 3 and locks the menu.
    _totalTimer -= 1;
    if (_totalTimer < 4) {
        if (ui) ui->EnablePlayingBtn(false);
        if (RummyPlayingManager::Inst) RummyPlayingManager::Inst->IsTimeLessThanOne = true;
    }
    // The tick that shows 0 leaves -1 and ends the countdown at once: 10 seconds take eleven
    // ticks.
    if (_totalTimer < 0) {
        _totalTimer = 0;
        if (ui) ui->SetTimerText("");
        showTimerPanel(0);
        setRunning(false);
        cancelInvoke(kTick);
    }
}

void TimeManager::CloseWinningUI() {
    if (PlayingPopUp::Inst) PlayingPopUp::Inst->ClosePlayingPopUp();
    if (WinningRummy::Inst) WinningRummy::Inst->ManageWinningScreen(0);
    if (ErrorPopUp::Inst) ErrorPopUp::Inst->CloseErrorPopUp();
}

void TimeManager::CancelTimer(const std::string& fromWhere) {
    if (!fromWhere.empty()) engine::Log::info("the countdown is cancelled by " + fromWhere);
    if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->SetTimerText("");
    showTimerPanel(0);
    if (WinningRummy::Inst) WinningRummy::Inst->ResetTimerText();
    setRunning(false);
    // Only the tick is cancelled, and _totalTimer keeps its value.
    cancelInvoke(kTick);
}
