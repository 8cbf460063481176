#pragma once
// Engine log: every line goes through the masking hook, then to each sink. Safe to call from any thread.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string time;  ///< local date and time, "yyyy-MM-dd HH:mm:ss.fff"
    std::string text;  ///< already masked; rich-text tags kept literally
};

class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void write(const LogLine& line) = 0;
};

/// Writes "time LEVEL text" lines to standard error.
class StderrSink final : public LogSink {
  public:
    void write(const LogLine& line) override;
};

/// Appends lines to a file (created if missing), flushed after each line.
class FileSink final : public LogSink {
  public:
    explicit FileSink(const std::string& path);
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;
    void write(const LogLine& line) override;
    bool ok() const { return file_ != nullptr; }

  private:
    std::FILE* file_ = nullptr;
};

/// Keeps lines in memory so tests can assert them.
class MemorySink final : public LogSink {
  public:
    void write(const LogLine& line) override;
    std::vector<LogLine> lines() const;
    /// True when some line contains `part`.
    bool contains(std::string_view part) const;
    /// Number of lines containing `part`.
    std::size_t count(std::string_view part) const;
    void clear();

  private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

/// Formats a wall-clock instant in local time as "yyyy-MM-dd HH:mm:ss.fff".
std::string formatLocalTime(std::chrono::system_clock::time_point t);

class Log {
  public:
    using Masker = std::function<std::string(std::string_view)>;
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    static void addSink(std::shared_ptr<LogSink> sink);
    static void removeSink(const std::shared_ptr<LogSink>& sink);
    static void clearSinks();

    /// Masking applied to every line before any sink sees it (none by default).
    static void setMasker(Masker masker);
    /// Wall clock used for line times; the system clock by default. Tests inject a fixed one.
    static void setWallClock(WallClock clock);
    /// Current local date and time from the log's wall clock.
    static std::chrono::system_clock::time_point now();
};

}  // namespace engine
