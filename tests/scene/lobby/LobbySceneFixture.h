#pragma once
// Scene tests of the lobby: the persistent root of "Splash", then a lobby scene, on a manual clock. The
// socket link runs on a scripted client: every request it emits is kept, and a test hands it the server's
// answers, which reach the dispatcher as a received "res" would.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/device/Reachability.h"
#include "engine/device/Screen.h"
#include "engine/json/JsonWriter.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Facilities.h"
#include "engine/ui/Text.h"
#include "link/LinkComponents.h"
#include "link/SocketHandler.h"
#include "link/SocketLinkClient.h"
#include "lobby/LobbyComponents.h"
#include "shell/GS.h"
#include "shell/HandOver.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/ShellComponents.h"
#include "shell/VentrosConfig.h"

namespace lobbytest {

using engine::Json;

/// A Socket.IO client that connects at once, answers the heartbeat and keeps what is emitted.
class ScriptedClient : public SocketLinkClient {
  public:
    struct Shared {
        std::vector<Json> sent;
        std::function<void(const Json&)> deliver;
    };
    explicit ScriptedClient(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    void setUrl(const std::string&) override {}
    void on(const std::string& name, EventHandler handler) override {
        if (name == "res") shared_->deliver = handler;
        if (name == "hb") hb_ = std::move(handler);
    }
    void onOpen(std::function<void()> handler) override { open_ = std::move(handler); }
    void onClose(TextHandler) override {}
    void onError(TextHandler) override {}
    void connect() override {
        if (open_) open_();
    }
    void close() override {}
    bool emit(std::string_view name, const Json& arg) override {
        if (name == "hb" && hb_) hb_(Json());
        if (name == "req") shared_->sent.push_back(arg);
        return true;
    }

  private:
    std::shared_ptr<Shared> shared_;
    EventHandler hb_;
    std::function<void()> open_;
};

class LobbyScene : public ::testing::Test {
  protected:
    LobbyScene()
        : log(std::make_shared<engine::MemorySink>()),
          link_(std::make_shared<ScriptedClient::Shared>()),
          dir_(makeDir()) {
        engine::Log::addSink(log);
        Prefs::Use(dir_);
        // A player signed in before: the automatic sign-in sends its request instead of opening "Login".
        Prefs::Get().setString(PrefKeys::ULT, "mobile");
        Prefs::Get().setString(PrefKeys::MOBILE, "9876543210");
        engine::Device::reset();
        engine::Screen::reset();
        engine::Reachability::set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::Inbox::main().clear();
        HandOver::Reset();
        VentrosConfig::Overrides = {};
        VentrosConfig::Overrides.connectionType = ConnectionType::WebSocket;
        engine::Physics::registerComponents();  // as the app does: scene "Pool" holds the table
        RegisterShellComponents();
        RegisterLinkComponents();
        RegisterAccountComponents();
        ConnectShellToLink();
        RegisterLobbyComponents();
        SocketHandler::MakeClient = [shared = link_] { return std::make_unique<ScriptedClient>(shared); };
    }
    ~LobbyScene() override {
        facilities_.reset();
        clock_.reset();
        engine_.reset();
        SocketHandler::MakeClient = nullptr;
        VentrosConfig::Overrides = {};
        HandOver::Reset();
        engine::Log::removeSink(log);
        engine::Reachability::useMachine();
        engine::Inbox::main().clear();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    /// Starts on "Splash" until the link is up, signs the player in and opens `scene`.
    void open(const std::string& scene) {
        engine::Engine::Settings s;
        s.assetsDir = VENTRO_ASSETS_DIR;
        engine_ = std::make_unique<engine::Engine>(s);
        facilities_ = std::make_unique<engine::Facilities>(*engine_);
        clock_ = std::make_unique<engine::ManualClock>(*engine_);
        ASSERT_EQ(engine_->loadSceneNow("Splash"), "");
        frames(1);
        ASSERT_TRUE(SocketHandler::Inst) << "no socket link in \"Splash\"";
        SocketHandler::Inst->Create();
        ASSERT_TRUE(runUntil([] { return SocketHandler::Inst && SocketHandler::Inst->IsConnected(); }, 10))
            << "the link did not come up" << dumpLog();
        // The automatic sign-in's request goes out first; its answer is left out (the record is filled here).
        runUntil([this] { return !link_->sent.empty(); }, 5);
        UserData& u = GS::Inst->_userData;
        u.Id = "u-1";
        u.Name = "Asha";
        u.UserUniqueId = "VN1001";
        u.ProfilePicture = "3";
        u.Chips = 2500;
        u.Cash = 120.5;
        u.WinningCash = 40;
        u.Ult = "mobile";
        GS::Inst->IsMobileVerified = 1;
        signedIn();
        ASSERT_EQ(engine_->loadSceneNow(scene), "");
        frames(2);
        sent().clear();
    }
    /// Runs before the lobby scene opens, with the player's record filled (tests change it here).
    virtual void signedIn() {}

    engine::Engine& engine() { return *engine_; }
    engine::Facilities& facilities() { return *facilities_; }

    void frames(int n = 1) { clock_->advanceFrames(n); }
    bool runUntil(const std::function<bool()>& done, double seconds = 5) {
        const double end = engine_->time().time() + seconds;
        while (!done()) {
            if (engine_->time().time() >= end) return false;
            frames(1);
        }
        return true;
    }
    void runFor(double seconds) {
        const double end = engine_->time().time() + seconds - 1e-9;
        while (engine_->time().time() < end) frames(1);
    }

    /// Requests emitted since the scene opened, oldest first.
    std::vector<Json>& sent() { return link_->sent; }
    /// The compact JSON texts of the requests sent, and forgets them.
    std::vector<std::string> takeSent() {
        std::vector<std::string> out;
        for (const Json& e : link_->sent) out.push_back(engine::writeJson(e));
        link_->sent.clear();
        return out;
    }
    /// Hands the dispatcher a server message, given as JSON text.
    void receive(const std::string& envelope) {
        ASSERT_TRUE(link_->deliver) << "the link has no response handler";
        link_->deliver(Json::parse(envelope));
    }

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

  private:
    static std::filesystem::path makeDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        auto d = std::filesystem::temp_directory_path() /
                 ("ventro-lobby-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }

    std::shared_ptr<ScriptedClient::Shared> link_;
    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Facilities> facilities_;
    std::unique_ptr<engine::ManualClock> clock_;
};

}  // namespace lobbytest
