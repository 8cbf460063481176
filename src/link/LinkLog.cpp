#include "link/LinkLog.h"

#include <chrono>
#include <ctime>

#include "engine/json/JsonWriter.h"
#include "engine/json/SecretMask.h"

namespace LinkLog {

const std::vector<std::string>& SecretKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = engine::allSecretKeys();
        // Social ids and the stored Google id identify a person.
        for (const char* extra : {"gid", "fid", "GoogleID", "AT"}) k.emplace_back(extra);
        return k;
    }();
    return keys;
}

std::string MaskedText(const engine::Json& envelope) {
    return engine::maskSecrets(engine::writeJson(envelope), SecretKeys());
}

std::string LocalTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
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
