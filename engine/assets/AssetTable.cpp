/*
 * Reads the per-kind lists of a JSON document into maps from key to shared asset, and answers
 * lookups from those maps. fromJson runs Reader::each once per list; each handles what the kinds
 * have in common (key, name, duplicates, logging) and calls the kind's maker for the rest. A maker
 * returns null with a reason to have its entry skipped, so one bad entry does not stop the others.
 * The assets hold copies of what they need and do not depend on the document afterwards.
 */
#include "engine/assets/AssetTable.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Holds what every list of one document shares. Both members are views, so a Reader must not
// outlive the strings it was made from.
struct Reader {
    std::string_view keyField;
    std::string_view source;

    void bad(std::string_view list, std::size_t index, std::string_view why) const {
        Log::warning(std::string(source) + ": entry " + std::to_string(index) + " of \"" + std::string(list) +
                     "\" skipped: " + std::string(why));
    }

    static std::string defaultName(const std::string& key) {
        // "ui/icons/star" gives "star"; a key without a slash is its own name.
        const auto slash = key.rfind('/');
        return slash == std::string::npos ? key : key.substr(slash + 1);
    }

    // The entry's key and name, or false when the key is missing.
    bool keyAndName(const Json& e, std::string& key, std::string& name) const {
        const Json* k = getField(e, keyField);
        // An empty key counts as missing, so no asset is stored under "".
        if (!k || !k->is_string() || k->get_ref<const std::string&>().empty()) return false;
        key = k->get<std::string>();
        const Json* n = getField(e, "name");
        // A name that is present but not a string falls back to the key as well, rather than
        // failing the entry.
        name = n && n->is_string() ? n->get<std::string>() : defaultName(key);
        return true;
    }

    // A number member from 0 to 1e9, `fallback` when absent; none when present but not such a number.
    static std::optional<double> amount(const Json& e, std::string_view field, double fallback) {
        const Json* v = getField(e, field);
        if (!v) return fallback;
        // The type is tested first because get<double> on a string would throw. The range test is
        // written as a negated "inside", so a NaN, for which every comparison is false, is refused
        // too.
        if (!v->is_number() || !(v->get<double>() >= 0 && v->get<double>() <= 1e9)) return std::nullopt;
        return v->get<double>();
    }

    // Keys each entry of doc[list] to make(entry, name, why): the asset, or null when the entry is bad.
    template <class T, class Make>
    void each(const Json& doc, std::string_view list,
              std::map<std::string, std::shared_ptr<const T>, std::less<>>& out, Make make) const {
        const Json* entries = getField(doc, list);
        // A document need not have every list; an absent one is passed over without a log entry.
        if (!entries) return;
        if (!entries->is_array()) {
            Log::warning(std::string(source) + ": \"" + std::string(list) + "\" is not a list; ignored");
            return;
        }
        for (std::size_t i = 0; i < entries->size(); ++i) {
            const Json& e = (*entries)[i];
            std::string key, name;
            // The object test must come first, since keyAndName looks fields up by name.
            if (!e.is_object() || !keyAndName(e, key, name)) {
                bad(list, i, "no \"" + std::string(keyField) + "\"");
                continue;
            }
            std::string why;
            std::shared_ptr<const T> asset = make(e, name, why);
            if (!asset) {
                bad(list, i, why);
                continue;
            }
            // Reached only by entries that were read successfully, so a malformed duplicate does
            // not displace an earlier good one.
            if (out.count(key))
                Log::warning(std::string(source) + ": \"" + key + "\" listed twice; the last wins");
            out[key] = std::move(asset);
        }
    }
};

// One maker per kind: the asset read from an entry, or null with the reason in `why`.

