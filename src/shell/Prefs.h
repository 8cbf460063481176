#pragma once
// The app's one preference store, in the persistent-data folder (engine::Files). Opened when first used;
// tests point it at a folder of their own.

#include <filesystem>

#include "engine/prefs/Preferences.h"

class Prefs {
  public:
    /// The store, opened in Files::persistentDataPath() on first use.
    static engine::Preferences& Get();
    /// Reopens the store in `folder` (tests, the runner's data folder).
    static void Use(const std::filesystem::path& folder);
};
