// The reward screens on the manual clock: the bonus pop-up's timeline, its two closes and the music each
// leaves, the VIP panel (scene "RumyyDashboard"); the lucky draw's states, its loop over more than one cycle
// and a close at any step, and the referral screen's tabs, rows, share, copy and redeem roads (scene
// "GameSelection").

#include <string>
#include <vector>

#include "../lobby/LobbySceneFixture.h"
#include "account/MobileVarification.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Clipboard.h"
#include "engine/device/ShareSheet.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "lobby/GameSelection.h"
#include "lobby/RummyDashBoard.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/LoadAssetBundle.h"
#include "shell/ShineEffects.h"
#include "wallet/BonusScreen.h"
#include "wallet/LuckyDraw.h"
#include "wallet/RedeemReferralPopup.h"
#include "wallet/RefferanceProgramme.h"
#include "wallet/VIPMember.h"

namespace {

using engine::Json;
using Sent = std::vector<std::string>;

class Rewards : public lobbytest::LobbyScene {
  protected:
    std::string stateOf(const std::string& name) {
        engine::SceneObject* o = find(name);
        auto* a = o ? o->getComponent<engine::Animator>() : nullptr;
        return a ? a->currentState() : "<none>";
    }
    bool shining(const std::string& name) {
        engine::SceneObject* o = find(name);
        auto* s = o ? o->getComponent<Shine_Hendler>() : nullptr;
        return s && s->shine;
    }
    // Asks the audio source on the named object, as the bonus and the lucky draw each play their
    // own music. The lobby music is asked for through AudioManager, so the two can be checked
    // independently.
    bool playing(const char* source) {
        engine::SceneObject* o = find(source);
        auto* a = o ? o->getComponent<engine::AudioSource>() : nullptr;
        return a && a->isPlaying();
    }
    bool lobbyMusic() { return AudioManager::Inst->IsPlayingBg(); }
    bool interactable(const std::string& name) {
        engine::SceneObject* o = find(name);
        auto* s = o ? o->getComponent<engine::Selectable>() : nullptr;
        return s && s->interactable();
    }
    bool tweening(const char* name) {
        engine::SceneObject* o = find(name);
        return o && engine::Tweens::isTweening(*o);
    }
    // Gives the message without its title and closes the pop-up, so a second call reports only a
    // newer alert. An empty string means that none is shown.
    std::string takeAlert() {
        ErrorPopUp& p = *ErrorPopUp::Inst;
        if (!p.IsShown()) return "";
        const std::string m = p.MessageText();
        p.CloseErrorPopUp();
        return m;
    }
    // The data is pasted in as raw JSON, so the caller passes a complete value: "REDEEM" with
    // {"msg":"x"} is received as {"en":"REDEEM","data":{"msg":"x"}}.
    void answer(const std::string& en, const std::string& data) {
        receive(R"({"en":")" + en + R"(","data":)" + data + "}");
    }
};

// ---- Bonus and VIP ----

class Bonus : public Rewards {
  protected:
    void SetUp() override { open("RumyyDashboard"); }
    BonusScreen& bonus() { return *BonusScreen::Inst; }
};

TEST_F(Bonus, TheOpeningStepsRunOnTheirTimesWithTheirMusic) {
    ASSERT_TRUE(lobbyMusic());
    // Starts a timed routine. The waits below add up from this call, and the time reached stands
    // beside each one; the checks sit shortly before or after a step so that a shifted step fails.
    bonus().ManageAndOpenBonusScreen();
    runFor(0.45);
    EXPECT_EQ(scaleOf("BonusScreen"), 0.0f);
    EXPECT_TRUE(lobbyMusic());
    runFor(0.1);  // 0.55: the lobby music stops and the pop-up grows
    EXPECT_FALSE(lobbyMusic());
    EXPECT_TRUE(tweening("BonusScreen"));
    // There is a silent stretch in the opening: the lobby music has stopped, and the bonus music
    // starts only once the pop-up has grown.
    EXPECT_FALSE(playing(BonusScreen::kMusic));
    runFor(0.5);  // 1.05
    EXPECT_EQ(scaleOf("BonusScreen"), 1.0f);
    EXPECT_TRUE(playing(BonusScreen::kMusic));
    EXPECT_FALSE(shining("PopUpBg_BonusScreen"));
    runFor(0.5);  // 1.55
    EXPECT_TRUE(shining("PopUpBg_BonusScreen"));
    EXPECT_EQ(stateOf("Img_Bonus_Rupees"), "Default");
    runFor(2);  // 3.55
    EXPECT_EQ(stateOf("Img_Bonus_Rupees"), "BonusAmount_Animation");
    // The watcher stops the bonus music's source once its clip has ended; the lobby music stays off.
    runFor(21);
    EXPECT_FALSE(playing(BonusScreen::kMusic));
    EXPECT_FALSE(lobbyMusic());
}

TEST_F(Bonus, NiceClosesWithTheTweenAndTheStepsStillToComeStillRun) {
    bonus().ManageAndOpenBonusScreen();
    // At 0.75 s the lobby music is already off and the bonus music has not started, so the close
    // falls between two steps of the opening.
    runFor(0.75);
    // A button name the screen does not know changes nothing, so the music that returns after
    // "nice" is the work of that click.
    bonus().OnClickBtn("other");
    EXPECT_FALSE(lobbyMusic());
    bonus().OnClickBtn("nice");
    EXPECT_TRUE(lobbyMusic());
    runFor(0.2);
    EXPECT_EQ(scaleOf("BonusScreen"), 0.0f);
    // Reaches 3.95 s, beyond the last step seen at 3.55 s in the test above. The music, the shine
    // and the animation have all started by then, while the pop-up itself stays at scale 0.
    runFor(3);
    EXPECT_TRUE(playing(BonusScreen::kMusic)) << "a close does not stop the opening routine";
    EXPECT_TRUE(shining("PopUpBg_BonusScreen"));
    EXPECT_EQ(stateOf("Img_Bonus_Rupees"), "BonusAmount_Animation");
    EXPECT_EQ(scaleOf("BonusScreen"), 0.0f);
}

TEST_F(Bonus, TheVerificationPopUpHidesItAtOnceAndPutsTheLobbyMusicBack) {
    bonus().ManageAndOpenBonusScreen();
    // After 4 s every step of the opening has run, so the close has a shine, an animation and a
    // playing source to undo. Closed earlier, some of the checks below would hold without any
    // work.
    runFor(4);
    ASSERT_EQ(scaleOf("BonusScreen"), 1.0f);
    ASSERT_TRUE(playing(BonusScreen::kMusic));
    MobileVarification::Inst->OpenMobileVarificationScreen();
    EXPECT_EQ(scaleOf("BonusScreen"), 0.0f);
    EXPECT_FALSE(tweening("BonusScreen")) << "no closing animation";
    EXPECT_FALSE(shining("PopUpBg_BonusScreen"));
    EXPECT_EQ(stateOf("Img_Bonus_Rupees"), "Default");
    EXPECT_FALSE(playing(BonusScreen::kMusic));
    EXPECT_TRUE(lobbyMusic());
    // Even in the middle of its opening tween it stays hidden.
    bonus().OpenBonusScreen();
    runFor(0.2);
    // The close must also end the running tween. One left alive would grow the pop-up again during
    // the next 0.5 s.
    bonus().CloseBonusScreenDirect();
    runFor(0.5);
    EXPECT_EQ(scaleOf("BonusScreen"), 0.0f);
}

TEST_F(Bonus, AfterAVerificationANewPlayerGetsTheBonusAndAReturningOneTheClose) {
    GS::Inst->IsNewUser = false;
    // The lobby music is stopped first, as its return could not be noticed if it were still
    // playing.
    AudioManager::Inst->StopDashBoardBgSound();
    bonus().OpenBonusScreenAfterMobileVerification();
    EXPECT_TRUE(lobbyMusic()) << "the animated close restarts the lobby music";
    // Long enough for a whole opening, so the scale of 0 shows that none was started for the
    // returning player.
    runFor(4);
    EXPECT_EQ(scaleOf("BonusScreen"), 0.0f);
    GS::Inst->IsNewUser = true;
    bonus().OpenBonusScreenAfterMobileVerification();
    // Just past the 1.05 s at which the first test sees the pop-up at full size with its music
    // playing.
    runFor(1.1);
    EXPECT_EQ(scaleOf("BonusScreen"), 1.0f);
    EXPECT_TRUE(playing(BonusScreen::kMusic));
    EXPECT_FALSE(lobbyMusic());
}

TEST_F(Bonus, TheVipButtonOpensThePanelAndTellsTheServer) {
    EXPECT_EQ(scaleOf("VIPMember"), 0.0f);
    RummyDashBoard::Inst->OnClickBtn("vipmember");
    // No time passes between the click and this check: the panel opens at once, without waiting
    // for an answer from the server.
    EXPECT_EQ(scaleOf("VIPMember"), 1.0f);
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"VIP_MAMBER","data":""})"}));
    EXPECT_EQ(click("Btn_CloseVip"), "");
    EXPECT_EQ(scaleOf("VIPMember"), 0.0f);
}

