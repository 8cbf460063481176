#pragma once
// Stands in a game's table scene until that game is built: logs that the scene started.

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "shell/GlobalClass.h"

class ScenePlaceholder : public engine::Component {
  public:
    void Start() override {
        engine::Log::info("scene \"" + GlobalClass::GetCurrentScene() +
                          "\" started; its game is not built yet");
    }
};
