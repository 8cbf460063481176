// GS on the splash scene: log-out, the shared scene loader, sharing, and the picture loader.

#include <fstream>

#include "PictureServer.h"
#include "ShellSceneFixture.h"
#include "engine/assets/ImageCodec.h"
#include "engine/device/PluginStandIns.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/PrefKeys.h"
#include "shell/Preloader.h"
#include "shell/Splash.h"

using namespace shelltest;

namespace {

// Exercises GS on a started splash scene, together with the state it shares with GlobalClass,
// Preloader and the preferences. Delayed work runs as simulated time passes, so the timing tests
// step to just before a deadline, check that nothing has changed, then step past it. Picture tests
// give LoadIMG an image created under a chosen name, because for online pictures that name decides
// which player's data is filled in.
class GlobalState : public ShellScene {
  protected:
    void SetUp() override {
        startSplash();
        frames(1);
    }
    // Looks up Inst on each call, so after another startSplash() it gives the current GS and not
    // one from the earlier scene.
    GS& gs() { return *GS::Inst; }
    /// A new image on an object of that name.
    engine::Image* image(const std::string& name) {
        return engine().createObject(name)->addComponent<engine::Image>();
    }
    // Encodes a plain picture in memory. The tests recognise it by its width, so the sizes matter
    // and the colour does not.
    std::vector<std::uint8_t> png(int w, int h) {
        return engine::ImageCodec::encodePng(engine::Texture(w, h, engine::Rgba{1, 2, 3, 255}));
    }
};

TEST_F(GlobalState, DeviceIdentityIsTakenWhenCreated) {
    engine::Device::setModel("Pixel 7");
    engine::Device::setPlatform(engine::Platform::IPhone);
    // SetUp has already created a GS with the earlier device values, so the scene starts again to
    // create one that sees the new model and platform.
    startSplash();
    EXPECT_EQ(gs().OS_Info, "Pixel 7 Handheld");
    EXPECT_EQ(gs().DEVICE_Type, "ios");
    EXPECT_EQ(gs().DEVICE_Id, engine::Device::uniqueId());
    EXPECT_EQ(gs().IsMobileVerified, -1);
    EXPECT_EQ(gs()._userData.Name, "");
    EXPECT_EQ(gs()._userData.Chips, 0);
}

TEST_F(GlobalState, LogOutDeletesEveryPreferenceAndEmptiesTheIdentity) {
    engine::Preferences& prefs = Prefs::Get();
    for (auto key : {PrefKeys::BGSound, PrefKeys::ULT, PrefKeys::ult, PrefKeys::USERNAME, PrefKeys::EMAILID,
                     PrefKeys::MOBILE, PrefKeys::GoogleID, PrefKeys::APP_PAUSE}) {
        prefs.setString(key, "x");
    }
    prefs.setInt(PrefKeys::BGVolume, 2);
    UserData& me = gs()._userData;
    // The values go in by position, so a field added in the middle of UserData would shift them.
    // As it stands, "guest" lands in Ult, 120 in Cash and "R1" in UserUniqueId, which the checks
    // below rely on.
    me = {"u1", "Ravi", "ravi@example.in", "9876543210", "3", "guest", 500, 120, 20,
          80,   20,     "rummy",           "t9",         0,   "",      "R1"};
    int musicStops = 0;
    // Replaces the music hook with a counter, so the test sees that log-out asks for the stop
    // exactly once.
    HandOver::StopDashBoardBgSound = [&musicStops] { ++musicStops; };

    gs().LogOutFormVentro();
    for (auto key :
         {PrefKeys::BGSound, PrefKeys::ULT, PrefKeys::MOBILE, PrefKeys::APP_PAUSE, PrefKeys::BGVolume}) {
        EXPECT_FALSE(prefs.hasKey(key)) << key;
    }
    // Opens the preferences again from the data directory, which shows that the deletion reached
    // the stored file and not just the copy in memory.
    Prefs::Use(dataDir());  // and nothing comes back from the file
    EXPECT_FALSE(Prefs::Get().hasKey(PrefKeys::USERNAME));
    EXPECT_EQ(me.Id, "");
    EXPECT_EQ(me.Name, "");
    EXPECT_EQ(me.EmailId, "");
    EXPECT_EQ(me.ProfilePicture, "");
    EXPECT_EQ(me.Chips, 0);
    // The rest keeps its values until the next sign-in answer.
    EXPECT_EQ(me.MobileNumber, "9876543210");
    EXPECT_EQ(me.Ult, "guest");
    EXPECT_EQ(me.Cash, 120);
    EXPECT_EQ(me.GameType, "rummy");
    EXPECT_EQ(me.CurrentTableId, "t9");
    EXPECT_EQ(me.UserUniqueId, "R1");
    EXPECT_EQ(musicStops, 1);
    frames(1);
    EXPECT_EQ(engine().activeSceneName(), "Login");  // at once, not through the shared scene loader
}

TEST_F(GlobalState, TheSharedSceneLoaderCleansUpThenLoadsAfterATenthOfASecond) {
    // Kept for comparing addresses only. It is not dereferenced, since the object goes away with
    // the old scene.
    Splash* before = Splash::Inst.get();
    gs().startCoroutine(gs().LoadScene("Splash"));
    // Already logged with no frame run in between, so the routine runs up to its first wait inside
    // startCoroutine.
    EXPECT_TRUE(log->contains("<b>___In The Load Scree____</b>Splash"));
    runFor(0.09);
    EXPECT_EQ(Splash::Inst.get(), before);
    // 0.09 s plus 0.06 s makes 0.15 s, which is past the 0.1 s wait and leaves room for the load
    // itself.
    runFor(0.06);
    EXPECT_NE(Splash::Inst.get(), before);
    EXPECT_TRUE(Splash::Inst);
}

TEST_F(GlobalState, ShareOpensTheChooserWithTheText) {
    GS::Share("Join my table: 4412", "unused");
    using engine::PluginStandIns;
    const auto& calls = engine::PluginBridge::main().calls();
    std::string trail;
    // Joins the recorded plugin calls into one text. The searches below need each part to be
    // present but do not fix the order of the calls, and a failure prints the whole trail.
    for (const auto& c : calls) trail += c.describe(true) + "\n";
    EXPECT_NE(trail.find("putExtra(\"android.intent.extra.TEXT\", \"Join my table: 4412\")"),
              std::string::npos)
        << trail;
    EXPECT_NE(trail.find("setType(\"text/plain\")"), std::string::npos) << trail;
    EXPECT_NE(trail.find("createChooser("), std::string::npos) << trail;
    EXPECT_NE(trail.find("\"invite Your Friend\")"), std::string::npos) << trail;
    EXPECT_NE(trail.find("startActivity("), std::string::npos) << trail;
    EXPECT_TRUE(log->contains("<Color=blue><b>♥ Share ♥</b></Color>"));
}

TEST_F(GlobalState, AnOfflinePictureBecomesThePlayersPictureAndABadFileChangesNothing) {
    const std::string file = (dataDir() / "photo.png").string();
    const auto bytes = png(4, 2);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::ofstream(dataDir() / "notes.png") << "not a picture";
    Preloader::Inst->StartPreLoader();
    engine::Image* target = image("OpponentProfilePicture_Matchmaking");  // offline ignores the name

    // The bad files come first, while no picture is set, so any change they made would show. One
    // does not exist and the other exists but cannot be decoded. Each logs one "picture file"
    // message, which gives the count of 2.
    for (const std::string& bad :
         {(dataDir() / "missing.png").string(), (dataDir() / "notes.png").string()}) {
        gs().LoadIMG(bad, false, target);
        frames(1);
        EXPECT_FALSE(target->hasSprite());
        EXPECT_FALSE(GlobalClass::Inst->_userProfile);
    }
    EXPECT_EQ(log->count("picture file"), 2u);

    gs().LoadIMG(file, false, target);
    // No frame is run before this check: an offline picture is read and set within the LoadIMG
    // call.
    ASSERT_TRUE(target->picture());
    EXPECT_EQ(target->picture()->width(), 4);
    // A picture loaded from a file has no sprite name, so code that needs to recognise it has to
    // look at picture() instead.
    EXPECT_EQ(target->spriteName(), "");
    // GlobalClass and the image share one picture object, not two equal copies.
    EXPECT_EQ(GlobalClass::Inst->_userProfile, target->picture());
    EXPECT_EQ(gs()._userData.UserProfilePicture, file);
    EXPECT_FALSE(gs().ISOpponentProfileLoadedOnMAtchMaking);
    EXPECT_TRUE(Preloader::Inst->IsShown());  // offline leaves the overlay alone
}

TEST_F(GlobalState, AnOnlinePictureGoesWhereItsImageSays) {
    PictureServer pictures(png(8, 8));
    struct Case {
        const char* imageName;
        bool opponent;
        bool userFlag;
    };
    // The opponent name fills the opponent's data and flag, and the user name fills the user's.
    // Any other name, here Img_Header, still sets the user's picture and address but raises
    // neither flag.
    for (const Case& c :
         {Case{"OpponentProfilePicture_Matchmaking", true, false},
          Case{"UserProfilePicture_MatchMaking", false, true}, Case{"Img_Header", false, false}}) {
        SCOPED_TRACE(c.imageName);
        // A new scene for each case resets the flags and profile pictures. Without it the opponent
        // picture of the first case would still be set in the second.
        startSplash();
        frames(1);
        Preloader::Inst->StartPreLoader();
        engine::Image* target = image(c.imageName);
        const std::string url = pictures.url(c.imageName);
        gs().LoadIMG(url, true, target);
        frames(2);
        ASSERT_TRUE(target->picture());
        EXPECT_EQ(target->picture()->width(), 8);
        EXPECT_EQ(gs().ISOpponentProfileLoadedOnMAtchMaking, c.opponent);
        EXPECT_EQ(gs().IsUserProfileLoadedOnMatchMaking, c.userFlag);
        EXPECT_EQ(gs()._opponentData.UserProfilePicture, c.opponent ? url : "");
        EXPECT_EQ(gs()._userData.UserProfilePicture, c.opponent ? "" : url);
        EXPECT_EQ(GlobalClass::Inst->_opponentProfile != nullptr, c.opponent);
        EXPECT_EQ(GlobalClass::Inst->_userProfile != nullptr, !c.opponent);
        // An online load takes the overlay down when the picture arrives, unlike an offline one.
        EXPECT_FALSE(Preloader::Inst->IsShown());
    }
}

TEST_F(GlobalState, AFailingOnlinePictureIsAskedAgainEveryTwoSecondsUntilItsImageGoes) {
    engine::Image* target = image("Img_Header");
    // Points at a local port where no server is expected to listen, so the request fails quickly
    // without any outside network.
    gs().LoadIMG("http://127.0.0.1:1/p.png", true, target);
    ASSERT_TRUE(runUntil([this] { return log->count("asking again in 2 s") == 1; }));
    // Brackets the wait from both sides: after 1.9 s there is still one message, and the second
    // must come within the next 0.2 s, so between 1.9 and 2.1 s after the first.
    runFor(1.9);
    EXPECT_EQ(log->count("asking again in 2 s"), 1u);
    ASSERT_TRUE(runUntil([this] { return log->count("asking again in 2 s") == 2; }, 0.2));
    engine().destroy(&target->object());
    // Runs past the next retry. The routine notices there that its image is gone, logs it and
    // ends, so the 5 s that follow bring no third "asking again" message.
    runFor(2.1);
    EXPECT_TRUE(log->contains("is no longer wanted: its image is gone"));
    runFor(5);
    EXPECT_EQ(log->count("asking again in 2 s"), 2u);
}

TEST_F(GlobalState, NothingLoadsWhileGsIsDisabled) {
    PictureServer pictures(png(2, 2));
    engine::Image* target = image("Img_Header");
    // Disabling GS makes LoadIMG do nothing: no request reaches the server, and the image stays
    // empty after several frames.
    gs().setEnabled(false);
    gs().LoadIMG(pictures.url("p.png"), true, target);
    frames(3);
    EXPECT_EQ(pictures.requests(), 0);
    EXPECT_FALSE(target->hasSprite());
}

TEST_F(GlobalState, PanelsGrowAfterATenthAndShrinkAtOnce) {
    engine::SceneObject* panel = engine().createObject("Bg_Panel");
    panel->transform().setLocalScale({0, 0, 0});
    GS::OpenPanelWithAnim(*panel);
    // The times add up from the opening call: at 0.09 s the panel is still at 0, at 0.29 s it is
    // past half size, and at 0.44 s it is exactly full size. Closing has no such delay, so one
    // frame already moves it and a further 0.1 s finishes it.
    runFor(0.09);
    EXPECT_EQ(panel->transform().localScale().x, 0);
    runFor(0.2);
    EXPECT_GT(panel->transform().localScale().x, 0.5f);
    runFor(0.15);
    EXPECT_EQ(panel->transform().localScale(), engine::Vec3::one());
    GS::ClosePanelWithAnim(*panel);
    frames(1);
    EXPECT_NE(panel->transform().localScale().x, 1);  // on its way (a back ease first swings out)
    runFor(0.1);
    EXPECT_EQ(panel->transform().localScale(), (engine::Vec3{0, 0, 0}));
}

TEST_F(GlobalState, AScrollViewGoesBackToItsTopWithScrollingOffForHalfASecond) {
    engine::SceneObject* view = engine().createObject("Scroll View");
    view->addComponent<engine::RectTransform>()->setSizeDelta({400, 300});
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->setHorizontal(false);
    auto* content = engine().createObject("Content", view)->addComponent<engine::RectTransform>();
    content->setSizeDelta({400, 1200});  // a long list: both positions keep the view covered
    content->setAnchoredPosition3D({5, 300, 2});
    scroll->setContent(content);
    // The routine gets a handle and not a plain pointer, so it can tell when the scroll view has
    // been destroyed during a wait.
    gs().startCoroutine(GS::SetScrollFromStart_Vertical(engine::Handle<engine::ScrollRect>(scroll), 0.2f));
    // With a wait of 0.2 s, scrolling is still on at 0.15 s and off at 0.25 s. It is still off at
    // 0.65 s and back on at 0.8 s, on either side of the return at 0.7 s.
    runFor(0.15);
    EXPECT_TRUE(scroll->enabled());
    EXPECT_EQ(content->anchoredPosition3D().y, 300);
    runFor(0.1);
    EXPECT_FALSE(scroll->enabled());
    // Only y goes back to 0. The x of 5 and z of 2 are kept, so the jump to the top does not shift
    // the list sideways or in depth.
    EXPECT_EQ(content->anchoredPosition3D(), (engine::Vec3{5, 0, 2}));
    runFor(0.4);
    EXPECT_FALSE(scroll->enabled());
    runFor(0.15);
    EXPECT_TRUE(scroll->enabled());

    // A scroll view that goes while the routine waits is left alone.
    gs().startCoroutine(GS::SetScrollFromStart_Vertical(engine::Handle<engine::ScrollRect>(scroll), 0.1f));
    engine().destroy(view);
    // No check follows. One second covers both the 0.1 s wait and the half second after it, so the
    // test passes when the routine wakes and ends without touching the destroyed view.
    runFor(1);
}

}  // namespace