// ---- Lucky draw ----

class Lucky : public Rewards {
  protected:
    void SetUp() override {
        open("GameSelection");
        // Started by hand so that each test can see the draw silence the lobby music and bring it
        // back.
        AudioManager::Inst->PlayDashBoardBgSound();
    }
    LuckyDraw& draw() { return *LuckyDraw::Inst; }
    std::string label() { return textOf("Btn_Participate/Txt_Participate"); }
    // "Img_ChanceToWin" is in both lists because it carries an animator and a shine, and a close
    // has to reset each of them.
    static constexpr const char* kAnimators[] = {"Mustach", "Img_ChanceToWin", "Img_HurryUp"};
    static constexpr const char* kShines[] = {"PopUpBg_LuckyDraw", "Img_ChanceToWin",
                                              "Btn_ViewDetails_LuckyDraw", "Btn_Participate"};
    /// Nothing of an open draw is left: no loop, every animator at "Default", no shine, no draw music, the
    /// lobby music on, the effect object off.
    void expectNothingLeft() {
        EXPECT_FALSE(draw().isOpen);
        EXPECT_FALSE(draw().EffectsCoroutine.running());
        for (const char* a : kAnimators) EXPECT_EQ(stateOf(a), "Default") << a;
        for (const char* s : kShines) EXPECT_FALSE(shining(s)) << s;
        EXPECT_FALSE(playing(LuckyDraw::kMusic));
        EXPECT_TRUE(lobbyMusic());
        EXPECT_FALSE(draw().CFX2_Wandering_Skill->activeSelf());
    }
};