std::shared_ptr<const Sprite> makeSprite(const Json& e, const std::string& name, std::string& why) {
    // 65536 pixels a side, far below the 1e9 that amount lets through.
    constexpr double kMaxSide = 1 << 16;
    const auto w = Reader::amount(e, "width", 0), h = Reader::amount(e, "height", 0);
    if (!w || !h || *w > kMaxSide || *h > kMaxSide) {
        why = "bad width or height";
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->name = name;
    // The cast drops any fraction: a width of 64.9 becomes 64.
    s->width = static_cast<int>(*w);
    s->height = static_cast<int>(*h);
    // The first 0.5 serves an absent pivot and value_or a bad one, so a pivot of -1 is read as 0.5
    // and the sprite is kept, unlike a bad width.
    s->pivot.x = static_cast<float>(Reader::amount(e, "pivotX", 0.5).value_or(0.5));
    s->pivot.y = static_cast<float>(Reader::amount(e, "pivotY", 0.5).value_or(0.5));
    return s;
}

std::shared_ptr<const AudioClip> makeAudioClip(const Json& e, const std::string& name, std::string& why) {
    const auto d = Reader::amount(e, "duration", 0);
    if (!d) {
        why = "bad duration";
        return nullptr;
    }
    // The clip is built first and then moved in, because make_shared cannot pass loose values to
    // an aggregate before C++20.
    return std::make_shared<AudioClip>(AudioClip{name, static_cast<float>(*d)});
}

std::shared_ptr<const Material> makeMaterial(const Json& e, const std::string& name, std::string& why) {
    auto m = std::make_shared<Material>();
    m->name = name;
    const Json* floats = getField(e, "floats");
    // Floats are optional; without them the material has only its name.
    if (!floats) return m;
    if (!floats->is_object()) {
        why = "\"floats\" is not an object";
        return nullptr;
    }
    for (const auto& [key, value] : floats->get_ref<const Json::object_t&>()) {
        // A single bad property refuses the whole material, so no half-read one gets into the
        // table.
        const auto f = value.is_number() ? readFloat(value) : std::nullopt;
        if (!f) {
            why = "property \"" + key + "\" is not a float";
            return nullptr;
        }
        m->floats[key] = *f;
    }
    return m;
}

// Has no failing case, so the reason parameter stays unnamed; it is there to match the signature
// each calls.
std::shared_ptr<const AnimatorControllerData> makeAnimator(const Json& e, const std::string& name,
                                                           std::string&) {
    const Json* data = getField(e, "data");
    // Absent data becomes an empty object rather than null. Present data is copied as it is,
    // whatever its JSON type.
    return std::make_shared<AnimatorControllerData>(
        AnimatorControllerData{name, data ? *data : Json::object()});
}

std::shared_ptr<const AnimationClip> makeAnimationClip(const Json& e, const std::string& name,
                                                       std::string& why) {
    const auto length = Reader::amount(e, "length", 0);
    if (!length) {
        why = "bad length";
        return nullptr;
    }
    const Json* data = getField(e, "data");
    return std::make_shared<AnimationClip>(
        AnimationClip{name, static_cast<float>(*length), data ? *data : Json::object()});
}

TemplatePtr makeTemplate(const Json& e, const std::string&, std::string& why) {
    const Json* object = getField(e, "object");
    if (!object || !object->is_object()) {
        why = "no \"object\" tree";
        return nullptr;
    }
    // Copies the tree, so the template lives on after the document is gone. Its contents are not
    // checked here beyond being an object.
    return std::make_shared<const Json>(*object);
}

}  // namespace

AssetTable AssetTable::fromJson(const Json& doc, std::string_view keyField, std::string_view source) {
    AssetTable t;
    if (!doc.is_object()) {
        Log::warning(std::string(source) + ": not a JSON object; no assets read");
        return t;
    }
    const Reader r{keyField, source};
    // Each kind fills its own map, so one key may name both a sprite and a template without a
    // clash.
    r.each<Sprite>(doc, "sprites", t.sprites_, makeSprite);
    r.each<AudioClip>(doc, "audioClips", t.audioClips_, makeAudioClip);
    r.each<Material>(doc, "materials", t.materials_, makeMaterial);
    r.each<AnimatorControllerData>(doc, "animatorControllers", t.animators_, makeAnimator);
    r.each<AnimationClip>(doc, "animationClips", t.clips_, makeAnimationClip);
    r.each<Json>(doc, "templates", t.templates_, makeTemplate);
    return t;
}

template <class T>
std::shared_ptr<const T> AssetTable::find(const Map<T>& map, std::string_view key) {
    // The maps compare with std::less<>, which lets a string_view be looked up without building a
    // std::string.
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

std::shared_ptr<const Sprite> AssetTable::sprite(std::string_view key) const {
    return find(sprites_, key);
}
std::shared_ptr<const AudioClip> AssetTable::audioClip(std::string_view key) const {
    return find(audioClips_, key);
}
std::shared_ptr<const Material> AssetTable::material(std::string_view key) const {
    return find(materials_, key);
}
std::shared_ptr<const AnimatorControllerData> AssetTable::animatorController(std::string_view key) const {
    return find(animators_, key);
}
std::shared_ptr<const AnimationClip> AssetTable::animationClip(std::string_view key) const {
    return find(clips_, key);
}
TemplatePtr AssetTable::templateAt(std::string_view key) const {
    return find(templates_, key);
}

// The switch has no default, so compilers can warn when a new AssetKind is not handled; the final
// return serves values outside the enum.
bool AssetTable::has(std::string_view key, AssetKind kind) const {
    switch (kind) {
        case AssetKind::Sprite:
            return sprites_.count(key) > 0;
        case AssetKind::Template:
            return templates_.count(key) > 0;
        case AssetKind::AudioClip:
            return audioClips_.count(key) > 0;
        case AssetKind::Material:
            return materials_.count(key) > 0;
        case AssetKind::AnimatorController:
            return animators_.count(key) > 0;
        case AssetKind::AnimationClip:
            return clips_.count(key) > 0;
    }
    return false;
}

std::size_t AssetTable::size() const {
    // Counts per kind: a key listed as both a sprite and a material adds two.
    return sprites_.size() + audioClips_.size() + materials_.size() + animators_.size() + clips_.size() +
           templates_.size();
}

}  // namespace engine
