// The rummy table model that lives with the shell from the first scene on: the table-info message and the
// player's own seat.

#include "ShellSceneFixture.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GS.h"

using namespace shelltest;

namespace {

// The message mixes plain numbers with numbers written as text, and "tjid" holds an extra pair of
// quotes inside its text. The reader has to accept all of these forms. The table kind is added
// separately so that each test can vary it alone.
Json tableInfo(const char* gt) {
    Json d = Json::parse(R"({"_id": "t77", "minS": "2", "ms": 6, "bv": "12.5", "next": "20", "maxbv": 100,
        "raise": "5", "tjid": "\"4412\"", "deck": "2", "round": "0", "ap": "3", "tst": "RoundTimerStarted",
        "tci": "u9", "_ip": "1", "pt": "101", "deals": "3", "tie": "False"})");
    d["gt"] = gt;
    return d;
}

class RummyModel : public ShellScene {
  protected:
    void SetUp() override {
        startSplash();
        frames(1);
    }
    RummyPlayingManager& model() { return *RummyPlayingManager::Inst; }
};

TEST_F(RummyModel, TheTableInfoFillsTheRecordAndGtNamesTheTable) {
    ASSERT_TRUE(model().SetPlayingTableData(tableInfo("Classic")));
    // This is a reference to the model's own record, so it shows the new values after every later
    // SetPlayingTableData call.
    const TableData& t = model()._TableData;
    EXPECT_EQ(t.TableId, "t77");
    EXPECT_EQ(t.MinimumPlayerOnTable, 2);
    EXPECT_EQ(t.MaximumSeatOnTable, 6);
    EXPECT_EQ(t.BootValue, 12.5);
    EXPECT_EQ(t.RaiseNextValue, 20);
    EXPECT_EQ(t.RaiseMaxValue, 100);
    EXPECT_EQ(t.RaiseIncrementValue, 5);
    // The inner quotes are stripped, and the one value fills both the header id and the invite
    // code.
    EXPECT_EQ(t.PlayingTableHeaderId, "4412");
    EXPECT_EQ(t.PrivateTableInviteCode, "4412");
    EXPECT_EQ(t.PlayingTableDeck, "2");
    EXPECT_EQ(t.PlayingTableRound, "0");
    EXPECT_EQ(t.AvailablePlayer, 3);
    EXPECT_EQ(t.TableStatus, "RoundTimerStarted");
    EXPECT_EQ(t.TableCareatorId, "u9");
    EXPECT_EQ(t.IsPrivateTable, 1);

    struct Case {
        const char* gt;
        TableType type;
        TypeOfRummy kind;
        const char* name;
    };
    // The order of the rows matters for the last one. "classic" resets the table type to None, but
    // the kind and the name stay as the "Raise" row before it left them. "Pure" also has type
    // None, yet it sets its own kind and name. The 101 in the pool name comes from "pt" and the 3
    // in the deal name from "deals".
    const Case cases[] = {
        {"Classic", TableType::Classic, TypeOfRummy::POINTS_RUMMY, "Points Rummy"},
        {"Pure", TableType::None, TypeOfRummy::POINTS_RUMMY, "Pure Rummy"},
        {"Pool", TableType::Pool, TypeOfRummy::POOL_RUMMY, "101 Pool Rummy"},
        {"Deal", TableType::Deal, TypeOfRummy::DEALS_RUMMY, "Best of 3 Deals "},
        {"Raise", TableType::Raise, TypeOfRummy::RAISE_RUMMY, "Raise"},
        {"classic", TableType::None, TypeOfRummy::RAISE_RUMMY, "Raise"},  // not recognised: unchanged
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(model().SetPlayingTableData(tableInfo(c.gt))) << c.gt;
        EXPECT_EQ(t._TableType, c.type) << c.gt;
        EXPECT_EQ(model()._TypeOfRummy, c.kind) << c.gt;
        EXPECT_EQ(t.TableName, c.name) << c.gt;
    }
    // The points are stored as a number, the number of deals as text.
    EXPECT_EQ(t.PoolRummyPoint, 101);
    EXPECT_EQ(t.NumberOfDeals, "3");

    Json tie = tableInfo("Deal");
    // The tie flag is the text "False" in the base message and a real true here; when set, it
    // replaces the "Best of 3 Deals " name.
    tie["tie"] = true;
    ASSERT_TRUE(model().SetPlayingTableData(tie));
    EXPECT_EQ(t.TableName, "TieBreaker Deal 1");
    EXPECT_TRUE(model().isDealTieBreaker);
}

