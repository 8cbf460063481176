// The maintenance screen on the stand-in's configuration: the countdown in the footer, the link closed,
// and start-up run again from a reloaded "Splash" when the count reaches zero.

#include "ShellSceneFixture.h"
#include "link/SocketEventReceiver.h"
#include "link/SocketHandler.h"
#include "shell/GlobalClass.h"
#include "shell/InAppUpdate.h"
#include "shell/MaintananceMode.h"

using namespace shelltest;

namespace {

// FormatSeconds splits a count by 3600 and 60 and pads nothing: 3725 is 1 x 3600 + 2 x 60 + 5,
// giving 1:2:5. Hours do not roll over into days, so 86400 stays 24:0:0.
TEST(MaintenanceClock, FormatsHoursMinutesAndSecondsWithoutLeadingZeros) {
    EXPECT_EQ(MaintananceMode::FormatSeconds(3725), "1:2:5");
    EXPECT_EQ(MaintananceMode::FormatSeconds(59), "0:0:59");
    EXPECT_EQ(MaintananceMode::FormatSeconds(0), "0:0:0");
    EXPECT_EQ(MaintananceMode::FormatSeconds(86400), "24:0:0");
}

class Maintenance : public StandinScene {
  protected:
    // The flag goes inside "config" but the count sits beside it at the top level. The count is
    // passed as text, so "-3" reaches the screen's own parsing.
    static Json maintenance(const char* removeAfter) {
        Json answer = configAnswer();
        answer["config"]["MM"] = true;
        answer["RemoveAfter"] = removeAfter;
        return answer;
    }
    MaintananceMode& screen() { return *MaintananceMode::Inst; }
    // Each pass of start-up is counted through the line it logs, so 2 means that start-up ran a
    // second time.
    std::size_t calls() const { return log->count("_________CHOOSE SERVER URL__________"); }
    int closes = 0;
};

TEST_F(Maintenance, CountsDownThenReloadsSplashAndAsksAgain) {
    setAnswer(maintenance("3"));
    HandOver::CloseSocketLink = [this] { ++closes; };
    startOnStandin();
    ASSERT_TRUE(runUntil([this] { return screen().IsShown(); }));
    // The samples below are timed from this moment. Each runFor covers only what is left up to its
    // target, so small overshoots do not add up from step to step.
    const double opened = now();
    EXPECT_TRUE(GlobalClass::Inst->isUnderMaintenance);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(screen().FooterText(), "We will be back in 0:0:3");
    setAnswer(configAnswer());  // the server is back when the count ends
    struct Step {
        double at;
        const char* footer;
    };
    // The footer is read 0.15 s, 1.15 s and 2.15 s after opening, shortly after each step of the
    // count and well before the next, so a frame more or less does not change the expected text.
    for (const Step s : {Step{0.15, "0:0:3"}, Step{1.15, "0:0:2"}, Step{2.15, "0:0:1"}}) {
        runFor(opened + s.at - now());
        EXPECT_EQ(screen().FooterText(), std::string("We will be back in ") + s.footer) << s.at;
        EXPECT_TRUE(screen().IsShown());
    }
    EXPECT_EQ(calls(), 1u);
    runFor(opened + 3.15 - now());
    EXPECT_EQ(screen().FooterText(), "We will be back in 0:0:0");
    EXPECT_FALSE(screen().IsShown());
    EXPECT_FALSE(GlobalClass::Inst->isUnderMaintenance);
    EXPECT_TRUE(log->contains("<Color> timer is Zero need to Check </Color>"));
    EXPECT_EQ(calls(), 2u);
    ASSERT_TRUE(runUntil([this] { return socketLinks == 1; }));
    EXPECT_EQ(engine().activeSceneName(), "Splash");
    // The run-wide components outlive the reload; the new scene's copies are gone.
    ASSERT_TRUE(SocketEventReceiver::Inst);
    ASSERT_TRUE(InAppUpdate::Inst);
    EXPECT_TRUE(SocketEventReceiver::Inst->object().parent() == SocketHandler::Inst->object().parent());
    // Three more seconds, as long as the whole count, would show a second run of start-up if a
    // timer were still going after the reload.
    runFor(3.0);
    EXPECT_EQ(calls(), 2u);  // the countdown ended once
}

TEST_F(Maintenance, AZeroCountClosesAfterATenthOfASecond) {
    setAnswer(maintenance("0"));
    startOnStandin();
    ASSERT_TRUE(runUntil([this] { return screen().IsShown(); }));
    EXPECT_EQ(screen().FooterText(), "We will be back in 0:0:0");
    setAnswer(configAnswer());
    runFor(0.15);
    EXPECT_FALSE(screen().IsShown());
    EXPECT_EQ(calls(), 2u);
}

TEST_F(Maintenance, ANegativeCountCountsFromZero) {
    setAnswer(maintenance("-3"));
    startOnStandin();
    ASSERT_TRUE(runUntil([this] { return screen().IsShown(); }));
    EXPECT_EQ(screen().FooterText(), "We will be back in 0:0:0");
    EXPECT_EQ(screen().removeTimeAfter, 0);
    EXPECT_TRUE(log->contains("\"RemoveAfter\" is negative (-3); counting from 0"));
    setAnswer(configAnswer());
    runFor(0.15);
    EXPECT_FALSE(screen().IsShown());
}

TEST_F(Maintenance, AServerStillInMaintenanceOpensTheScreenAgainWithItsNewCount) {
    setAnswer(maintenance("1"));
    startOnStandin();
    ASSERT_TRUE(runUntil([this] { return screen().IsShown(); }));
    setAnswer(maintenance("5"));
    // The second call has to be awaited first: the screen from the first answer is still open
    // here, so waiting on IsShown alone would succeed at once with the old count.
    ASSERT_TRUE(runUntil([this] { return calls() == 2u; }, 3));
    ASSERT_TRUE(runUntil([this] { return screen().IsShown(); }));
    EXPECT_EQ(screen().FooterText(), "We will be back in 0:0:5");
    EXPECT_EQ(screen().removeTimeAfter, 5);
    // Start-up stops at the maintenance answer both times, so no socket link is opened.
    EXPECT_EQ(socketLinks, 0);
}

}  // namespace
