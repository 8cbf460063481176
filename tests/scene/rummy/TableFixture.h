#pragma once
// Scene tests of the rummy table: the lobby's fixture signed in as "u-1", joined to a table through the
// table-info answer, so that the real scene "Rummy" starts with the seats of the message.

#include <string>
#include <vector>

#include "../lobby/LobbySceneFixture.h"
#include "engine/ui/Input.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingPopUp.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayer.h"
#include "rummy/RummyPlayingManager.h"

namespace tabletest {

using engine::Json;

/// A seat entry of "pi" with every key the seating reads, `changes` merged over it.
inline Json seatEntry(int si, const std::string& uid, const std::string& changes = "{}") {
    Json e = Json::parse(R"({"un":"","pp":"4","Chips":"1500","totalCash":"75.5","upc":"1200","s":"playing",)"
                         R"("dps":"0","tdps":"0"})");
    e["si"] = si;
    e["uid"] = uid;
    e["un"] = "P-" + uid;
    e.update(Json::parse(changes));
    return e;
}

/// A table object with every key the table record reads, `changes` merged over it.
inline Json tableData(const std::string& changes) {
    Json t = Json::parse(
        R"({"_id":"rt-0","minS":2,"ms":4,"bv":"10","gt":"Classic","next":"0","maxbv":"0","raise":"0",)"
        R"("tjid":"T-1","deck":"2","round":"0","ap":1,"tst":"","tci":"","_ip":"0","firstPick":true,)"
        R"("mode":"practice","pi":[]})");
    t.update(Json::parse(changes));
    return t;
}

class TableScene : public lobbytest::LobbyScene {
  protected:
    void SetUp() override { open("GameSelection"); }

    RummyPlayingManager& model() { return *RummyPlayingManager::Inst; }
    PlayingController& table() { return *PlayingController::Inst; }
    PlayingUIRummy& ui() { return *PlayingUIRummy::Inst; }

    /// A new table for each case of a table of cases.
    void fresh() {
        if (used_) {
            TearDown();
            SetUp();
        }
        used_ = true;
    }
    /// Joins a table with this data object and runs until the table has started.
    void join(const Json& data) {
        receive(engine::writeJson(Json{{"en", "RMGTI"}, {"data", data}}));
        ASSERT_TRUE(runUntil([] { return static_cast<bool>(PlayingController::Inst); })) << dumpLog();
        frames(2);
    }
    /// A four-seat points table with the player at `mySeat` and the others of `others`.
    void joinWith(int seats, int mySeat, const std::vector<int>& others, const std::string& changes = "{}") {
        Json pi = Json::array();
        pi.push_back(seatEntry(mySeat, "u-1"));
        for (int s : others) pi.push_back(seatEntry(s, "o-" + std::to_string(s)));
        Json t = tableData(changes);
        t["ms"] = seats;
        t["ap"] = static_cast<int>(others.size()) + 1;
        t["pi"] = pi;
        join(t);
    }
    void event(const std::string& en, const std::string& data) {
        receive(R"({"en":")" + en + R"(","data":)" + data + "}");
    }

    /// Ring positions as "position:seat:name" for the seated views, in ring order.
    std::string ring() {
        std::string out;
        for (std::size_t p = 0; p < table().playerList.size(); ++p) {
            RummyPlayer* v = table().playerList[p].get();
            if (!out.empty()) out += " ";
            out += std::to_string(p) + ":" + std::to_string(v->playerSitedWithIndex) + ":" +
                   (v->_SeatStatus == SeatStatus::Allowed ? v->_PlayerData.userName : "-");
        }
        return out;
    }
    RummyPlayer& seatShowing(int si) {
        for (const auto& h : table().playerList) {
            if (h->playerSitedWithIndex == si) return *h;
        }
        throw std::runtime_error("no view shows seat " + std::to_string(si));
    }
    /// Clicks with a second finger on the screen as well.
    std::string clickWithTwoFingers(const std::string& name) {
        engine::Input::current().touchDown(7, {5, 5});
        std::string refused = click(name);
        engine::Input::current().touchUp(7);
        frames(2);
        return refused;
    }

  private:
    bool used_ = false;
};

}  // namespace tabletest
