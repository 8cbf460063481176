/*
 * Returns the stored id if its first line has the right shape; otherwise draws a new one, tries to
 * store it and returns it whether or not the write worked.
 */
#include "DeviceId.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/assets/Files.h"
#include "engine/core/Log.h"

namespace ventro {
namespace {

// Accepts lower-case digits only, as randomId() writes them.
bool looksLikeId(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string randomId() {
    std::random_device rd;
    std::string id;
    char buf[9];
    for (int i = 0; i < 4; ++i) {
        // Leading zeros are kept, so four draws of eight digits give exactly 32; buf has room for
        // eight and the terminator.
        std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(rd()));
        id += buf;
    }
    return id;
}

}  // namespace

std::string deviceIdIn(const std::string& dataDir) {
    const std::filesystem::path file = std::filesystem::path(dataDir) / "device-id";
    std::string kept;
    if (std::ifstream in(file); in && std::getline(in, kept) && looksLikeId(kept)) return kept;
    // A missing file is the normal first start and logs nothing.
    if (std::filesystem::exists(file))
        engine::Log::warning("device id file \"" + file.string() + "\" unreadable; a new id is made");
    const std::string id = randomId();
    // The id names this device to the server: the file is the owner's alone.
    if (std::string error; !engine::Files::writeAllBytes(file, id + "\n", &error))
        engine::Log::warning("cannot keep the device id in \"" + file.string() + "\" (" + error +
                             "); it serves this run only");
    return id;
}

}  // namespace ventro
