#pragma once
// Fixture of the end-to-end tests that drive the runner `ventro` by console scripts against the stand-in game
// server over TLS: one stand-in per suite playing the suite's scenario, a fresh data directory per test, the
// runner's output and log, and the requests the stand-in received.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "StandinProcess.h"
#include "support/Poll.h"

namespace ventro::test {

class RunnerOnStandin : public ::testing::Test {
  protected:
    /// The mobile-number sign-in on scene "Login" with the stand-in's code; ends on the main dashboard.
    static constexpr const char* kMobileSignIn =
        "type InputLoginMobileNumber 9876543210\nendedit InputLoginMobileNumber\nclick Btn_Proceed\n"
        "wait shown Canvas/MobileLoginVerification/Bg_EnterOTP\n"
        "type EnterOtp 123456\nclick Btn_Confirm\nwait scene RumyyDashboard 30\nscene\n";

    using Json = StandinProcess::Json;

    static void SetUpTestSuite() { standin_ = std::make_unique<StandinProcess>(StandinProcess::Options{}); }
    static void TearDownTestSuite() { standin_.reset(); }

    /// `scenario` is a file of tests/standin/scenarios/.
    explicit RunnerOnStandin(std::string scenario) : scenario_(std::move(scenario)) {}

    void SetUp() override {
        if (!standin_->running()) GTEST_SKIP() << "stand-in server: " << standin_->error();
        standin_->control(
            {{"op", "scenario"}, {"file", StandinProcess::standinDir() + "/scenarios/" + scenario_}});
        standin_->control({{"op", "clear"}});
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        data_ =
            std::filesystem::temp_directory_path() / ("ventro-" + std::string(info->test_suite_name()) + "-" +
                                                      info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
    }
    void TearDown() override {
        if (!HasFailure()) std::filesystem::remove_all(data_);
    }

    /// The runner against the stand-in, stopping when its commands have ended; its log goes to stderr.txt.
    std::string runner() const {
        return std::string(VENTRO_BIN) + " --data " + data_.string() + " --assets " + VENTRO_ASSETS_DIR +
               " --base-url https://localhost:" + std::to_string(standin_->port()) +
               "/ --upload-host https://localhost:" + std::to_string(standin_->port()) + " --ca-file " +
               StandinProcess::certsDir() + "/ca.pem --connection-type choose-server --until-script-end 2>>" +
               (data_ / "stderr.txt").string();
    }
    /// Runs the runner on `script` (one command a line) until the script ends; returns its output.
    std::string run(const std::string& script) {
        const std::filesystem::path file = data_ / ("script-" + std::to_string(++runs_) + ".txt");
        std::ofstream(file) << script;
        std::string out;
        if (FILE* p = popen((runner() + " --script " + file.string()).c_str(), "r")) {
            char buf[4096];
            std::size_t n;
            while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
            EXPECT_EQ(pclose(p), 0) << out;
        }
        return out;
    }

    /// The request envelopes the stand-in received, in order; with `en`, only those of that event.
    static std::vector<Json> requests(const std::string& en = "") {
        std::vector<Json> out;
        for (const Json& item : standin_->record()) {
            if (item.value("kind", "") != "event" || item.value("event", "") != "req") continue;
            Json envelope = item["args"].at(0);
            if (envelope.is_string()) envelope = Json::parse(envelope.get<std::string>());
            if (en.empty() || envelope.value("en", "") == en) out.push_back(envelope);
        }
        return out;
    }
    /// Waits (real time) until `done` holds; false after `seconds`.
    static bool within(double seconds, const std::function<bool()>& done) {
        const auto limit =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
        return testsupport::pollUntil(limit, done, std::chrono::milliseconds(50));
    }
    /// True when `out` has exactly this line.
    static bool has(const std::string& out, const std::string& line) {
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);)
            if (l == line) return true;
        return false;
    }
    static std::string readFile(const std::filesystem::path& path) {
        std::string text;
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            char buf[4096];
            std::size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
            std::fclose(f);
        }
        return text;
    }
    /// The runner's log so far.
    std::string log() const { return readFile(data_ / "stderr.txt"); }
    /// Seats Asha (u-1001) against Ravi at cash pool table "pt-77" once the runner's pool search runs: the
    /// stand-in plays no cash search, so the seat events are handed over as the server would. False when
    /// no search started within a minute.
    bool seatAtACashPoolTable() {
        const bool searching = within(
            60, [&] { return log().find("RadivezIvarevUravere.StartRandomGame") != std::string::npos; });
        if (!searching) return false;
        const std::string own =
            R"({"name":"Asha","userId":"u-1001","pp":"3","turn":"1","chips":"5000","index":"0"})";
        const std::string other =
            R"({"name":"Ravi","userId":"u-2002","pp":"1","turn":"0","chips":"100","index":"1"})";
        for (const std::string& res :
             {R"({"en":"JT","data":{"uinfo":[)" + own + "]}}",
              R"({"en":"GTI","data":{"plyer":[)" + other + "," + own + "]}}",
              R"({"en":"SET","data":{"table":{"_id":"pt-77","plyer":[)" + own + "," + other + "]}}}"})
            standin_->control({{"op", "push"}, {"res", Json::parse(res)}});
        return true;
    }

    static inline std::unique_ptr<StandinProcess> standin_;
    std::filesystem::path data_;
    int runs_ = 0;

  private:
    std::string scenario_;
};

}  // namespace ventro::test
