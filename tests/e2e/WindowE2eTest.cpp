// The runner's window end to end: `ventro --window` on a virtual X display (Xvfb) against the stand-in game
// server playing tests/standin/scenarios/signin.json. The player signs in only by window events, mouse
// clicks and typed keys sent with xdotool, at the places the console's `locate` names; the stand-in's
// record shows the requests they made.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <regex>
#include <string>
#include <thread>

#include "RunnerOnStandin.h"

namespace {

namespace fs = std::filesystem;

/// A virtual X display on a free display number, for as long as it lives.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        // A number no other server holds; when another server takes it first, Xvfb stops and the next is
        // tried.
        for (int n = 100 + static_cast<int>(::getpid() % 300), tries = 0; tries < 20 && display_.empty();
             ++n, ++tries) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
            pid_ = ::fork();
            if (pid_ == 0) {
                const std::string name = ":" + std::to_string(n);
                ::execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1600x1000x24", "-nolisten", "tcp",
                         static_cast<char*>(nullptr));
                ::_exit(127);
            }
            if (pid_ < 0) return;
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
            while (std::chrono::steady_clock::now() < end) {
                if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                    pid_ = -1;
                    break;
                }
                if (fs::exists(socket)) {
                    display_ = ":" + std::to_string(n);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    /// ":N", or empty when Xvfb did not start.
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

class WindowE2e : public ventro::test::RunnerOnStandin {
  protected:
    WindowE2e() : RunnerOnStandin("signin.json") {}

    /// Runs a shell command on the virtual display; its standard output.
    std::string onDisplay(const std::string& command) const {
        std::string out;
        if (FILE* p = popen(("DISPLAY=" + x_.display() + " " + command).c_str(), "r")) {
            char buf[1024];
            std::size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
            pclose(p);
        }
        return out;
    }
    /// The picture point `locate NAME` printed in the runner's output, once it is there.
    bool located(const fs::path& output, const std::string& name, int& x, int& y, int& width) const {
        const std::regex line("locate " + name + " (-?[0-9]+) (-?[0-9]+) of ([0-9]+)x[0-9]+");
        return within(30, [&] {
            std::smatch m;
            const std::string out = readFile(output);
            if (!std::regex_search(out, m, line)) return false;
            x = std::stoi(m[1]);
            y = std::stoi(m[2]);
            width = std::stoi(m[3]);
            return true;
        });
    }
    /// Clicks the object where the window shows it (the window may be scaled to fit the display).
    void clickAt(const std::string& window, const fs::path& output, const std::string& name) {
        int x = 0, y = 0, pictureWidth = 1;
        ASSERT_TRUE(located(output, name, x, y, pictureWidth)) << readFile(output);
        std::smatch m;
        const std::string geometry = onDisplay("xdotool getwindowgeometry " + window);
        ASSERT_TRUE(std::regex_search(geometry, m, std::regex("Geometry: ([0-9]+)x([0-9]+)"))) << geometry;
        const double k = std::stod(m[1]) / pictureWidth;
        onDisplay("xdotool mousemove --window " + window + " " + std::to_string(static_cast<int>(x * k)) +
                  " " + std::to_string(static_cast<int>(y * k)) + " click 1");
    }

    VirtualDisplay x_;
};

TEST_F(WindowE2e, APlayerSignsInByClicksAndKeysInTheWindow) {
    ASSERT_FALSE(x_.display().empty())
        << "Xvfb did not start (Debian package xvfb, installed by scripts/bootstrap.sh)";
    ASSERT_NE(onDisplay("command -v xdotool"), "") << "xdotool is installed by scripts/bootstrap.sh";
    const fs::path output = data_ / "output.txt";
    FILE* commands =
        popen(("DISPLAY=" + x_.display() + " " + runner() + " --window >" + output.string()).c_str(), "w");
    ASSERT_NE(commands, nullptr);
    auto say = [&](const std::string& lines) {
        std::fputs(lines.c_str(), commands);
        std::fflush(commands);
    };
    say("wait scene Login 30\nlocate InputLoginMobileNumber\nlocate Btn_Proceed\n");
    std::string window;
    ASSERT_TRUE(within(30, [&] {
        window = onDisplay("xdotool search --name '^ventro$' 2>/dev/null | head -n 1");
        while (!window.empty() && window.back() == '\n') window.pop_back();
        return !window.empty();
    })) << "no window";

    // The mobile number: a click on its field, the digits typed, a click on Proceed.
    clickAt(window, output, "InputLoginMobileNumber");
    onDisplay("xdotool type --delay 40 9876543210");
    clickAt(window, output, "Btn_Proceed");
    ASSERT_TRUE(within(20, [] { return !requests("LOGIN_MOBILE").empty(); })) << readFile(output) << log();
    EXPECT_EQ(requests("LOGIN_MOBILE").at(0)["data"]["mobile_no"], "9876543210");

    // The code panel: its field, a wrong digit erased with Backspace, the code, then Confirm.
    say("wait object Canvas/MobileLoginVerification 10\nwait 0.5\nlocate EnterOtp\nlocate Btn_Confirm\n");
    clickAt(window, output, "EnterOtp");
    onDisplay("xdotool type --delay 40 1239");
    onDisplay("xdotool key BackSpace");
    onDisplay("xdotool type --delay 40 456");
    clickAt(window, output, "Btn_Confirm");
    ASSERT_TRUE(within(20, [] { return !requests("VERIFY_LOGIN_MOBILE").empty(); }))
        << readFile(output) << log();
    EXPECT_EQ(requests("VERIFY_LOGIN_MOBILE").at(0)["data"]["otp"], "123456");

    say("wait scene RumyyDashboard 30\nscene\nscreenshot " + (data_ / "dashboard.png").string() + "\n");
    EXPECT_TRUE(within(30, [&] { return has(readFile(output), "scene RumyyDashboard"); }))
        << readFile(output);
    EXPECT_TRUE(within(10, [&] { return fs::exists(data_ / "dashboard.png"); }));
    // Escape is the back key: on the dashboard it asks whether to leave.
    onDisplay("xdotool key Escape");
    say("wait 0.5\npopup\n");
    EXPECT_TRUE(within(10, [&] { return has(readFile(output), "popup header \"Exit Game\""); }))
        << readFile(output);

    // The end of the commands stops the runner and closes its window.
    EXPECT_EQ(pclose(commands), 0) << readFile(output);
}

}  // namespace
