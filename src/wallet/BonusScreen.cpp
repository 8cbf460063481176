/*
 * Runs a timed sequence of panel, music, shine and amount animation, and undoes it on closing.
 * OpenAndAnimateScreen drives the steps and starts a second routine that watches the music. Both
 * ways of closing first reset the shine and the animator through SetDefault, then cancel a tween
 * still in progress. Only the animated close also switches the music back to the lobby's.
 */
#include "wallet/BonusScreen.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "shell/AudioManager.h"
#include "shell/GS.h"
#include "shell/ShineEffects.h"
#include "wallet/WalletView.h"

void BonusScreen::ManageAndOpenBonusScreen() {
    opening_ = startCoroutine(OpenAndAnimateScreen(), "OpenAndAnimateScreen");
}

bool BonusScreen::IsShowing() const {
    // The handle covers the half second before the panel appears, when its scale does not yet show
    // that it is coming; the scale covers the time after the routine has ended.
    return opening_.running() || wallet::Shown(&object());
}

void BonusScreen::OpenBonusScreenAfterMobileVerification() {
    // Without a GS instance the player counts as not new and takes the closing path, which also
    // starts the lobby music.
    if (GS::Inst && GS::Inst->IsNewUser) {
        ManageAndOpenBonusScreen();
    } else {
        CloseBonusScreen();
    }
}

// Counted from the start, the panel opens at 0.5 s, the music starts at 1 s, the shine at 1.5 s
// and the amount's animation at 3.5 s.
engine::Routine BonusScreen::OpenAndAnimateScreen() {
    co_await engine::WaitSeconds(0.5);
    if (AudioManager::Inst) AudioManager::Inst->StopDashBoardBgSound();
    OpenBonusScreen();
    co_await engine::WaitSeconds(0.5);
    if (AudioManager::Inst) AudioManager::Inst->StartBonusSound();
    // Runs as a routine of its own, so waiting for the end of the music does not hold up the shine
    // and the amount.
    startCoroutine(StopMusicWhenEnded(), "StopMusicWhenEnded");
    co_await engine::WaitSeconds(0.5);
    PlayShimerEffectOnBonusPopUp();
    co_await engine::WaitSeconds(2);
    PlayBonusMoneyAnimation();
}

engine::AudioSource* BonusScreen::Music() const {
    engine::SceneObject* o = engine().find(kMusic);
    return o ? o->getComponent<engine::AudioSource>() : nullptr;
}

engine::Routine BonusScreen::StopMusicWhenEnded() {
    // The source is looked up at each check: the routine holds nothing of it.
    co_await engine::WaitUntil([this] {
        // A missing source also ends the wait; otherwise the routine would wait for something that
        // can no longer finish.
        const engine::AudioSource* music = Music();
        return !music || !music->isPlaying();
    });
    if (engine::AudioSource* music = Music()) music->stop();
}

void BonusScreen::OnClickBtn(const std::string& btnName) {
    if (btnName == "nice") CloseBonusScreen();
}

void BonusScreen::CloseBonusScreen() {
    SetDefault();
    if (AudioManager* audio = AudioManager::Inst.get()) {
        audio->StopBonusSound();
        audio->PlayDashBoardBgSound();
    }
    // A close during the opening tween wins over it.
    engine::Tweens::cancel(object());
    GS::ClosePanelWithAnim(object());
}

void BonusScreen::CloseBonusScreenDirect() {
    SetDefault();
    engine::Tweens::cancel(object());
    wallet::SetScale(&object(), 0);
}

void BonusScreen::OpenBonusScreen() {
    GS::OpenPanelWithAnim(object());
}

void BonusScreen::Shine(bool on) {
    engine::SceneObject* bg = wallet::Child(*this, "PopUpBg_BonusScreen");
    // A missing background or shine component only drops the effect; opening and closing go on.
    auto* shine = bg ? bg->getComponent<Shine_Hendler>() : nullptr;
    if (!shine) return;
    if (on) {
        shine->Shine_Start();
    } else {
        shine->Shine_Stop();
    }
}

void BonusScreen::PlayAmount(const char* state) {
    engine::SceneObject* amount = wallet::Child(*this, "Img_Bonus_Rupees");
    if (auto* a = amount ? amount->getComponent<engine::Animator>() : nullptr) a->play(state);
}

void BonusScreen::SetDefault() {
    Shine(false);
    PlayAmount("Default");
}

void BonusScreen::PlayShimerEffectOnBonusPopUp() {
    Shine(true);
}

void BonusScreen::PlayBonusMoneyAnimation() {
    PlayAmount("BonusAmount_Animation");
}
