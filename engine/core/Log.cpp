#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    Log::Masker masker;
    Log::WallClock clock;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Warning:
            return "WARN";
        case LogLevel::Error:
            return "ERROR";
    }
    return "INFO";
}

std::string render(const LogLine& line) {
    std::string out;
    out.reserve(line.time.size() + line.text.size() + 10);
    out += line.time;
    out += ' ';
    out += levelName(line.level);
    out += ' ';
    out += line.text;
    out += '\n';
    return out;
}

}  // namespace

std::string formatLocalTime(std::chrono::system_clock::time_point t) {
    const auto secs = std::chrono::system_clock::to_time_t(t);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
    std::tm tm{};
    localtime_r(&secs, &tm);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms < 0 ? ms + 1000 : ms));
    return buf;
}

void StderrSink::write(const LogLine& line) {
    const std::string s = render(line);
    std::fwrite(s.data(), 1, s.size(), stderr);
}

FileSink::FileSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}

FileSink::~FileSink() {
    if (file_) std::fclose(file_);
}

void FileSink::write(const LogLine& line) {
    if (!file_) return;
    const std::string s = render(line);
    std::fwrite(s.data(), 1, s.size(), file_);
    std::fflush(file_);
}

void MemorySink::write(const LogLine& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
}

std::vector<LogLine> MemorySink::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool MemorySink::contains(std::string_view part) const {
    return count(part) > 0;
}

std::size_t MemorySink::count(std::string_view part) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(part) != std::string::npos;
    }));
}

void MemorySink::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void Log::info(std::string_view text) {
    write(LogLevel::Info, text);
}
void Log::warning(std::string_view text) {
    write(LogLevel::Warning, text);
}
void Log::error(std::string_view text) {
    write(LogLevel::Error, text);
}

void Log::write(LogLevel level, std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    LogLine line{level, formatLocalTime(s.clock ? s.clock() : std::chrono::system_clock::now()),
                 s.masker ? s.masker(text) : std::string(text)};
    for (auto& sink : s.sinks) sink->write(line);
}

void Log::addSink(std::shared_ptr<LogSink> sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(std::move(sink));
}

void Log::removeSink(const std::shared_ptr<LogSink>& sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::erase(s.sinks, sink);
}

void Log::clearSinks() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.clear();
}

void Log::setMasker(Masker masker) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.masker = std::move(masker);
}

void Log::setWallClock(WallClock clock) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.clock = std::move(clock);
}

std::chrono::system_clock::time_point Log::now() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.clock ? s.clock() : std::chrono::system_clock::now();
}

}  // namespace engine
