#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/PluginBridge.h"
#include "engine/device/PluginStandIns.h"

using namespace engine;
using S = PluginStandIns;

namespace {

struct Delivered {
    std::string object, method, arg;
    friend bool operator==(const Delivered&, const Delivered&) = default;
};

class PluginBridgeTest : public testing::Test {
protected:
    PluginBridgeTest() {
        PluginStandIns::registerAll(bridge);
        bridge.setMessageRouter([this](const std::string& o, const std::string& m, const std::string& a) {
            delivered.push_back({o, m, a});
            return o != "Nobody";
        });
        Log::addSink(log);
    }
    ~PluginBridgeTest() override { Log::removeSink(log); }

    std::vector<std::string> described(bool showTexts) const {
        std::vector<std::string> out;
        for (const auto& c : bridge.calls()) out.push_back(c.describe(showTexts));
        return out;
    }

    Inbox inbox;
    PluginBridge bridge{inbox};
    std::vector<Delivered> delivered;
    std::shared_ptr<MemorySink> log = std::make_shared<MemorySink>();
};

PluginErrorKind kindOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const PluginError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no PluginError raised";
    return PluginErrorKind::CallFailed;
}

}  // namespace

TEST_F(PluginBridgeTest, RecordsTheCallsTheAppMakesWithTypedArguments) {
    const PluginRef activity = bridge.currentActivity();
    EXPECT_EQ(bridge.currentActivity(), activity);

    auto apk = bridge.create(S::kDownloadApk, {activity});
    bridge.call(apk, "startDownloadingApk", {"https://example.com/app.apk", "Zemkora Rummy"});
    auto picker = bridge.create(S::kImageGetter);
    bridge.callStatic(picker->className(), "OpenGallery", {activity, "com.tamblo.rummy", -1, -1});
    bridge.callStatic(S::kImageGetter, "OpenGallery_real", {activity, -1, -1});
    bridge.callStatic(S::kImageGetter, "openImagePicker", {activity});
    auto channels = bridge.callStatic(S::kNotificationChannels, "getInstance").asObject();
    EXPECT_EQ(bridge.callStatic(S::kNotificationChannels, "getInstance").asObject(), channels);
    bridge.call(channels, "createNotificationChannels", {activity, "Marlo", "General"});

    const std::vector<std::string> expected = {
        "com.qel.appupdate.DownloadApk.new(android.app.Activity)",
        "com.qel.appupdate.DownloadApk.startDownloadingApk(\"https://example.com/app.apk\", \"Zemkora Rummy\")",
        "com.brisko.brisko_imagegetter.UnituBinder.new()",
        "com.brisko.brisko_imagegetter.UnituBinder::OpenGallery(android.app.Activity, \"com.tamblo.rummy\", -1, -1)",
        "com.brisko.brisko_imagegetter.UnituBinder::OpenGallery_real(android.app.Activity, -1, -1)",
        "com.brisko.brisko_imagegetter.UnituBinder::openImagePicker(android.app.Activity)",
        "com.lumeno.notificationchannel.NotificationChannelCreator::getInstance()",
        "com.lumeno.notificationchannel.NotificationChannelCreator::getInstance()",
        "com.lumeno.notificationchannel.NotificationChannelCreator.createNotificationChannels("
        "android.app.Activity, \"Marlo\", \"General\")",
    };
    EXPECT_EQ(described(true), expected);
    EXPECT_EQ(bridge.calls()[3].args[2].asInt(), -1);
    EXPECT_TRUE(log->contains("plug-in call com.qel.appupdate.DownloadApk.startDownloadingApk(text, text)"));
}

TEST_F(PluginBridgeTest, UnknownClassesMembersAndBadCallsAreErrorsNeverSilentSuccess) {
    const auto activity = bridge.currentActivity();
    EXPECT_EQ(kindOf([&] { bridge.create("com.example.Nothing"); }), PluginErrorKind::ClassNotFound);
    EXPECT_EQ(kindOf([&] { bridge.callStatic("com.example.Nothing", "x"); }), PluginErrorKind::ClassNotFound);
    EXPECT_EQ(kindOf([&] { bridge.callStatic(S::kImageGetter, "OpenCamera", {activity}); }),
              PluginErrorKind::MethodNotFound);
    // Wrong argument types or count find no method, as a typed call would.
    EXPECT_EQ(kindOf([&] { bridge.callStatic(S::kImageGetter, "OpenGallery", {activity, "x", "-1", -1}); }),
              PluginErrorKind::MethodNotFound);
    EXPECT_EQ(kindOf([&] { bridge.create(S::kDownloadApk); }), PluginErrorKind::MethodNotFound);
    // A static method is not an instance method and the other way round.
    auto apk = bridge.create(S::kDownloadApk, {activity});
    EXPECT_EQ(kindOf([&] { bridge.callStatic(S::kDownloadApk, "startDownloadingApk", {"u", "t"}); }),
              PluginErrorKind::MethodNotFound);
    EXPECT_EQ(kindOf([&] { bridge.call(nullptr, "startDownloadingApk", {"u", "t"}); }),
              PluginErrorKind::NullInstance);
    EXPECT_EQ(kindOf([&] { bridge.getStatic(S::kIntent, "ACTION_PICK"); }), PluginErrorKind::FieldNotFound);
    // The payment plug-in only has its declared entry points.
    EXPECT_EQ(kindOf([&] { bridge.callStatic(S::kCashFeeHelper, "stealMoney", {"{}"}); }),
              PluginErrorKind::MethodNotFound);
    // Nothing in the app calls the compression plug-in: the class is there, with no members.
    EXPECT_EQ(kindOf([&] { bridge.create(S::kCompress); }), PluginErrorKind::MethodNotFound);
    EXPECT_EQ(bridge.calls().size(), 1u);  // only the construction that worked
}

