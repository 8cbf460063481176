/*
 * Turns a message into one dated line and hands it to each registered sink, on the calling thread
 * and under one process-wide mutex. Log::write masks, cuts and dates the text before it walks the
 * sinks, so they all get the same finished line. The file sink writes straight away and rotates by
 * size, while the standard-error sink only queues the text for a detached thread that shares its
 * queue. Since that mutex is not recursive, a masker, clock or sink that calls back into Log would
 * deadlock.
 */
#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <filesystem>
#include <thread>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    Log::Masker masker;
    Log::WallClock clock;
    std::size_t lineLimit = Log::kDefaultLineLimit;
};

// Built on first use, so a static object elsewhere can log before main() starts.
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
    // The extra 10 covers the longest level name (5), two spaces and the newline.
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

std::string cutForLog(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    std::string out(text.substr(0, cut));
    out += "... " + std::to_string(text.size() - cut) + " bytes more";
    return out;
}

// Owned jointly by the sink and its writer thread, so it outlives whichever leaves first. The
// mutex guards all but capacity and fd, which are set before the thread starts and then stay
// fixed.
struct StderrSink::Queue {
    std::mutex mutex;
    std::condition_variable wake;      // lines to write, or the end
    std::condition_variable finished;  // the writer has left
    std::deque<std::string> lines;
    // Text queued plus text the writer has taken but not finished writing.
    std::size_t bytes = 0;
    std::size_t capacity = 0;
    std::size_t dropped = 0;
    bool stop = false;
    bool done = false;
    int fd = 2;
};

