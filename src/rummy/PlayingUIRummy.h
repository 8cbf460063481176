#pragma once
// The rummy table header. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "shell/SceneSearch.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class PlayingUIRummy : public engine::Singleton<PlayingUIRummy> {
  public:
    void setWinAmount(const std::string& text) { engine::Log::info("PlayingUIRummy.setWinAmount " + text); }

    /// The header's variant text.
    engine::Handle<engine::Text> RummyTypeTxt;
    void Awake() override {
        if (engine::SceneObject* o = FindInChildren(object(), "Txt_RummyType"))
            RummyTypeTxt = o->getComponent<engine::Text>();
    }
    /// Lays the table header out again.
    void ArrangeHeaderSize() { engine::Log::info("PlayingUIRummy.ArrangeHeaderSize"); }
};
