#pragma once
// Scene tests of the app shell: the real "Splash" scene on the app's scene fixture, with the stand-in game
// server (plain http on loopback) answering the server-choice call. Game time only moves between web
// requests: while one is in flight the fixture waits for it in real time, so each request takes one frame.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../e2e/StandinProcess.h"
#include "../AppScene.h"
#include "shell/HandOver.h"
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
/// The socket link is not created: its hand-over only counts the calls.
class ShellScene : public scenetest::AppScene {
  protected:
    ShellScene() {
        HandOver::CreateSocketLink = [this] { ++socketLinks; };
    }

    int socketLinks = 0;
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