TEST_F(PluginBridgeTest, FaultsCanBeInjectedPerClassAndMember) {
    bridge.setMissing(S::kNotificationChannels);
    EXPECT_EQ(kindOf([&] { bridge.callStatic(S::kNotificationChannels, "getInstance"); }),
              PluginErrorKind::ClassNotFound);
    bridge.setMissing(S::kNotificationChannels, false);
    bridge.setOutcome(S::kNotificationChannels, "getInstance", PluginOutcome::ReturnNull);
    EXPECT_TRUE(bridge.callStatic(S::kNotificationChannels, "getInstance").isNull());
    bridge.setOutcome(S::kImageGetter, "openImagePicker", PluginOutcome::Fail);
    const auto activity = bridge.currentActivity();
    EXPECT_EQ(kindOf([&] { bridge.callStatic(S::kImageGetter, "openImagePicker", {activity}); }),
              PluginErrorKind::CallFailed);
    bridge.setOutcome(S::kDownloadApk, "new", PluginOutcome::ReturnNull);
    EXPECT_EQ(bridge.create(S::kDownloadApk, {activity}), nullptr);
    bridge.setOutcome(PluginBridge::kActivityClass, "currentActivity", PluginOutcome::ReturnNull);
    EXPECT_EQ(bridge.currentActivity(), nullptr);
    bridge.resetFaults();
    EXPECT_NE(bridge.currentActivity(), nullptr);
    EXPECT_FALSE(bridge.callStatic(S::kNotificationChannels, "getInstance").isNull());
}

TEST_F(PluginBridgeTest, SignInCallbackReachesTheNamedObjectOneDrainLater) {
    // Before any sign-in the plug-in has nobody to answer.
    EXPECT_EQ(kindOf([&] { bridge.answer(S::kLoginHelper, "OnGoogleLogin_Success", "{}"); }),
              PluginErrorKind::NoCallback);
    const auto activity = bridge.currentActivity();
    bridge.create(S::kLoginHelper);
    bridge.callStatic(S::kLoginHelper, "loginWithGoogle",
                      {activity, "GoogleLogin", R"({"api_key":"k-123"})", "OnGoogleLogin_Success",
                       "OnGoogleLogin_Failed"});
    const std::string answer = R"({"ue":"a@b.c","oft":"tok-999","gid":"42","name":"A"})";
    bridge.answer(S::kLoginHelper, "OnGoogleLogin_Success", answer);
    EXPECT_TRUE(delivered.empty());  // never inside the call
    inbox.drain();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0], (Delivered{"GoogleLogin", "OnGoogleLogin_Success", answer}));
    // Only the two methods the call named.
    EXPECT_EQ(kindOf([&] { bridge.answer(S::kLoginHelper, "onPaymentSuccess", "x"); }),
              PluginErrorKind::NoCallback);
    EXPECT_EQ(kindOf([&] { bridge.answer(S::kDownloadApk, "anything", "x"); }), PluginErrorKind::NoCallback);
    // The configuration's key stays out of the log and out of shown records.
    EXPECT_FALSE(log->contains("k-123"));
    EXPECT_EQ(bridge.calls().back().describe(true).find("k-123"), std::string::npos);
    EXPECT_EQ(bridge.calls().back().args[2].asText(), R"({"api_key":"k-123"})");
}

