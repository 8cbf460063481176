// The socket link's timings and states with a scripted client on the manual clock.

#include <cmath>
#include <limits>
#include "LinkSceneFixture.h"

#include "engine/device/Reachability.h"
#include "link/SocketEventManager.h"
#include "link/SocketEventReceiver.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

using namespace linktest;

namespace {

// Plays the server's side of the socket link by hand and checks what the link does at given
// moments of game time. Most tests call startLink, run 2.05 s so that Init (1 s) and the connect
// (2 s) are past, and then let serverOpens accept the connection. From there serverSends and
// serverCloses feed the client's callbacks, while the server object records connects, closes and
// emitted messages. Reachability, the maintenance flag and the single ErrorPopUp are shared state
// that steers the link or shows its notices, so the order in which a test changes them matters.
class Link : public LinkScene {};

TEST_F(Link, CreateInitAndConnectFollowOneSecondApart) {
    startLink();
    EXPECT_TRUE(
        log->contains("_____Socket Create Method Socket URL_______</b></Color>wss://game.example:4000/"));
    EXPECT_EQ(server->url, "wss://game.example:4000/socket.io/?EIO=4&transport=websocket");
    EXPECT_EQ(link()._socketState, SocketState::None);
    // 0.95 s stops just short of the 1 s mark and the next 0.1 s crosses it, so Init can be
    // neither early nor late. The further 1.0 s ends at 2.05 s, just past the connect.
    runFor(0.95);
    EXPECT_TRUE(server->handlers.empty());
    runFor(0.1);
    EXPECT_EQ(server->handlers.size(), 2u);  // "res" and "hb"; open, close and error have their own
    EXPECT_EQ(server->connects, 0);
    runFor(1.0);
    EXPECT_EQ(server->connects, 1);
    EXPECT_FALSE(link().IsConnected());  // only the server's acceptance opens the link
    serverOpens();
    EXPECT_EQ(link()._socketState, SocketState::Open);
    EXPECT_TRUE(link().IsConnected());
    // Connect on a link that is already open must not start a second attempt, so the count stays
    // at 1.
    link().Connect();
    EXPECT_EQ(server->connects, 1);
}

TEST_F(Link, WithoutANetworkCreateTriesAgainEverySecond) {
    startSplash();
    engine::Reachability::set(engine::NetworkReachability::NotReachable);
    link().Create();
    // Tries fall at 0, 1, 2 and 3 s, which makes four log lines. The URL is logged even on a try
    // that fails, but the client is not given it until the network is there.
    runFor(3.05);
    EXPECT_EQ(log->count("_____Socket Create Method Socket URL_______"), 4u);
    EXPECT_TRUE(server->url.empty());
    engine::Reachability::set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    runFor(1.0);
    EXPECT_EQ(log->count("_____Socket Create Method Socket URL_______"), 5u);
    // The fifth try, at 4 s, succeeds; Init follows at 5 s and the connect at 6 s, inside the 6.05
    // s run so far.
    runFor(2.0);
    EXPECT_EQ(server->connects, 1);
}

TEST_F(Link, HeartbeatEveryThreeSecondsAndTwoMissesCloseTheLink) {
    startLink();
    runFor(2.05);
    serverOpens();
    // Init was at 1 s: the first "hb" goes out 5 s later.
    runFor(3.9);
    // The clock stands at 5.95 s here and at 6.15 s after the next step, on either side of the
    // first heartbeat at 6 s.
    EXPECT_EQ(heartbeats(), 0);
    runFor(0.2);
    ASSERT_EQ(heartbeats(), 1);
    EXPECT_TRUE(server->emitted.back().second.is_null());
    serverSends("hb", nullptr);  // answered
    EXPECT_EQ(link()._socketState, SocketState::Running);
    runFor(3.0);
    EXPECT_EQ(heartbeats(), 2);
    EXPECT_EQ(link().pingMissCounter, 0);
    // The server falls silent: two unanswered heartbeats, then the link leaves 6 s after the first.
    runFor(3.0);
    EXPECT_EQ(heartbeats(), 3);
    EXPECT_EQ(link().pingMissCounter, 1);
    EXPECT_EQ(server->closes, 0);
    // The second miss in a row, at 15 s, closes the link and also sets the counter back to zero,
    // so the next connection does not inherit it.
    runFor(3.0);
    EXPECT_EQ(server->closes, 1);
    EXPECT_EQ(link().pingMissCounter, 0);
}

TEST_F(Link, AReopenedLinkStartsCountingMissesAfresh) {
    startLink();
    runFor(2.05);
    serverOpens();
    runFor(4.1 + 3.0);  // one unanswered heartbeat
    EXPECT_EQ(link().pingMissCounter, 1);
    // No game time passes between the loss and the reopening, so the reset has to come from these
    // events and not from a later heartbeat check.
    serverCloses();
    serverOpens();
    EXPECT_EQ(link().pingMissCounter, 0);
}

TEST_F(Link, ALateAnswerCountsForTheNextHeartbeat) {
    startLink();
    runFor(2.05);
    serverOpens();
    runFor(4.1 + 3.0);
    EXPECT_EQ(link().pingMissCounter, 1);
    // The first "hb" was counted as missed at 9 s, when the second one went out. This answer, at
    // 9.15 s, is therefore credited to the second, and the check at 12 s clears the counter.
    serverSends("hb", nullptr);  // after the wait, before the next check
    runFor(3.0);
    EXPECT_EQ(link().pingMissCounter, 0);
    EXPECT_EQ(server->closes, 0);
}

// An "hb" counts as the answer only to an "hb" sent and not yet answered: a server that sends them unasked
// (and may have stopped reading) does not keep the link up.
TEST_F(Link, AnHbTheServerSendsUnaskedAnswersNoHeartbeat) {
    startLink();
    runFor(2.05);
    serverOpens();
    runFor(4.1);
    ASSERT_EQ(heartbeats(), 1);
    serverSends("hb", nullptr);  // the answer
    serverSends("hb", nullptr);  // unasked, before the next "hb" goes out
    runFor(3.0);
    ASSERT_EQ(heartbeats(), 2);
    EXPECT_EQ(link().pingMissCounter, 0);
    // The "hb" sent at 9 s gets no answer, so the check at 12 s counts a miss. Had the unasked one
    // been kept in store, the counter would still be 0.
    runFor(3.0);
    EXPECT_EQ(link().pingMissCounter, 1);
    serverCloses();
    serverOpens();
    runFor(0.5);
    serverSends("hb", nullptr);  // the answer to the "hb" sent on the last connection
    // Reopening cleared the counter, so the 1 read below was counted afterwards, at the 15 s
    // check.
    runFor(2.5);
    EXPECT_EQ(link().pingMissCounter, 1) << "an answer on a new connection to an \"hb\" of the old one";
}

TEST_F(Link, CloseSocketOnlyWhileConnected) {
    startLink();
    runFor(2.05);
    for (SocketState s :
         {SocketState::None, SocketState::Close, SocketState::Connecting, SocketState::Error}) {
        // Writing the state directly reaches cases without playing the events that lead to them.
        // In these four CloseSocket must leave the client alone.
        link()._socketState = s;
        link().CloseSocket();
    }
    EXPECT_EQ(server->closes, 0);
    serverOpens();
    link().CloseSocket();
    EXPECT_EQ(server->closes, 1);
    EXPECT_EQ(link()._socketState, SocketState::Open);  // the client's "close" moves it
    serverCloses();
    EXPECT_EQ(link()._socketState, SocketState::Close);
}

TEST_F(Link, ReconnectsEveryTwoSecondsWhileClosed) {
    startLink();
    runFor(2.05);
    serverOpens();
    serverCloses();
    const int before = server->connects;
    // Checks come every 2 s, so a 2 s window holds one of them wherever it starts.
    runFor(2.0);
    EXPECT_EQ(server->connects, before + 1);
    EXPECT_EQ(link()._socketState, SocketState::Connecting);
    // Connecting is not retried by the check; an error is.
    runFor(2.0);
    EXPECT_EQ(server->connects, before + 1);
    // The scripted server never answered the attempt, so the link is still Connecting when the
    // client's error callback is called here.
    server->onError("refused");
    EXPECT_EQ(link()._socketState, SocketState::Error);
    runFor(2.0);
    EXPECT_EQ(server->connects, before + 2);
}

TEST_F(Link, OfflineTheNoticeShowsEveryTwoSecondsFromOneRoutine) {
    startLink();
    runFor(2.05);
    serverOpens();
    engine::Reachability::set(engine::NetworkReachability::NotReachable);
    serverCloses();
    runFor(10.0);
    const ErrorPopUp& p = *ErrorPopUp::Inst;
    EXPECT_TRUE(p.IsShown());
    EXPECT_EQ(p.HeaderText(), "Alert");
    EXPECT_EQ(p.MessageText(), "Restoring Network");
    EXPECT_EQ(p.PanelMsgText(), "You are disconnected from the server");
    EXPECT_FALSE(p.OkShown());
    EXPECT_FALSE(p.CancelShown());
    EXPECT_TRUE(p.RippleShown());
    // The 10 s offline cover several reconnect checks, yet the only connect is the one from
    // start-up: without a network a check shows the notice instead of trying.
    EXPECT_EQ(server->connects, 1);
    // Back online: one attempt; the probe's answer closes the notice.
    engine::Reachability::set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    runFor(2.1);
    EXPECT_EQ(server->connects, 2);
    // The second attempt is never accepted in this test, so the notice cannot have been closed by
    // an opening link.
    EXPECT_FALSE(ErrorPopUp::Inst->IsShown());
}

TEST_F(Link, TheStartUpNetworkNoticeClosesWhenTheLinkOpens) {
    engine::Reachability::set(engine::NetworkReachability::NotReachable);
    startLink();
    frames(1);
    const ErrorPopUp& p = *ErrorPopUp::Inst;
    ASSERT_TRUE(p.IsShown());
    EXPECT_EQ(p.MessageText(), "Restoring Network");
    engine::Reachability::set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Create failed at 0 s and succeeds on its retry at 1 s, so Init moves to 2 s and the connect
    // to 3 s.
    runFor(3.05);
    ASSERT_EQ(server->connects, 1);
    EXPECT_TRUE(p.IsShown());  // no probe answered it; only the open link ends it
    serverOpens();
    EXPECT_FALSE(p.IsShown());
}

TEST_F(Link, AnOpeningLinkLeavesAnUnreadAlertOpen) {
    startLink();
    runFor(2.05);
    ErrorPopUp::ShowOneButtonPopUp("Alert", "Your account has been login with another device", "MultiLogin");
    // Opening ends the network notice but must not take away an alert the player has not read,
    // although both use the same pop-up.
    serverOpens();
    EXPECT_TRUE(ErrorPopUp::Inst->IsShown());
}

TEST_F(Link, AReconnectLeavesAnUnreadAlertOpen) {
    startLink();
    runFor(2.05);
    serverOpens();
    serverCloses();
    ErrorPopUp::ShowOneButtonPopUp("Alert", "Your account has been login with another device", "MultiLogin");
    runFor(2.1);
    EXPECT_TRUE(ErrorPopUp::Inst->IsShown());
    // The type is checked too, because a network notice put in the alert's place would also count
    // as shown.
    EXPECT_EQ(ErrorPopUp::Inst->PopUpType, "MultiLogin");
}

TEST_F(Link, DuringMaintenanceNoAttemptIsMade) {
    startLink();
    runFor(2.05);
    serverOpens();
    // The flag goes up before the loss, so that no reconnect check can run between the two.
    VentrosConfig::Inst->_serverConfig.m_Mode = true;
    serverCloses();
    runFor(10.0);
    EXPECT_EQ(server->connects, 1);
    EXPECT_FALSE(ErrorPopUp::Inst->IsShown());
    VentrosConfig::Inst->_serverConfig.m_Mode = false;
    runFor(1.1);
    EXPECT_EQ(server->connects, 2);
}

TEST_F(Link, CreateAgainKeepsOneSetOfHandlersHeartbeatAndReconnectCheck) {
    startLink();
    runFor(2.05);
    serverOpens();
    const int handlerSets = server->handlerSets;
    serverCloses();
    link().Create();
    link().Create();
    // Long enough for a repeated Create to run its Init and connect, each 1 s apart, and so to
    // expose a second set of handlers.
    runFor(2.05);
    EXPECT_EQ(server->handlerSets, handlerSets);
    serverOpens();
    // The heartbeat begun by the first Init keeps its schedule: the clock goes from 4.1 to 7.1 s
    // and passes 6 s, then to 10.1 s and passes 9 s. A second routine would add to these counts.
    runFor(3.0);
    EXPECT_EQ(heartbeats(), 1);  // one heartbeat routine: one "hb" per 3 s
    runFor(3.0);
    EXPECT_EQ(heartbeats(), 2);
}

TEST_F(Link, SendDataLogsMaskedAndEmitsReq) {
    startLink();
    runFor(2.05);
    serverOpens();
    const Json envelope = Json::parse(
        R"({"en":"LOGIN","data":{"username":"a@b.in","ult":"guest","pwd":"hunter2","deep":{"otp":"1234","gid":"g-9"}}})");
    link().SendData(envelope);
    // Just one message, since the first heartbeat is not due until 6 s. It must equal the envelope
    // unmasked: the stars belong to the log alone, at both levels of nesting.
    ASSERT_EQ(server->emitted.size(), 1u);
    EXPECT_EQ(server->emitted[0].first, "req");
    EXPECT_EQ(server->emitted[0].second, envelope);
    EXPECT_TRUE(log->contains(
        R"(<Color=blue><b>_____SEND___</b></Color>{"en":"LOGIN","data":{"username":"a@b.in","ult":"guest","pwd":"***","deep":{"otp":"***","gid":"***"}}}<Color=red><b>____TIME_____</b></Color>)"));
    EXPECT_FALSE(log->contains("hunter2"));
}

TEST_F(Link, ANonFiniteNumberGoesOutAsZero) {
    startLink();
    runFor(2.05);
    serverOpens();
    Json envelope = Json::parse(R"({"en":"TAKESHORT","data":{"shortForce":1.5,"dir":[0.5,2]}})");
    // JSON text has no way to write infinity or NaN, so both are put in after parsing.
    envelope["data"]["dir"][1] = std::numeric_limits<double>::infinity();
    envelope["data"]["shortForce"] = std::nan("");
    link().SendData(envelope);
    ASSERT_EQ(server->emitted.size(), 1u);
    EXPECT_EQ(server->emitted[0].second,
              Json::parse(R"({"en":"TAKESHORT","data":{"shortForce":0,"dir":[0.5,0]}})"));
    EXPECT_TRUE(log->contains("a NaN or infinite number in \"TAKESHORT\" is sent as 0"));
}

TEST_F(Link, AnEnvelopeSentWhileDownIsLoggedAsDropped) {
    startLink();
    // No game time has run since the start, so the link has not even connected.
    link().SendData(SocketEventManager::BVL());
    EXPECT_TRUE(server->emitted.empty());
    EXPECT_TRUE(log->contains(R"(the link is down: dropped {"en":"BVL","data":""})"));
}

TEST_F(Link, AResponseAsObjectOrAsTextGivesTheSameEnvelope) {
    startLink();
    runFor(2.05);
    serverOpens();
    std::vector<Json> received;
    SocketHandler::OnSocketResponse.add(nullptr, "test",
                                        [&received](const Json& e) { received.push_back(e); });
    const Json envelope = Json::parse(R"({"en":"UC","data":{"Chips":"5","otp":"99"}})");
    serverSends("res", envelope);
    serverSends("res", Json(envelope.dump()));
    serverSends("res", Json("{not json"));
    serverSends("res", Json(42));
    // The listener holds a reference to the local vector and must be removed, with the same owner
    // and key, before the test returns.
    SocketHandler::OnSocketResponse.remove(nullptr, "test");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], envelope);
    EXPECT_EQ(received[1], envelope);
    EXPECT_EQ(log->count(R"(_____RECEIVE___</b></Color>{"en":"UC","data":{"Chips":"5","otp":"***"}})"), 2u);
    EXPECT_EQ(log->count("was dropped"), 2u);
    // Messages that were dropped do not take the link out of Running.
    EXPECT_EQ(link()._socketState, SocketState::Running);
}

TEST_F(Link, OpeningOutsideTheLobbyScenesMarksTheAppResumed) {
    struct Case {
        const char* scene;
        const char* marker;
    };
    for (const Case c : {Case{"Splash", "T"}, Case{"UiDemo", "F"}}) {
        SCOPED_TRACE(c.scene);
        // Set to "T" again for both scenes, so an "F" can only come from this opening; on "Splash"
        // the opening leaves the marker as it was.
        Prefs::Get().setString(PrefKeys::APP_PAUSE, "T");
        startLink();
        if (std::string(c.scene) != "Splash") {
            engine().loadScene(c.scene);
        }
        runFor(2.0);
        serverOpens();
        frames(1);
        EXPECT_EQ(Prefs::Get().getString(PrefKeys::APP_PAUSE), c.marker);
        EXPECT_FALSE(link().socketopen);
    }
}

}  // namespace
