#pragma once
// The app joined to a six-seat rummy table as the app joins one, for the rummy benchmarks: the lobby signed
// in, the link on a client the benchmark plays as the server, "RMGTI" for a six-seat points table with the
// player at seat 2 and five others. Include it in one source of a benchmark program.

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/device/Reachability.h"
#include "engine/ui/Facilities.h"
#include "link/LinkComponents.h"
#include "link/SocketHandler.h"
#include "link/SocketLinkClient.h"
#include "rummy/PlayingController.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GS.h"
#include "shell/HandOver.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/VentrosConfig.h"

namespace rummybench {

using engine::Json;

/// The server's side of the link: opens at once, answers the heartbeat, counts the requests ("SCD" apart)
/// and, while `keep` is set, keeps each request's envelope.
class BenchLink final : public SocketLinkClient {
  public:
    struct Shared {
        std::map<std::string, EventHandler> handlers;
        std::function<void()> onOpen;
        long scd = 0;
        long requests = 0;
        bool keep = false;
        std::vector<Json> kept;
    };
    explicit BenchLink(std::shared_ptr<Shared> s) : s_(std::move(s)) {}
    void setUrl(const std::string&) override {}
    void on(const std::string& name, EventHandler handler) override {
        s_->handlers[name] = std::move(handler);
    }
    void onOpen(std::function<void()> handler) override { s_->onOpen = std::move(handler); }
    void onClose(TextHandler) override {}
    void onError(TextHandler) override {}
    void connect() override {
        if (s_->onOpen) s_->onOpen();
    }
    void close() override {}
    bool emit(std::string_view name, const Json& arg) override {
        if (name == "hb" && s_->handlers.count("hb")) s_->handlers["hb"](Json());
        if (name == "req") {
            ++s_->requests;
            const auto en = arg.find("en");
            if (en != arg.end() && en->is_string() && *en == "SCD") ++s_->scd;
            if (s_->keep) s_->kept.push_back(arg);
        }
        return true;
    }

  private:
    std::shared_ptr<Shared> s_;
};

inline Json seatEntry(int si, const std::string& uid) {
    return {{"si", si},        {"uid", uid},          {"un", "P-" + uid}, {"pp", "4"},
            {"Chips", "1500"}, {"totalCash", "75.5"}, {"upc", "1200"},    {"s", "playing"},
            {"dps", "0"},      {"tdps", "0"}};
}

/// The app from "Splash" to a six-seat points table, the player ("u-1") at seat 2, the others "o-N";
/// `program` names the benchmark in its messages and its folder.
struct App {
    explicit App(const char* program) : program_(program) {
        // Web requests (pictures) go to a closed loopback port and fail at once.
        for (const char* proxy : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            ::setenv(proxy, "http://127.0.0.1:9", 1);
        ::unsetenv("no_proxy");
        ::unsetenv("NO_PROXY");
        engine::Log::clearSinks();
        dir = std::filesystem::temp_directory_path() /
              (std::string("ventro-bench-") + program + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Prefs::Use(dir);
        Prefs::Get().setString(PrefKeys::ULT, "mobile");
        Prefs::Get().setString(PrefKeys::MOBILE, "9876543210");
        engine::Reachability::set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        HandOver::Reset();
        VentrosConfig::Overrides = {};
        VentrosConfig::Overrides.connectionType = ConnectionType::WebSocket;
        ventro::registerSubsystems();
        ConnectShellToLink();
        SocketHandler::MakeClient = [s = link] { return std::make_unique<BenchLink>(s); };
        engine::Engine::Settings s;
        s.assetsDir = VENTRO_ASSETS_DIR;
        eng = std::make_unique<engine::Engine>(s);
        facilities = std::make_unique<engine::Facilities>(*eng);
        clock = std::make_unique<engine::ManualClock>(*eng);
        must(eng->loadSceneNow("Splash").empty(), "no scene \"Splash\"");
        frames(1);
        must(SocketHandler::Inst != nullptr, "no socket link");
        SocketHandler::Inst->Create();
        must(runUntil([] { return SocketHandler::Inst && SocketHandler::Inst->IsConnected(); }, 10),
             "the link did not come up");
        runUntil([this] { return link->requests > 0; }, 5);  // the automatic sign-in's request
        UserData& u = GS::Inst->_userData;
        u.Id = "u-1";
        u.Name = "Asha";
        u.UserUniqueId = "VN1001";
        u.ProfilePicture = "3";
        u.Chips = 2500;
        u.Cash = 120.5;
        u.Ult = "mobile";
        GS::Inst->IsMobileVerified = 1;
        must(eng->loadSceneNow("GameSelection").empty(), "no scene \"GameSelection\"");
        frames(2);
        Json pi = Json::array();
        for (int si = 0; si < 6; ++si)
            pi.push_back(seatEntry(si, si == 2 ? "u-1" : "o-" + std::to_string(si)));
        Json t = Json::parse(
            R"({"_id":"rt-0","minS":2,"ms":6,"bv":"10","gt":"Classic","next":"0","maxbv":"0","raise":"0",)"
            R"("tjid":"T-1","deck":"2","round":"0","ap":6,"tst":"","tci":"","_ip":"0","firstPick":true,)"
            R"("mode":"practice"})");
        t["pi"] = pi;
        receive(Json{{"en", "RMGTI"}, {"data", t}});
        must(runUntil([] { return static_cast<bool>(PlayingController::Inst); }, 5),
             "the table did not open");
        frames(2);
    }
    ~App() {
        facilities.reset();
        clock.reset();
        eng.reset();
        SocketHandler::MakeClient = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    void must(bool ok, const char* what) const {
        if (ok) return;
        std::fprintf(stderr, "bench_%s: %s\n", program_, what);
        std::abort();
    }
    void frames(int n) { clock->advanceFrames(n); }
    double now() const { return eng->time().time(); }
    bool runUntil(const std::function<bool()>& done, double seconds) {
        const double end = now() + seconds;
        while (!done()) {
            if (now() >= end) return false;
            frames(1);
        }
        return true;
    }
    void receive(const Json& envelope) { link->handlers.at("res")(envelope); }
    void event(const char* en, const char* data) { receive(Json{{"en", en}, {"data", Json::parse(data)}}); }
    void event(const char* en, const Json& data) { receive(Json{{"en", en}, {"data", data}}); }
    bool dealt() const {
        return RummyPlayingManager::Inst && RummyPlayingManager::Inst->_TableData.TableStatus == "CardsDealt";
    }

    std::shared_ptr<BenchLink::Shared> link = std::make_shared<BenchLink::Shared>();
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::Facilities> facilities;
    std::unique_ptr<engine::ManualClock> clock;

  private:
    const char* program_;
};

/// The q-quantile of sorted values.
inline double quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1,
                           static_cast<std::size_t>(q * static_cast<double>(sorted.size())))];
}

/// The CPU time of this thread: a frame's own cost, without the time the loaded machine ran others.
inline double threadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

}  // namespace rummybench
