#include <gtest/gtest.h>

#include "engine/device/Clipboard.h"
#include "engine/device/Device.h"
#include "engine/device/OnScreenKeyboard.h"
#include "engine/device/Screen.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/UrlOpener.h"
#include "engine/json/Json.h"

using namespace engine;

class DeviceIdentity : public ::testing::Test {
  protected:
    void TearDown() override {
        Device::reset();
        Screen::reset();
        OnScreenKeyboard::reset();
        Clipboard::reset();
        UrlOpener::reset();
        ShareSheet::reset();
    }
};

TEST_F(DeviceIdentity, DefaultsToAnAndroidHandheldAndReadsSettings) {
    EXPECT_EQ(Device::platform(), Platform::Android);
    EXPECT_EQ(Device::kind(), "Handheld");
    EXPECT_TRUE(Device::isPhone());
    EXPECT_FALSE(Device::uniqueId().empty());

    EXPECT_EQ(Device::configure(*parseJson(R"({"uniqueId": "abc", "model": "Pixel", "platform": "editor"})")),
              "");
    EXPECT_EQ(Device::uniqueId(), "abc");
    EXPECT_EQ(Device::model(), "Pixel");
    EXPECT_EQ(Device::platform(), Platform::Editor);
    EXPECT_FALSE(Device::isPhone());
    EXPECT_EQ(Device::kind(), "Handheld") << "absent members keep their value";

    EXPECT_NE(Device::configure(*parseJson(R"({"model": 7})")), "");
    EXPECT_NE(Device::configure(*parseJson(R"({"platform": "symbian"})")), "");
    EXPECT_EQ(Device::model(), "Pixel");
}

TEST_F(DeviceIdentity, OrientationSwapsTheSizeAtTheNextFrame) {
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    Screen::setOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), 1920) << "not before the next frame starts";
    Screen::beginFrame();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    Screen::beginFrame();
    EXPECT_EQ(Screen::width(), 1080) << "only once";
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    Screen::beginFrame();
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(
        Screen::orientationHistory(),
        (std::vector<ScreenOrientation>{ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft}));
    Screen::setSleepTimeout(Screen::kNeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
}

TEST_F(DeviceIdentity, RecordersKeepWhatTheAppAskedFor) {
    EXPECT_TRUE(UrlOpener::open("https://example.com/terms"));
    EXPECT_TRUE(UrlOpener::open("HTTP://www.example.com"));
    // Anything but the web is refused: links and addresses can come from the server.
    for (const char* refused : {"javascript:alert(1)", "file:///data/prefs.xml", "intent://scan#Intent;end",
                                "www.example.com", "https:", ""}) {
        EXPECT_FALSE(UrlOpener::open(refused)) << refused;
    }
    ShareSheet::share("Join me", "invite Your Friend");
    Clipboard::setText("REF123");
    Clipboard::setText("REF456");
    OnScreenKeyboard::setHeight(-5);
    EXPECT_EQ(UrlOpener::opened(),
              (std::vector<std::string>{"https://example.com/terms", "HTTP://www.example.com"}));
    ASSERT_EQ(ShareSheet::shared().size(), 1u);
    EXPECT_EQ(ShareSheet::shared()[0].title, "invite Your Friend");
    EXPECT_EQ(Clipboard::text(), "REF456");
    EXPECT_EQ(Clipboard::history().size(), 2u);
    EXPECT_EQ(OnScreenKeyboard::height(), 0);
    EXPECT_FALSE(OnScreenKeyboard::visible());
}
