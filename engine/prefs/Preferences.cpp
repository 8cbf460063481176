/*
 * Holds typed values in a map and mirrors them to one JSON file. The constructor loads the file
 * once; after that the getters read the map alone, while an accepted set or a delete rewrites the
 * whole file through save(). Loading is all or nothing: the first entry that does not fit makes
 * setAside() empty the map and rename the file, so callers get their fallbacks. Each entry is
 * stored under its type's name, which keeps an int 3 and a float 3 apart across a restart.
 */
#include "engine/prefs/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/assets/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/json/JsonWriter.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.json";
// Set-aside stores kept for a look by hand; older ones are removed.
constexpr std::size_t kKeptCorrupt = 3;

// "yyyyMMdd-HHmmss-fff" from the log's wall clock, for the name of a set-aside store.
std::string stamp() {
    std::string out;
    // Keeps the digits alone and adds a dash after the 8th digit and after the 14th, when the text
    // is 15 long with the first dash. The fixed widths are what make the names sort by time.
    for (char c : formatLocalTime(Log::now())) {
        if (c >= '0' && c <= '9') out += c;
        if (out.size() == 8 || out.size() == 15) out += '-';
    }
    return out;
}

}  // namespace

Preferences::Preferences(std::filesystem::path dataFolder) : file_(std::move(dataFolder) / kFileName) {
    load();
}

// Fills the map from the file, at construction only. A missing file is no error and leaves the map
// empty.
void Preferences::load() {
    std::error_code ec;
    const auto tmp = Files::temporaryFor(file_);
    // A temporary file still here belongs to a write that never reached its rename, so the store
    // beside it is the last complete one and the leftover can go.
    if (std::filesystem::exists(tmp, ec)) {
        Log::warning("Preferences: removed an unfinished write " + tmp.string());
        std::filesystem::remove(tmp, ec);
    }
    if (!std::filesystem::exists(file_, ec)) return;

    std::string error;
    auto text = Files::readAllText(file_, &error);
    if (!text) return setAside(error);
    auto doc = parseJson(*text, &error);
    if (!doc) return setAside("not JSON: " + error);
    if (!doc->is_object()) return setAside("not a JSON object");
    for (const auto& [key, entry] : doc->get_ref<const Json::object_t&>()) {
        // Exactly one member is required, since its name is the type: {"int":3} passes, while {}
        // or {"int":3,"text":"a"} rejects the store.
        if (!entry.is_object() || entry.size() != 1) return setAside("bad entry \"" + key + "\"");
        const auto& [type, v] = *entry.get_ref<const Json::object_t&>().begin();
        if (type == "text" && v.is_string()) {
            values_[key] = v.get<std::string>();
        } else if (type == "int" && v.is_number_integer() && readInt32(v)) {
            // The condition has already checked that the number converts, so the optional holds a
            // value here; an integer that does not convert falls through to the rejection below.
            values_[key] = *readInt32(v);
        } else if (type == "float" && v.is_number() && readFloat(v)) {
            values_[key] = *readFloat(v);
        } else {
            return setAside("bad entry \"" + key + "\"");
        }
    }
}

void Preferences::setAside(const std::string& why) {
    // Entries read before the bad one are dropped too, so a half-loaded store is never used or
    // saved.
    values_.clear();
    std::filesystem::path aside = file_;
    aside += ".corrupt-" + stamp();
    std::error_code ec;
    // Two stores set aside within the same millisecond would share a name, and the rename could
    // then replace the earlier one; a counter is added until the name is free.
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = file_;
        aside += ".corrupt-" + stamp() + "-" + std::to_string(n);
    }
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        Log::error("Preferences: " + file_.string() + " is unreadable (" + why +
                   ") and could not be set aside (" + ec.message() + "); starting empty");
        return;
    }
    Log::error("Preferences: " + file_.string() + " is unreadable (" + why + "); kept as " + aside.string() +
               ", starting empty");
    // Runs only after a successful rename, as otherwise no new set-aside file was added.
    removeOldSetAside();
}

void Preferences::removeOldSetAside() const {
    // Names carry the time they were set aside, so the oldest sort first.
    const std::string prefix = file_.filename().string() + ".corrupt-";
    std::vector<std::filesystem::path> kept;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path(), ec)) {
        if (entry.path().filename().string().starts_with(prefix)) kept.push_back(entry.path());
    }
    if (kept.size() <= kKeptCorrupt) return;
    std::sort(kept.begin(), kept.end());
    // Adding on the left avoids an unsigned subtraction. With 5 files kept, i = 0 and 1 pass (1 +
    // 3 < 5) and the newest three stay.
    for (std::size_t i = 0; i + kKeptCorrupt < kept.size(); ++i) {
        std::filesystem::remove(kept[i], ec);
        Log::info("Preferences: removed the old set-aside store " + kept[i].string());
    }
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    // The map's transparent comparison finds a string_view without building a std::string. A value
    // of another type makes get_if return null and so ends at the fallback, with no conversion.
    const auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

std::int32_t Preferences::getInt(std::string_view key, std::int32_t fallback) const {
    const auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* i = std::get_if<std::int32_t>(&it->second)) return *i;
    return fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Preferences::setInt(std::string_view key, std::int32_t value) {
    set(key, value);
}

// JSON has no form for NaN or infinity, so such a value is stopped before it reaches the map; the
// earlier value stays and nothing is written.
void Preferences::setFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::warning("Preferences: non-finite float for \"" + std::string(key) + "\" refused");
        return;
    }
    set(key, value);
}

bool Preferences::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    // A missing key changes nothing, so the file is not rewritten.
    if (it == values_.end()) return;
    values_.erase(it);
    save();
}

void Preferences::deleteAll() {
    values_.clear();
    save();
}

// Replaces the type along with the value: setInt on a key that held text makes it an int, and
// getString then gives its fallback. The file is written even when the value is the same.
void Preferences::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    save();
}

void Preferences::save() {
    Json doc = Json::object();
    for (const auto& [key, value] : values_) {
        // A float goes through its decimal text before it becomes a double. Widening 0.1f directly
        // would put 0.10000000149011612 in the file.
        Json entry = Json::object();
        if (const auto* s = std::get_if<std::string>(&value))
            entry["text"] = *s;
        else if (const auto* i = std::get_if<std::int32_t>(&value))
            entry["int"] = *i;
        else
            entry["float"] = parseDouble(formatRoundTrip(std::get<float>(value))).value_or(0.0);
        doc[key] = std::move(entry);
    }
    std::string error;
    // The whole map is written each time, so after a failure the next successful save also carries
    // the changes that were missed.
    lastWriteOk_ = Files::writeAllBytes(file_, writeJson(doc), &error);
    if (!lastWriteOk_) Log::error("Preferences: write failed: " + error);
}

}  // namespace engine
