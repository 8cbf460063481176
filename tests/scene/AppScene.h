#pragma once
// The one fixture of the app's scene tests: the real scenes on a manual clock with every subsystem
// registered, a preference store of the test's own, and the one scripted Socket.IO client the tests play
// the server with. Subsystems are registered as the runner registers them (ventro::registerSubsystems).
// The shell, link and lobby fixtures are this one with their start-up.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/device/PluginBridge.h"
#include "engine/device/Reachability.h"
#include "engine/device/Screen.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Facilities.h"
#include "engine/ui/Text.h"
#include "link/SocketHandler.h"
#include "link/SocketLinkClient.h"
#include "shell/HandOver.h"
#include "shell/Prefs.h"
#include "shell/VentrosConfig.h"
#include "support/Poll.h"

namespace scenetest {

using engine::Json;

/// A Socket.IO client the test drives: it records what the link asks and emits and delivers what the
/// test plays. With `autoOpen` it opens on connect; with `answerHeartbeat` it answers each "hb" at once.
class ScriptedLink final : public SocketLinkClient {
  public:
    struct Shared {
        bool autoOpen = false;
        bool answerHeartbeat = false;
        std::string url;
        int connects = 0;
        int closes = 0;
        bool open = false;
        std::vector<std::pair<std::string, Json>> emitted;
        /// The "req" arguments emitted, oldest first.
        std::vector<Json> requests;
        std::map<std::string, EventHandler> handlers;
        std::function<void()> onOpen;
        TextHandler onClose, onError;
        int handlerSets = 0;
    };
    explicit ScriptedLink(std::shared_ptr<Shared> s) : s_(std::move(s)) {}

    void setUrl(const std::string& url) override { s_->url = url; }
    void on(const std::string& name, EventHandler handler) override {
        ++s_->handlerSets;
        s_->handlers[name] = std::move(handler);
    }
    void onOpen(std::function<void()> handler) override { s_->onOpen = std::move(handler); }
    void onClose(TextHandler handler) override { s_->onClose = std::move(handler); }
    void onError(TextHandler handler) override { s_->onError = std::move(handler); }
    void connect() override {
        ++s_->connects;
        if (s_->autoOpen && s_->onOpen) {
            s_->open = true;
            s_->onOpen();
        }
    }
    void close() override { ++s_->closes; }
    bool emit(std::string_view name, const Json& arg) override {
        s_->emitted.emplace_back(std::string(name), arg);
        if (name == "req") s_->requests.push_back(arg);
        if (name == "hb" && s_->answerHeartbeat && s_->handlers.count("hb")) s_->handlers["hb"](Json());
        return s_->open;
    }

  private:
    std::shared_ptr<Shared> s_;
};

class AppScene : public ::testing::Test {
  protected:
    AppScene() : log(std::make_shared<engine::MemorySink>()), dir_(makeDir()) {
        engine::Log::addSink(log);
        Prefs::Use(dir_);
        engine::Device::reset();
        engine::Screen::reset();
        engine::Reachability::set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        HandOver::Reset();
        VentrosConfig::Overrides = {};
        engine::HttpSettings http;
        http.allowPlainHttpToLoopback = true;
        engine::HttpClient::main().setSettings(http);
        engine::PluginBridge::main().clearCalls();
        engine::Inbox::main().clear();
        ventro::registerSubsystems();
    }
    ~AppScene() override {
        facilities_.reset();
        clock_.reset();
        engine_.reset();
        SocketHandler::MakeClient = nullptr;
        engine::Log::removeSink(log);
        VentrosConfig::Overrides = {};
        HandOver::Reset();
        engine::Reachability::useMachine();
        engine::Inbox::main().clear();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    /// The link's client becomes the scripted one (`server`).
    void useScriptedLink(bool autoOpen, bool answerHeartbeat) {
        server = std::make_shared<ScriptedLink::Shared>();
        server->autoOpen = autoOpen;
        server->answerHeartbeat = answerHeartbeat;
        SocketHandler::MakeClient = [s = server] { return std::make_unique<ScriptedLink>(s); };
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
        engine::Engine::Settings s;
        s.assetsDir = VENTRO_ASSETS_DIR;
        engine_ = std::make_unique<engine::Engine>(s);
        facilities_ = std::make_unique<engine::Facilities>(*engine_);
        clock_ = std::make_unique<engine::ManualClock>(*engine_);
        ASSERT_EQ(engine_->loadSceneNow("Splash"), "");
    }

    engine::Engine& engine() { return *engine_; }
    engine::Facilities& facilities() { return *facilities_; }

    /// Runs `n` frames; before each, waits for web requests in flight to complete (unless turned off).
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            if (waitForWebEachFrame) waitForWeb();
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

    /// An object by name, or by a path "Name/Child/..." from the first object of that name.
    engine::SceneObject* find(const std::string& name) {
        const auto slash = name.find('/');
        engine::SceneObject* first = engine_->graph().findAny(name.substr(0, slash));
        return slash == std::string::npos || !first ? first : first->find(name.substr(slash + 1));
    }
    std::string textOf(const std::string& name) {
        engine::SceneObject* o = find(name);
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    float scaleOf(const std::string& name) {
        engine::SceneObject* o = find(name);
        return o ? o->transform().localScale().x : -1;
    }
    /// Clicks a button by its object's name the way a player would; "" when the click was delivered.
    std::string click(const std::string& name) {
        std::string refused = facilities_->driver().click(name);
        settle();
        return refused;
    }
    /// Types into an input field and ends the edit.
    std::string type(const std::string& name, const std::string& text) {
        std::string refused = facilities_->driver().type(name, text);
        if (refused.empty()) refused = facilities_->driver().endEdit(name);
        settle();
        return refused;
    }
    /// Runs frames until the queued player actions are done.
    void settle() {
        for (int i = 0; i < 20 && facilities_->driver().busy(); ++i) frames(1);
        frames(1);
    }
    std::string dumpLog() const {
        std::string out;
        for (const auto& l : log->lines()) out += l.text + "\n";
        return out;
    }
    bool logged(const std::string& part) const { return log->contains(part); }

    std::shared_ptr<engine::MemorySink> log;
    /// The scripted server after useScriptedLink.
    std::shared_ptr<ScriptedLink::Shared> server;
    bool waitForWebEachFrame = true;

  private:
    static void waitForWeb() {
        testsupport::pollUntil(std::chrono::seconds(10),
                               [] { return engine::HttpClient::main().inFlight() == 0; });
    }
    static std::filesystem::path makeDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        auto d = std::filesystem::temp_directory_path() /
                 ("ventro-scene-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Facilities> facilities_;
    std::unique_ptr<engine::ManualClock> clock_;
};

}  // namespace scenetest
