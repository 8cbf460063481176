/*
 * Drains the turn ring frame by frame: StartTimerAnim arms it, Update lowers the amount and sets
 * fill and colour, and reset_turn_timer hides and disarms it.
 */
#include "rummy/TimerAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "rummy/PlayingController.h"
#include "shell/SoundManager.h"

void TimerAnim::StartTimerAnim(float startTimer, float endTimer) {
    // Capped at the end value, 40 of 30 becoming 30, because Update resets the ring when the
    // amount exceeds the end.
    Current_Ammount = startTimer > endTimer ? endTimer : startTimer;
    End_Ammount = endTimer;
    Timer_flag = true;
    check = false;
}

void TimerAnim::reset_turn_timer() {
    object().transform().setLocalScale({0, 0, 0});
    Timer_flag = false;
    if (auto* image = getComponent<engine::Image>()) image->setFillAmount(1);
    Current_Ammount = 0;
    End_Ammount = 14;
}

float TimerAnim::FillOf(float current, float end) {
    // Written as a negation so that a NaN end also gives 0, as zero and negative ends do.
    if (!(end > 0)) return 0;
    const float fill = current / end;
    return fill < 0 ? 0 : fill > 1 ? 1 : fill;
}

void TimerAnim::Update() {
    if (!Timer_flag) return;
    auto* image = getComponent<engine::Image>();
    if (image) image->setColor(kGreen);
    if (Current_Ammount > End_Ammount) {
        reset_turn_timer();
        return;
    }
    Current_Ammount -= speed * static_cast<float>(engine().time().delta());
    const float fill = FillOf(Current_Ammount, End_Ammount);
    if (image) image->setFillAmount(fill);
    // A quarter itself counts as low: 7.5 of 30 turns red.
    if (fill > 0.25f) return;
    if (image) image->setColor(kRed);
    const bool myTurn = PlayingController::Inst && PlayingController::Inst->IsMyTurn;
    // `check` limits the sound to once per StartTimerAnim.
    if (myTurn && !check) {
        check = true;
        if (SoundManager* sound = SoundManager::Inst.get()) sound->TimeOutSoundSource(sound->LessTime);
    }
}
