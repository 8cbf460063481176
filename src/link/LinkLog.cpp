/*
 * Formats each envelope as one log line: a tag, the JSON with its secrets masked, and the local
 * time.
 */
#include "link/LinkLog.h"

#include <chrono>
#include <ctime>

#include "engine/json/JsonWriter.h"
#include "engine/json/SecretMask.h"
#include "shell/SecretKeys.h"

namespace LinkLog {

// Both line builders go through here, so a new log line should too; writing the envelope directly
// would put its secret values in the log.
std::string MaskedText(const engine::Json& envelope) {
    return engine::maskSecrets(engine::writeJson(envelope), SecretKeys());
}

std::string LocalTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The format yields 19 characters plus the terminator, which fits.
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

std::string SendLine(const engine::Json& envelope) {
    return std::string(kSendTag) + MaskedText(envelope) + std::string(kTimeTag) + LocalTime();
}

std::string ReceiveLine(const engine::Json& envelope) {
    return std::string(kReceiveTag) + MaskedText(envelope) + std::string(kTimeTag) + LocalTime();
}

}  // namespace LinkLog