TEST_F(Lucky, TheAnswerSetsTheButtonTheTitleAndTheRows) {
    // The cases run in one scene without a close in between, so each meets what the one before it
    // left. The third keeps "entered" from the second, the fourth sets it back, and the fifth
    // still shows the fourth's two rows. A case moved or taken out changes what the next ones must
    // expect.
    struct Case {
        const char* data;
        const char* label;
        bool enabled, entered;
        const char* title;
        int rowsShown;
    } cases[] = {
        {R"({"showParticipate":"true","winnerDeclare":"false"})", "Participate", true, false, "Visit again",
         0},
        {R"({"showParticipate":"false","participate":"TRUE","winnerDeclare":"false"})", "Entry Confirmed",
         false, true, "Visit again", 0},
        {R"({"showParticipate":"false","participate":"false","winnerDeclare":"false"})", "Reopen On 1st",
         false, true, "Visit again", 0},  // "entered" is left as it was
        {R"({"showParticipate":"true","winnerDeclare":"true","winner":[{"un":"Ravi","uniq_id":"RV2"},)"
         R"({"un":"<b>Meena</b>","uniq_id":"ME3"}]})",
         "Show Results", true, false, "Winnners of this month", 2},
        {R"({"showParticipate":"false","participate":"false","winnerDeclare":"true","winner":"none"})",
         "Show Results", true, false, "Winnners of this month", 2},  // no rows filled: the earlier ones stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        answer("GLDD", c.data);
        EXPECT_EQ(label(), c.label);
        EXPECT_EQ(interactable("Btn_Participate"), c.enabled);
        EXPECT_EQ(draw().isParticipated, c.entered);
        EXPECT_EQ(textOf("Txt_Result_Title_LuckyDraw"), c.title);
        int shown = 0;
        // Counts the visible ones among five fixed rows; each comparison adds 0 or 1.
        for (int i = 1; i <= 5; ++i) shown += scaleOf("Bg_Results_LuckyDraw/Row" + std::to_string(i)) > 0;
        EXPECT_EQ(shown, c.rowsShown);
        // The date instruction and the winner rows exclude each other: it is shown exactly when no
        // row is.
        EXPECT_EQ(scaleOf("Txt_ResultDateInstruction"), c.rowsShown ? 0.0f : 1.0f);
        EXPECT_TRUE(draw().isOpen);
    }
    EXPECT_EQ(textOf("Bg_Results_LuckyDraw/Row1/Txt"), "1) Ravi (RV2) ");
    // The plain text still contains the tags of the name, so they were escaped and show as
    // characters; a live tag would be missing from it.
    EXPECT_EQ(engine::RichText::plainText(textOf("Bg_Results_LuckyDraw/Row2/Txt")), "2) <b>Meena</b> (ME3) ");
}

