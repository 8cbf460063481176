// Push messages and notification channels: a push's notification part shown again as a local
// notification 1 s later with the app's icon and colour, a data-only push showing none, and the channel
// call at start, only on Android, with its three logged failures.

#include "../AppScene.h"
#include "engine/device/LocalNotificationScheduler.h"
#include "engine/device/PluginStandIns.h"
#include "engine/device/PushClient.h"
#include "shell/CreateNotificationChannels.h"
#include "shell/FireBaseNotificationController.h"

namespace {

using engine::PluginBridge;
using engine::PluginOutcome;
using engine::PluginStandIns;

// The push client, the scheduler and the plugin bridge are reached through main() and outlive a
// single test. They are therefore reset both before and after each one, so that no subscription,
// scheduled note or injected fault passes from one test to the next.
class Notifications : public scenetest::AppScene {
  protected:
    Notifications() {
        engine::PushClient::main().clearSubscriptions();
        engine::LocalNotificationScheduler::main().clear();
        PluginBridge::main().resetFaults();
    }
    ~Notifications() override {
        engine::PushClient::main().clearSubscriptions();
        engine::LocalNotificationScheduler::main().clear();
        PluginBridge::main().resetFaults();
    }
    void start() {
        startSplash();
        frames(2);
    }
    // Calls are picked out by method name, since the bridge also records other plugin calls. Each
    // comparison adds 0 or 1 to the count.
    std::size_t channelCalls() {
        std::size_t n = 0;
        for (const auto& c : PluginBridge::main().calls()) n += c.method == "createNotificationChannels";
        return n;
    }
};

TEST_F(Notifications, APushWithANotificationBecomesALocalNotificationADataOnlyPushDoesNot) {
    start();
    ASSERT_TRUE(FireBaseNotificationController::Inst);
    auto message = engine::PushMessage::fromJson(
        R"({"notification":{"title":"Table ready","body":"Your seat waits","channel_id":"games"},)"
        R"("from":"sender-1","data":{"screen":"rummy"}})");
    ASSERT_TRUE(message);
    engine::PushClient::main().injectMessage(*message);
    // The injected message is looked for only after a frame has run.
    frames(1);
    const auto& notes = engine::LocalNotificationScheduler::main().scheduled();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].notification.title, "Table ready");
    EXPECT_EQ(notes[0].notification.body, "Your seat waits");
    // The delay is part of the scheduled note, so the test reads it there instead of letting a
    // second pass.
    EXPECT_EQ(notes[0].notification.delaySeconds, 1.0);
    EXPECT_EQ(notes[0].notification.largeIcon, FireBaseNotificationController::kAppIcon);
    EXPECT_EQ(notes[0].notification.smallIconColour, (std::array<float, 4>{0.0f, 0.6f, 1.0f, 1.0f}));
    EXPECT_EQ(notes[0].notification.smallIconStyle, FireBaseNotificationController::kMessageStyle);
    EXPECT_TRUE(FireBaseNotificationController::Inst->isNotificationReceived);
    // The log holds one line for each part of the push. Entries of the data part follow their
    // "data:" heading, indented by two spaces.
    for (const char* line : {"Received a message::: ", "title: Table ready", "body: Your seat waits",
                             "android channel_id: games", "from: sender-1", "data:", "  screen: rummy"}) {
        EXPECT_TRUE(logged(line)) << line << "\n" << dumpLog();
    }
    // This push has no notification part, so the scheduled list must stay at the one note from
    // before. The token is delivered in the same frame and must leave no trace in the log.
    engine::PushClient::main().injectMessage(*engine::PushMessage::fromJson(R"({"data":{"k":"v"}})"));
    engine::PushClient::main().injectToken("tok-1");
    frames(1);
    EXPECT_EQ(notes.size(), 1u) << "a data-only push shows nothing";
    EXPECT_FALSE(logged("tok-1")) << "the token is not kept or logged";
}

TEST_F(Notifications, TheChannelsAreAskedForOnAndroidOnly) {
    start();
    ASSERT_EQ(channelCalls(), 1u);
    // The count above proves that there is exactly one such call, so this loop cannot pass by
    // finding nothing. Its three arguments are checked from the second on.
    for (const auto& c : PluginBridge::main().calls()) {
        if (c.method != "createNotificationChannels") continue;
        ASSERT_EQ(c.args.size(), 3u);
        EXPECT_EQ(c.args[1].asText(), "Marlo");
        EXPECT_EQ(c.args[2].asText(), CreateNotificationChannels::ChannelLabel);
    }
    // The calls and the log of the Android start are dropped before the second start. Otherwise
    // the earlier call would still be counted and the zero below could not hold.
    PluginBridge::main().clearCalls();
    engine::Device::setPlatform(engine::Platform::IPhone);
    log->clear();
    start();
    EXPECT_EQ(channelCalls(), 0u);
    EXPECT_FALSE(logged("plugin"));
}

TEST_F(Notifications, EachChannelFailureIsLoggedAndNothingElseHappens) {
    // Each row pairs a fault with the one line it must log. The faults break the chain at
    // successive points: the current activity, the plugin class, then the instance of that class.
    const struct {
        const char* what;
        // The fault is held as a function because it must be applied inside the loop, after the
        // reset that removes the previous row's fault.
        std::function<void()> fault;
        const char* line;
    } rows[] = {
        {"no activity",
         [] {
             PluginBridge::main().setOutcome(PluginBridge::kActivityClass, "currentActivity",
                                             PluginOutcome::ReturnNull);
         },
         "notification channels: no current activity"},
        {"no class", [] { PluginBridge::main().setMissing(PluginStandIns::kNotificationChannels); },
         "Could not find plugin class named: com.lumeno.notificationchannel.NotificationChannelCreator"},
        {"no instance",
         [] {
             PluginBridge::main().setOutcome(PluginStandIns::kNotificationChannels, "getInstance",
                                             PluginOutcome::ReturnNull);
         },
         "Could not get instance of the plugin: com.lumeno.notificationchannel.NotificationChannelCreator"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // The order matters: old faults, calls and log lines go first, then the new fault is set,
        // and only then does the scene start. Setting the fault after the start would miss the
        // channel request made there.
        PluginBridge::main().resetFaults();
        PluginBridge::main().clearCalls();
        log->clear();
        r.fault();
        start();
        EXPECT_TRUE(logged(r.line)) << dumpLog();
        // Whichever step fails, the channel method itself must not be reached.
        EXPECT_EQ(channelCalls(), 0u);
    }
}

}  // namespace
