/*
 * Runs the countdown as a named repeating call: SetFooterTimer() shows a first value and schedules
 * timerShow(), which takes the time left from removeTimeAfter and cancels itself once that is used
 * up. SetFooterTimer() only displays its argument, so removeTimeAfter has to be set separately. A
 * missing footer is logged once in Awake() and later skipped, so the countdown also runs without
 * it.
 */
#include "shell/MaintananceMode.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/Text.h"
#include "shell/GlobalClass.h"
#include "shell/HandOver.h"
#include "shell/VentrosConfig.h"

void MaintananceMode::Awake() {
    engine::SceneObject* footer = object().find("Txt_FooterTimer");
    FooterTimer = engine::Handle<engine::Text>(footer ? footer->getComponent<engine::Text>() : nullptr);
    if (!FooterTimer) engine::Log::error("the maintenance screen has no footer \"Txt_FooterTimer\"");
}

void MaintananceMode::OpenMaintenance() {
    engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
    transform().setLocalScale(engine::Vec3::one());
    engine::Log::info("maintenance screen opened");
}

void MaintananceMode::CloseMaintanance() {
    engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
    transform().setLocalScale(engine::Vec3::zero());
}

// 3725 gives "1:2:5": 3725 / 3600 = 1, the remaining 125 / 60 = 2, and 3725 % 60 = 5.
std::string MaintananceMode::FormatSeconds(std::int32_t time) {
    return std::to_string(time / 3600) + ":" + std::to_string((time % 3600) / 60) + ":" +
           std::to_string(time % 60);
}

std::string MaintananceMode::FooterText() const {
    return FooterTimer ? FooterTimer->text() : std::string();
}

void MaintananceMode::ShowFooter(std::int32_t seconds) {
    if (FooterTimer) FooterTimer->setText("We will be back in " + FormatSeconds(seconds));
}

void MaintananceMode::SetFooterTimer(std::int32_t timer) {
    engine::Log::info("maintenance countdown of " + std::to_string(timer) + " s started");
    ShowFooter(timer);
    reinvokeRepeating("timerShow", kFirstTickSeconds, kTickSeconds, &MaintananceMode::timerShow);
    HandOver::CloseSocketLink();
}

void MaintananceMode::timerShow() {
    // The value is shown before it is lowered. With removeTimeAfter at 2 the ticks show 2, then 1,
    // and the third closes the screen, about 2.1 s after the start.
    if (removeTimeAfter > 0) {
        ShowFooter(removeTimeAfter);
        --removeTimeAfter;
        return;
    }
    removeTimeAfter = 0;
    ShowFooter(0);
    CloseMaintanance();
    engine().loadScene("Splash");
    if (GlobalClass::Inst) {
        GlobalClass::Inst->isUnderMaintenance = false;
        GlobalClass::Inst->isGoingUnderMaintenance = false;
    }
    engine::Log::info("<Color> timer is Zero need to Check </Color>");
    if (VentrosConfig::Inst) startCoroutine(VentrosConfig::Inst->CheckHTTPCall(), "CheckHTTPCall");
    // The call repeats until cancelled; left running, it would load the scene again each second.
    cancelInvoke("timerShow");
}