TEST_F(Lucky, AnAnswerWithAMissingOrBadKeyIsLoggedAndOpensNothing) {
    // In order: no "showParticipate"; a value that is neither true nor false; no "participate"
    // although "showParticipate" is false; no "winner" although one is declared; a winner without
    // "uniq_id". A "winner" of the wrong kind is different: the test above sends "none" and the
    // answer is still applied.
    for (const char* data :
         {R"({"winnerDeclare":"false"})", R"({"showParticipate":"yes","winnerDeclare":"false"})",
          R"({"showParticipate":"false","winnerDeclare":"false"})",
          R"({"showParticipate":"true","winnerDeclare":"true"})",
          R"({"showParticipate":"true","winnerDeclare":"true","winner":[{"un":"Ravi"}]})"}) {
        SCOPED_TRACE(data);
        log->clear();
        answer("GLDD", data);
        // Leaves time for anything that would open with a delay before the screen is checked.
        runFor(1);
        EXPECT_TRUE(logged("lucky draw answer dropped"));
        EXPECT_FALSE(draw().isOpen);
        EXPECT_EQ(scaleOf("LuckyDraw"), 0.0f);
        // The faulty key can come late in the answer, as with the winner's missing id, so the
        // whole answer has to be checked before the first part of it is shown.
        EXPECT_EQ(label(), "Participate") << "nothing of it was applied";
    }
}

TEST_F(Lucky, TheLoopRunsItsStepsOnTimeCycleAfterCycle) {
    ASSERT_TRUE(lobbyMusic());
    answer("GLDD", R"({"showParticipate":"true","winnerDeclare":"false"})");
    EXPECT_TRUE(draw().isOpen);
    // The music changes over as soon as the answer arrives, before any step of the loop has run.
    EXPECT_FALSE(lobbyMusic());
    EXPECT_TRUE(playing(LuckyDraw::kMusic));
    EXPECT_TRUE(draw().CFX2_Wandering_Skill->activeSelf());
    // The times count from the answer, and most samples lie 0.1 s after a step. A cycle takes 18
    // s: the background shine seen at 0.6 is back at 18.6 and 36.6. A sweep can run across that
    // border, which is why the buttons still shine at 20.1 and have stopped by 23.1.
    struct At {
        double t;
        const char* mustach;
        const char* chance;
        const char* hurry;
        bool bgShine, chanceShine, buttonShine;
    } timeline[] = {
        {0.4, "Default", "Default", "Default", false, false, false},
        {0.6, "Default", "Default", "Default", true, false, false},
        {2.1, "Mustach_Animator", "Default", "Default", true, false, false},
        {5.1, "Mustach_Animator", "WinAmount_Animator", "Default", true, false, false},
        {6.1, "Mustach_Animator", "WinAmount_Animator", "Default", false, true, false},  // a sweep lasts 5 s
        {10.1, "Mustach_Animator", "WinAmount_Animator", "HurryUp_Animator", false, true, false},
        {16.1, "Mustach_Animator", "WinAmount_Animator", "HurryUp_Animator", false, false, true},
        {18.1, "Default", "Default", "Default", false, false, true},
        {18.6, "Default", "Default", "Default", true, false, true},  // the second cycle
        {20.1, "Mustach_Animator", "Default", "Default", true, false, true},
        {23.1, "Mustach_Animator", "WinAmount_Animator", "Default", true, false, false},
        {36.6, "Default", "Default", "Default", true, false, true},  // the third
    };
    double now = 0;
    for (const At& a : timeline) {
        SCOPED_TRACE(a.t);
        // Runs only the difference to the sample before it, so 0.6 after 0.4 advances the clock by
        // 0.2 s.
        runFor(a.t - now);
        now = a.t;
        EXPECT_EQ(stateOf("Mustach"), a.mustach);
        EXPECT_EQ(stateOf("Img_ChanceToWin"), a.chance);
        EXPECT_EQ(stateOf("Img_HurryUp"), a.hurry);
        EXPECT_EQ(shining("PopUpBg_LuckyDraw"), a.bgShine);
        EXPECT_EQ(shining("Img_ChanceToWin"), a.chanceShine);
        EXPECT_EQ(shining("Btn_Participate"), a.buttonShine);
        EXPECT_EQ(shining("Btn_ViewDetails_LuckyDraw"), a.buttonShine);
    }
}

