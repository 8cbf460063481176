/*
 * Drives SocketIoAnswerWatch through the order of calls an I/O thread and a sender would make,
 * with times passed in by hand so that nothing really waits. A send opens a window in which the
 * thread should poll, and a receive or the window's end closes it. sleep says whether the thread
 * may block, and sent says whether it must be woken.
 */
#include <gtest/gtest.h>

#include "engine/net/SocketIoAnswerWatch.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

const SocketIoAnswerWatch::Clock::time_point t0 = SocketIoAnswerWatch::Clock::time_point{} + 1h;

}  // namespace

TEST(SocketIoAnswerWatch, OffNeverPollsNorWakesTheIoThread) {
    SocketIoAnswerWatch watch(0us);
    EXPECT_FALSE(watch.enabled());
    EXPECT_TRUE(watch.sleep(t0));
    EXPECT_FALSE(watch.sent(t0)) << "a sleeping I/O thread is not woken";
    EXPECT_FALSE(watch.watching(t0));
    EXPECT_TRUE(watch.sleep(t0 + 1us));
}

TEST(SocketIoAnswerWatch, AVeryLongWindowIsTakenAsAnHour) {
    SocketIoAnswerWatch watch(std::chrono::microseconds::max());
    EXPECT_FALSE(watch.sent(t0));
    EXPECT_TRUE(watch.watching(t0 + 59min)) << "no overflow to a window in the past";
    EXPECT_FALSE(watch.watching(t0 + 1h));
}

TEST(SocketIoAnswerWatch, PollsFromASendUntilSomethingIsReceivedOrTheWindowHasPassed) {
    SocketIoAnswerWatch watch(100us);
    ASSERT_TRUE(watch.enabled());
    EXPECT_FALSE(watch.watching(t0)) << "nothing waits for an answer: no polling while idle";
    EXPECT_TRUE(watch.sleep(t0));
    // Pairs with the sleep that returned true; without it the next sent would still see a sleeping
    // thread and ask for a wake.
    watch.woke();

    EXPECT_FALSE(watch.sent(t0)) << "the I/O thread is awake: nothing to wake";
    EXPECT_TRUE(watch.watching(t0 + 99us));
    EXPECT_FALSE(watch.sleep(t0 + 99us)) << "a send waits for its answer";
    EXPECT_FALSE(watch.watching(t0 + 100us)) << "bounded by the window";
    EXPECT_TRUE(watch.sleep(t0 + 100us));
    watch.woke();

    EXPECT_FALSE(watch.sent(t0 + 1ms));
    EXPECT_TRUE(watch.watching(t0 + 1ms + 10us));
    watch.received();
    EXPECT_FALSE(watch.watching(t0 + 1ms + 10us)) << "the answer came";
    EXPECT_TRUE(watch.sleep(t0 + 1ms + 10us));
}

// The request to wake is given once per sleep, so the second send returns false even before woke
// is called.
TEST(SocketIoAnswerWatch, ASendToASleepingIoThreadWakesItOnce) {
    SocketIoAnswerWatch watch(100us);
    ASSERT_TRUE(watch.sleep(t0));
    EXPECT_TRUE(watch.sent(t0 + 1us));
    EXPECT_FALSE(watch.sent(t0 + 2us)) << "already woken";
    watch.woke();
    EXPECT_TRUE(watch.watching(t0 + 2us));
    // Needed before the next sleep: the send at 2 us keeps its window open until 102 us, so
    // sleeping at 3 us would be refused.
    watch.received();
    ASSERT_TRUE(watch.sleep(t0 + 3us));
    EXPECT_TRUE(watch.sent(t0 + 4us)) << "asleep again";
}
