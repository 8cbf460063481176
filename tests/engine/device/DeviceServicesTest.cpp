#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/device/LocalNotificationScheduler.h"
#include "engine/device/PushClient.h"
#include "engine/device/Reachability.h"

using namespace engine;

TEST(PushClient, TokensAndMessagesReachEverySubscriberAtTheNextDrain) {
    Inbox inbox;
    PushClient push(inbox);
    std::vector<std::string> seen;
    push.onTokenReceived([&](const std::string& t) { seen.push_back("token " + t); });
    push.onMessageReceived([&](const PushMessage& m) { seen.push_back("a " + m.notification->title); });
    push.onMessageReceived([&](const PushMessage& m) { seen.push_back("b " + m.data.at(0).second); });

    push.injectToken("tok-1");
    PushMessage message;
    message.notification = PushNotification{"Bonus", "You won", "Marlo"};
    message.data = {{"screen", "wallet"}};
    push.injectMessage(message);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(push.token(), "");
    inbox.drain();
    EXPECT_EQ(seen, (std::vector<std::string>{"token tok-1", "a Bonus", "b wallet"}));
    EXPECT_EQ(push.token(), "tok-1");

    // A client that is gone drops what was queued for it.
    auto shortLived = std::make_unique<PushClient>(inbox);
    shortLived->onTokenReceived([&](const std::string&) { seen.push_back("late"); });
    shortLived->injectToken("x");
    shortLived.reset();
    inbox.drain();
    EXPECT_EQ(seen.size(), 3u);
}

TEST(PushClient, MessagesAreReadFromJsonWithOrWithoutANotificationPart) {
    std::string error;
    auto full = PushMessage::fromJson(
        R"({"notification":{"title":"T","body":"B","channel_id":"Marlo"},"from":"srv","link":"https://x/y",
            "data":{"z":"1","a":2,"screen":"wallet"}})",
        &error);
    ASSERT_TRUE(full) << error;
    ASSERT_TRUE(full->notification);
    EXPECT_EQ(full->notification->title, "T");
    EXPECT_EQ(full->notification->body, "B");
    EXPECT_EQ(full->notification->channelId, "Marlo");
    EXPECT_EQ(full->from, "srv");
    EXPECT_EQ(full->link, "https://x/y");
    const std::vector<std::pair<std::string, std::string>> data = {
        {"z", "1"}, {"a", "2"}, {"screen", "wallet"}};
    EXPECT_EQ(full->data, data);  // in the order received

    auto dataOnly = PushMessage::fromJson(R"({"data":{"k":"v"}})");
    ASSERT_TRUE(dataOnly);
    EXPECT_FALSE(dataOnly->notification);

    for (const char* bad : {"", "[1]", "{\"notification\":3}", "{\"data\":[1]}", "{broken"}) {
        error.clear();
        EXPECT_FALSE(PushMessage::fromJson(bad, &error)) << bad;
        EXPECT_NE(error, "") << bad;
    }
}

TEST(LocalNotifications, RecordWhatWasAskedAndWhenItShows) {
    const auto now = std::chrono::system_clock::from_time_t(1'700'000'000);
    Log::setWallClock([now] { return now; });
    LocalNotificationScheduler scheduler;
    LocalNotification n{"Bonus", "You won", 1.0, "app_icon", {0, 0.6f, 1, 1}, "message"};
    EXPECT_EQ(scheduler.schedule(n), 1);
    n.delaySeconds = -5;
    EXPECT_EQ(scheduler.schedule(n), 2);
    n.delaySeconds = std::nan("");
    scheduler.schedule(n);
    Log::setWallClock(nullptr);

    const auto& all = scheduler.scheduled();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].notification.title, "Bonus");
    EXPECT_EQ(all[0].notification.smallIconColour[1], 0.6f);
    EXPECT_EQ(all[0].askedAt, now);
    EXPECT_EQ(all[0].showAt, now + std::chrono::seconds(1));
    EXPECT_EQ(all[1].showAt, now);
    EXPECT_EQ(all[2].showAt, now);
    scheduler.clear();
    EXPECT_TRUE(scheduler.scheduled().empty());
}

TEST(Reachability, DefaultsToTheMachineAndCanBeSetAndReleased) {
    Reachability::useMachine();
    EXPECT_FALSE(Reachability::isOverridden());
    EXPECT_EQ(Reachability::current(), Reachability::machine());
    for (auto v : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                   NetworkReachability::ReachableViaLocalAreaNetwork}) {
        Reachability::set(v);
        EXPECT_TRUE(Reachability::isOverridden());
        EXPECT_EQ(Reachability::current(), v);
    }
    EXPECT_STREQ(Reachability::name(NetworkReachability::ReachableViaCarrierDataNetwork),
                 "ReachableViaCarrierDataNetwork");
    Reachability::useMachine();
    EXPECT_EQ(Reachability::current(), Reachability::machine());
}
