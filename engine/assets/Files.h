#pragma once
// File access for the system's code: the persistent-data and streaming-assets folders, path resolving,
// whole-file reads and atomic whole-file writes. Failures are error values, never exceptions.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
  public:
    /// Folder for files the app writes (preferences, pictures, the log); the working folder until set.
    static void setPersistentDataPath(std::filesystem::path folder);
    static std::filesystem::path persistentDataPath();
    /// Folder of the data shipped with the app (the assets folder; bundles live under it).
    static void setStreamingAssetsPath(std::filesystem::path folder);
    static std::filesystem::path streamingAssetsPath();

    /// True when an asset path or name may be looked up: not empty, no "..", no leading "/", no
    /// backslash, no drive letter ("C:").
    static bool isSafeAssetPath(std::string_view path);
    /// A relative path joined to the persistent-data folder; an absolute path as given.
    static std::filesystem::path resolve(const std::filesystem::path& path);
    /// Every byte of the file at the resolved path; none when missing or unreadable, with the reason.
    static std::optional<std::vector<std::uint8_t>> readAllBytes(const std::filesystem::path& path,
                                                                 std::string* error = nullptr);
    /// The file as text; none as above.
    static std::optional<std::string> readAllText(const std::filesystem::path& path,
                                                  std::string* error = nullptr);
    /// Replaces the file at the resolved path atomically (temporary file beside it, flushed to disk, then
    /// renamed over it), readable by the owner only; parent folders are made (the owner's only). False, with
    /// the reason, when any step fails; the old file is then untouched.
    static bool writeAllBytes(const std::filesystem::path& path, std::string_view bytes,
                              std::string* error = nullptr);
    /// Name of the temporary file writeAllBytes uses for `path`.
    static std::filesystem::path temporaryFor(const std::filesystem::path& path);
};

}  // namespace engine
