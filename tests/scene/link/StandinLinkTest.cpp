// The whole link against the stand-in game server over TLS with the test CA: the engine's Socket.IO
// client, the real "Splash" start-up, the dispatcher and the shared state. Game time runs on the manual
// clock: at about real speed while the network is at work (connecting, a web request, an emit awaiting
// the server's next message), and without sleeping while only the client's own timers are pending.

#include <chrono>
#include <memory>
#include <thread>

#include "LinkSceneFixture.h"
#include "engine/device/Reachability.h"
#include "link/SocketEventManager.h"
#include "link/SocketIoLinkClient.h"
#include "shell/GlobalClass.h"
#include "shell/MaintananceMode.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/VersionUpdate.h"

using namespace linktest;
using ventro::test::StandinProcess;

namespace {

std::string scenario(const char* name) {
    return StandinProcess::standinDir() + "/scenarios/" + name;
}

/// What the network is doing, as the link's client sees it.
struct NetworkWatch {
    using Clock = std::chrono::steady_clock;
    bool connecting = false;
    /// An emit went out and nothing has come from the server since.
    bool awaiting = false;
    Clock::time_point lastEmit{};
    Clock::time_point lastHeard{};

    void emitted() {
        awaiting = true;
        lastEmit = Clock::now();
    }
    void heard() {
        awaiting = false;
        lastHeard = Clock::now();
    }
    /// The server may still answer: pace game time at real speed. An answer takes milliseconds on this
    /// machine; a server that stays silent for a second is taken as silent.
    bool busy() const {
        const auto now = Clock::now();
        return connecting || (awaiting && now - lastEmit < std::chrono::seconds(1)) ||
               now - lastHeard < std::chrono::milliseconds(30);
    }
};

/// The engine's client with the watch on every call and callback.
class WatchedClient final : public SocketLinkClient {
  public:
    explicit WatchedClient(NetworkWatch& watch) : watch_(watch) {}

    void setUrl(const std::string& url) override { inner_.setUrl(url); }
    void on(const std::string& name, EventHandler handler) override {
        inner_.on(name, [this, h = std::move(handler)](const engine::Json& arg) {
            watch_.heard();
            h(arg);
        });
    }
    void onOpen(std::function<void()> handler) override {
        inner_.onOpen([this, h = std::move(handler)] {
            watch_.connecting = false;
            watch_.heard();
            h();
        });
    }
    void onClose(TextHandler handler) override { inner_.onClose(ended(std::move(handler))); }
    void onError(TextHandler handler) override { inner_.onError(ended(std::move(handler))); }
    void connect() override {
        watch_.connecting = true;
        inner_.connect();
    }
    void close() override { inner_.close(); }
    bool emit(std::string_view name, const engine::Json& arg) override {
        watch_.emitted();
        return inner_.emit(name, arg);
    }

  private:
    TextHandler ended(TextHandler handler) {
        return [this, h = std::move(handler)](const std::string& reason) {
            watch_.connecting = false;
            watch_.heard();
            h(reason);
        };
    }

    NetworkWatch& watch_;
    SocketIoLinkClient inner_;
};

class StandinLink : public shelltest::ShellScene {
  protected:
    static void SetUpTestSuite() {
        standin_ =
            std::make_unique<StandinProcess>(StandinProcess::Options{true, scenario("link-signin.json"), {}});
    }
    static void TearDownTestSuite() { standin_.reset(); }

    void SetUp() override {
        if (!standin_->running()) GTEST_SKIP() << "stand-in server: " << standin_->error();
        useScenario("link-signin.json");
        standin_->control({{"op", "silent"}, {"on", false}});
        standin_->control({{"op", "disconnect"}});
        standin_->control({{"op", "clear"}});
        ConnectShellToLink();
        watch_ = NetworkWatch{};
        SocketHandler::MakeClient = [this] { return std::make_unique<WatchedClient>(watch_); };
        engine::HttpSettings http;
        http.extraCaFile = StandinProcess::certsDir() + "/ca.pem";
        engine::HttpClient::main().setSettings(http);
        NetworkCheck::ProbeUrl = base() + "__control/clients";
    }
    void TearDown() override {
        SocketHandler::MakeClient = nullptr;
        engine::HttpClient::main().setSettings({});
        NetworkCheck::ProbeUrl.clear();
    }

    static std::string base() { return "https://localhost:" + std::to_string(standin_->port()) + "/"; }
    static void useScenario(const char* name) {
        standin_->control({{"op", "scenario"}, {"file", scenario(name)}});
    }
    static Json control(const Json& c) { return standin_->control(c); }

