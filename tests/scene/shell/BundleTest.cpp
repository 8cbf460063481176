// Scene changes through the asset bundle loader: the bundle is current before the new scene's objects are
// created, a failed load stays in the old scene with the alert, and lookups follow the current bundle.

#include "ShellSceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "shell/ErrorPopUp.h"
#include "shell/LoadAssetBundle.h"
#include "shell/Preloader.h"
#include "shell/Splash.h"

using namespace shelltest;

namespace {

// Drives scene changes from a running splash scene and then asks the loader and the new scene's
// objects what they hold. A load is requested by bundle and scene name and takes effect in the
// frames that follow, so the tests run frames before checking. The sprite, prefab and animator
// lookups answer from the one current bundle, which makes them a second check on which bundle that
// is.
class Bundles : public ShellScene {
  protected:
    void SetUp() override {
        startSplash();
        frames(1);
        ASSERT_TRUE(LoadAssetBundle::Inst);
    }
    LoadAssetBundle& loader() { return *LoadAssetBundle::Inst; }
    // Turns a missing bundle into the text "none", so the tests can compare names without a null
    // check.
    std::string bundleName() {
        const auto current = loader().bundle();
        return current ? std::string(current->name()) : std::string("none");
    }
    // Gives "no image" for a missing object as well as for one without an Image, which keeps both
    // apart from an image whose sprite name is empty.
    std::string imageSprite(std::string_view object) {
        engine::SceneObject* o = engine().find(object);
        const auto* image = o ? o->getComponent<engine::Image>() : nullptr;
        return image ? image->spriteName() : "no image";
    }
};

TEST_F(Bundles, LookupsBeforeAnyLoadGiveNone) {
    EXPECT_EQ(bundleName(), "none");
    EXPECT_FALSE(loader().SetBackUISprite("confirm_pressed"));
    EXPECT_FALSE(loader().Returnprefab("GameHistory"));
    EXPECT_FALSE(loader().ReturnAnimator("LoginLogo"));
}

TEST_F(Bundles, TheSplashLoadsTheLoginBundleThenSceneLoginWhoseArtComesFromIt) {
    Splash::Inst->LoadLoginScreen();
    frames(1);
    EXPECT_EQ(engine().activeSceneName(), "Login");
    EXPECT_EQ(bundleName(), "login");
    EXPECT_TRUE(loader().SetBackUISprite("confirm_pressed"));
    EXPECT_TRUE(loader().Returnprefab("GameHistory"));
    // A name that the current bundle lacks gives an empty result, the same as having no bundle.
    EXPECT_FALSE(loader().SetBackUISprite("White_King"));
    // SetAssets and SetAnimator found the bundle when the scene's objects were created.
    EXPECT_EQ(imageSprite("Btn_Confirm"), "confirm_unpressed");
    EXPECT_EQ(imageSprite("Btn_Facebook"), "Btn_Facebook");
    engine::SceneObject* logoObject = engine().find("Logo");
    const auto* logo = logoObject ? logoObject->getComponent<engine::Animator>() : nullptr;
    // Stops the test here if the object, its animator or the controller is missing, since the next
    // line dereferences them.
    ASSERT_TRUE(logo && logo->controller());
    EXPECT_EQ(logo->controller()->name(), "LoginLogo");
}

TEST_F(Bundles, ScenesWithoutABundleKeepTheCurrentOne) {
    loader().assetsLoadAfterBundle(loader().login, "Login");
    frames(1);
    // Goes straight to the engine, past the loader, so nothing replaces the login bundle.
    engine().loadScene("RumyyDashboard");
    frames(1);
    EXPECT_EQ(engine().activeSceneName(), "RumyyDashboard");
    EXPECT_EQ(bundleName(), "login");
    // Asking for the current bundle again loads it anew, then the scene.
    loader().assetsLoadAfterBundle(loader().login, "Login");
    frames(1);
    EXPECT_EQ(engine().activeSceneName(), "Login");
    EXPECT_EQ(bundleName(), "login");
    // The bundle follows the first argument and not the scene: Login is loaded here with the chess
    // bundle. Afterwards a login sprite is no longer found, so lookups do not fall back to the
    // earlier bundle.
    loader().assetsLoadAfterBundle(loader().chess, "Login");
    frames(1);
    EXPECT_EQ(bundleName(), "chess");
    EXPECT_TRUE(loader().SetBackUISprite("White_King_ red"));
    EXPECT_FALSE(loader().SetBackUISprite("confirm_pressed"));
}

TEST_F(Bundles, AFailedLoadStaysInTheSceneStopsTheOverlayAndTellsThePlayer) {
    Preloader::Inst->StartPreLoader();
    // "../login" fails although "login" loads in the tests above, so a name is not followed as a
    // path.
    for (const char* name : {"rummy", "../login", "nosuchbundle"}) {
        SCOPED_TRACE(name);
        loader().assetsLoadAfterBundle(name, "Login");
        frames(2);
        EXPECT_EQ(engine().activeSceneName(), "Splash");
        // Still "none" because no load succeeded earlier in this test.
        EXPECT_EQ(bundleName(), "none");
        EXPECT_FALSE(Preloader::Inst->IsShown());
        EXPECT_TRUE(ErrorPopUp::Inst->IsShown());
        EXPECT_EQ(ErrorPopUp::Inst->HeaderText(), "Alert");
        EXPECT_EQ(ErrorPopUp::Inst->MessageText(), LoadAssetBundle::kLoadFailedMsg);
    }
    EXPECT_TRUE(log->contains("the asset bundle \"nosuchbundle\" did not load"));
}

}  // namespace
