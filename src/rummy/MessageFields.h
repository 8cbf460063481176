#pragma once
// Reading a table message's members: each trimmed of the configured characters and parsed; the first
// member that is missing or does not parse is remembered for the log line.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Numbers.h"
#include "engine/json/Json.h"
#include "shell/VentrosConfig.h"

/// The members of one message, each trimmed; the first missing or unparsable is kept.
class MessageFields {
  public:
    explicit MessageFields(const engine::Json& data) : data_(data), chars_(VentrosConfig::TrimChars()) {}
    std::optional<std::string> text(const char* key) {
        const engine::Json* v = engine::getField(data_, key);
        if (!v) return fail(key, "missing"), std::nullopt;
        return engine::trimmedValue(*v, chars_);
    }
    std::optional<std::int32_t> int32(const char* key) {
        const engine::Json* v = engine::getField(data_, key);
        auto n = v ? engine::readInt32(*v, chars_) : std::nullopt;
        if (!n) fail(key, v ? "no whole number" : "missing");
        return n;
    }
    std::optional<double> number(const char* key) {
        const engine::Json* v = engine::getField(data_, key);
        auto n = v ? engine::readDouble(*v, chars_) : std::nullopt;
        if (!n) fail(key, v ? "no number" : "missing");
        return n;
    }
    const std::string& problem() const { return problem_; }

  private:
    void fail(const char* key, const char* why) {
        if (problem_.empty()) problem_ = std::string("\"") + key + "\" is " + why;
    }
    const engine::Json& data_;
    std::string chars_;
    std::string problem_;
};
