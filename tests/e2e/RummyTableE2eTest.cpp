// The rummy table end to end: the runner `ventro` on the real clock, driven by the README's rummy road,
// against the stand-in game server over TLS playing tests/standin/scenarios/rummy.json: the player joins a
// four-seat points table with two others seated, a fourth sits down later, the exit is confirmed and the
// server's leave answer takes the player back to the dashboard; the stand-in deals, the player sorts, groups
// and taps the closed deck; a deal is played to the declaration (picks from both decks, a discard, another
// seat's turn, a drag into another group, a drag onto the finish slot, the confirmation and the declare);
// the player drops out; on a deals table the turn runs out with the picked card thrown, a finish is taken
// back and made again, and the declaration is invalid; a private table shows its code only to the player
// who created it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RunnerOnStandin.h"

namespace {

using Json = ventro::test::StandinProcess::Json;

class RummyTable : public ventro::test::RunnerOnStandin {
  protected:
    RummyTable() : RunnerOnStandin("rummy.json") {}

    /// True when some line of `out` holds `part`.
    static bool holds(const std::string& out, const std::string& part) {
        return out.find(part) != std::string::npos;
    }
    static std::string signIn() { return std::string("wait scene Login 30\n") + kMobileSignIn; }
    /// The player's requests of the rummy table, in the order the stand-in received them (reports left out).
    /// True when one line of `out` holds both parts.
    static bool lineWith(const std::string& out, const std::string& a, const std::string& b) {
        std::size_t start = 0;
        while (start < out.size()) {
            const std::size_t end = std::min(out.find('\n', start), out.size());
            const std::string line = out.substr(start, end - start);
            if (holds(line, a) && holds(line, b)) return true;
            start = end + 1;
        }
        return false;
    }
    static std::vector<std::string> tableRequests() {
        std::vector<std::string> out;
        for (const Json& r : requests()) {
            const std::string en = r.value("en", "");
            for (const char* kind : {"PFCD", "PFOD", "DSCRD", "FNS", "DECL", "DRC"}) {
                if (en == kind) out.push_back(en);
            }
        }
        return out;
    }
    /// From the dashboard: chooses points rummy (a quick-play join or, after Btn_CreateTable, a private
    /// table) and confirms.
    static std::string pointsRummy() {
        return "click Btn_PointRummy\n"
               "wait shown "
               "Canvas/RummyDashboard/CenterContent_Rummy/RummyTypeScreen/GameTypePopUpParent/GameTypePopUp\n"
               "click Btn_PlayPointRummy\nwait shown "
               "PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp\n"
               "click Btn_Ok\n";
    }
};

TEST_F(RummyTable, TheReadmeRoadSeatsThePlayerAmongTheOthersAndLeavesOnConfirmation) {
    const std::string out =
        run(signIn() + "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\n" +
            pointsRummy() +
            "wait sent FTAJ\nwait scene Rummy\ntable\nwait seated 1\ntable\n"
            "click Btn_Menu\ntable\nclick yes\nwait scene RumyyDashboard\nscene\n");
    // The player sits first in the ring, the others where the server seats them; Kabir joins later.
    EXPECT_TRUE(has(out, R"(seat 0 server 2 name "Asha" chips "2500" badge "" label "" ring off)")) << out;
    EXPECT_TRUE(has(out, R"(seat 1 server 3 name "Meena" chips "3200" badge "" label "" ring off)")) << out;
    EXPECT_TRUE(has(out, R"(seat 2 server 0 name "Ravi" chips "1800" badge "" label "" ring off)")) << out;
    EXPECT_TRUE(has(out, "seat 3 server 1 empty")) << out;
    EXPECT_TRUE(has(out, R"(seat 3 server 1 name "Kabir" chips "900" badge "" label "" ring off)")) << out;
    EXPECT_TRUE(has(out, R"(table header " #T-rt-1001 |Points Rummy - 2 Deck |10")")) << out;
    EXPECT_TRUE(has(out, R"(table alert shown "Waiting for other players to join.")")) << out;
    EXPECT_TRUE(has(out, "table invite hidden")) << out;
    EXPECT_TRUE(
        has(out,
            R"(table popup "exit" header "Exit Game" text "Are you sure want to exit game?" buttons yes no)"))
        << out;
    EXPECT_TRUE(has(out, "scene RumyyDashboard")) << out << log();
    ASSERT_EQ(requests("RMLT").size(), 1u) << log();
    EXPECT_EQ(requests("RMLT")[0],
              Json::parse(R"({"en":"RMLT","data":{"id":"u-1001","tbid":"rt-1001","si":2}})"));
    ASSERT_EQ(requests("LEAVE_ROOM").size(), 1u);
    EXPECT_EQ(requests("LEAVE_ROOM")[0], Json::parse(R"({"en":"LEAVE_ROOM","data":{"tbid":"rt-1001"}})"));
}

TEST_F(RummyTable, TheDealIsSortedGroupedAndReportedAndTheClosedDeckAsked) {
    const std::string out =
        run(signIn() + "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\n" +
            pointsRummy() +
            "wait scene Rummy\nwait tst CardsDealt\nhand\nclick ShortBtn\nwait hand settled\nhand\n"
            "card tap l-9-1\ncard tap c-9-1\ncard tap l-7-1\nhand\nclick GroupBtn\nwait hand settled\nhand\n"
            "wait phase CardPick\ncard tap closed\nwait sent PFCD\nwait hand settled\nhand\ncard tap "
            "closed\ntable\n");
    // One unsorted group after the deal, with the wild sevens marked.
    EXPECT_TRUE(holds(out, "group 0 label \"Invalid (70)\" red: k-12-1@40 f-3-1@100 l-2-1@160 c-9-1@220"))
        << out;
    EXPECT_TRUE(holds(out, "l-7-1*@520")) << out;
    EXPECT_TRUE(holds(out, "hand points 70 shown \"70\"")) << out;
    EXPECT_TRUE(holds(out, "hand table wild \"k-7-2\"* open \"f-9-1\" closed shown")) << out;
    // The two-second countdown before the deal has run out by the first turn.
    EXPECT_TRUE(holds(out, "table countdown off")) << out;
    // Sorted: the two pure sequences first.
    EXPECT_TRUE(holds(out, "group 0 label \"Pure Sequence\" green: f-3-1@40")) << out;
    EXPECT_TRUE(holds(out, "group 2 label \"Invalid (11)\" red: l-2-1")) << out;
    EXPECT_TRUE(holds(out, "hand points 22 shown \"22\"")) << out;
    EXPECT_TRUE(holds(out, "hand selected l-9-1 c-9-1 l-7-1")) << out;
    EXPECT_TRUE(holds(out, "group 2 label \"Set\" green: l-7-1*@")) << out;
    EXPECT_TRUE(holds(out, "hand points 0 shown \"0\"")) << out;
    // The picked card, face up, ends the last group.
    EXPECT_TRUE(holds(out, "group 3 label \"Set\" green: l-2-1@621 c-2-2@667 j-1-1@714 f-7-1*@760")) << out;
    EXPECT_TRUE(holds(out, "table alert shown \"You’ve already picked a card.")) << out;
    const auto reports = requests("SCD");
    ASSERT_EQ(reports.size(), 4u) << log();
    EXPECT_EQ(reports[0]["data"]["gCards"]["dwd"].size(), 1u) << reports[0];
    EXPECT_EQ(
        reports[1]["data"]["gCards"],
        Json::parse(R"({"pure":[["f-3-1","f-4-1","f-5-1","f-6-1"],["k-10-1","k-11-1","k-12-1"]],"seq":[],)"
                    R"("set":[],"dwd":[["l-2-1","l-7-1","l-9-1"],["c-2-2","c-9-1"],["j-1-1"]]})"));
    EXPECT_EQ(
        reports[2]["data"]["gCards"],
        Json::parse(R"({"pure":[["f-3-1","f-4-1","f-5-1","f-6-1"],["k-10-1","k-11-1","k-12-1"]],"seq":[],)"
                    R"("set":[["l-7-1","l-9-1","c-9-1"],["l-2-1","c-2-2","j-1-1"]],"dwd":[]})"));
    ASSERT_EQ(requests("PFCD").size(), 1u) << log();
    EXPECT_EQ(requests("PFCD")[0], Json::parse(R"({"en":"PFCD","data":{"id":"u-1001"}})"));
}

TEST_F(RummyTable, ADealIsPlayedToTheDeclaration) {
    const std::string out = run(
        signIn() + "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\n" +
        pointsRummy() +
        "wait scene Rummy\nwait tst CardsDealt\nclick ShortBtn\nwait hand settled\nwait phase CardPick\n"
        "card tap closed\nwait sent PFCD\nwait hand settled\ncard tap k-12-1\ntable\nclick DiscardBtn\n"
        "wait sent DSCRD\nwait hand settled\nhand\nwait phase CardPick\nhand\ncard tap open\nwait sent PFOD\n"
        "wait hand settled\ncard drag c-13-2 k-11-1\nwait hand settled\nhand\ncard drag l-9-1 finish\n"
        "wait hand settled\nhand\ntable\nclick yes\nwait sent FNS\nwait phase Finish\ntable\n"
        "click Btn_Declare\nwait sent DECL\nwait phase Declare\ntable\nhand\n");
    EXPECT_TRUE(holds(out, R"(table buttons "ShortBtn DiscardBtn FinishBtn")")) << out;
    // The discard left the hand; the other seat's discard lies on the open deck for the next pick.
    EXPECT_TRUE(holds(out, "hand phase TurnPass")) << out;
    EXPECT_TRUE(holds(out, R"(open "c-13-2")")) << out << log();
    // The picked card dragged onto the king of the second group joins it.
    EXPECT_TRUE(holds(out, "k-11-1@")) << out;
    EXPECT_TRUE(holds(out, R"(hand finish "l-9-1")")) << out;
    EXPECT_TRUE(holds(out, R"(table popup "finish" header "Finish Game")")) << out;
    EXPECT_TRUE(holds(out, R"(table declare "You have finished. Group your cards and declare.")")) << out;
    EXPECT_TRUE(holds(out, "table phase Declare status Declare")) << out;
    EXPECT_TRUE(holds(out, R"(label "DECLARED")")) << out;
    EXPECT_EQ(tableRequests(), (std::vector<std::string>{"PFCD", "DSCRD", "PFOD", "FNS", "DECL"})) << log();
    EXPECT_EQ(requests("DSCRD")[0]["data"]["card"], "k-12-1");
    EXPECT_EQ(requests("FNS")[0]["data"]["card"], "l-9-1");
    // The declaration names the thirteen cards left after the finish, the card picked from the open deck
    // among them.
    const Json declared = requests("DECL")[0]["data"]["dCards"];
    std::size_t cards = declared["dwd"].size();
    for (const char* kind : {"pure", "seq", "set"}) {
        for (const Json& g : declared[kind]) cards += g.size();
    }
    EXPECT_EQ(cards, 13u) << declared;
    EXPECT_NE(declared.dump().find("c-13-2"), std::string::npos) << declared;
    EXPECT_EQ(declared.dump().find("l-9-1"), std::string::npos) << declared;
}

TEST_F(RummyTable, TheDeclarationsResultIsFollowedByTheNextDealsCountdownAndDeal) {
    const std::string screen = "Canvas/RummyTable/winning";
    const std::string out =
        run(signIn() + "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\n" +
            pointsRummy() +
            "wait scene Rummy\nwait tst CardsDealt\nclick ShortBtn\nwait hand settled\nwait phase CardPick\n"
            "card tap closed\nwait sent PFCD\nwait hand settled\ncard tap k-12-1\nclick DiscardBtn\n"
            "wait sent DSCRD\nwait hand settled\nwait phase CardPick\ncard tap open\nwait sent PFOD\n"
            "wait hand settled\ncard drag l-9-1 finish\nwait hand settled\nclick yes\nwait sent FNS\n"
            "wait phase Finish\nclick Btn_Declare\nwait sent DECL\nwait shown " +
            screen +
            "\nresult\ntable\n"
            "wait text " +
            screen +
            "/Footer_WinningScreen/Txt_CenterInstructionTime 4\nresult\ntable\n"
            "wait hidden " +
            screen + "\nwait phase CardPick\nresult\ntable\nhand\n");
    EXPECT_TRUE(holds(out, "result shown")) << out;
    EXPECT_TRUE(holds(out,
                      R"(result row 0 name "Asha" crown cards "f-3 f-4 f-5 f-6 k-10 k-11 c-13 l-2 c-2 j-1 )"
                      R"(l-7* c-9 k-12" points "0" amount "+60")"))
        << out;
    EXPECT_TRUE(holds(out, R"(result row 1 name "Ravi" label "LOST" cards "k-3 k-4 k-5 f-9 l-1" points "20" )"
                           R"(amount "-20")"))
        << out;
    EXPECT_TRUE(
        holds(out, R"(result row 2 name "Meena" label "LOST" cards "c-3 c-8 l-13" points "40" amount "-40")"))
        << out;
    EXPECT_TRUE(holds(out, R"(result wild "k-7")")) << out;
    EXPECT_TRUE(holds(out, R"(result countdown "New game begins in" "4" "seconds")")) << out;
    EXPECT_TRUE(holds(out, R"x(table countdown running "New game begins in 4 second(s)" menu locked)x"))
        << out;
    // The held balances show once the prize chips have gone; the next deal is dealt and played.
    EXPECT_TRUE(holds(out, R"(seat 0 server 2 name "Asha" chips "2560")")) << out;
    EXPECT_TRUE(holds(out, R"(seat 2 server 0 name "Ravi" chips "1780")")) << out;
    EXPECT_TRUE(holds(out, "result hidden")) << out;
    EXPECT_TRUE(holds(out, "c-1-1")) << out;
    EXPECT_TRUE(holds(out, "hand phase CardPick")) << out;
}

TEST_F(RummyTable, APoolGameEndsARoundOverTheLimitThenTheGame) {
    const std::string screen = "Canvas/RummyTable/winning";
    const std::string out = run(
        signIn() +
        "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\n"
        "click Btn_PoolRummy\nwait shown "
        "Canvas/RummyDashboard/CenterContent_Rummy/RummyTypeScreen/GameTypePopUpParent/GameTypePopUp\n"
        "click Btn_PlayPoolRummy\nwait shown PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp\n"
        "click Btn_Ok\nwait sent FTAJPM\nwait scene Rummy\nwait shown " +
        screen + "\nresult\ntable\nwait hidden " + screen + "\nwait shown " + screen + "\nresult\ntable\n");
    // The round end opens at once; the seat over the pool's 101 points is out.
    EXPECT_TRUE(holds(out, R"(result row 0 name "Asha" crown cards "l-3 l-4 l-5" points "0" amount "20")"))
        << out;
    EXPECT_TRUE(holds(
        out, R"(result row 1 name "Ravi" label "ELIMINATED" cards "k-2 c-9*" points "80" amount "102")"))
        << out;
    EXPECT_TRUE(holds(out, R"(result countdown "New round begins in")")) << out;
    EXPECT_TRUE(holds(out, R"(badge "102 PTS")")) << out;
    // The game end opens after the chips and resets the badges.
    EXPECT_TRUE(holds(out, R"(result row 0 name "Asha" crown cards "f-7 f-8 f-9*" points "0" amount "20")"))
        << out;
    EXPECT_TRUE(holds(out, R"(badge "0 PTS")")) << out;
    EXPECT_TRUE(holds(out, R"(result countdown "New game begins in" "-" "seconds")")) << out;
}

TEST_F(RummyTable, ThePlayerDropsOutOfTheDeal) {
    const std::string out =
        run(signIn() + "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\n" +
            pointsRummy() +
            "wait scene Rummy\nwait tst CardsDealt\nwait phase CardPick\nclick DropBtn\ntable\nclick yes\n"
            "wait sent DRC\nwait status Drop\ntable\n");
    EXPECT_TRUE(holds(out, R"(table popup "drop" header "Drop Game")")) << out;
    EXPECT_TRUE(holds(out, R"(seat 0 server 2 name "Asha" chips "2500" badge "" label "DROPPED")"))
        << out << log();
    EXPECT_TRUE(holds(out, "table phase CardPick status Drop")) << out;
    EXPECT_TRUE(holds(out, "table popup hidden")) << out;
    EXPECT_EQ(tableRequests(), std::vector<std::string>{"DRC"});
}

/// From the dashboard: the two-seat deals join, a turn run out, a finish taken back and made again, and an
/// invalid declaration.
std::string dealsRoad() {
    return "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\n"
           "click Btn_DealRummy\nwait shown "
           "Canvas/RummyDashboard/CenterContent_Rummy/RummyTypeScreen/GameTypePopUpParent/GameTypePopUp\n"
           "click Btn_Play_DealRummy\nwait shown "
           "PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp\n"
           "click Btn_Ok\nwait sent FTAJDM\nwait scene Rummy\nwait tst CardsDealt\nwait phase CardPick\n"
           "wait hand settled\ncard tap closed\nwait sent PFCD\nwait phase TurnPass\nwait hand "
           "settled\nhand\n"
           "wait phase CardPick\ncard tap open\nwait sent PFOD\nwait hand settled\ncard tap f-7-1\n"
           "click FinishBtn\nclick no\nwait hand settled\nhand\ncard drag f-7-1 finish\n"
           "wait hand settled\nclick yes\nwait sent FNS\nwait phase Finish\nclick Btn_Declare\n"
           "wait sent DECL\nwait phase TurnPass\n";
}

TEST_F(RummyTable, TheEndOfADealsGameShowsTheAmountsAndOpensAfterTheChips) {
    const std::string out =
        run(signIn() + dealsRoad() + "wait shown Canvas/RummyTable/winning\nresult\ntable\n");
    EXPECT_TRUE(
        holds(out, R"(result row 0 name "Asha" label "LOST" cards "f-1 f-2 f-3" points "80" amount "-10")"))
        << out;
    EXPECT_TRUE(holds(out, R"(result row 1 name "Ravi" crown cards "c-5 c-6 c-7" points "0" amount "+20")"))
        << out;
    EXPECT_TRUE(holds(out, R"(result wild "j-0")")) << out;
    EXPECT_TRUE(holds(out, R"(seat 1 server 1 name "Ravi" chips "2520")")) << out;
}

TEST_F(RummyTable, ATurnRunsOutAFinishIsTakenBackAndTheDeclarationIsInvalid) {
    const std::string out = run(
        signIn() +
        "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\n"
        "click Btn_DealRummy\nwait shown "
        "Canvas/RummyDashboard/CenterContent_Rummy/RummyTypeScreen/GameTypePopUpParent/GameTypePopUp\n"
        "click Btn_Play_DealRummy\nwait shown PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp\n"
        "click Btn_Ok\nwait sent FTAJDM\nwait scene Rummy\nwait tst CardsDealt\nwait phase CardPick\n"
        "wait hand settled\ncard tap closed\nwait sent PFCD\nwait phase TurnPass\nwait hand settled\nhand\n"
        "wait phase CardPick\ncard tap open\nwait sent PFOD\nwait hand settled\ncard tap f-7-1\n"
        "click FinishBtn\nclick no\nwait hand settled\nhand\ncard drag f-7-1 finish\n"
        "wait hand settled\nclick yes\nwait sent FNS\nwait phase Finish\nclick Btn_Declare\n"
        "wait sent DECL\nwait phase TurnPass\nhand\ntable\n");
    // The server threw the picked card when the turn ran out.
    EXPECT_TRUE(lineWith(out, "hand phase TurnPass", " cards 13 ")) << out << log();
    EXPECT_TRUE(holds(out, R"(open "f-7-1")")) << out;
    // "no" while the card still flew to the slot: it came back once there.
    EXPECT_TRUE(lineWith(out, "hand phase CardDiscard", " cards 14 ")) << out;
    EXPECT_TRUE(holds(out, "hand finish empty")) << out;
    // The invalid declaration put the finishing card on the open deck and play goes on.
    EXPECT_TRUE(holds(out, "table phase TurnPass status Playing")) << out;
    EXPECT_EQ(tableRequests(), (std::vector<std::string>{"PFCD", "PFOD", "FNS", "DECL"})) << log();
    EXPECT_EQ(requests("FNS")[0]["data"]["card"], "f-7-1");
}

TEST_F(RummyTable, APrivateTableShowsItsCodeOnlyToItsCreator) {
    const std::string privateView =
        "click Btn_PrivateTable\n"
        "wait shown Canvas/RummyDashboard/CenterContent_Rummy/RummyTypeScreen/Viewport_PrivateTable\n";
    const std::string created = run(signIn() + privateView + "click Btn_CreateTable\n" + pointsRummy() +
                                    "wait sent CREATE_PRIVATE_TABLE\nwait scene Rummy\ntable\n");
    EXPECT_TRUE(has(created, R"(table invite shown "XK42")")) << created << log();
    // The next start signs the same player in by itself.
    const std::string joined =
        run("wait scene RumyyDashboard 30\n" + privateView +
            "type InputField_EnterCodeJoinTable XK42\nendedit InputField_EnterCodeJoinTable\n"
            "click Btn_JoinTable\nwait scene Rummy\ntable\n");
    EXPECT_TRUE(has(joined, "table invite hidden")) << joined << log();
}

}  // namespace
