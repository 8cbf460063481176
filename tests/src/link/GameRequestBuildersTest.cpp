// The game tables' and the wallet's request builders: exact JSON, key order and value forms, with the
// running game read through the hand-overs its subsystems supply.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/json/JsonWriter.h"
#include "link/SocketEventManager.h"
#include "shell/GS.h"
#include "shell/HandOver.h"

namespace {

using engine::Json;
using M = SocketEventManager;

/// The signed-in player, the rummy table and the running game as the builders read them.
class Builders : public ::testing::Test {
  protected:
    // The values differ from source to source, so a builder that reads the wrong one shows in its
    // JSON: "u-1" is the player, "pt-9" the pool table, "rt-4" with seat 3 the rummy table and
    // 12.5 the stake. The builders take none of these as arguments, so all must be in place before
    // the first call.
    void SetUp() override {
        engine::SceneObject* root = engine_.createObject("Persistent");
        GS* gs = root->addComponent<GS>();
        gs->_userData.Id = "u-1";
        // No request below writes this name. The "Asha" in the bank requests comes from their
        // arguments.
        gs->_userData.Name = "Asha \"A\"";
        gs->CurrentPoolPlayingTableId = "pt-9";
        // Stands in for a running rummy table: DC, RMLT and LEAVE_ROOM take "rt-4" from it, and
        // the first two also the seat.
        HandOver::RummySeat = [] { return HandOver::RummySeatRecord{"rt-4", 3}; };
        HandOver::MatchStake = [] { return 12.5; };
        // The two ids become solidballuserid and stripesballuserid in that order. The second is
        // left blank to show that TURNPASS still writes its key.
        HandOver::PoolBallOwners = [] { return HandOver::BallOwners{"u-1", ""}; };
    }
    // The hand-overs are static and would outlive the fixture. Without the reset, the tests that
    // expect no table could still find "rt-4" and the 12.5 stake.
    void TearDown() override { HandOver::Reset(); }
    engine::Engine engine_;
};

// Keys whose value does not apply stay in the request with a blank: pooltype for chess, proToken
// without a promotion even though a 5 was passed, mode for the unknown "paypal", and imageBack for
// a "pan" document. Bank details are blanked when the type is "upi", and the UPI id when it is
// "bank".
TEST_F(Builders, EveryRequestHasItsExactKeysOrderAndValueForms) {
    // The numbers are x, y, z, rotx, roty and rotz. Neither 6.08f nor 0.1f is exact in binary, so
    // the expected 6.08 and 0.1 show that the float is not widened first; as a double, 0.1f would
    // come out near 0.10000000149.
    const std::vector<M::BallRecord> balls = {{"cue", 1.5f, 6.08f, -2.25f, 0, 90, 180},
                                              {"8", 0, 0, 0.1f, 0, 0, 0}};
    // The builders run while this table is filled, which is after SetUp. Amounts go out as text,
    // such as "2.5" and "20000", while seats, squares and coordinates are plain numbers. WD writes
    // the uid it is given, here "u-2", and not the signed-in player. RRB drops the blanks around
    // its code, and CHECK_RFC shows a quote being escaped.
    const std::pair<Json, const char*> cases[] = {
        {M::PFCD(), R"({"en":"PFCD","data":{"id":"u-1"}})"},
        {M::PFOD(), R"({"en":"PFOD","data":{"id":"u-1"}})"},
        {M::DSCRD("k-12-1"), R"({"en":"DSCRD","data":{"card":"k-12-1"}})"},
        {M::FNS("j-0-2"), R"({"en":"FNS","data":{"card":"j-0-2"}})"},
        {M::DC(), R"({"en":"DC","data":{"tbid":"rt-4","si":3}})"},
        {M::DRC(), R"({"en":"DRC","data":""})"},
        {M::RMLT(), R"({"en":"RMLT","data":{"id":"u-1","tbid":"rt-4","si":3}})"},
        {M::LEAVE_ROOM(), R"({"en":"LEAVE_ROOM","data":{"tbid":"rt-4"}})"},
        {M::PLAYPOOL(50, "room-1", VentroSelectionType::EightBallPool, "Bronze"),
         R"({"en":"PLAYPOOL","data":{"uid":"u-1","bv":"50","tbid":"room-1","leveltype":"Bronze","pooltype":"8ballpool"}})"},
        {M::PLAYPOOL(2.5, "room-2", VentroSelectionType::NineBallPool, "Ruby"),
         R"({"en":"PLAYPOOL","data":{"uid":"u-1","bv":"2.5","tbid":"room-2","leveltype":"Ruby","pooltype":"9ballpool"}})"},
        {M::PLAYPOOL(0, "room-3", VentroSelectionType::Chess, "God"),
         R"({"en":"PLAYPOOL","data":{"uid":"u-1","bv":"0","tbid":"room-3","leveltype":"God","pooltype":""}})"},
        {M::WUL(), R"({"en":"WUL","data":{"uid":"u-1"}})"},
        {M::TAKESHORT(0.5f, 0, -1, 37.25f),
         R"({"en":"TAKESHORT","data":{"uid":"u-1","shortdirectionX":0.5,"shortdirectionY":0,"shortdirectionZ":-1,"shortForce":37.25}})"},
        {M::FINALBALLSPOS(balls),
         R"({"en":"FINALBALLSPOS","data":{"finalballposlist":[{"ballName":"cue","x":1.5,"y":6.08,"z":-2.25,"rotx":0,"roty":90,"rotz":180},)"
         R"({"ballName":"8","x":0,"y":0,"z":0.1,"rotx":0,"roty":0,"rotz":0}]}})"},
        {M::POTEDBALL({"3", "11"}), R"({"en":"POTEDBALL","data":{"uid":"u-1","potedballList":["3","11"]}})"},
        {M::STRIPSBALL({}), R"({"en":"STRIPSBALL","data":{"uid":"u-1","stripesballList":[]}})"},
        {M::SOLIDBALL({"1"}), R"({"en":"SOLIDBALL","data":{"uid":"u-1","solidballList":["1"]}})"},
        {M::BALLSTABLE(), R"({"en":"BALLSTABLE","data":{"uid":"u-1"}})"},
        {M::TURNPASS("u-2", {balls[1]}, {"3"}, {"1", "2"}, {"9"}, true, {"1", "2", "8", "9"}),
         R"({"en":"TURNPASS","data":{"tid":"u-2","isballdecided":true,"finalballposlist":[{"ballName":"8","x":0,"y":0,"z":0.1,"rotx":0,"roty":0,"rotz":0}],)"
         R"("potedballList":["3"],"solidballList":["1","2"],"stripesballList":["9"],"availableballList":["1","2","8","9"],)"
         R"("solidballuserid":"u-1","stripesballuserid":""}})"},
        {M::WD("u-2"), R"({"en":"WD","data":{"uid":"u-2","t_id":"pt-9","boot":"12.5"}})"},
        {M::GVM(6, 4), R"({"en":"GVM","data":{"uid":"u-1","source":[6,4]}})"},
        {M::MOVE({6, 4}, {4, 4}, "WhitePawn", false, 5),
         R"({"en":"MOVE","data":{"uid":"u-1","source":[6,4],"dest":[4,4],"tokenname":"WhitePawn","promotion":false,"proToken":""}})"},
        {M::MOVE({1, 0}, {0, 0}, "WhitePawn", true, 5),
         R"({"en":"MOVE","data":{"uid":"u-1","source":[1,0],"dest":[0,0],"tokenname":"WhitePawn","promotion":true,"proToken":"5"}})"},
        {M::MOVE({6, 7}, {7, 7}, "BlackPawn", true, -5),
         R"({"en":"MOVE","data":{"uid":"u-1","source":[6,7],"dest":[7,7],"tokenname":"BlackPawn","promotion":true,"proToken":"-5"}})"},
        {M::UPDATECHIPS(20000), R"({"en":"UPDATECHIPS","data":{"chips":"20000"}})"},
        {M::CASHFREE_REQ(150.75, "startTransaction", ""),
         R"({"en":"CASHFREE_REQ","data":{"_id":"u-1","TXN_AMOUNT":"150.75","orderCurrency":"INR","paymentOption":"startTransaction","cpid":""}})"},
        {M::DS(), R"({"en":"DS","data":""})"},
        {M::WITHDRAW_REQ_DATA(), R"({"en":"WITHDRAW_REQ_DATA","data":""})"},
        {M::WITHDRAW("500.0", "upi"), R"({"en":"WITHDRAW","data":{"amount":"500.0","mode":"upi"}})"},
        {M::WITHDRAW("500", "paypal"), R"({"en":"WITHDRAW","data":{"amount":"500","mode":""}})"},
        {M::UWM("bank"), R"({"en":"UWM","data":{"mode":"bank"}})"},
        {M::ADDBANKDATA("12345", "SBIN0001", "SBI", "Asha", "asha@upi", "bank"),
         R"({"en":"ADDBANKDATA","data":{"t":"bank","number":"12345","IFSC":"SBIN0001","bank_name":"SBI","a_h_name":"Asha","upi":""}})"},
        {M::ADDBANKDATA("12345", "SBIN0001", "SBI", "Asha", "asha@upi", "upi"),
         R"({"en":"ADDBANKDATA","data":{"t":"upi","number":"","IFSC":"","bank_name":"","a_h_name":"Asha","upi":"asha@upi"}})"},
        {M::UDV("aadhar", "123412341234", "", "", "", "up/front.png", "up/back.png"),
         R"({"en":"UDV","data":{"t":"aadhar","number":"123412341234","IFSC":"","bank_name":"","a_h_name":"","image":"up/front.png","imageBack":"up/back.png"}})"},
        {M::UDV("pan", "ABCDE1234F", "", "", "", "up/pan.png", "up/stray.png"),
         R"({"en":"UDV","data":{"t":"pan","number":"ABCDE1234F","IFSC":"","bank_name":"","a_h_name":"","image":"up/pan.png","imageBack":""}})"},
        {M::RRB("  VN42 "), R"({"en":"RRB","data":{"rfc":"VN42"}})"},
        {M::CHECK_RFC("VN\"42"), R"({"en":"CHECK_RFC","data":{"rfc":"VN\"42"}})"},
    };
    // Compares the written text, not the parsed values, because parsing could hide a changed key
    // order or a number that has become a string.
    for (const auto& [built, expected] : cases) EXPECT_EQ(engine::writeJson(built), expected);
}