namespace {

// write() may accept only part of the text, so it goes on from where the last call stopped.
void writeAll(int fd, const std::string& s) {
    std::size_t at = 0;
    while (at < s.size()) {
        const ssize_t n = ::write(fd, s.data() + at, s.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // nowhere to write: the line is lost, the caller is not
        at += static_cast<std::size_t>(n);
    }
}

void writeQueued(const std::shared_ptr<StderrSink::Queue>& q) {
    std::unique_lock lock(q->mutex);
    for (;;) {
        q->wake.wait(lock, [&] { return q->stop || !q->lines.empty(); });
        // Woken with no lines means stop was set. Lines still queued at that point are written
        // first, and the loop ends on a later pass.
        if (q->lines.empty()) break;
        std::deque<std::string> batch;
        // Taking the whole batch lets the lock go during the write, so a blocked descriptor does
        // not block those who queue lines.
        batch.swap(q->lines);
        lock.unlock();
        std::string joined;
        for (const auto& l : batch) joined += l;
        writeAll(q->fd, joined);
        lock.lock();
        // Given back only after the write, so a batch stuck in a slow write still counts against
        // the capacity.
        q->bytes -= std::min(q->bytes, joined.size());
    }
    q->done = true;
    q->finished.notify_all();
}

}  // namespace

StderrSink::StderrSink(Style style, std::size_t queueBytes, int fd)
    : style_(std::move(style)), queue_(std::make_shared<Queue>()) {
    queue_->capacity = queueBytes;
    queue_->fd = fd;
    // The lambda holds its own reference to the queue, never the sink, which may be gone while the
    // thread still writes.
    std::thread([q = queue_] { writeQueued(q); }).detach();
}

StderrSink::~StderrSink() {
    std::unique_lock lock(queue_->mutex);
    queue_->stop = true;
    queue_->wake.notify_all();
    // A reader that has stopped reading keeps the writer (and what it holds) to itself; the process goes on.
    queue_->finished.wait_for(lock, std::chrono::seconds(1), [&] { return queue_->done; });
}

void StderrSink::write(const LogLine& line) {
    const std::string s = style_ ? render({line.level, line.time, style_(line.text)}) : render(line);
    std::lock_guard lock(queue_->mutex);
    // With a capacity of 100 and 90 bytes outstanding, a 20-byte line is dropped and a 10-byte one
    // fits.
    if (queue_->bytes + s.size() > queue_->capacity) {
        ++queue_->dropped;
        return;
    }
    // The note goes in ahead of the first line that fits again, marking where the gap was.
    if (queue_->dropped > 0) {
        std::string note = line.time + " WARN " + std::to_string(queue_->dropped) +
                           " log lines dropped: standard error was not being read\n";
        queue_->dropped = 0;
        queue_->bytes += note.size();
        queue_->lines.push_back(std::move(note));
    }
    queue_->bytes += s.size();
    queue_->lines.push_back(s);
    queue_->wake.notify_one();
}

FileSink::FileSink(const std::string& path, Limits limits) : path_(path), limits_(limits) {
    open();
}

FileSink::~FileSink() {
    if (file_) std::fclose(file_);
}

void FileSink::open() {
    // The log holds what the player typed and was sent: other users of the machine may not read it.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    ::fchmod(fd, 0600);
    // Starts from the size already on disk, so text from earlier runs counts towards the limit.
    struct stat st {};
    size_ = ::fstat(fd, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    file_ = ::fdopen(fd, "a");
    // On success file_ owns the descriptor and fclose closes it; on failure it is still ours to
    // close.
    if (!file_) ::close(fd);
}

// Needs an open file. If reopening fails, file_ stays null and later writes do nothing.
void FileSink::rotate() {
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    const auto numbered = [&](int n) { return path_ + "." + std::to_string(n); };
    if (limits_.keptFiles <= 0) {
        std::filesystem::remove(path_, ec);
    } else {
        std::filesystem::remove(numbered(limits_.keptFiles), ec);
        // Runs from the oldest down so that no file lands on one not yet moved: with 3 kept, .3 is
        // removed, .2 becomes .3, .1 becomes .2, then the current file becomes .1. A missing
        // number only sets ec, which is ignored.
        for (int n = limits_.keptFiles - 1; n >= 1; --n)
            std::filesystem::rename(numbered(n), numbered(n + 1), ec);
        std::filesystem::rename(path_, numbered(1), ec);
    }
    open();
}

// Takes no lock of its own; it relies on Log::write calling sinks one at a time.
void FileSink::write(const LogLine& line) {
    if (!file_) return;
    const std::string s = render(line);
    // An empty file takes a line of any length, since rotating would not make it fit. With
    // maxBytes at 100, 80 + 20 stays and 90 + 20 rotates.
    if (size_ > 0 && size_ + s.size() > limits_.maxBytes) {
        rotate();
        if (!file_) return;
    }
    std::fwrite(s.data(), 1, s.size(), file_);
    std::fflush(file_);
    size_ += s.size();
}

void MemorySink::write(const LogLine& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
}

// Returns a copy, so the caller can go through it while other threads log.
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
    if (s.sinks.empty()) return;  // nobody reads it: nothing is masked or dated
    std::string masked = s.masker ? s.masker(text) : std::string(text);
    // Cutting before masking could leave half of something the masker would have recognised whole.
    if (masked.size() > s.lineLimit) masked = cutForLog(masked, s.lineLimit);
    LogLine line{level, formatLocalTime(s.clock ? s.clock() : std::chrono::system_clock::now()),
                 std::move(masked)};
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
    // Removes every entry for this sink, had it been added twice. Once the lock is held, no
    // Log::write is still inside it.
    std::erase(s.sinks, sink);
}

void Log::clearSinks() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // A sink owned only by the log is destroyed here with the mutex held, so its destructor must
    // not log.
    s.sinks.clear();
}

void Log::setMasker(Masker masker) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.masker = std::move(masker);
}

void Log::setLineLimit(std::size_t bytes) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.lineLimit = bytes;
}

void Log::setWallClock(WallClock clock) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // An empty function brings back the system clock.
    s.clock = std::move(clock);
}

std::chrono::system_clock::time_point Log::now() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.clock ? s.clock() : std::chrono::system_clock::now();
}

}  // namespace engine