TEST_F(PluginBridgeTest, PickerAndPaymentAnswerTheirTargetObjects) {
    const std::string order = R"({"appId":"1","token":"secret-token"})";
    bridge.callStatic(S::kCashFeeHelper, "startTransaction", {order});
    EXPECT_EQ(bridge.calls().back().describe(true), "com.qel.cashfeeplugin.CashFeeHelper::startTransaction(***)");
    EXPECT_FALSE(log->contains("secret-token"));

    const std::vector<std::tuple<const char*, const char*, const char*>> answers = {
        {S::kImageGetter, "OnPhotoPick", "/data/photo.jpg"},
        {S::kImageGetter, "onImagePickFromPicker", "/data/p2.jpg"},
        {S::kImageGetter, "UploadPhoto", "/data/p3.jpg"},
        {S::kImageGetter, "onImagePickError", "cancelled"},
        {S::kCashFeeHelper, "onPaymentSuccess", R"({"txStatus":"SUCCESS"})"},
        {S::kCashFeeHelper, "onPaymentFailed", R"({"txStatus":"FAILED"})"},
    };
    for (const auto& [cls, callback, text] : answers) bridge.answer(cls, callback, text);
    inbox.drain();
    ASSERT_EQ(delivered.size(), answers.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const auto& [cls, callback, text] = answers[i];
        const std::string target = std::string(cls) == S::kImageGetter ? S::kPickerTarget : S::kPaymentTarget;
        EXPECT_EQ(delivered[i], (Delivered{target, callback, text}));
    }
    bridge.setTarget(S::kImageGetter, "Nobody");
    bridge.answer(S::kImageGetter, "OnPhotoPick", "/private/secret.jpg");
    inbox.drain();
    // Undeliverable: logged with the names only, and dropped.
    EXPECT_TRUE(log->contains("plug-in message OnPhotoPick to \"Nobody\" dropped"));
    EXPECT_FALSE(log->contains("secret.jpg"));
}

TEST_F(PluginBridgeTest, MessagesWithoutARouterOrBridgeAreDroppedAndLogged) {
    {
        PluginBridge shortLived(inbox);
        shortLived.sendMessage("Splash", "OnSomething", "x");
    }
    bridge.setMessageRouter(nullptr);
    bridge.sendMessage("Splash", "OnOther", "y");
    EXPECT_EQ(inbox.drain(), 2u);
    EXPECT_TRUE(log->contains("plug-in message OnSomething to \"Splash\" dropped"));
    EXPECT_TRUE(log->contains("plug-in message OnOther to \"Splash\" dropped"));
    EXPECT_TRUE(delivered.empty());
}

TEST_F(PluginBridgeTest, ShareChooserIsBuiltAndStartedFromTheActivity) {
    int started = 0;
    bridge.setActivityStartedHook([&] { ++started; });
    auto intent = bridge.create(S::kIntent);
    bridge.call(intent, "setAction", {bridge.getStatic(S::kIntent, "ACTION_SEND")});
    bridge.call(intent, "setType", {"text/plain"});
    const auto returned =
        bridge.call(intent, "putExtra", {bridge.getStatic(S::kIntent, "EXTRA_TEXT"), "Join me: CODE12"});
    EXPECT_EQ(returned.asObject(), intent);
    auto chooser = bridge.callStatic(S::kIntent, "createChooser", {intent, "invite Your Friend"}).asObject();
    bridge.call(bridge.currentActivity(), "startActivity", {chooser});
    EXPECT_EQ(started, 1);

    const auto& shown = bridge.calls().back().args[0].asObject();
    EXPECT_EQ(shown->field("title").asText(), "invite Your Friend");
    const auto& inner = shown->field("intent").asObject();
    EXPECT_EQ(inner->field("action").asText(), "android.intent.action.SEND");
    EXPECT_EQ(inner->field("type").asText(), "text/plain");
    EXPECT_EQ(inner->field("android.intent.extra.TEXT").asText(), "Join me: CODE12");
    EXPECT_EQ(bridge.getField(inner, "type").asText(), "text/plain");
    EXPECT_EQ(kindOf([&] { bridge.getField(inner, "package"); }), PluginErrorKind::FieldNotFound);

    auto uri = bridge.callStatic(S::kUri, "parse", {"https://wa.me/send?phone=1"}).asObject();
    auto view = bridge.create(S::kIntent);
    bridge.call(view, "setAction", {bridge.getStatic(S::kIntent, "ACTION_VIEW")});
    bridge.call(view, "setData", {uri});
    bridge.call(view, "setPackage", {"com.whatsapp"});
    bridge.call(bridge.currentActivity(), "startActivity", {view});
    EXPECT_EQ(started, 2);
    EXPECT_EQ(kindOf([&] { bridge.call(bridge.currentActivity(), "startActivity", {PluginValue()}); }),
              PluginErrorKind::CallFailed);
}

TEST(PluginBridgeMain, HasEveryStandInAndDeliversThroughTheMainInbox) {
    auto& bridge = PluginBridge::main();
    for (const char* cls : {S::kDownloadApk, S::kCashFeeHelper, S::kLoginHelper, S::kImageGetter,
                            S::kNotificationChannels, S::kCompress, S::kIntent, S::kUri,
                            PluginBridge::kActivityClass})
        EXPECT_NE(bridge.find(cls), nullptr) << cls;
    std::string got;
    bridge.setMessageRouter([&](const std::string& o, const std::string& m, const std::string& a) {
        got = o + "." + m + "(" + a + ")";
        return true;
    });
    Inbox::main().clear();
    bridge.answer(S::kImageGetter, "OnPhotoPick", "/p.png");
    EXPECT_EQ(got, "");
    Inbox::main().drain();
    EXPECT_EQ(got, "BriskoNativeListener.OnPhotoPick(/p.png)");
    bridge.setMessageRouter(nullptr);
}
