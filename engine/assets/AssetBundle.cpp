/*
 * Turns a bundle file into a shared read-only AssetBundle, or logs why it cannot and returns null.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/Files.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<const AssetBundle> AssetBundle::loadFile(const std::filesystem::path& file,
                                                         std::string name) {
    std::string error;
    auto text = Files::readAllText(file, &error);
    if (!text) {
        Log::warning("Asset bundle \"" + name + "\" not loaded: " + error);
        return nullptr;
    }
    auto doc = parseJson(*text, &error);
    // A list such as [1, 2] can parse and still be refused here, so the message adds the parser's
    // reason only when there is one.
    if (!doc || !doc->is_object()) {
        Log::error("Asset bundle \"" + name + "\" not loaded: " + file.string() + " is not a JSON object" +
                   (error.empty() ? "" : ": " + error));
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name_ = std::move(name);
    // Malformed entries are dropped inside fromJson, so a bundle can load with fewer assets than
    // its file lists.
    bundle->table_ = AssetTable::fromJson(*doc, "name", file.string());
    return bundle;
}

}  // namespace engine
