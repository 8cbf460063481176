// The sign-in roads end to end: the runner `ventro`, driven by console scripts on the real clock, against
// the stand-in game server over TLS playing tests/standin/scenarios/signin.json. The stand-in's record
// shows exactly what the client sent; the runner's output shows what the player saw.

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

#include "RunnerOnStandin.h"
#include "support/Poll.h"

namespace {

using ventro::test::StandinProcess;
using Json = StandinProcess::Json;
namespace fs = std::filesystem;

class SignIn : public ventro::test::RunnerOnStandin {
  protected:
    SignIn() : RunnerOnStandin("signin.json") {}

    /// A runner that reads its commands from a pipe, so it runs for as long as the test needs it; closing
    /// the pipe ends its commands.
    struct LiveRun {
        FILE* commands = nullptr;
        fs::path output;
        LiveRun() = default;
        LiveRun(const LiveRun&) = delete;
        LiveRun& operator=(const LiveRun&) = delete;
        ~LiveRun() {
            if (commands) pclose(commands);
        }
    };
    std::unique_ptr<LiveRun> start(const std::string& commands) {
        auto r = std::make_unique<LiveRun>();
        r->output = data_ / ("output-" + std::to_string(++runs_) + ".txt");
        r->commands = popen((runner() + " >" + r->output.string()).c_str(), "w");
        if (r->commands) {
            std::fputs(commands.c_str(), r->commands);
            std::fflush(r->commands);
        }
        return r;
    }
    /// Ends its commands and returns its output once it has stopped.
    static std::string finish(LiveRun& r) {
        if (!r.commands) return "";
        EXPECT_EQ(pclose(r.commands), 0);
        r.commands = nullptr;
        return readFile(r.output);
    }

    static std::size_t connects() {
        std::size_t n = 0;
        for (const Json& item : standin_->record()) n += item.value("kind", "") == "connect";
        return n;
    }

    /// The id the runner made for this data directory on its first start.
    std::string deviceId() const {
        std::string id = readFile(data_ / "device-id");
        while (!id.empty() && id.back() == '\n') id.pop_back();
        return id;
    }
    /// The device block of the sign-in requests with the given values.
    Json signInData(const std::string& mobile, const std::string& ult) const {
        return Json::parse(R"j({"det":"android","DeviceId":")j" + deviceId() + R"j(",
            "os":"Ventro Headless Phone Handheld","av":1,"speed":1,"dc":"Android OS 13 / API-33 (headless)",
            "nwt":"","SerialNumber":"","un":"","_id":"","pp":"","iv":"","fid":"","from_upload":false,"gid":"",
            "oft":"","password":"","type":"","ue":"","mobile_no":")j" +
                           mobile + R"j(","ult":")j" + ult + R"j(","rfc":"","tb_id":"","playStore":true})j");
    }

    static constexpr const char* kStartUp = "wait scene Login 30\n";
    static constexpr const char* kDashboard = "wait scene RumyyDashboard 30\nscene\n";
};

TEST_F(SignIn, ANewPlayerSignsInByMobileNumberThroughAWrongCodeAndAResend) {
    const std::string out =
        run(std::string(kStartUp) +
            "scene\n"
            "type InputLoginMobileNumber 9876543210\nendedit InputLoginMobileNumber\n"
            "click Btn_Proceed\nwait shown Canvas/MobileLoginVerification/Bg_EnterOTP\ntexts\n"
            "click Btn_ResendOTP\n"
            "type EnterOtp 12345\nclick Btn_Confirm\n"
            "type EnterOtp 000000\nclick Btn_Confirm\nwait shown "
            "PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp\npopup\ntexts\nclick Btn_Ok\n"
            "wait 3\ntexts\nclick Btn_ResendOTP\nwait 0.5\ntexts\n"
            "type EnterOtp 123456\nclick Btn_Confirm\n" +
            kDashboard);
    EXPECT_TRUE(has(out, "scene Login")) << out;
    // "OPENOTP" with a timer of 3: where the code went, the countdown, the resend button held back.
    EXPECT_TRUE(has(
        out, "Canvas/MobileLoginVerification/Bg_EnterOTP/Txt_EnterOTP: OTP  has been sent on 9876543210"));
    EXPECT_TRUE(has(out, "Canvas/MobileLoginVerification/Bg_EnterOTP/Txt_OTPTimer: 3")) << out;
    EXPECT_TRUE(has(out, "error: click: \"Btn_ResendOTP\" is not interactable (usage: click NAME)")) << out;
    // The wrong code: the server's text, the entry and its places emptied.
    EXPECT_TRUE(has(out, "popup header \"OTP\""));
    EXPECT_TRUE(has(out, "popup message \"Wrong OTP entered.\""));
    EXPECT_TRUE(has(out, "Canvas/MobileLoginVerification/Bg_EnterOTP/OTPParent/OTP1/Txt: -"));
    // At 0 the resend comes back; its answer starts a new countdown of 4.
    EXPECT_TRUE(has(out, "Canvas/MobileLoginVerification/Bg_EnterOTP/Txt_OTPTimer: 0")) << out;
    EXPECT_TRUE(has(out, "clicked Btn_ResendOTP")) << out;
    EXPECT_TRUE(has(out, "Canvas/MobileLoginVerification/Bg_EnterOTP/Txt_OTPTimer: 4")) << out;
    EXPECT_TRUE(has(out, "scene RumyyDashboard")) << out;

    const auto sent = requests();
    std::vector<std::string> names;
    for (const Json& e : sent) names.push_back(e["en"]);
    EXPECT_EQ(names, (std::vector<std::string>{"LOGIN_MOBILE", "VERIFY_LOGIN_MOBILE", "RESEND",
                                               "VERIFY_LOGIN_MOBILE"}))
        << "five characters send nothing; nothing is sent on start with nothing stored";
    EXPECT_EQ(sent.at(0), (Json{{"en", "LOGIN_MOBILE"}, {"data", signInData("9876543210", "guest")}}));
    EXPECT_EQ(sent.at(1)["data"]["otp"], "000000");
    EXPECT_EQ(sent.at(2), Json::parse(R"({"en":"RESEND","data":{"mobile_no":"9876543210"}})"));
    EXPECT_EQ(sent.at(3)["data"]["otp"], "123456");
    // The code never reaches the log in the clear.
    EXPECT_EQ(log().find("123456"), std::string::npos);
}

