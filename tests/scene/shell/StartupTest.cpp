// Start-up on the splash scene against the stand-in server: the server-choice call, the configuration,
// the socket address, the version gate, maintenance, and the retries.

#include "ShellSceneFixture.h"
#include "engine/device/Device.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GlobalClass.h"
#include "shell/MaintananceMode.h"

using namespace shelltest;

namespace {

class Startup : public StandinScene {
  protected:
    bool linkCreated() {
        // Returns at once when a link was already counted, so it can only wait for the first one;
        // a test that provokes a second link has to compare socketLinks with 2.
        return runUntil([this] { return socketLinks > 0; });
    }
    // Counts attempts by their log line, so a call that never reaches the server counts too, and
    // log->clear() sets the count back to 0.
    std::size_t calls() const { return log->count("_________CHOOSE SERVER URL__________"); }
};

TEST_F(Startup, AsksTheBaseServerWithPlatformAndVersion) {
    startOnStandin();
    ASSERT_TRUE(linkCreated());
    const auto requests = chooseServerRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["method"], "GET");
    EXPECT_EQ(requests[0]["path"], "/chooseServer");
    EXPECT_EQ(requests[0]["query"], Json::parse(R"({"det": "android", "v": "1"})"));
    EXPECT_TRUE(log->contains("_________CHOOSE SERVER URL__________</b></Color>" + standinBase() +
                              "chooseServer?det=android&v=1"));
}

TEST_F(Startup, AnIPhoneAsksAsIosAndAFractionalVersionIsSentAsItsText) {
    engine::Device::setPlatform(engine::Platform::IPhone);
    Json answer = configAnswer();
    // The version is a JSON number here and a string further down; the gate has to read both. 1.5
    // against an app version of 1.5 is equal and passes.
    answer["config"]["IV"] = 1.5;
    answer["config"]["IFDNV"] = false;
    setAnswer(answer);
    startOnStandin();
    VentrosConfig::Inst->Version = 1.5f;  // before its first frame starts the call
    ASSERT_TRUE(linkCreated());
    EXPECT_EQ(chooseServerRequests().at(0)["query"], Json::parse(R"({"det": "ios", "v": "1.5"})"));

    // The iPhone's gate reads "IV" and "IFDNV" alone, whatever the flavour's keys say.
    answer["config"]["IV"] = "1.6";
    answer["config"]["IFDNV"] = "true";
    // An "AV" of 0 lies below 1.5 and would let the app through, and "AFDNV" is still "false". The
    // mandatory pop-up can therefore only come from "IV" 1.6 and "IFDNV".
    answer["config"]["AV"] = "0";
    setAnswer(answer);
    VentrosConfig& c = *VentrosConfig::Inst;
    // The call is run again on the living scene, so the link from the first answer stays counted
    // and the final check for 1 shows that the second answer added none.
    c.startCoroutine(c.CheckHTTPCall());
    ASSERT_TRUE(runUntil([this] { return log->contains("update pop-up shown (mandatory)"); }));
    EXPECT_EQ(socketLinks, 1);
}

