// The settings panel of the two lobby scenes: the filled panel, every switch with its preference, sound
// and request, the volume bar and its routine, and the logout pair up to the log-out.

#include <array>

#include "LobbySceneFixture.h"
#include "SceneParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GlobalClass.h"
#include "shell/Settings.h"

using namespace lobbytest;

namespace {

using Sent = std::vector<std::string>;

// Opens the settings panel in a lobby scene and checks each press against what it changes: button
// pictures, stored preferences, requests sent and clicks heard. Button pairs are read as two
// sprite names and the volume bar as a string of "#" and ".". Clicks and requests pile up in
// recorders, so openPanel() empties both before a test starts counting. The bar fills over time,
// which is why the tests that watch it advance the clock with runFor.
class SettingsPanel : public LobbyScene {
  protected:
    void SetUp() override { open("GameSelection"); }
    // The expected texts rest on these values: version 1.25 is shown as "Version - 1.25", and a
    // guest is shown as the bare number in brackets.
    void signedIn() override {
        GS::Inst->_userData.Ult = ult;
        GS::Inst->_userData.MobileNumber = "9876543210";
        if (VentrosConfig::Inst) VentrosConfig::Inst->Version = 1.25f;
    }
    Settings& settings() { return *Settings::Inst; }
    AudioManager& audio() { return *AudioManager::Inst; }
    std::string spriteOf(const std::string& path) {
        engine::SceneObject* o = find(path);
        auto* image = o ? o->getComponent<engine::Image>() : nullptr;
        return image ? image->spriteName() : "<none>";
    }
    std::string pair(const std::string& group) {
        return spriteOf(group + "/Btn_ON") + " " + spriteOf(group + "/Btn_Off");
    }
    std::string pairOf(const std::string& group, const char* a, const char* b) {
        return spriteOf(group + "/" + a) + " " + spriteOf(group + "/" + b);
    }
    // One character per child of the bar, in child order. A picture other than the filled one
    // counts as ".", but a child without an Image throws, so a broken segment is not mistaken for
    // an empty one.
    std::string bar() {
        std::string out;
        for (engine::SceneObject* s : Need(find("MusicBar_Bg"), "MusicBar_Bg").children())
            out += NeedComponent<engine::Image>(s, "a segment").spriteName() == "fill_seekbar" ? "#" : ".";
        return out;
    }
    /// The clicks heard since the last call.
    int clicks() {
        int n = 0;
        for (const auto& e : facilities().audio().recorder().events())
            n += e.action == engine::AudioAction::Play && e.clip == "ButtonClick";
        // Clearing the recorder drops the other audio events as well, so a test that needs those
        // has to read them before calling clicks().
        facilities().audio().recorder().clear();
        return n;
    }
    /// Clicks a button of a pair by its group ("MusicBtns", "Btn_ON").
    std::string press(const std::string& group, const std::string& button) {
        // Btn_ON and Btn_Off occur in several groups, so the click goes by the full path of the
        // group. A missing group returns "no MusicBtns" or the like, which fails the comparison
        // with "" and names the culprit.
        engine::SceneObject* g = find(group);
        return g ? click(g->path() + "/" + button) : "no " + group;
    }
    void openPanel() {
        ASSERT_EQ(click("Btn_Settings"), "");
        ASSERT_TRUE(Settings::Inst);
        ASSERT_EQ(scaleOf("SettingScreen"), 1);
        // Both calls are made for their side effect: the click that opened the panel and any
        // request it caused must not count towards the first check of a test.
        clicks();
        takeSent();
    }
    std::string ult = "guest";
};

TEST_F(SettingsPanel, OpeningFillsTheVersionTheSignInKindAndThePairsFromTheAudioSwitches) {
    // One switch is turned off before opening, so the pairs are seen to follow the switches and
    // not a fixed starting picture.
    audio().isVibrationOn = false;
    openPanel();
    EXPECT_EQ(textOf("Txt_AppVersion"), "Version - 1.25");
    EXPECT_EQ(textOf("Txt_LoggedInType"), "[9876543210]");
    EXPECT_EQ(pair("MusicBtns"), "on_selected off_unselected");
    EXPECT_EQ(pair("SoundBtns"), "on_selected off_unselected");
    EXPECT_EQ(pair("VibrationBtns"), "on_unselected off_selected");
    EXPECT_EQ(pairOf("LoggedBtns", "Btn_In", "Btn_Out"), "in_selected out_unselected");
    EXPECT_EQ(spriteOf("LanguageBtns/Btn_English"), "english_selected");

    const std::pair<const char*, const char*> kinds[] = {
        {"google", "[Google/9876543210]"}, {"FB", "[Facebook/9876543210]"}, {"mobile", ""}, {"", ""}};
    // SetSettingScreen() refills the open panel, so each sign-in kind can be tried without closing
    // it. "mobile" and an empty kind both leave the text blank.
    for (const auto& [kind, shown] : kinds) {
        GS::Inst->_userData.Ult = kind;
        settings().SetSettingScreen();
        EXPECT_EQ(textOf("Txt_LoggedInType"), shown) << kind;
    }
}

TEST_F(SettingsPanel, TheMusicBarFillsASegmentEveryHalfSecondAndStopsWhenTheMusicGoesOff) {
    // Volume 3 stands for four segments, one more than its number. The first fills at once and the
    // others 0.5 s apart, so the whole bar takes 1.5 s.
    audio().Volume = 3;
    settings().DisableMusicBar();
    openPanel();
    EXPECT_EQ(bar(), "#...");
    runFor(0.5);
    EXPECT_EQ(bar(), "##..");
    runFor(0.5);
    EXPECT_EQ(bar(), "###.");
    // Music off while the routine runs: the bar is cleared and no segment fills afterwards.
    EXPECT_EQ(press("MusicBtns", "Btn_ON"), "");
    EXPECT_EQ(bar(), "....");
    // A full bar needs 1.5 s, so a routine still alive after the press would show segments within
    // these 2 s.
    runFor(2);
    EXPECT_EQ(bar(), "....");
    // Music on again restarts the routine from the first segment.
    EXPECT_EQ(press("MusicBtns", "Btn_ON"), "");
    EXPECT_EQ(bar(), "#...");
    runFor(1.5);
    EXPECT_EQ(bar(), "####");
}

TEST_F(SettingsPanel, EachButtonOfAPairFlipsItsSwitchStoresItClicksAndReportsIt) {
    struct Case {
        const char* group;
        const char* button;
        std::string_view pref;  // "" when the switch is not stored
        const char* request;    // "" when nothing is sent
        int clicks;
    };
    // Each row flips the switch from on to off, the next from off to on.
    const Case cases[] = {
        {"MusicBtns", "Btn_ON", PrefKeys::BGSound, R"({"en":"MUSIC","data":{"mu":0}})", 1},
        {"MusicBtns", "Btn_ON", PrefKeys::BGSound, R"({"en":"MUSIC","data":{"mu":1}})", 1},
        {"MusicBtns", "Btn_Off", PrefKeys::BGSound, R"({"en":"MUSIC","data":{"mu":0}})", 1},
        {"MusicBtns", "Btn_Off", PrefKeys::BGSound, R"({"en":"MUSIC","data":{"mu":1}})", 1},
        // Turning button sounds off is silent; turning them on clicks.
        {"SoundBtns", "Btn_Off", PrefKeys::BTNSound, R"({"en":"SOUND","data":{"su":0}})", 0},
        {"SoundBtns", "Btn_ON", PrefKeys::BTNSound, R"({"en":"SOUND","data":{"su":1}})", 1},
        {"VibrationBtns", "Btn_ON", PrefKeys::Vibration, "", 1},
        {"VibrationBtns", "Btn_Off", PrefKeys::Vibration, "", 1},
        {"NotificationBtns", "Btn_Off", "", R"({"en":"NOTIF","data":{"an":0}})", 1},
        {"NotificationBtns", "Btn_Off", "", R"({"en":"NOTIF","data":{"an":1}})", 1},
    };
    openPanel();
    // Holds the state expected after the press. It starts as on for each group, which works
    // because the switches start on and each group has an even number of rows, leaving its switch
    // on again. A new row must keep the rows of its group together.
    bool on = true;
    std::string group;
    for (const Case& c : cases) {
        if (c.group != group) {
            on = true;
            group = c.group;
        }
        // Either button flips the switch, whatever its name: the first row presses Btn_ON with the
        // music on and expects "off", "False" and "mu":0.
        on = !on;
        SCOPED_TRACE(std::string(c.group) + "/" + c.button + (on ? " on" : " off"));
        ASSERT_EQ(press(group, c.button), "");
        EXPECT_EQ(pair(group), on ? "on_selected off_unselected" : "on_unselected off_selected");
        if (!c.pref.empty()) {
            EXPECT_EQ(Prefs::Get().getString(c.pref), on ? "True" : "False");
        }
        // An empty request text means that the list must be empty, so a vibration row fails if
        // anything is sent. takeSent() also empties the list for the next row.
        EXPECT_EQ(takeSent(), *c.request ? Sent{c.request} : Sent{});
        EXPECT_EQ(clicks(), c.clicks);
    }
    EXPECT_TRUE(audio().isBgSoundOn);
    EXPECT_TRUE(audio().isBtnSoundOn);
    EXPECT_TRUE(audio().isVibrationOn);
    // A button showing a picture that is not a switch state does nothing.
    settings().OnClickNotificationBtns(2);
    EXPECT_TRUE(sent().empty());
}

TEST_F(SettingsPanel, TheVolumeBarPingPongsRedrawsAtOnceAndIsStoredOnlyOnClose) {
    openPanel();
    // The fill routine needs 1.5 s for four segments. Once it is over, the bar changes only
    // through the clicks below.
    runFor(2);
    // A known stored value makes the moment of writing visible: it must still be 3 after the
    // clicks and become 2 on closing.
    Prefs::Get().setInt(PrefKeys::BGVolume, 3);
    // The bar changes the volume with the music off too.
    ASSERT_EQ(press("MusicBtns", "Btn_Off"), "");
    // The volume falls by one per click to 0, turns, climbs to 3 and turns again. The bar shows
    // one segment more than the volume, so volume 0 still has one.
    const std::pair<int, const char*> steps[] = {{2, "###."}, {1, "##.."}, {0, "#..."}, {1, "##.."},
                                                 {2, "###."}, {3, "####"}, {2, "###."}};
    for (const auto& [volume, segments] : steps) {
        ASSERT_EQ(click("MusicBar_Bg"), "");
        EXPECT_EQ(audio().Volume, volume);
        EXPECT_EQ(bar(), segments) << volume;
    }
    EXPECT_FLOAT_EQ(audio().audioSources.at(0)->volume(), 0.225f);
    EXPECT_EQ(Prefs::Get().getInt(PrefKeys::BGVolume), 3);
    ASSERT_EQ(click("Btn_CloseSettings"), "");
    EXPECT_EQ(scaleOf("SettingScreen"), 0);
    EXPECT_EQ(Prefs::Get().getInt(PrefKeys::BGVolume), 2);
}

TEST_F(SettingsPanel, AVolumeOutsideTheBarComesBackToItsNearestEnd) {
    openPanel();
    // The first click brings the value to the near end instead of moving it by one: 7 becomes 3,
    // not 6, and -2 becomes 0. The next clicks then move away from that end, down from 3 or up
    // from 0.
    const std::pair<int, std::array<int, 3>> cases[] = {{7, {3, 2, 1}}, {-2, {0, 1, 2}}};
    for (const auto& [stored, after] : cases) {
        audio().Volume = stored;  // as a damaged preferences file leaves it
        for (const int volume : after) {
            ASSERT_EQ(click("MusicBar_Bg"), "");
            EXPECT_EQ(audio().Volume, volume) << stored;
        }
    }
}

TEST_F(SettingsPanel, LogoutAsksFirstAndTheConfirmationLogsOut) {
    openPanel();
    // "Btn_In" swaps the pair; while "Btn_Out" shows selected it asks nothing.
    ASSERT_EQ(press("LoggedBtns", "Btn_In"), "");
    EXPECT_EQ(pairOf("LoggedBtns", "Btn_In", "Btn_Out"), "in_unselected out_selected");
    ASSERT_EQ(press("LoggedBtns", "Btn_Out"), "");
    EXPECT_FALSE(ErrorPopUp::Inst->IsShown());
    ASSERT_EQ(press("LoggedBtns", "Btn_In"), "");
    EXPECT_EQ(pairOf("LoggedBtns", "Btn_In", "Btn_Out"), "in_selected out_unselected");

    ASSERT_EQ(press("LoggedBtns", "Btn_Out"), "");
    ASSERT_TRUE(ErrorPopUp::Inst->IsShown());
    EXPECT_EQ(ErrorPopUp::Inst->MessageText(), "Are you sure you want to logout?");
    EXPECT_EQ(ErrorPopUp::Inst->PopUpType, "LogoutPopup");
    ErrorPopUp::Inst->OnClickBtn("cancel");
    // Cancelling leaves the user signed in and the pair as it was, so the next press on Btn_Out
    // asks again.
    EXPECT_EQ(GS::Inst->_userData.Id, "u-1");

    ASSERT_EQ(press("LoggedBtns", "Btn_Out"), "");
    ErrorPopUp::Inst->OnClickBtn("ok");
    // The user data and the stored sign-in kind are cleared as soon as "ok" is handled, while the
    // change to the login scene is waited for.
    EXPECT_EQ(GS::Inst->_userData.Id, "");
    EXPECT_FALSE(Prefs::Get().hasKey(PrefKeys::ULT));
    ASSERT_TRUE(runUntil([] { return GlobalClass::GetCurrentScene() == GlobalClass::Login; }, 5))
        << dumpLog();
}

// Changes just the scene that is opened; the sign-in values and helpers are inherited, so the same
// texts are expected. The tests of the base fixture are not repeated for this one.
class SettingsOnRummyDashboard : public SettingsPanel {
  protected:
    void SetUp() override { open("RumyyDashboard"); }
};

TEST_F(SettingsOnRummyDashboard, TheDashboardOpensTheSamePanel) {
    ASSERT_EQ(click("Btn_Settings"), "");
    ASSERT_TRUE(Settings::Inst);
    EXPECT_EQ(scaleOf("SettingScreen"), 1);
    EXPECT_EQ(textOf("Txt_AppVersion"), "Version - 1.25");
    // The switch starts on, so pressing Btn_ON turns it off and reports "an":0.
    ASSERT_EQ(press("NotificationBtns", "Btn_ON"), "");
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"NOTIF","data":{"an":0}})"}));
}

}  // namespace
