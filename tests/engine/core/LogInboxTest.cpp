#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Inbox.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(Log, MasksBeforeAnySinkAndKeepsRichText) {
    auto sink = std::make_shared<MemorySink>();
    Log::addSink(sink);
    Log::setMasker([](std::string_view t) {
        std::string s(t);
        if (auto p = s.find("secret"); p != std::string::npos) s.replace(p, 6, "***");
        return s;
    });
    Log::info("<Color=blue><b>_____SEND___</b></Color> secret");
    Log::setMasker(nullptr);
    Log::removeSink(sink);
    ASSERT_EQ(sink->lines().size(), 1u);
    EXPECT_EQ(sink->lines()[0].text, "<Color=blue><b>_____SEND___</b></Color> ***");
}

TEST(Log, TimeUsesInjectedWallClockInLocalFormat) {
    auto sink = std::make_shared<MemorySink>();
    Log::addSink(sink);
    const auto t = std::chrono::system_clock::from_time_t(0) + std::chrono::milliseconds(1234);
    Log::setWallClock([t] { return t; });
    Log::warning("x");
    Log::setWallClock(nullptr);
    Log::removeSink(sink);
    ASSERT_EQ(sink->lines().size(), 1u);
    EXPECT_EQ(sink->lines()[0].time, formatLocalTime(t));
    EXPECT_EQ(sink->lines()[0].time.size(), 23u);
    EXPECT_EQ(sink->lines()[0].time.substr(20), "234");
}

TEST(Inbox, DrainsChannelsInOrderAndDefersWorkPostedWhileDraining) {
    Inbox inbox;
    std::string order;
    std::thread other([&] {
        inbox.post(InboxChannel::Socket, [&] { order += "s1"; });
        inbox.post(InboxChannel::Socket, [&] { order += "s2"; });
    });
    other.join();
    inbox.post(InboxChannel::App, [&] {
        order += "a";
        inbox.post(InboxChannel::App, [&] { order += "late"; });
    });
    EXPECT_EQ(inbox.drain(), 3u);
    EXPECT_EQ(order, "as1s2");
    EXPECT_EQ(inbox.drain(), 1u);
    EXPECT_EQ(order, "as1s2late");
}