TEST_F(Lucky, ACloseAtAnyStepLeavesNothingBehind) {
    // The moments cover one 18 s cycle: before its first step at 0.2, then among its steps, then
    // the pause at 18.2 before the second cycle, and 25.0 well inside that one. All share a single
    // scene, so each round also shows that the draw opens again after the close before it.
    for (double at : {0.2, 0.7, 3.0, 5.5, 8.0, 12.0, 17.0, 18.2, 25.0}) {
        SCOPED_TRACE(at);
        answer("GLDD", R"({"showParticipate":"true","winnerDeclare":"false"})");
        runFor(at);
        draw().OnClickButton("close");
        // Checked with no frame in between: the close itself has to clean up, not a later step of
        // the loop.
        expectNothingLeft();
        // More than two full cycles, so a loop that had survived the close would have started an
        // animation, a shine or the music again.
        runFor(40);
        expectNothingLeft();
        EXPECT_EQ(scaleOf("LuckyDraw"), 0.0f);
    }
}

TEST_F(Lucky, ANewerAnswerReplacesTheRunningLoop) {
    answer("GLDD", R"({"showParticipate":"true","winnerDeclare":"false"})");
    runFor(1);
    answer("GLDD", R"({"showParticipate":"true","winnerDeclare":"false"})");
    // The first loop is at 2.1 s now, where the timeline above shows the moustache moving, but the
    // newer one is only at 1.1 s. "Default" proves that the first loop no longer runs.
    runFor(1.1);  // 2.1: the first loop's moustache would play now
    EXPECT_EQ(stateOf("Mustach"), "Default");
    runFor(1);  // 3.1: the newer loop's
    EXPECT_EQ(stateOf("Mustach"), "Mustach_Animator");
    // One close has to end everything after two answers; a forgotten first loop would show up
    // within the 40 s.
    draw().CloseLuckyDrawScreen();
    runFor(40);
    expectNothingLeft();
}

TEST_F(Lucky, TheButtonsEnterTheDrawShowTheResultsAndStepBackBeforeClosing) {
    answer("GLDD", R"({"showParticipate":"true","winnerDeclare":"false"})");
    runFor(1);
    draw().OnClickButton("participate");
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"PARTICIPATE","data":""})"}));
    answer("PARTICIPATE", R"({"msg":"ok"})");
    EXPECT_EQ(label(), "Entry Confirmed");
    EXPECT_TRUE(interactable("Btn_Participate")) << "the answer changes only the label";
    EXPECT_FALSE(draw().isParticipated);
    // Only a new "GLDD" answer marks the player as entered, and from then on the same button sends
    // nothing.
    answer("GLDD", R"({"showParticipate":"false","participate":"true","winnerDeclare":"false"})");
    draw().OnClickButton("participate");
    EXPECT_TRUE(takeSent().empty()) << "entered already";
    draw().OnClickButton("viewDetails");
    EXPECT_EQ(scaleOf("Bg_LuckyDraw_ViewDetails"), 1.0f);
    EXPECT_EQ(scaleOf("Bg_LuckyDraw_Main"), 0.0f);
    // Inside the details, "close" goes one step back to the main view, and the draw stays open.
    draw().OnClickButton("close");
    EXPECT_EQ(scaleOf("Bg_LuckyDraw_Main"), 1.0f);
    EXPECT_TRUE(draw().isOpen);
    // The list of winners is empty, but the declared result alone turns the button into the way to
    // the results, even for a player who has entered.
    answer("GLDD", R"({"showParticipate":"false","participate":"true","winnerDeclare":"true","winner":[]})");
    draw().OnClickButton("participate");
    EXPECT_EQ(scaleOf("Bg_LuckyDraw_Result"), 1.0f);
    EXPECT_TRUE(takeSent().empty());
    // An unknown view name is ignored and the current view stays.
    draw().SetView("elsewhere");
    EXPECT_EQ(scaleOf("Bg_LuckyDraw_Result"), 1.0f);
    // Closed while its opening tween still runs: the close wins.
    draw().OnClickButton("close");
    // The first "close" stepped back from the results to the main view, and this second one closes
    // the draw.
    draw().OnClickButton("close");
    EXPECT_FALSE(draw().isOpen);
    runFor(0.5);
    EXPECT_EQ(scaleOf("LuckyDraw"), 0.0f);
    expectNothingLeft();
}