    /// Frames until `done` or `seconds` of game time. While the network is at work a frame's game time
    /// also passes in real time, so a loaded machine never makes the server miss a game-time budget.
    bool pumpUntil(const std::function<bool()>& done, double seconds = 10) {
        const double end = now() + seconds;
        while (!done()) {
            if (now() >= end) return false;
            const bool busy = watch_.busy() || engine::HttpClient::main().inFlight() > 0;
            frames(1);
            if (busy) std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return true;
    }
    void pumpFor(double seconds) {
        pumpUntil([] { return false; }, seconds);
    }
    /// Starts on "Splash" asking the stand-in, and waits until the link is up.
    void startLinked() {
        startSplash(base());
        ASSERT_TRUE(pumpUntil([] { return SocketHandler::Inst && SocketHandler::Inst->IsConnected(); }));
    }
    SocketHandler& link() { return *SocketHandler::Inst; }

    /// The frames the server received from clients, in order.
    static std::vector<std::string> frames() { return standin_->framesReceived(); }
    static bool received(const std::string& frame) {
        for (const auto& f : standin_->framesReceived())
            if (f == frame) return true;
        return false;
    }
    static int connections() {
        int n = 0;
        for (const Json& item : standin_->record()) n += item.value("kind", "") == "connect";
        return n;
    }
    using ShellScene::frames;

    NetworkWatch watch_;

  private:
    static inline std::unique_ptr<StandinProcess> standin_;
};

TEST_F(StandinLink, ARequestAndTheHeartbeatGoOutAsTheirExactFrames) {
    startLinked();
    EXPECT_TRUE(received("40"));  // the namespace connect, acknowledged before the link counts as open
    link().SendData(SocketEventManager::GH("Rummy"));
    ASSERT_TRUE(pumpUntil([] { return received(R"(42["req",{"en":"GH","data":{"type":"Rummy"}}])"); }));
    ASSERT_TRUE(pumpUntil([] { return received(R"(42["hb",null])"); }, 8));
    ASSERT_TRUE(pumpUntil([this] { return link()._socketState == SocketState::Running; }));
    EXPECT_EQ(link().pingMissCounter, 0);
}

TEST_F(StandinLink, TwoUnansweredHeartbeatsCloseTheLinkWhichComesBackWithinTwoSeconds) {
    startLinked();
    ASSERT_TRUE(pumpUntil([] { return received(R"(42["hb",null])"); }, 8));
    control({{"op", "silent"}, {"on", true}});
    const double silentAt = now();
    ASSERT_TRUE(pumpUntil([this] { return link()._socketState == SocketState::Close; }, 10));
    const double closedAt = now();
    // The link leaves 6 s after the first unanswered heartbeat, which goes out within 3 s of the silence.
    EXPECT_GT(closedAt - silentAt, 6.0);
    EXPECT_LT(closedAt - silentAt, 9.5);
    control({{"op", "silent"}, {"on", false}});
    ASSERT_TRUE(pumpUntil([this] { return link().IsConnected(); }, 5));
    EXPECT_LE(now() - closedAt, 2.5);  // the next 2 s check reconnects
    EXPECT_EQ(connections(), 2);
    EXPECT_FALSE(ErrorPopUp::Inst->IsShown());
}

TEST_F(StandinLink, TheNetworkNoticeShowsWhileOfflineAndClosesOnceTheLinkIsBack) {
    startLinked();
    engine::Reachability::set(engine::NetworkReachability::NotReachable);
    control({{"op", "drop"}});
    ASSERT_TRUE(pumpUntil([] { return ErrorPopUp::Inst->IsShown(); }, 5));
    EXPECT_EQ(ErrorPopUp::Inst->MessageText(), "Restoring Network");
    EXPECT_FALSE(ErrorPopUp::Inst->OkShown());
    pumpFor(4);
    EXPECT_TRUE(ErrorPopUp::Inst->IsShown());
    engine::Reachability::set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(pumpUntil([] { return !ErrorPopUp::Inst->IsShown(); }, 5));
    ASSERT_TRUE(pumpUntil([this] { return link().IsConnected(); }, 5));
}

TEST_F(StandinLink, TheSignInAnswerFillsThePlayerAndItsUpdatesReachTheListeners) {
    std::vector<std::pair<double, double>> chips;
    std::vector<std::string> names;
    GS::OnupdateChips.add(nullptr, "test", [&chips](double c, double cash) { chips.emplace_back(c, cash); });
    GlobalClass::OnUpdateUserName.add(nullptr, "test", [&names](std::string n) { names.push_back(n); });
    startLinked();
    link().SendData(SocketEventManager::MobileNumberSignUp("9876543210", "guest"));
    ASSERT_TRUE(pumpUntil([&names] { return !names.empty(); }));
    GS::OnupdateChips.remove(nullptr, "test");
    GlobalClass::OnUpdateUserName.remove(nullptr, "test");
    const UserData& u = GS::Inst->_userData;
    EXPECT_EQ(u.Id, "u77");
    EXPECT_EQ(u.MobileNumber, "9876543210");
    EXPECT_EQ(u.Chips, 1750);
    EXPECT_EQ(u.Cash, 300);
    EXPECT_EQ(u.Name, "Asha K");
    EXPECT_EQ(chips, (std::vector<std::pair<double, double>>{{1750, 300}}));
    EXPECT_EQ(names, std::vector<std::string>{"Asha K"});
    EXPECT_EQ(Prefs::Get().getString(PrefKeys::ult), "guest");
    EXPECT_EQ(Prefs::Get().getString(PrefKeys::USERNAME), "Asha");
    EXPECT_EQ(Prefs::Get().getString(PrefKeys::MOBILE), "9876543210");
    EXPECT_TRUE(pumpUntil([this] { return engine().activeSceneName() == "RumyyDashboard"; }, 2));
    EXPECT_FALSE(log->contains("from-the-server"));
}

TEST_F(StandinLink, TheServersPopUpAndTheMultiLoginNotice) {
    startLinked();
    link().SendData(SocketEventManager::SendEmpty("MYACCOUNT"));
    ASSERT_TRUE(pumpUntil([] { return ErrorPopUp::Inst->IsShown(); }));
    EXPECT_EQ(ErrorPopUp::Inst->HeaderText(), "Notice");
    EXPECT_EQ(ErrorPopUp::Inst->MessageText(), "Tournament at 9 pm");
    ErrorPopUp::Inst->CloseErrorPopUp();
    link().SendData(SocketEventManager::LOGIN_MOBILE("9876543210", "guest"));
    ASSERT_TRUE(pumpUntil([] { return ErrorPopUp::Inst->IsShown(); }));
    EXPECT_EQ(ErrorPopUp::Inst->MessageText(), "Your account has been login with another device");
    EXPECT_EQ(ErrorPopUp::Inst->PopUpType, "MultiLogin");
    EXPECT_TRUE(ErrorPopUp::Inst->OkShown());
}

TEST_F(StandinLink, EverySecretIsMaskedInTheLogBothWays) {
    startLinked();
    const Json envelope = Json::parse(R"({"en":"ECHO","data":{
        "pwd":"s-pwd","password":"s-password","otp":"s-otp","oft":"s-oft","number":"s-acct","IFSC":"s-ifsc",
        "upi":"s-upi","bank_name":"s-bank","a_h_name":"s-holder","signature":"s-sig","token":"s-token",
        "gid":"s-gid","fid":"s-fid","image":"s-front","imageBack":"s-back",
        "nested":[{"customerPhone":"s-phone","customerEmail":"s-mail","Token":"s-Token"}],"kept":"visible"}})");
    link().SendData(envelope);
    ASSERT_TRUE(pumpUntil([this] { return log->contains("_____RECEIVE___</b></Color>{\"en\":\"ECHO\""); }));
    EXPECT_TRUE(log->contains("_____SEND___</b></Color>{\"en\":\"ECHO\""));
    EXPECT_EQ(log->count("\"kept\":\"visible\""), 2u);
    for (const auto& line : log->lines()) EXPECT_EQ(line.text.find("s-"), std::string::npos) << line.text;
    EXPECT_TRUE(received("42[\"req\"," + envelope.dump() + "]"));  // the wire carries the real values
}

