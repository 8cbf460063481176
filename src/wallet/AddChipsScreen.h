#pragma once
// The practice-chips pop-up of the rummy lobby ("AddChipsScreen"): the player asks the server for up to
// 20,000 chips at a time; the server credits them and answers with a message. No click sound. First
// instance wins.

#include <string>

#include "engine/core/Singleton.h"

class AddChipsScreen : public engine::Singleton<AddChipsScreen> {
  public:
    static constexpr double kMaxChips = 20000;

    /// Empties "InputField_AddChips" and shows the pop-up.
    void OpenAddChipsScreen();
    void CloseAddChipsScreen();
    /// "close" closes; "addchips" asks for the chips typed.
    void OnClickBtn(const std::string& btnName);
};