TEST_F(Lucky, TheGameSelectionsButtonAsksForTheDraw) {
    GameSelection::Inst->OnClickBtn("mrbonus");
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"GLDD","data":""})"}));
}

// ---- Referral ----

class Referral : public Rewards {
  protected:
    void SetUp() override {
        open("GameSelection");
        // The lobbies show the pictures of the bundle loaded before "Login", which is still the current one.
        LoadAssetBundle::Inst->assetsLoadAfterBundle("login", "GameSelection");
        // The bundle and the scene load over several frames, and the accessors below dereference
        // their singletons. The wait therefore covers both screens as well as the bundle, and it
        // gives up after 10 s with the log.
        ASSERT_TRUE(runUntil(
            [] {
                auto b = LoadAssetBundle::Inst ? LoadAssetBundle::Inst->bundle() : nullptr;
                return b && b->name() == "login" && RefferanceProgramme::Inst && GameSelection::Inst;
            },
            10))
            << dumpLog();
        frames(2);
        GS::Inst->RFCCode = "ASHA10";
        GS::Inst->RFCLink = "https://example.in/r/ASHA10";
        // The clipboard and the share sheet keep their contents outside the scene, and loading may
        // have sent messages, so all three records are emptied before a test compares them.
        engine::Clipboard::reset();
        engine::ShareSheet::reset();
        sent().clear();
    }
    RefferanceProgramme& screen() { return *RefferanceProgramme::Inst; }
    RedeemReferralPopup& redeem() { return *RedeemReferralPopup::Inst; }
    std::string spriteOf(const std::string& name) {
        engine::SceneObject* o = find(name);
        auto* image = o ? o->getComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name : "<none>";
    }
    std::vector<engine::SceneObject*> rows() {
        std::vector<engine::SceneObject*> out;
        engine::SceneObject* list = find("Content_MyTeamList");
        for (std::size_t i = 0; list && i < list->childCount(); ++i) out.push_back(list->child(i));
        return out;
    }
};

TEST_F(Referral, TheScreenStartsOnMyTeamAndEveryTabKeepsIt) {
    struct Tab {
        const char* view;
        const char* home;
        const char* team;
        const char* earning;
        const char* shown;
    } tabs[] = {
        {"home", "Home_pressed", "my_team_unpressed", "earning_unpressed", "HomeBg"},
        {"earning", "Home_unpressed", "my_team_unpressed", "earning_pressed", "EarnigsBg"},
        {"myteam", "Home_unpressed", "my_team_pressed", "earning_unpressed", "MyTeamBg"},
    };
    // Checked before any view is set, so this is the state the scene itself starts with.
    EXPECT_EQ(spriteOf("Btn_MyTeam"), "my_team_pressed");
    EXPECT_EQ(scaleOf("MyTeamBg"), 1.0f);
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.view);
        screen().SetView(t.view);
        EXPECT_EQ(spriteOf("Btn_Home"), t.home);
        EXPECT_EQ(spriteOf("Btn_MyTeam"), t.team);
        EXPECT_EQ(spriteOf("Btn_Earning"), t.earning);
        // Exactly one of the three backgrounds may be visible, so a view that forgets to hide the
        // one before it fails here.
        for (const char* bg : {"HomeBg", "MyTeamBg", "EarnigsBg"})
            EXPECT_EQ(scaleOf(bg), std::string(bg) == t.shown ? 1.0f : 0.0f) << bg;
    }
    // Moved away from my team first; otherwise the check after the "home" click would hold even if
    // the click did nothing.
    screen().SetView("home");
    for (const char* b : {"home", "earning"}) {
        screen().OnClickRefferanceProgrammeBtn(b);
        EXPECT_EQ(scaleOf("MyTeamBg"), 1.0f) << b << " shows my team";
    }
    // The "home" and "earning" buttons show the team view without asking for its list. Only
    // "myteam" asks the server.
    EXPECT_TRUE(takeSent().empty());
    screen().OnClickRefferanceProgrammeBtn("myteam");
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"GET_REFERAL_LIST","data":""})"}));
}