TEST_F(Startup, FillsTheConfigurationAndBuildsTheSocketAddress) {
    startOnStandin();
    ASSERT_TRUE(linkCreated());
    const VentrosConfig& c = *VentrosConfig::Inst;
    EXPECT_EQ(c.SocketServerURL,
              "wss://127.0.0.1:" + std::to_string(standinPort()) + "/socket.io/?EIO=4&transport=websocket");
    EXPECT_TRUE(log->contains("<Color=black><b>____SOCKET URL____</b></Color>" + c.SocketServerURL));
    EXPECT_FLOAT_EQ(VentrosConfig::Inst->UserTurnTimer, 30);
    EXPECT_EQ(c.REFER_LINK, "https://example.in/refer");
    EXPECT_EQ(c.DELAY_MSG, "Please wait");
    // The two pop-up messages keep the quotes of their JSON text, while the other strings, such as
    // DELAY_MSG above, are stored without them.
    EXPECT_EQ(c.AV_msg, "\"Update\"");
    EXPECT_FALSE(c.AV_title);
    EXPECT_EQ(c.MM_msg, "\"Back soon\"");
    EXPECT_EQ(c.Android_Store_Link, "https://store.example/app");
    EXPECT_EQ(c.Android_Web_Link, "https://example.in/app.apk");
    // The answer has no key for this link, so it stays empty.
    EXPECT_EQ(c.App_Store_Link, "");
    EXPECT_EQ(c.LEGALITY, "https://example.in/legal");
    EXPECT_EQ(c.PRIVACY_POLICY, "https://example.in/privacy");
    EXPECT_EQ(c.TERMS_AND_CONDITION, "https://example.in/terms");
    // The blocked states are joined into one string with ", " between them, and the quotes inside
    // the entry "\"Telangana\"" are dropped. AllStateJsonList below stays a JSON array.
    EXPECT_EQ(c.States, "Assam, Odisha, Telangana");
    EXPECT_EQ(c.AllStateJsonList, Json::parse(R"(["Assam", "Goa"])"));
    EXPECT_EQ(c.DEPOSITE_MIN, "50");
    EXPECT_EQ(c.MIN_WITHDRAW_LIMIT, "200");
    EXPECT_EQ(c.WITHDRAW_COMMISSION, "2.5");
    EXPECT_FLOAT_EQ(c._serverConfig.AV, 1);
    EXPECT_FALSE(c._serverConfig.m_Mode);
    EXPECT_EQ(c.connectionTyp, "ChooseServer");
    EXPECT_EQ(c.BaseURL, standinBase());
}

TEST_F(Startup, ASecondAnswerReplacesWhatItCarriesAndKeepsTheRest) {
    startOnStandin();
    ASSERT_TRUE(linkCreated());
    Json second = configAnswer();
    // An empty list is a value and clears States, whereas the erased "WEB_LINK" leaves the old
    // link in place. "STT" changes from a string to a number and must be read all the same.
    second["config"]["BLOCK_STATE"] = Json::array();
    second["config"]["STT"] = 45;
    second["config"]["DELAY_MESSAGE"] = "Still looking";
    second["config"].erase("WEB_LINK");
    setAnswer(second);
    VentrosConfig& c = *VentrosConfig::Inst;
    c.startCoroutine(c.CheckHTTPCall());  // as the maintenance countdown does when it ends
    // linkCreated() would return at once here, because the first link is already counted.
    ASSERT_TRUE(runUntil([this] { return socketLinks == 2; }));
    EXPECT_EQ(c.States, "");
    EXPECT_FLOAT_EQ(VentrosConfig::Inst->UserTurnTimer, 45);
    EXPECT_EQ(c.DELAY_MSG, "Still looking");
    EXPECT_EQ(c.Android_Web_Link, "https://example.in/app.apk");  // absent from the answer: unchanged
}

TEST_F(Startup, TheVersionGateDecidesBetweenTheLinkAndTheUpdatePopUp) {
    struct Case {
        GameMode flavour;
        const char* av;
        const char* avPlay;
        bool link;
        const char* popUp;  // the update pop-up's log, when shown
    };
    // The app's version is 1. Practice compares it with "AV" and takes the kind of update from
    // "AFDNV", Cash uses "AV_PLAY" and "AFDNV_PLAY". The 9 in the passing rows sits in the key of
    // the other flavour, so reading the wrong key would show a pop-up. PLAYWITHFRIEND gets neither
    // a link nor a pop-up.
    const Case cases[] = {
        {GameMode::Practice, "1", "9", true, nullptr},  // an equal version passes
        {GameMode::Practice, "1.1", "1", false, "update pop-up shown (mandatory)"},
        {GameMode::Cash, "9", "1", true, nullptr},  // the web flavour reads "AV_PLAY"
        {GameMode::Cash, "1", "2", false, "update pop-up shown (optional)"},
        {GameMode::PLAYWITHFRIEND, "1", "1", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.flavour)) + " AV " + c.av + " AV_PLAY " + c.avPlay);
        Json answer = configAnswer();
        answer["config"]["AV"] = c.av;
        answer["config"]["AV_PLAY"] = c.avPlay;
        // "True" with a capital counts as true, as the mandatory Practice row shows; the flag for
        // Cash is a real boolean.
        answer["config"]["AFDNV"] = "True";
        answer["config"]["AFDNV_PLAY"] = false;
        setAnswer(answer);
        // The counter and the log outlive the scene restart. Left as they are, the address line of
        // the previous round would end the wait below before this round's answer has arrived.
        socketLinks = 0;
        log->clear();
        startOnStandin();
        // Set before any frame has run, so the flavour is in place when the answer reaches the
        // gate.
        VentrosConfig::Inst->Flavour = c.flavour;
        ASSERT_TRUE(runUntil([this] { return log->contains("____SOCKET URL____"); }));
        // The address is logged for each flavour, with or without a link, so it only marks that
        // the answer was read. Two more frames leave time for the gate's result, which matters for
        // the rows that expect nothing.
        frames(2);
        EXPECT_EQ(socketLinks, c.link ? 1 : 0);
        EXPECT_EQ(log->contains("update pop-up shown"), c.popUp != nullptr);
        if (c.popUp) {
            EXPECT_TRUE(log->contains(c.popUp));
        }
        EXPECT_EQ(log->contains("has no version gate"), c.flavour == GameMode::PLAYWITHFRIEND);
    }
}

