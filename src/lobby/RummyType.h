#pragma once
// The rummy variant screen: points, pool, deals and pure. A variant asks the server for its table
// categories; the answer opens the table chooser. First instance wins.

#include <string>

#include "engine/core/Singleton.h"

class RummyType : public engine::Singleton<RummyType> {
  public:
    /// The variant screen's buttons, by name.
    void OnClickBtns(const std::string& btnName);
    /// Sets the screen's scale.
    void ManageRummyTypeScreen(float scale);
    /// The screen's chip icons for "cash" or "practice".
    void SetRummyTypeScreen(const std::string& gameType);
    /// Opens the chooser for points without asking for categories.
    void SetPointRummyPopup();
};
