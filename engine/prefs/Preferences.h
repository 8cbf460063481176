#pragma once
// Key-value preferences kept in one JSON file in the data folder. Every change is written at once and
// atomically (temporary file, flushed to disk, renamed over the store), so a crash leaves either the
// old or the new store. A store that cannot be read is logged, kept under another name and replaced by
// an empty one. Main thread only.
//
// File layout: {"BGSound":{"text":"True"},"BGVolume":{"int":3},"Volume":{"float":0.5}}

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Preferences {
  public:
    /// Opens `<dataFolder>/prefs.json` (none yet gives an empty store).
    explicit Preferences(std::filesystem::path dataFolder);

    /// The text under `key`; `fallback` when missing or stored as another type.
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    /// The integer under `key`; `fallback` when missing or stored as another type.
    std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
    /// The float under `key`; `fallback` when missing or stored as another type.
    float getFloat(std::string_view key, float fallback = 0) const;

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, std::int32_t value);
    /// A non-finite value is refused and logged.
    void setFloat(std::string_view key, float value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    /// The store's file.
    const std::filesystem::path& file() const { return file_; }
    /// False after the last write failed (logged); the values stay in memory and go out with the next write.
    bool lastWriteOk() const { return lastWriteOk_; }

  private:
    using Value = std::variant<std::string, std::int32_t, float>;

    void load();
    void setAside(const std::string& why);
    void removeOldSetAside() const;
    void set(std::string_view key, Value value);
    void save();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool lastWriteOk_ = true;
};

}  // namespace engine
