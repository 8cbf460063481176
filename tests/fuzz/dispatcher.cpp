// Fuzz target: a "res" from the server through the link into the real scenes. For each input the app starts
// as the scene tests start it (a fresh preference store, the persistent root of "Splash", the link on the
// scene tests' scripted client, a signed-in player), the first input byte picks the scene open, and the rest
// is the envelope's text as the server sends it. After each envelope a few frames run, so that what the
// handlers start runs too; then the app is shut down. Nothing outlives an input, so a fault found replays
// from its file alone.
//
// FUZZ_REUSE_SCENE=1 trades that for speed: the app starts once and a scene stays for the next input that
// asks for it (loaded again only when an input asks for another one or the last input took the app
// elsewhere). After each input the target then puts back what it knows an envelope changes outside the scene
// (the inbox, the link's records, the player's and the opponent's records, the held messages, the rummy
// table model, the routines and timed calls of the persistent objects), but the state of a reused scene (its
// table, seats and timed calls) still carries over: a fault found that way may need the inputs before it,
// and is to be replayed without the variable before it is reported. Under libFuzzer the mutated inputs then
// ask for one scene at a time, a new one every kRoundLength inputs, so that the scenes are loaded once a
// round rather than once an input.

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "../scene/AppScene.h"  // the scene tests' scripted link: the server's side of the link
#include "FuzzTarget.h"
#include "Modules.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/SceneGraph.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/device/Reachability.h"
#include "engine/device/Screen.h"
#include "engine/ui/Facilities.h"
#include "link/LinkComponents.h"
#include "link/SocketHandler.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GS.h"
#include "shell/HandOver.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/VentrosConfig.h"