TEST_F(Referral, TheLobbyButtonOpensItWithTheCodeAndTheCodeIsCopiedAndShared) {
    GameSelection::Inst->OnClickBtn("reffProgramme");
    EXPECT_EQ(scaleOf("RefferanceProgramme"), 1.0f);
    EXPECT_EQ(textOf("Txt_YourRefferalCode"), "ASHA10");
    // Opening the screen sends two messages at once, and only the first carries the code.
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"RU","data":{"code":"ASHA10"}})", R"({"en":"RL","data":""})"}));
    screen().OnClickRefferanceProgrammeBtn("copyreferral");
    EXPECT_EQ(engine::Clipboard::text(), "ASHA10");
    screen().OnClickRefferanceProgrammeBtn("share");
    ASSERT_EQ(engine::ShareSheet::shared().size(), 1u);
    EXPECT_EQ(engine::ShareSheet::shared()[0].text,
              "This is your premium invitation link to join the Zemkora family and play Rummy games "
              "-https://example.in/r/ASHA10 Post downloading the app, go to Refer n Earn > My Team > Enter "
              "referral code and input ASHA10");
    EXPECT_EQ(engine::ShareSheet::shared()[0].title, "invite Your Friend");
    // A code with markup is shown and copied as it is.
    GS::Inst->RFCCode = "\"<b>X1</b>\"";
    screen().OpenRefferanceProgrammeScreen();
    // The stored code is wrapped in quotes and contains a tag. The quotes are dropped, while
    // <b>X1</b> reaches the clipboard unchanged and without escapes.
    screen().OnClickRefferanceProgrammeBtn("copyreferral");
    EXPECT_EQ(engine::Clipboard::text(), "<b>X1</b>");
    screen().OnClickRefferanceProgrammeBtn("close");
    EXPECT_EQ(scaleOf("RefferanceProgramme"), 0.0f);
}

TEST_F(Referral, TheTeamIsRebuiltFromEachListAndItsPicturesAreAvatarNumbersOnly) {
    answer("GET_REFERAL_LIST", R"({"refferalUser":[{"un":"\"Ravi\"","cd":"02-12","time":"10:15","pp":"1"},)"
                               R"({"un":"<i>Meena</i>","cd":"05-12","time":"18:40","pp":""},)"
                               R"({"un":"Kabir","cd":"06-12","time":"09:00","pp":"../../x"}]})");
    frames(1);
    // No test step opened the screen: the arrival of a valid list does it.
    EXPECT_EQ(scaleOf("RefferanceProgramme"), 1.0f);
    EXPECT_EQ(scaleOf("Txt_YourListIsEmpty"), 0.0f);
    auto list = rows();
    // ASSERT, because the checks below index the rows directly.
    ASSERT_EQ(list.size(), 3u);
    // Searches within one row, since child names such as "Txt_UserName" repeat in every row and a
    // search of the whole scene could not tell them apart.
    auto text = [](engine::SceneObject* row, const char* child) {
        engine::SceneObject* o = row->find(child);
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : std::string("<none>");
    };
    auto picture = [](engine::SceneObject* row) {
        engine::SceneObject* o = row->find("UserProfileMask/UserProfile_Header");
        auto* image = o ? o->getComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name : std::string("<none>");
    };
    EXPECT_EQ(text(list[0], "Txt_UserName"), "Ravi");
    EXPECT_EQ(text(list[0], "Txt_DateAndTime"), "<Color=cyan>02-12</Color><Color=orange>\n10:15</Color>");
    // The avatar number is the name of the sprite, so "1" gives the sprite "1". Only a number is
    // used this way, which keeps text such as "../../x" from ever serving as the name of a
    // picture.
    EXPECT_EQ(picture(list[0]), "1");
    EXPECT_EQ(engine::RichText::plainText(text(list[1], "Txt_UserName")), "<i>Meena</i>");
    EXPECT_EQ(picture(list[1]), "0") << "an empty avatar keeps the template's picture";
    EXPECT_EQ(picture(list[2]), "0") << "a picture that is not a number keeps the template's";
    answer("GET_REFERAL_LIST", R"({"refferalUser":[{"un":"Asha","cd":"07-12","time":"11:00","pp":"2"}]})");
    frames(1);
    // One row and not four: the new list replaces the three earlier rows and is not added to them.
    ASSERT_EQ(rows().size(), 1u);
    answer("GET_REFERAL_LIST", R"({"refferalUser":[]})");
    frames(1);
    EXPECT_TRUE(rows().empty()) << "an empty team leaves no earlier row";
    EXPECT_EQ(scaleOf("Txt_YourListIsEmpty"), 1.0f);
    // Closed first because a valid list opens the screen. An answer without "refferalUser" is only
    // logged and must leave it closed.
    screen().CloseRefferanceProgrammeScreen();
    answer("GET_REFERAL_LIST", R"({"users":[]})");
    EXPECT_TRUE(logged("_____reffral error_____"));
    EXPECT_EQ(scaleOf("RefferanceProgramme"), 0.0f);
}