TEST_F(Builders, TheTurnReportOfAFullTableIsWrittenByteForByte) {
    // Sixteen balls anywhere on the table at any angle: each coordinate is written as the float's
    // shortest text and each angle as its 7-digit text, whatever shortcut the writer takes.
    engine::Random r(29);
    std::vector<M::BallRecord> balls;
    // Ball 0 is the cue ball, the rest go by their number. The last angle is drawn close to zero
    // to reach small values, except for ball 5, whose exact 90 has no fraction.
    for (int i = 0; i < 16; ++i)
        balls.push_back({i == 0 ? "CueBall" : std::to_string(i), r.range(-9.0f, 9.0f), 6.08f,
                         r.range(-4.5f, 4.5f), r.range(-180.0f, 180.0f), r.range(-180.0f, 180.0f),
                         i == 5 ? 90.0f : r.range(-0.01f, 0.01f)});
    // Put together by hand without the JSON writer, so a slip in the writer cannot appear on both
    // sides. Only the number texts come from the engine's format functions.
    std::string expected =
        R"({"en":"TURNPASS","data":{"tid":"u-2","isballdecided":false,"finalballposlist":[)";
    for (const M::BallRecord& b : balls) {
        expected += R"({"ballName":")" + b.ballName + R"(","x":)" + engine::formatRoundTrip(b.x) +
                    R"(,"y":)" + engine::formatRoundTrip(b.y) + R"(,"z":)" + engine::formatRoundTrip(b.z) +
                    R"(,"rotx":)" + engine::formatFloat(b.rotx) + R"(,"roty":)" +
                    engine::formatFloat(b.roty) + R"(,"rotz":)" + engine::formatFloat(b.rotz) + "},";
    }
    // Each ball ends in "},", so the last comma is overwritten to close the list. This needs at
    // least one ball; with none, the opening bracket would be lost.
    expected.back() = ']';
    // Empty lists are still written, as [], and the keys keep their places.
    expected += R"(,"potedballList":[],"solidballList":[],"stripesballList":[],"availableballList":[],)"
                R"("solidballuserid":"u-1","stripesballuserid":""}})";
    EXPECT_EQ(engine::writeJson(M::TURNPASS("u-2", balls, {}, {}, {}, false, {})), expected);
}

// A plain TEST without the fixture, so there is no engine, no GS and no hand-over. The keys stay,
// with "" for ids and 0 for the seat.
TEST(BuildersWithoutState, SendBlanksWhenNoPlayerOrTableExists) {
    EXPECT_EQ(engine::writeJson(M::DC()), R"({"en":"DC","data":{"tbid":"","si":0}})");
    // The uid survives because it is an argument; the missing stake is written as the text "0".
    EXPECT_EQ(engine::writeJson(M::WD("u-2")), R"({"en":"WD","data":{"uid":"u-2","t_id":"","boot":"0"}})");
    EXPECT_EQ(engine::writeJson(M::PFCD()), R"({"en":"PFCD","data":{"id":""}})");
}

}  // namespace
