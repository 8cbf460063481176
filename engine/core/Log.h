#pragma once
// Engine log: every line goes through the masking hook, then to each sink. Safe to call from any thread.

#include <chrono>
#include <cstdint>
#include <cstdio>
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

/// Writes "time LEVEL text" lines to standard error from a thread of its own, so that a slow reader never
/// holds up the caller: lines wait in a queue of at most `queueBytes`; past that they are dropped and
/// counted, and the count is written once the reader catches up. The text goes through `style` first (the
/// terminal's form of the rich-text tags, or none of them); as logged when `style` is empty.
class StderrSink final : public LogSink {
  public:
    using Style = std::function<std::string(std::string_view)>;
    static constexpr std::size_t kDefaultQueueBytes = 1 << 20;

    explicit StderrSink(Style style = {}, std::size_t queueBytes = kDefaultQueueBytes, int fd = 2);
    /// Writes what is queued, waiting at most a second for a reader that has stopped.
    ~StderrSink() override;
    StderrSink(const StderrSink&) = delete;
    StderrSink& operator=(const StderrSink&) = delete;
    void write(const LogLine& line) override;

    struct Queue;

  private:
    Style style_;
    std::shared_ptr<Queue> queue_;
};

/// Appends lines to a file (created if missing, readable by the owner only), flushed after each line. When
/// a line would take the file past `maxBytes` the file is set aside as "<path>.1" (the older ones moving to
/// ".2" and on, `keptFiles` of them kept) and a new one begun.
class FileSink final : public LogSink {
  public:
    struct Limits {
        std::uint64_t maxBytes = 8u << 20;
        int keptFiles = 3;
    };
    explicit FileSink(const std::string& path) : FileSink(path, Limits{}) {}
    FileSink(const std::string& path, Limits limits);
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;
    void write(const LogLine& line) override;
    bool ok() const { return file_ != nullptr; }

  private:
    void open();
    void rotate();

    std::string path_;
    Limits limits_;
    std::FILE* file_ = nullptr;
    std::uint64_t size_ = 0;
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

/// `text` cut to at most `limit` bytes (at a character boundary) followed by "... N bytes more"; whole when
/// it fits.
std::string cutForLog(std::string_view text, std::size_t limit);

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
    /// Longest line, in bytes, a sink is given: longer ones are cut after masking (see cutForLog).
    static void setLineLimit(std::size_t bytes);
    static constexpr std::size_t kDefaultLineLimit = 4096;
    /// Wall clock used for line times; the system clock by default. Tests inject a fixed one.
    static void setWallClock(WallClock clock);
    /// Current local date and time from the log's wall clock.
    static std::chrono::system_clock::time_point now();
};

}  // namespace engine
