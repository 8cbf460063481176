/*
 * Reads and writes whole files, and keeps the two base folders of the process behind one mutex.
 * Reads and writes first pass their path through resolve, which puts relative paths under the
 * persistent folder. A write goes to a temporary neighbour that is flushed and then renamed over
 * the target, so a failure before the rename leaves the old file as it was. Failures come back as
 * false or an empty optional, with the reason in `error` when the caller passes one.
 */
#include "engine/assets/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

struct Folders {
    std::mutex mutex;
    std::filesystem::path persistent;
    std::filesystem::path streaming;
};

Folders& folders() {
    // Built on first use, so static initialisers elsewhere can set a path whatever order they run
    // in.
    static Folders f;
    return f;
}

// Returns false in every case so that callers can report and leave in one statement; a null
// `error` drops the text.
bool fail(std::string* error, const std::string& what, const std::filesystem::path& path, int err) {
    if (error) *error = what + " " + path.string() + ": " + std::strerror(err);
    return false;
}

// Reads the whole file into `out` (bytes or text).
template <class Buffer>
bool readInto(const std::filesystem::path& path, Buffer& out, std::string* error) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return fail(error, "cannot open", path, errno);
    char chunk[64 * 1024];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + got);
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    const bool bad = std::ferror(f) != 0;
    // Saved before fclose, which may overwrite errno.
    const int err = errno;
    std::fclose(f);
    if (bad) return fail(error, "cannot read", path, err);
    return true;
}

// Flushes the directory entry, so that a rename just made in it lasts through a power loss. Best
// effort: the new file is already in place, so a failure is not reported.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void Files::setPersistentDataPath(std::filesystem::path folder) {
    std::lock_guard lock(folders().mutex);
    folders().persistent = std::move(folder);
}

std::filesystem::path Files::persistentDataPath() {
    std::lock_guard lock(folders().mutex);
    // Returns a copy made under the lock; a reference could be read while another thread sets the
    // path.
    return folders().persistent;
}

void Files::setStreamingAssetsPath(std::filesystem::path folder) {
    std::lock_guard lock(folders().mutex);
    folders().streaming = std::move(folder);
}

std::filesystem::path Files::streamingAssetsPath() {
    std::lock_guard lock(folders().mutex);
    return folders().streaming;
}

bool Files::isSafeAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // Refuses two dots anywhere, so "a..b" fails along with "../a".
    if (path.find("..") != std::string_view::npos) return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    const char c = path.front();
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // Catches drive prefixes such as "C:data", which have no leading slash.
    if (letter && path.size() >= 2 && path[1] == ':') return false;
    return true;
}

std::filesystem::path Files::resolve(const std::filesystem::path& path) {
    if (path.is_absolute()) return path;
    return persistentDataPath() / path;
}

std::optional<std::vector<std::uint8_t>> Files::readAllBytes(const std::filesystem::path& path,
                                                             std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (!readInto(resolve(path), bytes, error)) return std::nullopt;
    return bytes;
}

std::optional<std::string> Files::readAllText(const std::filesystem::path& path, std::string* error) {
    std::string text;
    if (!readInto(resolve(path), text, error)) return std::nullopt;
    return text;
}

std::filesystem::path Files::temporaryFor(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    // Appends to the file name, giving "save.json.tmp" beside "save.json". Being in the same
    // folder keeps the later rename within one file system, where it replaces the target in one
    // step.
    tmp += ".tmp";
    return tmp;
}

bool Files::writeAllBytes(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    const std::filesystem::path target = resolve(path);
    const std::filesystem::path folder = target.parent_path();
    std::error_code ec;
    // What the app keeps is the player's own: the file, and a folder made for it, are the owner's alone.
    if (!folder.empty() && !std::filesystem::exists(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        if (!ec)
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace, ec);
    }
    if (ec) return fail(error, "cannot make folder", folder, ec.value());

    const std::filesystem::path tmp = temporaryFor(target);
    // Truncating clears what an interrupted write may have left under this name.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail(error, "cannot create", tmp, errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal arrived before anything was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so a general I/O error is reported instead of a
            // stale code.
            const int err = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail(error, "cannot write", tmp, err);
        }
        // write may take only part: if 4096 of 10000 bytes went out, the next round sends the
        // remaining 5904 from offset 4096.
        done += static_cast<std::size_t>(n);
    }
    // Must come before the rename, or a crash could leave the target name on a file whose data
    // never reached the disk.
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(error, "cannot flush", tmp, err);
    }
    // close can report a delayed write error, so the target is not replaced until it succeeds.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return fail(error, "cannot close", tmp, err);
    }
    if (std::rename(tmp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return fail(error, "cannot replace", target, err);
    }
    syncFolder(folder);
    return true;
}

}  // namespace engine
