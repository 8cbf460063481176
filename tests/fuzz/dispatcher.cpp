// Fuzz target: a "res" from the server through the link into the real scenes. The app starts once, as the
// scene tests start it (the persistent root of "Splash", the link on a client the target plays, a signed-in
// player; the link on the scene tests' scripted client), the first input byte picks the scene open, and the
// rest is the envelope's text as the server sends it. After each envelope a few frames run, so that what the
// handlers start runs too.
//
// Loading a scene costs several times what an envelope does, so the scene stays for the next input that asks
// for it: it is loaded again only when an input asks for another one or the last input took the app to
// another scene. After each input the target puts back what an envelope can change outside the scene (the
// signed-in player, the link's records, the inbox). Under libFuzzer the inputs it makes by mutation ask for
// one scene at a time, a new one every kRoundLength inputs, so that the scenes are loaded once a round rather
// than once an input; every input still names its scene, so a fault found replays from its file alone.

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../scene/AppScene.h"  // the scene tests' scripted link: the server's side of the link
#include "FuzzTarget.h"
#include "Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/device/Reachability.h"
#include "engine/ui/Facilities.h"
#include "link/LinkComponents.h"
#include "link/SocketHandler.h"
#include "shell/GS.h"
#include "shell/HandOver.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/VentrosConfig.h"

namespace {

using engine::Json;

constexpr std::array<const char*, 6> kScenes = {
    "Splash", "Login", "RumyyDashboard", "GameSelection", "EightBallPoolDashboard", "Rummy"};

struct App {
    App() {
        // Whatever address an envelope names, web requests go to a closed loopback port and fail at once.
        for (const char* proxy : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            ::setenv(proxy, "http://127.0.0.1:9", 1);
        ::unsetenv("no_proxy");
        ::unsetenv("NO_PROXY");
        dir =
            std::filesystem::temp_directory_path() / ("ventro-fuzz-dispatcher-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Prefs::Use(dir);
        Prefs::Get().setString(PrefKeys::ULT, "mobile");
        Prefs::Get().setString(PrefKeys::MOBILE, "9876543210");
        engine::Reachability::set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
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

    /// The player signed in as every input finds it (while the persistent root lives).
    static void signIn() {
        if (!GS::Inst) return;
        UserData& u = GS::Inst->_userData;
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

    /// What an input may have changed outside the scene, put back.
    void reset() {
        engine::Inbox::main().drain();
        link->emitted.clear();
        link->requests.clear();
        signIn();
    }

    std::shared_ptr<scenetest::ScriptedLink::Shared> link =
        std::make_shared<scenetest::ScriptedLink::Shared>();
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::Facilities> facilities;
    std::unique_ptr<engine::ManualClock> clock;
};

App& app() {
    static App* a = new App();  // lives until the process ends, as the app's own run does
    return *a;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    App& a = app();
    a.open(data[0] % kScenes.size());
    const std::string envelope(fuzz::text(data + 1, size - 1));
    a.link->handlers["res"](Json(envelope));  // a text "res" is parsed by the link as the server's would be
    a.clock->advanceFrames(2);
    a.reset();
    return 0;
}

#ifdef VENTRO_LIBFUZZER
namespace {
/// Mutated inputs a scene gets before the next scene's turn.
constexpr unsigned kRoundLength = 2000;
}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// libFuzzer's own mutation, then the first byte made to name the scene of this round (its other bits kept).
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int /*seed*/) {
    static unsigned made = 0;
    const auto scene = static_cast<unsigned>((made++ / kRoundLength) % kScenes.size());
    size = LLVMFuzzerMutate(data, size, maxSize);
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
