// The update pop-up and the package download: the texts of both kinds, "LATER" and "EXIT", the update
// road of each flavour; and the gate driven by the stand-in's configuration.

#include "ShellSceneFixture.h"
#include "engine/device/Device.h"
#include "engine/device/PluginBridge.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Text.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/InAppUpdate.h"
#include "shell/VersionUpdate.h"

using namespace shelltest;

namespace {

// The splash scene starts without a base server, so no answer drives the gate and the pop-up
// appears only when a test calls Show().
class UpdatePopUp : public ShellScene {
  protected:
    void SetUp() override {
        // The list of opened addresses is static and outlives the scene, hence the reset both
        // before and after each test.
        engine::UrlOpener::reset();
        startSplash();
        frames(1);
    }
    void TearDown() override { engine::UrlOpener::reset(); }
    VersionUpdate& popUp() { return *VersionUpdate::Inst; }
    // Turns the recorded calls into text with their arguments; creating a plugin object counts as
    // a call of its own.
    std::vector<std::string> pluginCalls() {
        std::vector<std::string> out;
        for (const auto& c : engine::PluginBridge::main().calls()) out.push_back(c.describe(true));
        return out;
    }
    // True only for a plain notice: shown, headed "Alert", with the exact message, and with OK as
    // its one button.
    bool alerted(const std::string& message) {
        const ErrorPopUp& p = *ErrorPopUp::Inst;
        return p.IsShown() && p.HeaderText() == "Alert" && p.MessageText() == message && p.OkShown() &&
               !p.CancelShown();
    }
};

TEST_F(UpdatePopUp, AnOptionalUpdateCanBePutOffAndThenCreatesTheLinkOnce) {
    EXPECT_FALSE(popUp().IsShown());
    popUp().Show(false);
    EXPECT_TRUE(popUp().IsShown());
    EXPECT_EQ(popUp().VersionUpdateTitle->text(), "VERSION UPDATE");
    EXPECT_EQ(popUp().VersionUpdateMsg->text(),
              "New version with exciting features is available, you can upgrade to play this game!");
    EXPECT_EQ(popUp().LaterLabel(), "LATER");
    // The driver returns an empty string when it accepts the click. The click itself only arrives
    // over the next frames, first the press and then the release, so the result is checked after
    // frames(3).
    ASSERT_EQ(facilities().driver().click("Btn_Later"), "");
    frames(3);
    EXPECT_FALSE(popUp().IsShown());
    EXPECT_EQ(socketLinks, 1);
    EXPECT_FALSE(engine().hasQuit());
}

TEST_F(UpdatePopUp, AMandatoryUpdateOffersOnlyExitAndTheUpdate) {
    VentrosConfig::Inst->Flavour = GameMode::Practice;
    VentrosConfig::Inst->Android_Store_Link = "https://store.example/app";
    popUp().Show(true);
    EXPECT_EQ(popUp().VersionUpdateTitle->text(), "MANDATORY VERSION UPDATE");
    EXPECT_EQ(popUp().VersionUpdateMsg->text(),
              "New version with exciting features is available, you must upgrade to play this game!");
    EXPECT_EQ(popUp().LaterLabel(), "EXIT");
    ASSERT_EQ(facilities().driver().click("Btn_Update"), "");
    frames(3);
    EXPECT_TRUE(popUp().IsShown());  // the update never hides the pop-up
    EXPECT_EQ(engine::UrlOpener::opened(), std::vector<std::string>{"https://store.example/app"});
    // The button keeps its argument "later" although its label now reads "EXIT". What it does
    // depends on the kind given to Show(): here it quits, and no link is created, so an outdated
    // app cannot get past the pop-up.
    popUp().OnClickBtn("later");
    frames(1);
    EXPECT_TRUE(engine().hasQuit());
    EXPECT_EQ(socketLinks, 0);
}

TEST_F(UpdatePopUp, TheUpdateRoadOfEachFlavour) {
    struct Case {
        const char* name;
        GameMode flavour;
        engine::Platform platform;
        const char* storeLink;
        const char* webLink;
        bool bridge;
        const char* alert;   // "" for none
        const char* opened;  // "" for none
        bool downloads;
    };
    // Practice opens the store link and never falls back to the web link. Cash downloads the web
    // link, but only on Android, with the bridge present and over https. Off Android it does
    // nothing and shows no alert, and the same holds for PLAYWITHFRIEND even with both links set.
    const Case cases[] = {
        {"store flavour, store link", GameMode::Practice, engine::Platform::Android,
         "https://store.example/app", "https://example.in/app.apk", true, "", "https://store.example/app",
         false},
        {"store flavour, no store link", GameMode::Practice, engine::Platform::Android, "",
         "https://example.in/a.apk", true, "Download link not Available.", "", false},
        {"web flavour on Android", GameMode::Cash, engine::Platform::Android, "",
         "https://example.in/app.apk", true, "", "", true},
        {"web flavour, no link", GameMode::Cash, engine::Platform::Android, "", "", true,
         "Download link not Available.", "", false},
        {"web flavour, a link that is not https", GameMode::Cash, engine::Platform::Android, "",
         "http://example.in/app.apk", true, "Download link not Available.", "", false},
        {"web flavour without the bridge", GameMode::Cash, engine::Platform::Android, "",
         "https://example.in/app.apk", false, "Application Not Available.", "", false},
        {"web flavour off Android", GameMode::Cash, engine::Platform::Editor, "",
         "https://example.in/app.apk", true, "", "", false},
        {"another flavour", GameMode::PLAYWITHFRIEND, engine::Platform::Android, "https://store.example/app",
         "https://example.in/app.apk", true, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run again for each row to start a new scene, so that a destroyed bridge, an open alert
        // or an opened address of one row does not reach the next.
        SetUp();
        engine::Device::setPlatform(c.platform);
        engine::PluginBridge::main().clearCalls();
        VentrosConfig::Inst->Flavour = c.flavour;
        VentrosConfig::Inst->Android_Store_Link = c.storeLink;
        VentrosConfig::Inst->Android_Web_Link = c.webLink;
        // Removes the whole object that carries the bridge; the rows after it need the one that
        // the next SetUp() brings back.
        if (!c.bridge) engine().destroy(&InAppUpdate::Inst->object());
        popUp().Show(false);
        popUp().OnClickBtn("update");
        EXPECT_TRUE(popUp().IsShown());
        // Looks at the first character: an empty string ends right there and means that no alert
        // is expected.
        if (*c.alert) {
            EXPECT_TRUE(alerted(c.alert));
        } else {
            EXPECT_FALSE(ErrorPopUp::Inst->IsShown());
        }
        EXPECT_EQ(engine::UrlOpener::opened(),
                  *c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
        const auto calls = pluginCalls();
        if (c.downloads) {
            ASSERT_EQ(calls.size(), 2u);
            // Only the start of the text is compared, so the constructor's arguments are left
            // open; the call after it is compared in full, link and title included.
            EXPECT_EQ(calls[0].rfind("com.qel.appupdate.DownloadApk.new(", 0), 0u) << calls[0];
            EXPECT_EQ(
                calls[1],
                R"(com.qel.appupdate.DownloadApk.startDownloadingApk("https://example.in/app.apk", "Zemkora Rummy"))");
        } else {
            EXPECT_TRUE(calls.empty()) << (calls.empty() ? "" : calls[0]);
        }
        engine::Device::reset();
    }
}

// This goes straight to InAppUpdate without the pop-up, so the bridge has to refuse a bad link by
// itself.
TEST_F(UpdatePopUp, TheBridgesOwnButtonDownloadsOnlyOverHttps) {
    engine::Device::setPlatform(engine::Platform::Android);
    for (const char* link : {"http://example.in/app.apk", "ftp://example.in/app.apk", ""}) {
        SCOPED_TRACE(link);
        engine::PluginBridge::main().clearCalls();
        // The alert of the previous link would still be open and would satisfy alerted() even if
        // this link raised none.
        ErrorPopUp::Inst->CloseErrorPopUp();
        VentrosConfig::Inst->Android_Web_Link = link;
        InAppUpdate::Inst->OnClickBtn("update");
        EXPECT_TRUE(pluginCalls().empty());
        EXPECT_TRUE(alerted("Download link not Available."));
    }
    VentrosConfig::Inst->Android_Web_Link = "https://example.in/app.apk";
    InAppUpdate::Inst->OnClickBtn("update");
    // One call creates the plugin object and one starts the download, as in the table above.
    EXPECT_EQ(pluginCalls().size(), 2u);
    engine::Device::reset();
}

class OutdatedOnStandin : public StandinScene {};

TEST_F(OutdatedOnStandin, TheStandinsVersionsShowTheOptionalOrTheForcedUpdate) {
    for (const char* forced : {"false", "true"}) {
        SCOPED_TRACE(std::string("forced ") + forced);
        Json answer = configAnswer();
        // 2 is above the app's version 1, so the gate shows the pop-up in both rounds, and only
        // "AFDNV" decides between "LATER" and "EXIT".
        answer["config"]["AV"] = "2";
        answer["config"]["AFDNV"] = forced;
        setAnswer(answer);
        startOnStandin();
        // Inst is tested first, because the condition may run while no pop-up exists yet.
        ASSERT_TRUE(runUntil([] { return VersionUpdate::Inst && VersionUpdate::Inst->IsShown(); }));
        EXPECT_EQ(VersionUpdate::Inst->LaterLabel(), std::string(forced) == "true" ? "EXIT" : "LATER");
        // The link has to wait for the player's choice, also when the update is optional.
        EXPECT_EQ(socketLinks, 0);
    }
}

}  // namespace
