#pragma once
// Scene tests of the app shell: the real "Splash" scene on a manual clock, with the stand-in game server
// (plain http on loopback) answering the server-choice call. Game time only moves between web requests:
// while one is in flight the fixture waits for it in real time, so each request takes exactly one frame.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "../../e2e/StandinProcess.h"
#include "account/AccountComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/device/Device.h"
#include "engine/device/PluginBridge.h"
#include "engine/device/Reachability.h"
#include "engine/device/Screen.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Facilities.h"
#include "link/LinkComponents.h"
#include "lobby/LobbyComponents.h"
#include "shell/HandOver.h"
#include "shell/Prefs.h"
#include "shell/ShellComponents.h"
#include "shell/VentrosConfig.h"

namespace shelltest {

using engine::Json;

/// A configuration answer as the server sends it; the stand-in fills in ${host} and ${port}.
inline Json configAnswer() {
    return Json::parse(R"({
        "host": "${host}", "port": "${port}", "RemoveAfter": "90",
        "config": {
            "STT": "30", "REFER_LINK": "https://example.in/refer", "DELAY_MESSAGE": "Please wait",
            "AV_MSG": "Update", "MM_MSG": "Back soon", "Android_Store_Link": "https://store.example/app",
            "WEB_LINK": "https://example.in/app.apk", "LEGALITY": "https://example.in/legal",
            "PRIVACY_POLICY": "https://example.in/privacy", "TERMS_AND_CONDITION": "https://example.in/terms",
            "BLOCK_STATE": ["Assam", "Odisha", "\"Telangana\""], "ALL_STATE": ["Assam", "Goa"],
            "DEPOSITE_MIN": "50", "MIN_WITHDRAW_LIMIT": "200", "WITHDRAW_COMMISSION": "2.5",
            "AV": "1", "AFDNV": "false", "MM": "false", "AV_PLAY": "1", "AFDNV_PLAY": "false"
        }})");
}

/// The splash scene on a manual clock; without a base server given, start-up makes no server-choice call.
class ShellScene : public ::testing::Test {
  protected:
    ShellScene() : log(std::make_shared<engine::MemorySink>()), dir_(makeDir()) {
        engine::Log::addSink(log);
        Prefs::Use(dir_);
        engine::Device::reset();
        engine::Screen::reset();
        engine::Reachability::set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        HandOver::Reset();
        HandOver::CreateSocketLink = [this] { ++socketLinks; };
        VentrosConfig::Overrides = {};
        engine::HttpSettings http;
        http.allowPlainHttpToLoopback = true;
        engine::HttpClient::main().setSettings(http);
        engine::PluginBridge::main().clearCalls();
        engine::Inbox::main().clear();
        RegisterShellComponents();
        RegisterAccountComponents();
        RegisterLinkComponents();
        RegisterLobbyComponents();
    }
    ~ShellScene() override {
        engine::Log::removeSink(log);
        VentrosConfig::Overrides = {};
        HandOver::Reset();
        engine::Reachability::useMachine();
        engine::Inbox::main().clear();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    /// Starts the engine on scene "Splash" asking `baseUrl`; without one, in WebSocket mode (no call).
    void startSplash(std::optional<std::string> baseUrl = {}) {
        if (baseUrl) {
            VentrosConfig::Overrides.baseUrl = *baseUrl;
        } else {
            VentrosConfig::Overrides.connectionType = ConnectionType::WebSocket;
        }
        clock_.reset();
        facilities_.reset();
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(settings());
        facilities_ = std::make_unique<engine::Facilities>(*engine_);
        clock_ = std::make_unique<engine::ManualClock>(*engine_);
        ASSERT_EQ(engine_->loadSceneNow("Splash"), "");
    }

    engine::Engine& engine() { return *engine_; }
    engine::Facilities& facilities() { return *facilities_; }

    /// Runs `n` frames; before each, waits for web requests in flight to complete.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            waitForWeb();
            clock_->advanceFrames(1);
        }
    }
    /// Runs frames until `done` holds or `seconds` of game time have passed; true when it held.
    bool runUntil(const std::function<bool()>& done, double seconds = 5) {
        const double end = engine_->time().time() + seconds;
        while (!done()) {
            if (engine_->time().time() >= end) return false;
            frames(1);
        }
        return true;
    }
    /// Runs frames for `seconds` of game time.
    void runFor(double seconds) {
        const double end = engine_->time().time() + seconds - 1e-9;
        while (engine_->time().time() < end) frames(1);
    }
    double now() const { return engine_->time().time(); }
    /// The folder of this test's preference store.
    const std::filesystem::path& dataDir() const { return dir_; }

    std::shared_ptr<engine::MemorySink> log;
    int socketLinks = 0;

  private:
    static void waitForWeb() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (engine::HttpClient::main().inFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static std::filesystem::path makeDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        auto d = std::filesystem::temp_directory_path() /
                 ("ventro-shell-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }
    static engine::Engine::Settings settings() {
        engine::Engine::Settings s;
        s.assetsDir = VENTRO_ASSETS_DIR;
        return s;
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Facilities> facilities_;
    std::unique_ptr<engine::ManualClock> clock_;
};

/// The same with the stand-in game server answering the server-choice call (one server per test suite).
class StandinScene : public ShellScene {
  protected:
    static void SetUpTestSuite() {
        standin_ = std::make_unique<ventro::test::StandinProcess>(
            ventro::test::StandinProcess::Options{false, {}, {}});
    }
    static void TearDownTestSuite() { standin_.reset(); }

    void SetUp() override {
        if (!standin_->running()) GTEST_SKIP() << "stand-in server: " << standin_->error();
        standin_->control({{"op", "clear"}});
        setAnswer(configAnswer());
    }

    /// The stand-in answers "chooseServer" with `answer` ({"status", "body"} or a bare body).
    static void setAnswer(const Json& answer) {
        standin_->control({{"op", "scenario"}, {"scenario", {{"chooseServer", answer}}}});
    }
    static std::string standinBase() { return "http://127.0.0.1:" + std::to_string(standin_->port()) + "/"; }
    static int standinPort() { return standin_->port(); }

    /// The "chooseServer" requests the stand-in has seen, in order.
    static std::vector<Json> chooseServerRequests() {
        std::vector<Json> out;
        for (const Json& item : standin_->record()) {
            if (item.value("kind", "") == "http") out.push_back(item);
        }
        return out;
    }

    /// Starts "Splash" asking the stand-in, or `baseUrl` when given.
    void startOnStandin(std::optional<std::string> baseUrl = {}) {
        startSplash(baseUrl.value_or(standinBase()));
    }

  private:
    static inline std::unique_ptr<ventro::test::StandinProcess> standin_;
};

}  // namespace shelltest
