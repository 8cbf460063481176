/*
 * Runs the loading bar of the first screen and, on a separate path, the timed change from
 * background animation to logo. Awake looks up the bar, glow and label, Start sets the target from
 * the bar's current fill, and Update then moves the bar toward it frame by frame until it is full
 * or check is set. Leaving for the login scene is a separate call that does not wait for the bar.
 */
#include "shell/Splash.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GlobalClass.h"
#include "shell/LoadAssetBundle.h"

namespace {

// A missing object is logged and gives null; an object that lacks the component gives null without
// a log. Callers test the result before using it.
template <class T>
T* componentOn(engine::Engine& e, std::string_view objectName) {
    engine::SceneObject* o = e.find(objectName);
    if (!o) engine::Log::warning("the splash screen has no \"" + std::string(objectName) + "\"");
    return o ? o->getComponent<T>() : nullptr;
}

void setScale(engine::SceneObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

// Shows or hides "SplashBgAnimation" and sets its animator's "splash".
void splashAnimation(engine::Engine& e, bool on) {
    engine::SceneObject* o = e.find("SplashBgAnimation");
    setScale(o, on ? 1.0f : 0.0f);
    if (engine::Animator* animator = o ? o->getComponent<engine::Animator>() : nullptr)
        animator->setBool("splash", on);
}

}  // namespace

void Splash::readFields(engine::FieldReader& fields) {
    fields.read("FillSpeed", FillSpeed);
}

void Splash::Awake() {
    engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
    LoadingFilledImg = componentOn<engine::Image>(engine(), "LoadingFilledImg");
    LoadingFilledGlow = componentOn<engine::Image>(engine(), "LoadingFilledGlow");
    Txt_LoadingValue = componentOn<engine::Text>(engine(), "Txt_LoadingValue");
}

void Splash::Start() {
    IncrementProgress(1);
}

void Splash::Update() {
    if (check || !LoadingFilledImg) return;
    engine::Image& bar = *LoadingFilledImg;
    // The step scales with frame time, so the speed does not depend on the frame rate: with
    // FillSpeed 0.5 and a 0.02 s frame, a fill of 0.25 becomes 0.26 and the label reads "26 %".
    if (bar.fillAmount() < targetProgress) {
        const float step = FillSpeed * static_cast<float>(engine().time().delta());
        bar.setFillAmount(bar.fillAmount() + step);
        if (LoadingFilledGlow) LoadingFilledGlow->setFillAmount(LoadingFilledGlow->fillAmount() + step);
        if (Txt_LoadingValue) {
            Txt_LoadingValue->setText(std::to_string(static_cast<int>(std::round(bar.fillAmount() * 100))) +
                                      " %");
        }
    }
    // Tested even when no step was made, so a bar that starts out full also ends the updates.
    if (bar.fillAmount() >= 1) check = true;
}

void Splash::IncrementProgress(float newProgress) {
    // Counts from the fill reached so far, not from the old target: at fill 0.4 with target 1, a
    // call with 0.3 sets the target to 0.7.
    targetProgress = (LoadingFilledImg ? LoadingFilledImg->fillAmount() : 0.0f) + newProgress;
}

void Splash::StartSplashAnimation() {
    splashAnimation(engine(), true);
    invoke("ShowLogo", 2.0, &Splash::ShowLogo);
}

void Splash::ShowLogo() {
    StopSplashAnimation();
    setScale(engine().find("Logo"), 1);
}

void Splash::StopSplashAnimation() {
    splashAnimation(engine(), false);
}

void Splash::LoadLoginScreen() {
    if (!LoadAssetBundle::Inst) {
        engine::Log::error("no asset bundle loader: scene \"Login\" cannot open");
        return;
    }
    LoadAssetBundle& loader = *LoadAssetBundle::Inst;
    loader.assetsLoadAfterBundle(loader.login, std::string(GlobalClass::Login), loader.loginbundleUrl);
}
