/*
 * Looks up assets by path in a manifest loaded once at construction, and loads templates from
 * their own JSON files on first request. Every lookup first passes the path through
 * Files::isSafeAssetPath, so a refused path gives null without touching the table or the disk.
 * Templates read from files are shared through loadedTemplates_ until dropUnusedTemplates removes
 * those held nowhere else.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kManifest = "manifest";

}  // namespace

// Both early returns leave manifest_ as default-constructed, and the object stays usable:
// templates can still be read from files. An unreadable manifest is only a warning, invalid JSON
// an error.
Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {
    const std::filesystem::path file = root_ / (std::string(kManifest) + ".json");
    std::string error;
    auto text = Files::readAllText(file, &error);
    if (!text) {
        Log::warning("Resources: no manifest (" + error + ")");
        return;
    }
    auto doc = parseJson(*text, &error);
    if (!doc) {
        Log::error("Resources: manifest " + file.string() + " is not valid JSON: " + error);
        return;
    }
    manifest_ = AssetTable::fromJson(*doc, "path", file.string());
}

std::shared_ptr<const Sprite> Resources::sprite(std::string_view path) const {
    return Files::isSafeAssetPath(path) ? manifest_.sprite(path) : nullptr;
}

std::shared_ptr<const AudioClip> Resources::audioClip(std::string_view path) const {
    return Files::isSafeAssetPath(path) ? manifest_.audioClip(path) : nullptr;
}

std::shared_ptr<const Material> Resources::material(std::string_view path) const {
    return Files::isSafeAssetPath(path) ? manifest_.material(path) : nullptr;
}

std::shared_ptr<const AnimatorControllerData> Resources::animatorController(std::string_view path) const {
    return Files::isSafeAssetPath(path) ? manifest_.animatorController(path) : nullptr;
}

std::shared_ptr<const AnimationClip> Resources::animationClip(std::string_view path) const {
    return Files::isSafeAssetPath(path) ? manifest_.animationClip(path) : nullptr;
}

// Searches the manifest, then the cache, then the disk, so a listed template wins over a file at
// the same path. The manifest's own name is refused because that file is the asset table, not a
// template.
TemplatePtr Resources::templateAt(std::string_view path) {
    if (!Files::isSafeAssetPath(path) || path == kManifest) return nullptr;
    if (auto listed = manifest_.templateAt(path)) return listed;
    if (auto it = loadedTemplates_.find(path); it != loadedTemplates_.end()) return it->second;

    // For example "ui/panel" becomes root_/ui/panel.json.
    const std::filesystem::path file = root_ / (std::string(path) + ".json");
    std::error_code ec;
    // The error_code overload reports trouble without throwing. A path with no file is an ordinary
    // miss and is not logged, unlike a file that exists but fails below.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    std::string error;
    auto text = Files::readAllText(file, &error);
    if (!text) {
        Log::warning("Resources: template " + std::string(path) + " unreadable: " + error);
        return nullptr;
    }
    auto tree = parseJson(*text, &error);
    // Valid JSON that is not an object, such as [1, 2], is refused too. Failures are not cached,
    // so the next request reads the file again.
    if (!tree || !tree->is_object()) {
        Log::warning("Resources: template " + std::string(path) + " is not a JSON object" +
                     (error.empty() ? "" : ": " + error));
        return nullptr;
    }
    auto shared = std::make_shared<const Json>(std::move(*tree));
    loadedTemplates_.emplace(std::string(path), shared);
    return shared;
}

void Resources::dropUnusedTemplates() {
    // A count of 1 means the map holds the last reference. A dropped template is read from disk
    // again when next asked for.
    std::erase_if(loadedTemplates_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
