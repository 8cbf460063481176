/*
 * Covers the engine's log pipeline and its cross-thread inbox. Log lines pass through a masker and
 * a length limit before they reach the attached sinks, and the file and standard error sinks are
 * also driven directly with ready-made lines. The masker, wall clock, line limit and sink list are
 * static state of Log, so each test that changes one puts it back before its assertions run. The
 * inbox tests post closures from a second thread and drain them on the test's own thread, with
 * atomics or a join fixing the order between the two.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Inbox.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(Log, MasksBeforeAnySinkAndKeepsRichText) {
    auto sink = std::make_shared<MemorySink>();
    Log::addSink(sink);
    Log::setMasker([](std::string_view t) {
        std::string s(t);
        // Replaces the first match only, which is enough for a text holding the word once; 6 is
        // the length of "secret".
        if (auto p = s.find("secret"); p != std::string::npos) s.replace(p, 6, "***");
        return s;
    });
    Log::info("<Color=blue><b>_____SEND___</b></Color> secret");
    // The reset comes before the ASSERT because a failed ASSERT returns from the test at once and
    // would leave this masker installed for the tests that follow.
    Log::setMasker(nullptr);
    Log::removeSink(sink);
    ASSERT_EQ(sink->lines().size(), 1u);
    EXPECT_EQ(sink->lines()[0].text, "<Color=blue><b>_____SEND___</b></Color> ***");
}

TEST(Log, TimeUsesInjectedWallClockInLocalFormat) {
    auto sink = std::make_shared<MemorySink>();
    Log::addSink(sink);
    // 1234 ms after the epoch is 1.234 s, so the milliseconds must read 234 in whatever zone the
    // machine is set to. The date and hour do depend on the zone, which is why the whole text is
    // compared with formatLocalTime instead of a literal.
    const auto t = std::chrono::system_clock::from_time_t(0) + std::chrono::milliseconds(1234);
    Log::setWallClock([t] { return t; });
    Log::warning("x");
    Log::setWallClock(nullptr);
    Log::removeSink(sink);
    ASSERT_EQ(sink->lines().size(), 1u);
    EXPECT_EQ(sink->lines()[0].time, formatLocalTime(t));
    // Date 10, space 1, time of day 8, dot 1 and milliseconds 3 make 23 characters, so the
    // milliseconds begin at index 20.
    EXPECT_EQ(sink->lines()[0].time.size(), 23u);
    EXPECT_EQ(sink->lines()[0].time.substr(20), "234");
}

TEST(Log, LongLinesAreCutAfterMaskingAtACharacterBoundary) {
    EXPECT_EQ(cutForLog("short", 10), "short");
    // 13 bytes against a limit of 10: ten are kept and the three left over are counted. The suffix
    // itself is not held to the limit.
    EXPECT_EQ(cutForLog("0123456789abc", 10), "0123456789... 3 bytes more");
    // The text is 11 bytes and the two bytes of the accented letter sit at indexes 8 and 9. A cut
    // at 9 would split them, so it moves back to 8 and three bytes are reported.
    EXPECT_EQ(cutForLog("abcdefgh\xc3\xa9z", 9), "abcdefgh... 3 bytes more");  // never half of "é"

    auto sink = std::make_shared<MemorySink>();
    Log::addSink(sink);
    Log::setMasker([](std::string_view t) {
        std::string s(t);
        // The loop ends because the replacement no longer contains the text searched for.
        for (auto p = s.find("pin=1234"); p != std::string::npos; p = s.find("pin=1234"))
            s.replace(p, 8, "pin=***");
        return s;
    });
    Log::setLineLimit(20);
    // Masking shortens the line to 12 + 7 + 100 = 119 bytes, so a limit of 20 keeps one 'y' and
    // leaves 99. Cutting first would have kept the 20 bytes up to the end of "pin=1234" and no
    // 'y', so the expected text proves the order.
    Log::info(std::string(12, 'x') + "pin=1234" + std::string(100, 'y'));
    Log::setLineLimit(Log::kDefaultLineLimit);
    Log::setMasker(nullptr);
    Log::removeSink(sink);
    ASSERT_EQ(sink->lines().size(), 1u);
    EXPECT_EQ(sink->lines()[0].text, std::string(12, 'x') + "pin=***y... 99 bytes more");
}

// A fresh folder for the file sink's tests.
class LogFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test name and process id keep test processes running side by side out of each
        // other's folder.
        dir = std::filesystem::temp_directory_path() /
              ("ventro-log-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left, since the tests
        // count the files they find.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    static LogLine line(std::string text) {
        return {LogLevel::Info, "2026-01-01 00:00:00.000", std::move(text)};
    }
    std::filesystem::path dir;
};

TEST_F(LogFiles, TheFileIsTheOwnersAndIsSetAsideAtItsSizeKeepingAFew) {
    const std::string path = (dir / "ventro.log").string();
    {
        // The limits are 1000 bytes for a file and two files set aside. The inner block ends the
        // sink's life before the folder is examined.
        FileSink sink(path, {1000, 2});
        ASSERT_TRUE(sink.ok());
        // Each message alone is 66 or 67 bytes, so a hundred of them come to far more than the
        // 3000 bytes that three files may hold, and the oldest have to go.
        for (int i = 0; i < 100; ++i) sink.write(line("line " + std::to_string(i) + std::string(60, '.')));
    }
    std::vector<std::string> names;
    std::uintmax_t total = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        names.push_back(e.path().filename().string());
        total += e.file_size();
        // The mask keeps just the permission bits, and the comparison is exact: one extra bit for
        // group or others fails it.
        EXPECT_EQ(e.status().permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << names.back();
        EXPECT_LE(e.file_size(), 1000u) << names.back();
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ventro.log", "ventro.log.1", "ventro.log.2"}));
    EXPECT_LE(total, 3000u);
    std::ifstream newest(path);
    std::string last, l;
    while (std::getline(newest, l)) last = l;
    // The newest lines stay in the file without a number. The dot ends the line's number in the
    // message.
    EXPECT_NE(last.find("line 99."), std::string::npos) << last;

    // An existing file is appended to, counted from its size, and made the owner's.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // 950 bytes and the newline make 951, close enough to the limit that one more line cannot fit.
    std::ofstream(path) << std::string(950, 'o') << '\n';
    std::filesystem::permissions(path, std::filesystem::perms::owner_all |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    FileSink sink(path, {1000, 2});
    // Checked before the first write, so opening the file must already have narrowed its
    // permissions.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    sink.write(line(std::string(60, 'n')));
    // 951 + 60 is already above 1000, so the old file is set aside whole before the new line is
    // written, and its size is unchanged.
    EXPECT_EQ(std::filesystem::file_size(path + ".1"), 951u);
}

TEST_F(LogFiles, StandardErrorThatIsNotReadNeverHoldsUpTheCaller) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    {
        // The sink writes to the pipe's write end. The function brackets the message, and the
        // expected output below shows that it is applied to the text but not to the time and
        // level.
        StderrSink sink([](std::string_view t) { return "[" + std::string(t) + "]"; }, 64 * 1024, fds[1]);
        // Far more than the pipe and the queue hold, with nobody reading: each write returns at once.
        for (int i = 0; i < 20000; ++i) sink.write(line(std::string(100, 'z')));
        std::string got(4096, '\0');
        ASSERT_GT(::read(fds[0], got.data(), got.size()), 0);
        // Time 23, space 1, "INFO" 4, space 1 and "[zzzz" 5 make the 34 characters compared.
        EXPECT_EQ(got.substr(0, 34), "2026-01-01 00:00:00.000 INFO [zzzz");
        // Read everything the sink can still write, then one more line reports the lines dropped.
        ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
        std::string rest;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The search runs over all that was read so far, so a word split between two reads is
        // still found.
        while (rest.find("dropped") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            char buf[65536];
            const ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n > 0)
                rest.append(buf, static_cast<std::size_t>(n));
            else {
                // Nothing could be read just now, so another line is offered, which gives the sink
                // an occasion to report its drops.
                sink.write(line("after"));
                std::this_thread::yield();
            }
        }
        EXPECT_NE(rest.find(" log lines dropped: standard error was not being read\n"), std::string::npos);
    }
    ::close(fds[0]);
    ::close(fds[1]);
}

TEST(Inbox, DrainsChannelsInOrderAndDefersWorkPostedWhileDraining) {
    Inbox inbox;
    std::string order;
    std::thread other([&] {
        inbox.post(InboxChannel::Socket, [&] { order += "s1"; });
        inbox.post(InboxChannel::Socket, [&] { order += "s2"; });
    });
    // Both socket items are queued before the app item is posted. The app item still runs first,
    // so the order comes from the channels and not from the time of posting.
    other.join();
    inbox.post(InboxChannel::App, [&] {
        order += "a";
        inbox.post(InboxChannel::App, [&] { order += "late"; });
    });
    // The count covers the three items present when the drain began; the one posted by the running
    // app item waits for the next drain.
    EXPECT_EQ(inbox.drain(), 3u);
    EXPECT_EQ(order, "as1s2");
    EXPECT_EQ(inbox.drain(), 1u);
    EXPECT_EQ(order, "as1s2late");
}

TEST(Inbox, AWaiterWakesForWorkPostedFromAnotherThread) {
    Inbox inbox;
    EXPECT_FALSE(inbox.waitFor(std::chrono::microseconds(0)));
    // Holds the poster back until this thread is about to wait. The post may land just before or
    // during the wait, and the wait must return true either way.
    std::atomic<bool> waiting{false};
    std::thread other([&] {
        while (!waiting.load()) std::this_thread::yield();
        inbox.post(InboxChannel::Socket, [] {});
    });
    waiting = true;
    // Long enough never to pass on a loaded machine: it returns when the item is posted.
    EXPECT_TRUE(inbox.waitFor(std::chrono::seconds(30)));
    other.join();
    // Waiting takes nothing out of the inbox; only the drain does.
    EXPECT_EQ(inbox.pending(), 1u);
    EXPECT_TRUE(inbox.waitFor(std::chrono::seconds(30)));  // something pending: at once
    EXPECT_EQ(inbox.drain(), 1u);
}

// A waiter that expects work looks for it without blocking; what another thread posts meanwhile is seen
// all the same, and an expectation ends only with its own time.
TEST(Inbox, AWaiterThatExpectsWorkSeesItPostedFromAnotherThread) {
    Inbox inbox;
    // A default time point stands for no expectation.
    EXPECT_EQ(inbox.expectedBy(), Inbox::Clock::time_point{});
    const auto first = Inbox::Clock::now() + std::chrono::hours(1);
    const auto second = first + std::chrono::seconds(1);
    inbox.expect(first);
    inbox.expect(second);
    inbox.expected(first);  // replaced: the later one stands
    EXPECT_EQ(inbox.expectedBy(), second);
    std::atomic<bool> waiting{false};
    std::thread other([&] {
        while (!waiting.load()) std::this_thread::yield();
        inbox.post(InboxChannel::Socket, [] {});
    });
    waiting = true;
    // The expected time is an hour away, so the waiter is in its expecting state for the whole of
    // this wait.
    EXPECT_TRUE(inbox.waitFor(std::chrono::seconds(30)));
    other.join();
    EXPECT_EQ(inbox.drain(), 1u);
    // Naming the time that stands clears it, whereas the earlier call with a replaced time changed
    // nothing.
    inbox.expected(second);
    EXPECT_EQ(inbox.expectedBy(), Inbox::Clock::time_point{});
    // Expected but not posted: the wait still ends at its time, having blocked for the rest of it.
    inbox.expect(Inbox::Clock::now() + std::chrono::microseconds(50));
    EXPECT_FALSE(inbox.waitFor(std::chrono::milliseconds(1)));
}

// A waiter blocked on the inbox and a thread that posts to it, in lock step: no post's wake-up is lost.
TEST(Inbox, NoWakeUpIsLostBetweenAPosterAndABlockedWaiter) {
    Inbox inbox;
    constexpr int kRounds = 2000;
    std::atomic<int> asked{0};
    std::thread other([&] {
        // Round i is posted only once it is asked for, and the next is asked for only after a
        // drain. At most one item is outstanding, so no later post can cover up a lost wake-up,
        // which would show as a timeout.
        for (int i = 1; i <= kRounds; ++i) {
            while (asked.load() < i) std::this_thread::yield();
            inbox.post(InboxChannel::Socket, [] {});
        }
    });
    int woken = 0;
    for (int i = 1; i <= kRounds; ++i) {
        asked = i;
        if (!inbox.waitFor(std::chrono::seconds(30))) break;
        woken += static_cast<int>(inbox.drain());
    }
    // After an early break the poster may still be waiting for later rounds. Raising the count
    // lets it run out, as the join would hang otherwise.
    asked = kRounds;
    other.join();
    EXPECT_EQ(woken, kRounds);
}
