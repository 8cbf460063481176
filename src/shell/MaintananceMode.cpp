#include "shell/MaintananceMode.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "shell/HandOver.h"

void MaintananceMode::SetFooterTimer(std::int32_t timer) {
    engine::Log::info("maintenance countdown of " + std::to_string(timer) +
                      " s would start now (MaintananceMode.SetFooterTimer)");
    HandOver::CloseSocketLink();
}

void MaintananceMode::OpenMaintenance() {
    engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
    transform().setLocalScale(engine::Vec3::one());
    engine::Log::info("maintenance screen opened (MaintananceMode.OpenMaintenance)");
}
