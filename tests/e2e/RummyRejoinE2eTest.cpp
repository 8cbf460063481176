// The rummy rejoin end to end: the runner `ventro` on the real clock against the stand-in over TLS. A first
// run plays tests/standin/scenarios/rummy.json up to the player's turn and ends there; the runner then starts
// again on the same data (the stand-in now playing rummy-rejoin.json), signs in by itself, is told of the
// running table, asks to rejoin ("RJT") and lands on the rebuilt table: in the middle of the player's turn,
// while the player has to declare, or on a private table left with too few players.

#include <gtest/gtest.h>

#include <string>

#include "RunnerOnStandin.h"

namespace {

using Json = ventro::test::StandinProcess::Json;

class RummyRejoin : public ventro::test::RunnerOnStandin {
  protected:
    RummyRejoin() : RunnerOnStandin("rummy.json") {}

    /// Signs in, joins the points table and stops on the player's own turn (the first run).
    void quitInTheMiddleOfATurn() {
        const std::string out = run(
            "wait scene Login 30\n" + std::string(kMobileSignIn) +
            "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\n"
            "click Btn_PointRummy\n"
            "wait shown "
            "Canvas/RummyDashboard/CenterContent_Rummy/RummyTypeScreen/GameTypePopUpParent/GameTypePopUp\n"
            "click Btn_PlayPointRummy\nwait shown "
            "PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp\n"
            "click Btn_Ok\nwait scene Rummy 30\nwait phase CardPick 30\ntable\n");
        ASSERT_NE(out.find("table phase CardPick"), std::string::npos) << out << log();
    }
    /// The stand-in plays rummy-rejoin.json, its "RJT" answered as `answer` names ("" for the turn).
    static void rejoinScenario(const std::string& answer = "") {
        Json scenario = Json::parse(
            readFile(ventro::test::StandinProcess::standinDir() + "/scenarios/rummy-rejoin.json"));
        Json& requests = scenario["requests"];
        if (!answer.empty()) requests["RJT"] = requests["RJT " + answer];
        standin_->control({{"op", "scenario"}, {"scenario", scenario}});
        standin_->control({{"op", "clear"}});
    }
};

TEST_F(RummyRejoin, ARestartInTheMiddleOfATurnLandsOnTheRebuiltTableAndPlayGoesOn) {
    quitInTheMiddleOfATurn();
    rejoinScenario();
    const std::string out =
        run("wait scene Rummy 30\nwait phase CardPick 10\ntable\nhand\n"
            "card tap closed\nwait phase CardDiscard 10\nwait hand settled\nhand\n");
    const auto rjt = requests("RJT");
    ASSERT_EQ(rjt.size(), 1u) << out << log();
    EXPECT_EQ(rjt[0], Json::parse(R"({"en":"RJT","data":{"_id":"u-1001","gt":"rummy"}})"));
    EXPECT_TRUE(has(out, R"(table "rt-1001" seats 4 players 4 tst "RoundStarted")")) << out;
    EXPECT_TRUE(has(out, "table phase CardPick status Playing")) << out;
    EXPECT_NE(out.find(R"(seat 0 server 2 name "Asha" chips "120.5")"), std::string::npos) << out;
    EXPECT_NE(out.find(R"(seat 2 server 0 name "Ravi")"), std::string::npos) << out;
    EXPECT_NE(out.find("ring turn 1"), std::string::npos) << out;  // about 18 s left of the turn
    EXPECT_TRUE(has(out, "table popup hidden")) << out;
    EXPECT_NE(out.find(R"(hand table wild "k-7-2"* open "k-12-2")"), std::string::npos) << out;
    EXPECT_TRUE(has(out, "hand phase CardPick tst \"RoundStarted\" cards 13 groups 4")) << out;
    EXPECT_NE(out.find(R"(group 0 label "Pure Sequence" green: f-3-1@40 f-4-1@)"), std::string::npos)
        << out;  // the stored groups, laid out
    EXPECT_TRUE(has(out, "hand phase CardDiscard tst \"RoundStarted\" cards 14 groups 4")) << out;
    EXPECT_EQ(requests("PFCD").size(), 1u) << out;
    EXPECT_NE(out.find("j-1-1@714 f-7-1*@760"), std::string::npos)
        << out;  // the picked card ends the last group
    EXPECT_EQ(log().find("rejoin:"), std::string::npos) << log();
}

TEST_F(RummyRejoin, ARestartWhileThePlayerHasToDeclareShowsTheBannerTheDeclareRingAndTheFinishSlot) {
    quitInTheMiddleOfATurn();
    rejoinScenario("declaring");
    const std::string out =
        run("wait scene Rummy 30\nwait phase Finish 10\ntable\nhand\nclick Btn_Declare\nwait sent DECL\nwait "
            "phase Declare 10\n"
            "table\n");
    EXPECT_TRUE(has(out, R"(table "rt-1001" seats 4 players 4 tst "Finished")")) << out << log();
    EXPECT_TRUE(has(out, "table phase Finish status Playing")) << out;
    EXPECT_TRUE(has(out, R"(table declare "Ravi has finished. Group your cards and declare.")")) << out;
    EXPECT_NE(out.find(R"(seat 0 server 2 name "Asha")"), std::string::npos) << out;
    EXPECT_NE(out.find(R"(label "DECLARING" ring declare 2)"), std::string::npos) << out;
    EXPECT_NE(out.find(R"(seat 2 server 0 name "Ravi" chips "120.5" badge "" label "DECLARING")"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(R"(open "k-12-2")"), std::string::npos) << out;
    EXPECT_NE(out.find(R"(hand finish "c-5-1")"), std::string::npos) << out;
    EXPECT_EQ(requests("DECL").size(), 1u) << out;
    EXPECT_NE(out.find(R"(label "DECLARED")"), std::string::npos) << out;
}

TEST_F(RummyRejoin, APrivateTableLeftWithTooFewPlayersWaitsAndOffersItsCode) {
    quitInTheMiddleOfATurn();
    rejoinScenario("private");
    const std::string out = run("wait scene Rummy 30\ntable\n");
    EXPECT_TRUE(has(out, R"(table "rt-1001" seats 4 players 2 tst "")")) << out << log();
    EXPECT_TRUE(has(out, R"(table alert shown "Waiting for other players to join.")")) << out;
    EXPECT_TRUE(has(out, R"(table invite shown "PV-4412")")) << out;
    EXPECT_TRUE(has(out, "table countdown off")) << out;
}

}  // namespace
