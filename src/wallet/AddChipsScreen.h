#pragma once
// The practice-chips screen. Until the wallet is built, opening it only notes the call in the log.

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

class AddChipsScreen : public engine::Singleton<AddChipsScreen> {
  public:
    void OpenAddChipsScreen() { engine::Log::info("AddChipsScreen.OpenAddChipsScreen"); }
};
