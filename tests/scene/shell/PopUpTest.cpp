// The message pop-up and the loading overlay of the persistent root.

#include "ShellSceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/Preloader.h"

using namespace shelltest;

namespace {

// Both components under test belong to the persistent root, which the Splash scene brings in, so
// each test starts that scene and runs one frame before using their Inst.
class PopUp : public ShellScene {
  protected:
    void SetUp() override {
        startSplash();
        frames(1);
    }
    ErrorPopUp& popUp() { return *ErrorPopUp::Inst; }
    Preloader& overlay() { return *Preloader::Inst; }
    // The name must exist in the running scene and carry a RectTransform, as nothing is checked
    // before use.
    engine::Vec3 anchored(const char* name) {
        return engine().graph().findAny(name)->getComponent<engine::RectTransform>()->anchoredPosition3D();
    }
    // The buttons are shown and hidden by scale, 1 or 0, and not by their active flag.
    float scaleOf(const char* name) { return engine().graph().findAny(name)->transform().localScale().x; }
};

TEST_F(PopUp, OneAndTwoButtonLayouts) {
    popUp().ShowAlert("Please enter username first.");
    EXPECT_TRUE(popUp().IsShown());
    EXPECT_EQ(popUp().HeaderText(), "Alert");
    EXPECT_EQ(popUp().MessageText(), "Please enter username first.");
    EXPECT_EQ(popUp().PanelMsgText(), "");
    EXPECT_EQ(popUp().PopUpType, "");
    EXPECT_EQ(scaleOf("Btn_Ok"), 1);
    EXPECT_EQ(anchored("Btn_Ok"), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(scaleOf("Btn_Cancel"), 0);
    EXPECT_FALSE(popUp().RippleShown());

    // With two buttons, Ok moves 60 units left of the centre and Cancel 60 right. With one, Ok
    // returns to the centre.
    popUp().SetBtnPosition(2);
    EXPECT_EQ(scaleOf("Btn_Ok"), 1);
    EXPECT_EQ(anchored("Btn_Ok"), (engine::Vec3{-60, 0, 0}));
    EXPECT_EQ(scaleOf("Btn_Cancel"), 1);
    EXPECT_EQ(anchored("Btn_Cancel"), (engine::Vec3{60, 0, 0}));

    popUp().SetBtnPosition(1);  // Cancel is hidden where it stands
    EXPECT_EQ(anchored("Btn_Ok"), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(scaleOf("Btn_Cancel"), 0);
    EXPECT_EQ(anchored("Btn_Cancel"), (engine::Vec3{60, 0, 0}));

    popUp().SetBtnPosition(3);  // other counts change nothing
    EXPECT_EQ(scaleOf("Btn_Ok"), 1);
    popUp().SetBtnPosition(0);
    // A count of 0 hides both buttons and also moves Cancel from 60 back to the centre, unlike a
    // count of 1, which leaves it in place.
    EXPECT_EQ(scaleOf("Btn_Ok"), 0);
    EXPECT_EQ(scaleOf("Btn_Cancel"), 0);
    EXPECT_EQ(anchored("Btn_Cancel"), (engine::Vec3{0, 0, 0}));
}

TEST_F(PopUp, TheNetworkLostNoticeHasNoButtonAndTheNextRaiseResetsIt) {
    // A type left over from an earlier question is set first, so the check below shows that the
    // notice clears it.
    popUp().PopUpType = "LogoutPopup";
    popUp().ShowRestoringNetwork();
    EXPECT_EQ(popUp().HeaderText(), "Alert");
    EXPECT_EQ(popUp().MessageText(), "Restoring Network");
    EXPECT_EQ(popUp().PanelMsgText(), "You are disconnected from the server");
    EXPECT_EQ(popUp().PopUpType, "");
    EXPECT_FALSE(popUp().OkShown());
    EXPECT_FALSE(popUp().CancelShown());
    // The message is lowered by 40 units while the notice is up; the next ShowErrorMsg puts it
    // back at 0.
    EXPECT_EQ(anchored("Txt_ErrorMsg"), (engine::Vec3{0, -40, 0}));
    EXPECT_TRUE(popUp().RippleShown());
    // click() returns an empty text when it succeeds and a reason otherwise, so a non-empty answer
    // here means that the button could not be pressed.
    EXPECT_NE(facilities().driver().click("Btn_Ok"), "");  // hidden: the player cannot dismiss it

    popUp().ShowErrorMsg("Welcome", "Confirm entry?");
    EXPECT_EQ(anchored("Txt_ErrorMsg"), (engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(popUp().RippleShown());
    EXPECT_EQ(popUp().PanelMsgText(), "You are disconnected from the server");  // its raiser clears the line
}

TEST_F(PopUp, CancelClearsThePopUpTypeAndOkKeepsIt) {
    popUp().ShowErrorMsg("Alert", "Are you sure you want to logout?");
    popUp().PopUpType = "LogoutPopup";
    popUp().SetBtnPosition(2);
    ASSERT_EQ(facilities().driver().click("Btn_Ok"), "");
    frames(3);
    EXPECT_FALSE(popUp().IsShown());
    // The type stays readable after Ok has closed the pop-up, so code running afterwards can still
    // tell which question was accepted. Cancel empties it.
    EXPECT_EQ(popUp().PopUpType, "LogoutPopup");

    popUp().ShowErrorMsg("Alert", "Again?");
    popUp().SetBtnPosition(2);
    ASSERT_EQ(facilities().driver().click("Btn_Cancel"), "");
    frames(3);
    EXPECT_FALSE(popUp().IsShown());
    EXPECT_EQ(popUp().PopUpType, "");
}

TEST_F(PopUp, TheServersOwnPopUpReadsTitleAndMessage) {
    popUp().PopUpType = "Exit";
    // The message text carries its own pair of quotes inside the JSON string, and these must not
    // be shown. The type set before is cleared as well, since this pop-up belongs to no earlier
    // question.
    popUp().OnReceiveErrorMsg(
        Json::parse(R"({"en": "PUP", "title": "Notice", "msg": "\"Server going down\"", "data": {}})"));
    EXPECT_EQ(popUp().HeaderText(), "Notice");
    EXPECT_EQ(popUp().MessageText(), "Server going down");
    EXPECT_EQ(popUp().PopUpType, "");
    EXPECT_TRUE(popUp().OkShown());
    EXPECT_FALSE(popUp().CancelShown());
    // With "data" as a text and no title or message, both lines become empty and do not keep
    // "Notice" and its message.
    popUp().OnReceiveErrorMsg(Json::parse(R"({"en": "PUP", "data": ""})"));
    EXPECT_EQ(popUp().HeaderText(), "");
    EXPECT_EQ(popUp().MessageText(), "");
}

TEST_F(PopUp, StartingTheOverlayHidesThePopUpPanelButNotItsParent) {
    popUp().ShowAlert("Coming Soon...");
    overlay().StartPreLoader();
    EXPECT_TRUE(overlay().IsShown());
    // Only the panel itself is scaled to 0. Its parent keeps scale 1, so whatever else hangs below
    // that parent is not hidden with it.
    EXPECT_EQ(popUp().transform().localScale().x, 0);
    EXPECT_EQ(popUp().object().parent()->transform().localScale().x, 1);
    // The spinner's animator is enabled only while the overlay is up: starting switches it on in
    // its "Preloader" state and stopping switches it off.
    auto* spinner = engine().graph().findAny("Img_Preloader")->getComponent<engine::Animator>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->enabled());
    EXPECT_EQ(spinner->currentState(), "Preloader");
    overlay().stopPreLoader();
    EXPECT_FALSE(overlay().IsShown());
    EXPECT_FALSE(spinner->enabled());
}

TEST_F(PopUp, LoadingTextsCloseTheOverlayAfterTenSeconds) {
    for (const char* text : {"Loading..", "Loading...", "Payment Processing..."}) {
        SCOPED_TRACE(text);
        overlay().StartPreLoader();
        overlay().SetPreLoaderText(text);
        EXPECT_EQ(overlay().Txt_Preloader->text(), text);
        EXPECT_EQ(overlay().Txt_Preloader->transform().localScale().x, 1);
        // The two waits bracket the limit: still open at 9.9 s, closed at 10.1 s. Every pass opens
        // the overlay again, because the one before ended with it closed and its text scaled to 0.
        runFor(9.9);
        EXPECT_TRUE(overlay().IsShown());
        runFor(0.2);
        EXPECT_FALSE(overlay().IsShown());
        EXPECT_EQ(overlay().Txt_Preloader->transform().localScale().x, 0);
    }
    overlay().StartPreLoader();
    overlay().SetPreLoaderText("loading");  // the test is case-sensitive
    runFor(11);
    EXPECT_TRUE(overlay().IsShown());
}

TEST_F(PopUp, AnotherTextCancelsTheEarlierSelfClose) {
    overlay().StartPreLoader();
    overlay().SetPreLoaderText("Loading..");
    // The first text would close the overlay at 10 s, which is 5 s into the 20 s wait below. It
    // must have been cancelled for the overlay to survive that wait.
    runFor(5);
    overlay().StartPreLoader();
    overlay().SetPreLoaderText("Reconnecting...");
    runFor(20);
    EXPECT_TRUE(overlay().IsShown());  // the rejoin's overlay stays until its owner stops it

    overlay().SetPreLoaderText("Loading..");
    runFor(6);
    overlay().SetPreLoaderText("Loading...");  // a second loading text restarts the ten seconds
    // This is 15 s after the first loading text but only 9 s after the second. A timer left from
    // the first would have closed the overlay 4 s into this wait; the second closes it within the
    // next 1.1 s.
    runFor(9);
    EXPECT_TRUE(overlay().IsShown());
    runFor(1.1);
    EXPECT_FALSE(overlay().IsShown());
}

TEST_F(PopUp, TheOverlayAndTheRunWideComponentsOutliveAReloadOfSplash) {
    // The address is kept so that the check after the reload can tell the same object from a fresh
    // one put in its place.
    GS* gs = GS::Inst.get();
    overlay().StartPreLoader();
    overlay().SetPreLoaderText("Uploading...");
    engine().loadScene("Splash");
    frames(2);
    EXPECT_EQ(engine().activeSceneName(), "Splash");
    EXPECT_EQ(GS::Inst.get(), gs);  // the reloaded scene's copies destroyed themselves
    EXPECT_TRUE(overlay().IsShown());
    EXPECT_EQ(overlay().Txt_Preloader->text(), "Uploading...");
    EXPECT_EQ(engine().graph().persistentRoots().size(), 1u);
    // The reloaded scene brings its own "PersistentObjects" root, which must be gone by now; the
    // single surviving one is counted among the persistent roots above.
    for (const auto& root : engine().graph().sceneRoots()) EXPECT_NE(root->name(), "PersistentObjects");
}

}  // namespace
