// The game tables' and the wallet's request builders: exact JSON, key order and value forms, and the hand
// report's sorting of groups with the meld tests.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/json/JsonWriter.h"
#include "link/SocketEventManager.h"
#include "lobby/VentroController.h"
#include "pool/ReConnectionHandler.h"
#include "rummy/CardManager.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GS.h"

namespace {

using engine::Json;
using M = SocketEventManager;

// A hand: groups separated by "|", cards by blanks ("k-12-1"); "*" after a card marks it wild.
M::HandGroups hand(const std::string& text) {
    M::HandGroups groups(1);
    std::istringstream in(text);
    for (std::string token; in >> token;) {
        if (token == "|") {
            groups.emplace_back();
            continue;
        }
        const bool wild = token.back() == '*';
        if (wild) token.pop_back();
        const auto dash = token.find('-');
        M::HandCard c;
        c.name = token;
        c.card.type = token.substr(0, dash);
        c.card.number = std::stoi(token.substr(dash + 1));
        c.card.wildorNot = wild;
        groups.back().push_back(c);
    }
    return groups;
}

struct HandCase {
    const char* groups;
    const char* report;
};

TEST(HandReport, SortsEachGroupIntoPureSequenceImpureSequenceSetOrOther) {
    const HandCase cases[] = {
        {"k-1-1 k-2-1 k-3-1 | f-12-1 f-13-1 f-1-2 | l-7-1 c-7-2 k-7-1 | j-0-1 f-4-1",
         R"({"en":"SCD","data":{"gCards":{"pure":[["k-1-1","k-2-1","k-3-1"],["f-12-1","f-13-1","f-1-2"]],"seq":[],)"
         R"("set":[["l-7-1","c-7-2","k-7-1"]],"dwd":[["j-0-1","f-4-1"]]}}})"},
        // A wild card and a printed joker fill the gaps of a run: impure, not pure.
        {"l-4-1 c-9-1* l-6-1 | k-5-1 j-0-2 k-7-1",
         R"({"en":"SCD","data":{"gCards":{"pure":[],"seq":[["l-4-1","c-9-1","l-6-1"],["k-5-1","j-0-2","k-7-1"]],"set":[],"dwd":[]}}})"},
        // Two decks: the same card twice is no set; a king-ace-two wrap is no run.
        {"f-9-1 f-9-2 k-9-1 | c-13-1 c-1-1 c-2-1",
         R"({"en":"SCD","data":{"gCards":{"pure":[],"seq":[],"set":[],"dwd":[["f-9-1","f-9-2","k-9-1"],["c-13-1","c-1-1","c-2-1"]]}}})"},
        {"k-3-1 | f-2-1 f-3-1",
         R"({"en":"SCD","data":{"gCards":{"pure":[],"seq":[],"set":[],"dwd":[["k-3-1"],["f-2-1","f-3-1"]]}}})"},
    };
    for (const HandCase& c : cases)
        EXPECT_EQ(engine::writeJson(M::HandReport(hand(c.groups))), c.report) << c.groups;
}

TEST(HandReport, ReadsTheCardManagersHandWhenThereIsOne) {
    engine::Engine e;
    engine::SceneObject* table = e.createObject("Table");
    auto* manager = table->addComponent<CardManager>();
    auto card = [&](const char* name, const char* suit, int number) {
        engine::SceneObject* o = e.createObject(name, table);
        auto* c = o->addComponent<CardController>();
        c->card.type = suit;
        c->card.number = number;
        return engine::Handle<CardController>(c);
    };
    manager->card_group_list = {{card("f-5-1", "f", 5), card("f-6-1", "f", 6), card("f-7-1", "f", 7)},
                                {card("k-2-2", "k", 2)}};
    EXPECT_EQ(
        engine::writeJson(M::SCD(hand("l-1-1 l-1-2"))),
        R"({"en":"SCD","data":{"gCards":{"pure":[["f-5-1","f-6-1","f-7-1"]],"seq":[],"set":[],"dwd":[["k-2-2"]]}}})");
}

/// The signed-in player, the rummy table and the running game as the builders read them.
class Builders : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SceneObject* root = engine_.createObject("Persistent");
        GS* gs = root->addComponent<GS>();
        gs->_userData.Id = "u-1";
        gs->_userData.Name = "Asha \"A\"";
        gs->CurrentPoolPlayingTableId = "pt-9";
        RummyPlayingManager* rummy = root->addComponent<RummyPlayingManager>();
        rummy->_TableData.TableId = "rt-4";
        rummy->_MyData.seatIndex = 3;
        root->addComponent<VentroController>()->CurrentPlaingBootValue = 12.5;
        ReConnectionHandler* r = root->addComponent<ReConnectionHandler>();
        r->SolidUserId = "u-1";
        r->StripesUserId = "";
    }
    engine::Engine engine_;
};

TEST_F(Builders, EveryRequestHasItsExactKeysOrderAndValueForms) {
    const std::vector<M::BallRecord> balls = {{"cue", 1.5f, 6.08f, -2.25f, 0, 90, 180},
                                              {"8", 0, 0, 0.1f, 0, 0, 0}};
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
    for (const auto& [built, expected] : cases) EXPECT_EQ(engine::writeJson(built), expected);
}

TEST(BuildersWithoutState, SendBlanksWhenNoPlayerOrTableExists) {
    EXPECT_EQ(engine::writeJson(M::DC()), R"({"en":"DC","data":{"tbid":"","si":0}})");
    EXPECT_EQ(engine::writeJson(M::WD("u-2")), R"({"en":"WD","data":{"uid":"u-2","t_id":"","boot":"0"}})");
    EXPECT_EQ(engine::writeJson(M::PFCD()), R"({"en":"PFCD","data":{"id":""}})");
}

}  // namespace
