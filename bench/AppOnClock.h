#pragma once
// The app's engine on a manual clock, for the benchmarks that run the real scenes: the log's sinks off, the
// subsystems registered as the runner registers them, the engine on the app's assets with its facilities,
// and the scene loaded. Include it in one source of a benchmark program.

#include <memory>
#include <string>

#include "Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/json/Json.h"
#include "engine/ui/Facilities.h"

namespace benchapp {

struct App {
    /// `scene` null: no scene is loaded.
    explicit App(const char* scene) {
        engine::Log::clearSinks();
        ventro::registerSubsystems();
        engine::Engine::Settings s;
        s.assetsDir = VENTRO_ASSETS_DIR;
        engine = std::make_unique<engine::Engine>(s);
        facilities = std::make_unique<engine::Facilities>(*engine);
        clock = std::make_unique<engine::ManualClock>(*engine);
        if (scene) engine->loadSceneNow(scene);
    }
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Facilities> facilities;
    std::unique_ptr<engine::ManualClock> clock;
};

/// One player's record at a rummy table as the server sends it: seat `si`, id "u-<si>", playing.
inline engine::Json TablePlayer(int si, const std::string& name) {
    return {{"si", std::to_string(si)},
            {"uid", "u-" + std::to_string(si)},
            {"un", name},
            {"pp", std::to_string(si + 1)},
            {"Chips", "1500"},
            {"totalCash", "75.5"},
            {"upc", "1200"},
            {"s", "playing"},
            {"dps", "0"},
            {"tdps", "0"}};
}

}  // namespace benchapp