TEST_F(StandinLink, MaintenanceKeepsTheLinkClosedUntilItsCountEnds) {
    useScenario("link-maintenance.json");
    startSplash(base());
    ASSERT_TRUE(pumpUntil([] { return MaintananceMode::Inst->IsShown(); }));
    useScenario("link-signin.json");
    pumpFor(2);
    EXPECT_EQ(connections(), 0);
    ASSERT_TRUE(pumpUntil([] { return SocketHandler::Inst->IsConnected(); }, 6));
    EXPECT_FALSE(MaintananceMode::Inst->IsShown());
    EXPECT_EQ(connections(), 1);
}

TEST_F(StandinLink, AnOutdatedVersionHoldsTheLinkUntilLater) {
    useScenario("link-outdated.json");
    startSplash(base());
    ASSERT_TRUE(pumpUntil([] { return VersionUpdate::Inst && VersionUpdate::Inst->IsShown(); }));
    EXPECT_EQ(VersionUpdate::Inst->LaterLabel(), "LATER");
    pumpFor(3);
    EXPECT_EQ(connections(), 0);
    VersionUpdate::Inst->OnClickBtn("later");
    ASSERT_TRUE(pumpUntil([] { return SocketHandler::Inst->IsConnected(); }, 5));
    EXPECT_EQ(connections(), 1);
}

}  // namespace