TEST_F(Referral, TheRedeemRoads) {
    // A player who used a code already gets the alert naming it.
    screen().OnClickRefferanceProgrammeBtn("setreffralcode");
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"CHECK_RF_USER","data":""})"}));
    // The flag "false" means that a code was used already: the alert names it with its quotes
    // trimmed, and the pop-up for entering one stays closed.
    answer("CHECK_RF_USER", R"({"flag":"false","code":"\"RAVI20\""})");
    EXPECT_EQ(takeAlert(), "You have already refer with <Color=green>RAVI20</Color> code.");
    EXPECT_EQ(scaleOf("RedeemReferralPopup"), 0.0f);
    answer("CHECK_RF_USER", R"({"flag":"true","code":""})");
    EXPECT_EQ(scaleOf("RedeemReferralPopup"), 1.0f);
    EXPECT_EQ(textOf("Txt_CodeExists"), "");
    // With the field still empty both buttons end in the same alert, and neither sends anything,
    // as the check after the loop shows.
    for (const char* b : {"checkreferral", "redeem"}) {
        redeem().OnClickBtn(b);
        EXPECT_EQ(takeAlert(), RedeemReferralPopup::kEnterCode);
    }
    EXPECT_TRUE(takeSent().empty());
    engine::SceneObject* field = find("InputField_RedeemReferral");
    auto* input = field ? field->getComponent<engine::InputField>() : nullptr;
    ASSERT_TRUE(input);
    input->setText("\"RAVI20\"");
    redeem().OnClickBtn("checkreferral");
    // The answer is given once as the text "false" and once as the JSON value true; both forms
    // have to be understood.
    answer("CHECK_RFC", R"({"exist":"false"})");
    EXPECT_EQ(textOf("Txt_CodeExists"), "<Color=red>The code does not exist.</Color>");
    answer("CHECK_RFC", R"({"exist":true})");
    EXPECT_EQ(textOf("Txt_CodeExists"), "<Color=green>The code exist.</Color>");
    redeem().OnClickBtn("redeem");
    // The messages were not taken after the check, so both are here in order. The quotes typed
    // around RAVI20 are gone from each.
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"CHECK_RFC","data":{"rfc":"RAVI20"}})",
                                R"({"en":"RRB","data":{"rfc":"RAVI20"}})"}));
    answer("REDEEM", R"({"msg":"\"Bonus added\""})");
    EXPECT_EQ(takeAlert(), "Bonus added");
    EXPECT_EQ(scaleOf("RedeemReferralPopup"), 1.0f) << "the pop-up stays open";
    redeem().OnClickBtn("cancel");
    EXPECT_EQ(scaleOf("RedeemReferralPopup"), 0.0f);
}

}  // namespace
