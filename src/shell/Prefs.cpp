/*
 * Owns the store through one static pointer that Get() fills when empty. Use() destroys the
 * previous store, so no reference from Get() may be kept across it.
 */
#include "shell/Prefs.h"

#include <memory>

#include "engine/assets/Files.h"

namespace {

std::unique_ptr<engine::Preferences>& store() {
    static std::unique_ptr<engine::Preferences> prefs;
    return prefs;
}

}  // namespace

engine::Preferences& Prefs::Get() {
    auto& s = store();
    if (!s) s = std::make_unique<engine::Preferences>(engine::Files::persistentDataPath());
    return *s;
}

void Prefs::Use(const std::filesystem::path& folder) {
    store() = std::make_unique<engine::Preferences>(folder);
}