TEST_F(Startup, MaintenanceOpensTheScreenInsteadOfTheGate) {
    Json answer = configAnswer();
    answer["config"]["MM"] = true;
    // Version 5 would raise the update pop-up if the gate ran, so its absence below shows that
    // maintenance is decided first.
    answer["config"]["AV"] = "5";
    setAnswer(answer);
    int closes = 0;
    HandOver::CloseSocketLink = [&closes] { ++closes; };
    startOnStandin();
    ASSERT_TRUE(runUntil([] { return GlobalClass::Inst->isUnderMaintenance; }));
    frames(3);
    EXPECT_EQ(MaintananceMode::Inst->removeTimeAfter, 90);
    // 90 seconds are shown as hours, minutes and seconds without padding the first two: 0:1:30.
    EXPECT_EQ(MaintananceMode::Inst->FooterText(), "We will be back in 0:1:30");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(MaintananceMode::Inst->transform().localScale().x, 1);
    EXPECT_TRUE(VentrosConfig::Inst->_serverConfig.m_Mode);
    EXPECT_EQ(socketLinks, 0);
    EXPECT_FALSE(log->contains("update pop-up shown"));
    EXPECT_EQ(chooseServerRequests().size(), 1u);
}

TEST_F(Startup, AMaintenanceAnswerWithoutACountdownIsLoggedAndAskedAgainAfterTwoSeconds) {
    Json answer = configAnswer();
    answer["config"]["MM"] = "TRUE";
    // "soon" cannot be read as a number of seconds. The whole answer then counts as failed, and
    // the app does not enter maintenance without knowing when it ends.
    answer["RemoveAfter"] = "soon";
    setAnswer(answer);
    startOnStandin();
    ASSERT_TRUE(runUntil([this] { return log->contains("_____MM Error_______"); }));
    const double failedAt = now();
    EXPECT_FALSE(GlobalClass::Inst->isUnderMaintenance);
    ASSERT_TRUE(runUntil([this] { return calls() == 2; }));
    EXPECT_NEAR(now() - failedAt, 2.0, 0.05);

    // Outside maintenance the countdown is not needed: an answer without "RemoveAfter" leads to
    // the link.
    answer.erase("RemoveAfter");
    answer["config"]["MM"] = false;
    setAnswer(answer);
    EXPECT_TRUE(linkCreated());
}

TEST_F(Startup, ATransportErrorIsRepeatedAfterOneSecond) {
    startOnStandin("http://127.0.0.1:1/");  // nothing listens there: the connection is refused
    ASSERT_TRUE(runUntil([this] { return log->contains("________CHOOSE SERVER ERROR__________"); }));
    const double failedAt = now();
    EXPECT_EQ(calls(), 1u);
    ASSERT_TRUE(runUntil([this] { return calls() == 2; }));
    EXPECT_NEAR(now() - failedAt, 1.0, 0.05);
    // Two calls are made by now. A repeat takes one second and the few frames of the failing
    // request, so 3.5 s add three, which makes five; the upper bound of six rules out a faster
    // loop.
    runFor(3.5);
    EXPECT_GE(calls(), 5u);
    EXPECT_LE(calls(), 6u);
    EXPECT_EQ(socketLinks, 0);
}