namespace {

using engine::Json;

constexpr std::array<const char*, 6> kScenes = {
    "Splash", "Login", "RumyyDashboard", "GameSelection", "EightBallPoolDashboard", "Rummy"};

/// FUZZ_REUSE_SCENE=1: one app for every input (faster, replay not exact).
bool reuseScene() {
    static const bool reuse = [] {
        const char* v = std::getenv("FUZZ_REUSE_SCENE");
        return v && std::strcmp(v, "1") == 0;
    }();
    return reuse;
}

/// The process's own settings, made once: whatever address an envelope names, web requests go to a closed
/// loopback port and fail at once.
void setUpProcess() {
    static const bool done = [] {
        for (const char* proxy : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            ::setenv(proxy, "http://127.0.0.1:9", 1);
        ::unsetenv("no_proxy");
        ::unsetenv("NO_PROXY");
        return true;
    }();
    (void)done;
}

/// A new, empty preference store for each app; the last app's folder goes once its store has let go of it.
void usePrefs() {
    static const std::filesystem::path top =
        std::filesystem::temp_directory_path() / ("ventro-fuzz-dispatcher-" + std::to_string(::getpid()));
    static unsigned made = 0;
    const std::filesystem::path dir = top / std::to_string(made++ % 2);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    Prefs::Use(dir);
    std::filesystem::remove_all(top / std::to_string(made % 2), ec);
}

struct App {
    App() {
        setUpProcess();
        usePrefs();
        Prefs::Get().setString(PrefKeys::ULT, "mobile");
        Prefs::Get().setString(PrefKeys::MOBILE, "9876543210");
        engine::Device::reset();
        engine::Screen::reset();
        engine::Reachability::set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::Inbox::main().clear();
        HandOver::Reset();
        VentrosConfig::Overrides = {};
        VentrosConfig::Overrides.connectionType = ConnectionType::WebSocket;
        ventro::registerSubsystems();  // as the runner registers them
        ConnectShellToLink();
        link->autoOpen = true;
        link->answerHeartbeat = true;
        SocketHandler::MakeClient = [s = link] { return std::make_unique<scenetest::ScriptedLink>(s); };
        engine::Engine::Settings s;
        s.assetsDir = VENTRO_ASSETS_DIR;
        eng = std::make_unique<engine::Engine>(s);
        facilities = std::make_unique<engine::Facilities>(*eng);
        clock = std::make_unique<engine::ManualClock>(*eng);
        if (!eng->loadSceneNow("Splash").empty()) fuzz::failed("no Splash scene", __FILE__, __LINE__);
        clock->advanceFrames(1);
        SocketHandler::Inst->Create();
        for (int i = 0; i < 600 && !(SocketHandler::Inst && SocketHandler::Inst->IsConnected()); ++i)
            clock->advanceFrames(1);
        if (!link->handlers.count("res")) fuzz::failed("the link did not come up", __FILE__, __LINE__);
        signIn();
    }

    /// Shut down as the scene tests shut down: the engine with every object, then what the run set.
    ~App() {
        facilities.reset();
        clock.reset();
        eng.reset();
        SocketHandler::MakeClient = nullptr;
        VentrosConfig::Overrides = {};
        HandOver::Reset();
        engine::Inbox::main().clear();
    }

    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// The player signed in as every input finds it (while the persistent root lives).
    static void signIn() {
        if (!GS::Inst) return;
        UserData& u = GS::Inst->_userData;
        u = UserData{};
        u.Id = "u-1";
        u.Name = "Asha";
        u.Ult = "mobile";
        u.Chips = 2500;
    }

    /// Scene `scene` open: loaded only when another one is.
    void open(std::size_t scene) {
        if (eng->activeSceneName() == kScenes[scene]) return;
        if (const std::string error = eng->loadSceneNow(kScenes[scene]); !error.empty())
            fuzz::failed(("scene \"" + std::string(kScenes[scene]) + "\": " + error).c_str(), __FILE__,
                         __LINE__);
        clock->advanceFrames(1);
    }

    /// Routines and timed calls of `object` and everything under it stopped.
    static void stopPending(engine::SceneObject& object) {
        for (engine::Component* c : object.components()) {
            c->stopAllCoroutines();
            c->cancelInvoke();
        }
        for (engine::SceneObject* child : object.children()) stopPending(*child);
    }

    /// With a reused app: what an input may have changed outside the scene, put back.
    void reset() {
        engine::Inbox::main().drain();
        link->emitted.clear();
        link->requests.clear();
        for (const auto& root : eng->graph().persistentRoots()) stopPending(*root);
        if (GS::Inst) {
            GS& gs = *GS::Inst;
            gs._opponentData = UserData{};
            gs.RemainingEventList = Json::array();
            gs.RemainingEventListForMobile = Json::array();
            gs.RemainingEventListForOTP = Json::array();
            gs.CurrentPoolPlayingTableId.clear();
            gs.IsUserProfileLoadedOnMatchMaking = false;
            gs.ISOpponentProfileLoadedOnMAtchMaking = false;
            gs.IsNewUser = false;
            gs._rummyPlayingMode = RummyPlayingMode::None;
            gs.IsMobileVerified = -1;
            gs.isPaymentRun = false;
        }
        if (RummyPlayingManager::Inst) {
            RummyPlayingManager& m = *RummyPlayingManager::Inst;
            m._TableData = TableData{};
            m._MyData = PlayerData{};
            m.MyTableData = Json::object();
            m.AllUserOnTableData = Json::array();
            m.RemainingEventList = Json::array();
            m.isDealTieBreaker = false;
            m.IsExitFromPlaying = false;
            m.TableInfoJson = Json::object();
            m._TypeOfRummy = TypeOfRummy::POINTS_RUMMY;
            m._GameMode = GameMode::Practice;
            m._GameModeType = GameModeType::Normal;
            m.UserTurnTimer = 0;
            m.canPickFirstCard = false;
            m.isFromRejoin = false;
            m.rejoinAnswered = false;
            m.IsTimerRunning = false;
            m.IsTimeLessThanOne = false;
            m.numberOfDeals = "2";
        }
        signIn();
    }

    std::shared_ptr<scenetest::ScriptedLink::Shared> link =
        std::make_shared<scenetest::ScriptedLink::Shared>();
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::Facilities> facilities;
    std::unique_ptr<engine::ManualClock> clock;
};

void run(App& a, const std::uint8_t* data, std::size_t size) {
    a.open(data[0] % kScenes.size());
    const std::string envelope(fuzz::text(data + 1, size - 1));
    a.link->handlers["res"](Json(envelope));  // a text "res" is parsed by the link as the server's would be
    a.clock->advanceFrames(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if (reuseScene()) {
        static App* shared = new App();  // lives until the process ends, as the app's own run does
        run(*shared, data, size);
        shared->reset();
    } else {
        App a;
        run(a, data, size);
    }
    return 0;
}

#ifdef VENTRO_LIBFUZZER
namespace {
/// Mutated inputs a scene gets before the next scene's turn (with FUZZ_REUSE_SCENE=1).
constexpr unsigned kRoundLength = 2000;
}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// libFuzzer's own mutation; with a reused app, then the first byte made to name the scene of this round
/// (its other bits kept).
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int /*seed*/) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (!reuseScene()) return size;
    static unsigned made = 0;
    const auto scene = static_cast<unsigned>((made++ / kRoundLength) % kScenes.size());
    if (size == 0) {
        if (maxSize == 0) return 0;
        size = 1;
        data[0] = 0;
    }
    const unsigned first = data[0] - data[0] % kScenes.size() + scene;
    data[0] = static_cast<std::uint8_t>(first > 255 ? first - kScenes.size() : first);
    return size;
}
#endif
