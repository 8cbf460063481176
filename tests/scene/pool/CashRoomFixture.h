#pragma once
// A cash pool match on the lobby fixture, with the rooms service in process: this device ("Asha", u-1) runs
// the app; the opponent ("Ravi", u-2) is a bare rooms client the test drives. Both reach the in-process
// service; its answers come through the main-thread inbox that the frames drain.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../lobby/LobbySceneFixture.h"
#include "engine/rooms/RoomsService.h"
#include "lobby/VentroController.h"
#include "pool/RadivezIvarevUravere.h"
#include "support/RoomsBroker.h"

namespace pooltest {

using engine::Json;

class CashRoom : public lobbytest::LobbyScene {
  protected:
    CashRoom() {
        broker.setTokenCheck([this](const std::string& user, const std::string& token) {
            auto it = tokens.find(user);
            return it != tokens.end() && it->second == token;
        });
        engine::RoomsSettings s;
        s.appId = "test-app";
        engine::RoomsService::configure(s, tokens["Asha"], broker.factory());
    }
    ~CashRoom() override {
        opponent.reset();
        engine::RoomsService::reset();
    }

    /// Signs in, opens `scene` and sets the running game: 8-ball, cash, stake 10, level "Bronze".
    void openCash(const std::string& scene = "EightBallPoolDashboard") {
        open(scene);
        VentroController& v = *VentroController::Inst;
        v._ventroSelectionType = VentroSelectionType::EightBallPool;
        v._gameMode = GameMode::Cash;
        v.CurrentPlaingBootValue = 10;
        v.PoolTableType = "Bronze";
        v.CurrentGameType = "8ballpool";
        GS::Inst->_opponentData.Id = "u-2";
        GS::Inst->_opponentData.Name = "Ravi";
    }
    RadivezIvarevUravere& rooms() { return *RadivezIvarevUravere::Inst; }

    void connectDevice() {
        rooms().ConectPhotonServerUsingUserData("u-1", "Asha");
        ASSERT_TRUE(runUntil([this] { return rooms().inMaster; }, 2)) << dumpLog();
    }

    /// The opponent's client, connected and ready to match.
    void connectOpponent(const std::string& name = "Ravi") {
        engine::RoomsSettings s;
        s.appId = "test-app";
        opponent = std::make_unique<engine::RoomsClient>(s, broker.factory());
        engine::RoomsAuthValues auth;
        auth.userId = name;
        auth.add("username", name);
        auth.add("Token", tokens[name]);
        opponent->setAuth(auth);
        opponent->eventReceived.add(nullptr, "test",
                                    [this](const engine::RoomEvent& e) { got.push_back(e); });
        ASSERT_TRUE(opponent->connect());
        ASSERT_TRUE(runUntil([this] { return opponent->isConnectedAndReady(); }, 2));
    }

    /// Both connected, the opponent in a room of the filter and this device's random game started in it.
    void startMatch() {
        connectDevice();
        connectOpponent();
        opponent->joinRandomOrCreateRoom(Filter(), Room());
        ASSERT_TRUE(runUntil([this] { return opponent->currentRoom() != nullptr; }, 2));
        rooms().StartRandomGame();
        ASSERT_TRUE(runUntil([this] { return rooms().startedGame; }, 2));
    }
    /// The cash game set, the table scene "Pool" open, in the master server and nothing sent yet.
    void openCashTable() {
        openCash();
        ASSERT_EQ(engine().loadSceneNow("Pool"), "");
        frames(2);
        rooms().inMaster = true;
        sent().clear();
    }

    static engine::RoomProperties Filter(double boot = 10, const char* level = "Bronze",
                                         const char* type = "8ballpool") {
        return {{"tbl", std::int32_t{0}},
                {"isAvailable", true},
                {"pooltype", type},
                {"bootvalue", boot},
                {"leveltype", level}};
    }
    static engine::RoomOptions Room(double boot = 10, const char* level = "Bronze") {
        engine::RoomOptions o;
        o.properties = {
            {"tbl", std::int32_t{0}},  {"isAvailable", true}, {"tableId", std::int32_t{555000111}},
            {"pooltype", "8ballpool"}, {"bootvalue", boot},   {"leveltype", level}};
        o.lobbyKeys = {"tbl", "isAvailable", "tableId", "pooltype", "bootvalue", "leveltype"};
        return o;
    }

    /// The codes the opponent received, in order.
    std::vector<int> codesGot() const {
        std::vector<int> out;
        for (const auto& e : got) out.push_back(e.code);
        return out;
    }
    /// The names of the requests sent ("en"), and forgets them.
    std::vector<std::string> sentNames() {
        std::vector<std::string> out;
        for (const Json& r : sent())
            if (auto en = engine::fieldText(r, "en")) out.push_back(*en);
        sent().clear();
        return out;
    }
    const Json* lastSent(const std::string& name) {
        for (auto it = sent().rbegin(); it != sent().rend(); ++it)
            if (engine::fieldText(*it, "en").value_or("") == name) return &*it;
        return nullptr;
    }

    std::map<std::string, std::string> tokens{{"Asha", "tok-a"}, {"Ravi", "tok-r"}, {"Mina", "tok-m"}};
    engine::RoomsBroker broker;
    std::unique_ptr<engine::RoomsClient> opponent;
    std::vector<engine::RoomEvent> got;
};

}  // namespace pooltest