TEST_F(Startup, AnUnusableAnswerIsLoggedAndAskedAgainAfterTwoSeconds) {
    setAnswer({{"status", 200}, {"body", "<html>not json</html>"}});
    startOnStandin();
    ASSERT_TRUE(
        runUntil([this] { return log->contains("the server-choice answer (status 200) cannot be used"); }));
    const double failedAt = now();

    Json answer = configAnswer();
    // Unlike "WEB_LINK", which may be absent, a missing "STT" makes the whole answer unusable. It
    // is asked again just as the HTML body was, so the good answer below is the third call.
    answer["config"].erase("STT");
    setAnswer(answer);
    ASSERT_TRUE(runUntil([this] { return calls() == 2; }));
    EXPECT_NEAR(now() - failedAt, 2.0, 0.05);
    ASSERT_TRUE(runUntil([this] { return log->contains("config \"STT\" is missing"); }));

    setAnswer(configAnswer());
    EXPECT_TRUE(linkCreated());
    EXPECT_EQ(calls(), 3u);
}

TEST_F(Startup, NoCallIsMadeWithoutABaseServerOrInWebSocketMode) {
    startOnStandin("");
    runFor(3);
    EXPECT_TRUE(log->contains("no base server address is set"));
    EXPECT_EQ(calls(), 0u);

    // The override has to be in place before the scene starts. In this mode the http routine is
    // still entered, as its log line shows, but it leaves without a request.
    VentrosConfig::Overrides.connectionType = ConnectionType::WebSocket;
    log->clear();
    startOnStandin();
    runFor(3);
    EXPECT_EQ(VentrosConfig::Inst->connectionTyp, "WebSocket");
    EXPECT_TRUE(log->contains("____In the Htttp Call_____"));
    EXPECT_EQ(calls(), 0u);
    EXPECT_EQ(socketLinks, 0);
    EXPECT_TRUE(chooseServerRequests().empty());
}

TEST_F(Startup, WithoutANetworkTheNetworkLostNoticeShowsAndTheCallIsMadeAnyway) {
    engine::Reachability::set(engine::NetworkReachability::NotReachable);
    startOnStandin();
    frames(1);
    ErrorPopUp& p = *ErrorPopUp::Inst;
    EXPECT_TRUE(p.IsShown());
    EXPECT_EQ(p.MessageText(), "Restoring Network");
    // The second attempt can only follow a failed first one, so the network stays away until then;
    // after it returns, the running retries reach the server without a restart.
    ASSERT_TRUE(
        runUntil([this] { return calls() == 2; }));  // the call fails without a network, and is repeated
    engine::Reachability::set(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(linkCreated());
    EXPECT_TRUE(p.IsShown());  // nothing at start-up closes it without a probe
}

TEST_F(Startup, TheProbeOpensOrClosesOnlyTheNetworkLostNotice) {
    struct Case {
        bool restoring;  // the notice showing before the answer; otherwise an unread alert
        bool reachable;
        bool shownAfter;
        const char* messageAfter;
    };
    // An unreachable server replaces an unread alert with the network notice. A reachable one
    // leaves such an alert alone and closes only the network notice, whose text stays readable
    // after it is hidden.
    for (const Case c :
         {Case{false, false, true, "Restoring Network"}, Case{false, true, true, "earlier notice"},
          Case{true, true, false, "Restoring Network"}}) {
        std::function<void(bool)> answerProbe;
        // The hand-over keeps the callback instead of answering, so the test can choose which
        // notice is showing when the answer comes. answerProbe is new in each round, so the check
        // below shows that this very start-up probed.
        HandOver::ProbeServer = [&answerProbe](std::function<void(bool)> done) {
            answerProbe = std::move(done);
        };
        startOnStandin();
        frames(1);
        ASSERT_TRUE(answerProbe);
        if (c.restoring)
            ErrorPopUp::Inst->ShowRestoringNetwork();
        else
            ErrorPopUp::Inst->ShowAlert("earlier notice");
        answerProbe(c.reachable);
        EXPECT_EQ(ErrorPopUp::Inst->IsShown(), c.shownAfter) << c.restoring << c.reachable;
        EXPECT_EQ(ErrorPopUp::Inst->MessageText(), c.messageAfter);
    }
}

}  // namespace