TEST_F(RummyModel, AMissingOrBadKeyLeavesThePreviousTableWhole) {
    ASSERT_TRUE(model().SetPlayingTableData(tableInfo("Classic")));
    Json bad = tableInfo("Pool");
    bad["_id"] = "t78";
    // Only this key is bad, while the id and the kind beside it are valid and new. If fields were
    // stored one by one as they are read, t78 or the pool type could show up in the checks below.
    bad["maxbv"] = "lots";
    std::string problem;
    EXPECT_FALSE(model().SetPlayingTableData(bad, &problem));
    EXPECT_NE(problem.find("\"maxbv\""), std::string::npos) << problem;
    const TableData& t = model()._TableData;
    EXPECT_EQ(t.TableId, "t77");  // nothing of the bad message is kept
    EXPECT_EQ(t._TableType, TableType::Classic);
    EXPECT_EQ(t.RaiseMaxValue, 100);
    EXPECT_EQ(t.TableName, "Points Rummy");
    EXPECT_EQ(model()._TypeOfRummy, TypeOfRummy::POINTS_RUMMY);

    Json noPoints = tableInfo("Pool");
    // A pool table needs its points, so the message is refused as a whole and the problem text
    // names the key. A message that is not an object at all is refused too.
    noPoints.erase("pt");
    EXPECT_FALSE(model().SetPlayingTableData(noPoints, &problem));
    EXPECT_NE(problem.find("\"pt\" is missing"), std::string::npos) << problem;
    EXPECT_FALSE(model().SetPlayingTableData(Json(""), &problem));
}

TEST_F(RummyModel, TheOwnSeatIsFoundByTheSignedInId) {
    // The id must be set before the message is read, because the own seat is the entry whose "uid"
    // equals it.
    GS::Inst->_userData.Id = "me";
    // The list starts with an empty entry, which must be passed over in the search but still
    // counts among the three users. The matching id is wrapped in quotes and its seat is text: the
    // model stores me and the number 2, while MyTableData keeps the entry's raw "2".
    Json data = Json::parse(R"({"pi": [{}, {"uid": "other", "si": 0}, {"uid": "\"me\"", "si": "2"}]})");
    ASSERT_TRUE(model().SetMySeatIndex(data));
    EXPECT_EQ(model()._MyData.seatIndex, 2);
    EXPECT_EQ(model()._MyData.userId, "me");
    EXPECT_EQ(model().MyTableData["si"], "2");
    EXPECT_EQ(model().AllUserOnTableData.size(), 3u);

    std::string problem;
    // One message has a seat that is not a number, the other lacks the "pi" list. Both return
    // false before anything is stored.
    EXPECT_FALSE(model().SetMySeatIndex(Json::parse(R"({"pi": [{"uid": "me", "si": "front"}]})"), &problem));
    EXPECT_FALSE(model().SetMySeatIndex(Json::parse(R"({"seats": []})"), &problem));
    EXPECT_EQ(model()._MyData.seatIndex, 2);  // a bad message changes nothing

    // A table without the player (a watcher): no seat of the previous table is kept.
    ASSERT_TRUE(model().SetMySeatIndex(Json::parse(R"({"pi": [{"uid": "x", "si": 1}]})")));
    // An absent player is a valid message, unlike the two above: it returns true and resets the
    // seat to -1 and the id to empty.
    EXPECT_EQ(model()._MyData.seatIndex, -1);
    EXPECT_EQ(model()._MyData.userId, "");
    EXPECT_EQ(model().AllUserOnTableData.size(), 1u);
}

TEST_F(RummyModel, CardTextsGiveTheirPictureNames) {
    // Only a capital J gives the joker picture. Other texts lose their last part and any spaces,
    // so " k - 12 -1" becomes k-12, and a small j is treated like any other letter.
    EXPECT_EQ(RummyPlayingManager::retruncardname("J-0-1"), "card_joker");
    EXPECT_EQ(RummyPlayingManager::retruncardname("j-0-1"), "j-0");
    EXPECT_EQ(RummyPlayingManager::retruncardname("f-1-2"), "f-1");
    EXPECT_EQ(RummyPlayingManager::retruncardname(" k - 12 -1"), "k-12");
}

TEST_F(RummyModel, AFreshModelHasNoSeatAndPracticeMode) {
    // Seats count from 0, so -1 marks that none is taken. The private-table field starts at -1 in
    // the same way, apart from the values a message can bring.
    EXPECT_EQ(model()._MyData.seatIndex, -1);
    EXPECT_EQ(model()._GameMode, GameMode::Practice);
    EXPECT_EQ(model()._GameModeType, GameModeType::Normal);
    EXPECT_EQ(model()._TableData.IsPrivateTable, -1);
}

}  // namespace
