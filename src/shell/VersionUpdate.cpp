#include "shell/VersionUpdate.h"

#include <string>

#include "engine/core/Log.h"

void VersionUpdate::Show(bool val) {
    engine::Log::info(std::string("update pop-up would show now (VersionUpdate.Show, ") +
                      (val ? "mandatory" : "optional") + ")");
}
