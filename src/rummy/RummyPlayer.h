#pragma once
// One seat view of the rummy table: its status, its player and the points badge. The table's issue fills
// in the rest; the round start reads and writes what is here.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/SceneSearch.h"
#include "shell/SharedEnums.h"

class RummyPlayer : public engine::Component {
  public:
    SeatStatus _SeatStatus = SeatStatus::Empty;
    PlayerData _PlayerData;
    /// The points badge; its first child carries the text.
    engine::Handle<engine::SceneObject> Bg_UserPoint_Chips;
    /// The status label ("Drop", ...).
    engine::Handle<engine::SceneObject> Txt_StatusLable;

    void Awake() override {
        Bg_UserPoint_Chips = FindInChildren(object(), "Bg_UserPoint_Chips");
        Txt_StatusLable = FindInChildren(object(), "Txt_StatusLable");
    }

    /// Sets the status label's scale and text.
    void ShowStatusLable(float scale, const std::string& text) {
        engine::SceneObject* label = Txt_StatusLable.get();
        if (!label) return;
        label->transform().setLocalScale({scale, scale, scale});
        if (auto* t = label->getComponent<engine::Text>()) t->setText(text);
    }
};