TEST_F(SignIn, AReturningPlayerIsSignedInAutomaticallyWithOneRequestAndAgainAfterDone) {
    run(std::string(kStartUp) + kMobileSignIn);
    ASSERT_EQ(requests("VERIFY_LOGIN_MOBILE").size(), 1u);
    standin_->control({{"op", "clear"}});

    // The next start sends the stored mobile sign-up once and opens the dashboard; this run lasts until
    // the test ends its commands.
    const auto second = start(kDashboard);
    ASSERT_TRUE(second->commands);
    ASSERT_TRUE(within(30, [] { return !requests("SP").empty(); }));
    EXPECT_EQ(requests("SP").at(0), (Json{{"en", "SP"}, {"data", signInData("9876543210", "guest")}}));
    // Once the dashboard is open: a reconnect, then "DONE": the stored sign-in is sent once more.
    const fs::path output = second->output;
    ASSERT_TRUE(within(30, [&output] { return has(readFile(output), "scene RumyyDashboard"); }));
    standin_->control({{"op", "drop"}});
    ASSERT_TRUE(within(8, [] { return connects() >= 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(requests("SP").size(), 1u) << "a reconnect alone sends no sign-in";
    standin_->control({{"op", "push"}, {"event", "res"}, {"arg", {{"en", "DONE"}, {"data", ""}}}});
    EXPECT_TRUE(within(10, [] { return requests("SP").size() == 2; }));
    const std::string out = finish(*second);
    EXPECT_TRUE(has(out, "scene RumyyDashboard")) << out;
    EXPECT_EQ(requests("SP").size(), 2u);
    EXPECT_EQ(requests("LOGIN_MOBILE").size(), 0u);
}

TEST_F(SignIn, TheEmailRoadSendsTheTypedValuesAndShowsARefusal) {
    const std::string out =
        run(std::string(kStartUp) +
            "type InputLoginEmailId mira@example.in\nendedit InputLoginEmailId\n"
            "type InputLoginPassword wrong-1\nendedit InputLoginPassword\n"
            "click Btn_Login\nwait shown "
            "PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp\npopup\nclick Btn_Ok\n"
            "type InputLoginPassword has blank\nclick Btn_Login\n"
            "type InputLoginPassword secret-1\nclick Btn_Login\n" +
            kDashboard);
    EXPECT_TRUE(has(out, "popup header \"Wrong Password\"")) << out;
    EXPECT_TRUE(has(out, "popup message \"Wrong Password Entered !!\""));
    EXPECT_TRUE(has(out, "scene RumyyDashboard")) << out;
    const auto sent = requests("LOGIN");
    ASSERT_EQ(sent.size(), 2u) << "a password with a blank sends nothing";
    EXPECT_EQ(
        sent[0],
        Json::parse(R"({"en":"LOGIN","data":{"username":"mira@example.in","ult":"guest","pwd":"wrong-1"}})"));
    // The value validated at the click, without an end of edit in between.
    EXPECT_EQ(sent[1]["data"]["pwd"], "secret-1");
}

TEST_F(SignIn, TheGoogleRoadFollowsThePluginsAnswersAndTheNextStartReusesTheAccount) {
    const std::string helper = "com.brisko.allinonelogin.LoginHelper";
    const std::string out =
        run(std::string(kStartUp) + "click Btn_Google\nwait 0.2\ncalls\n" + "plugin " + helper +
            " OnGoogleLogin_Failed sign-in cancelled\nwait 0.5\nscene\n" + "plugin " + helper +
            R"( OnGoogleLogin_Success {"ue":"ravi@example.in","oft":"tok-1","gid":"g-77","name":"Ravi"})" +
            "\n" + kDashboard);
    EXPECT_TRUE(has(out, "scene Login")) << "a failure keeps the player on the login screen\n" << out;
    EXPECT_TRUE(has(out, "scene RumyyDashboard")) << out;
    const std::string err = log();
    EXPECT_NE(err.find("________Google Error Response________sign-in cancelled"), std::string::npos);
    EXPECT_EQ(err.find("tok-1"), std::string::npos) << "the token is never logged";
    const auto sent = requests("SP");
    ASSERT_EQ(sent.size(), 1u);
    Json expected = signInData("", "google");
    expected["un"] = "Ravi";
    expected["gid"] = "g-77";
    expected["oft"] = "tok-1";
    expected["type"] = "signup";
    expected["ue"] = "ravi@example.in";
    EXPECT_EQ(sent[0], (Json{{"en", "SP"}, {"data", expected}}));

    // The next start signs the same account in from the stored keys, without the plug-in.
    standin_->control({{"op", "clear"}});
    run(kDashboard);
    const auto again = requests("SP");
    ASSERT_EQ(again.size(), 1u);
    expected["oft"] = "";
    EXPECT_EQ(again[0], (Json{{"en", "SP"}, {"data", expected}}));
}

}  // namespace
