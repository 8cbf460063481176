#pragma once
// The update pop-up's entry point used by start-up. This holds the entry point only; the pop-up's texts,
// buttons and update road come with the pop-up itself. First instance wins.

#include "engine/core/Singleton.h"

class VersionUpdate : public engine::Singleton<VersionUpdate> {
  public:
    /// Shows the pop-up; `val` true means the update is mandatory.
    void Show(bool val);
};
