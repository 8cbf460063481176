// Rebuilding a running table from "RJTR" (and "RMGTI" while the table runs), on the manual clock: every
// table status with the player playing, standing, watching or declaring; the header's round; the guards
// that end the rebuild or one part of it; card texts that do not read; the money mode of the message; and
// the sign-in road: the "Reconnecting..." overlay, its give-up after 10 s, and the table's start that
// rebuilds the table from the rejoin's answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rummy/CardController.h"
#include "rummy/CardManager.h"
#include "rummy/TimeManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/HandOver.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/Preloader.h"

namespace tabletest {
namespace {

// The same thirteen cards as kGroups below, here in the order they were dealt. The two lists have
// to agree: a stored grouping that names a card twice or leaves cards out gives way to one single
// group in the order of "cards", and the checks that expect four groups would then fail.
constexpr const char* kCards =
    R"(["k-12-1","f-3-1","l-2-1","c-9-1","f-6-1","k-10-1","j-1-1","f-5-1","l-7-1","c-2-2","k-11-1","f-4-1","l-9-1"])";
// Four groups of 4 + 3 + 3 + 3 cards. The count of four is used later as the sign that the stored
// grouping was taken, since the fallback would give one group.
constexpr const char* kGroups =
    R"([["f-3-1","f-4-1","f-5-1","f-6-1"],["k-10-1","k-11-1","k-12-1"],["l-2-1","l-7-1","l-9-1"],)"
    R"(["c-2-2","c-9-1","j-1-1"]])";

/// A running four-seat points table: the player at seat 2 holding a stored hand, others at 0 and 3.
Json running(const std::string& tst, const std::string& changes = "{}") {
    // The last entry of "oDeck" is the top of the pile, so "c-7-1" is the open card here. It
    // shares its number with the wild card "k-7-2", which lets a test check the wild mark on the
    // open deck as well.
    Json t = tableData(R"({"ms":4,"ap":3,"stdP":[],"wildCard":"k-7-2","oDeck":["f-9-1","c-7-1"],)"
                       R"("trnuid":"u-1","Timer":"20","fnsPlayer":"0","asi":[],"mode":"cash"})");
    t["tst"] = tst;
    Json own = seatEntry(2, "u-1");
    own["cards"] = Json::parse(kCards);
    own["gCards"] = Json::parse(kGroups);
    // The place in this array is not the seat number: the player sits at seat 2 but is entry 1,
    // and the player at seat 3 is entry 2. Tests that edit data["pi"][1] therefore change the
    // player's own entry.
    t["pi"] = Json::array({seatEntry(0, "o-0"), own, seatEntry(3, "o-3")});
    // Merged last, so a change wins over the values above. The merge works on whole top-level
    // keys: {"Timer":"12"} replaces the "20", but giving "pi" would replace all three seats. That
    // is why a single seat's status is edited on the returned object instead.
    t.update(Json::parse(changes));
    return t;
}

// Each test first joins an ordinary table and then sends the rejoin message over it, so the
// rebuild has to replace a state that already exists. The helpers turn the hand, the table cards
// and the turn rings into plain values that can be compared.
class TableRejoin : public TableScene {
  protected:
    CardManager& hand() { return *CardManager::Inst; }
    /// Joins the waiting table the rejoin then rebuilds.
    void seated() { joinWith(4, 2, {0}); }
    // Passes the message in as text, the way the server's events arrive, and runs a single frame.
    // Checks placed straight after it see the state after that one frame; whatever takes longer,
    // such as the pick phase, needs a runFor first.
    void rejoin(const Json& data) {
        model().UserTurnTimer = 30;
        receive(engine::writeJson(Json{{"en", "RJTR"}, {"data", data}}));
        frames(1);
    }
    /// Each group's cards sorted, the groups sorted.
    std::vector<std::string> groups() {
        // Both the cards in a group and the groups themselves are sorted as text, so a comparison
        // tells which cards are together but says nothing about their order on the table. Expected
        // lists must be written in sorted order too, for example "c-2-2 c-9-1 j-1-1" before the
        // group of f cards.
        std::vector<std::string> out;
        for (const auto& g : hand().card_group_list) {
            std::vector<std::string> names;
            for (const auto& c : g) names.push_back(c->name);
            std::sort(names.begin(), names.end());
            std::string line;
            for (const auto& n : names) line += (line.empty() ? "" : " ") + n;
            out.push_back(line);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    /// The cards the hand holds (none before a deal or a rebuilt hand).
    std::size_t shownHandCards() { return hand()._myCardList.size(); }
    CardController& tableCard(const char* object) { return *find(object)->getComponent<CardController>(); }
    std::string sprite(const char* object) {
        auto* image = find(object)->getComponent<engine::Image>();
        return image ? image->spriteName() : "";
    }
    // Takes the server's seat number, not the place on the screen. Every timer state other than
    // the two running ones counts as "off".
    std::string ringOf(int si) {
        RummyPlayer& p = seatShowing(si);
        if (p._TimeState == TimerState::Running) return "turn";
        if (p._TimeState == TimerState::DeclareTimeRunning) return "declare";
        return "off";
    }
    bool menuUsable() {
        // A missing object or a missing Button also gives false, so the result is true only for a
        // menu button that is there and can be pressed.
        engine::SceneObject* o = find("Btn_Menu");
        auto* b = o ? o->getComponent<engine::Button>() : nullptr;
        return b && b->interactable();
    }
};

TEST_F(TableRejoin, ARunningTurnComesBackWithSeatsHandGroupsTableCardsAndTheRing) {
    seated();
    // Set to a phase the rebuild must not keep, so that the None checked below can only come from
    // the rebuild and not from the state after the join.
    table()._GameState = GameState::CardDiscard;
    rejoin(running("RoundStarted"));
    // Each entry reads place, seat, name. The player's seat goes to place 0 and the others follow
    // round the table, so place p shows seat (p + 2) % 4: places 0, 1, 2 and 3 show seats 2, 3, 0
    // and 1. Seat 1 has no entry in "pi" and shows "-".
    EXPECT_EQ(ring(), "0:2:P-u-1 1:3:P-o-3 2:0:P-o-0 3:1:-");
    EXPECT_EQ(table()._playingStatus, PlayingStatus::Running);
    EXPECT_EQ(table()._UserStatus, UserStatus::Playing);
    EXPECT_EQ(table()._GameState, GameState::None);  // until the turn routine gives the pick phase
    EXPECT_EQ(shownHandCards(), 13u);
    EXPECT_EQ(groups(), (std::vector<std::string>{"c-2-2 c-9-1 j-1-1", "f-3-1 f-4-1 f-5-1 f-6-1",
                                                  "k-10-1 k-11-1 k-12-1", "l-2-1 l-7-1 l-9-1"}));
    EXPECT_EQ(tableCard("WildCard").name, "k-7-2");
    EXPECT_EQ(tableCard("WildCard")._cardtype, CardType::Wild);
    EXPECT_EQ(sprite("WildCard"), "k-7");
    EXPECT_EQ(tableCard("OpenCard").name, "c-7-1");
    EXPECT_EQ(find("OpenCard")->child(0)->transform().localScale().x, 1);  // same number as the wild card
    EXPECT_EQ(hand().DiscardedCardList, (std::vector<std::string>{"f-9-1", "c-7-1"}));
    EXPECT_EQ(tableCard("CloseCard")._cardtype, CardType::Close);
    EXPECT_EQ(scaleOf("CloseCard"), 1);
    EXPECT_EQ(ringOf(2), "turn");
    // The ring starts from the message's "Timer" of 20 and not from the full turn time of 30. The
    // tolerance covers the frame that has already run.
    EXPECT_NEAR(seatShowing(2).Ring()->Current_Ammount, 20, 0.1);
    EXPECT_EQ(ringOf(0), "off");
    EXPECT_TRUE(table().IsMyTurn);
    runFor(1.05);
    EXPECT_EQ(table()._GameState, GameState::CardPick);
    EXPECT_FALSE(ErrorPopUp::Inst->IsShown());
}

TEST_F(TableRejoin, ATableOfAnotherSeatCountGetsItsOwnRing) {
    // Starts with two seats and the player at seat 0, so both the number of seats and the player's
    // own seat change in the rebuild. The expected ring is the same as for a table that had four
    // seats all along.
    joinWith(2, 0, {1});
    rejoin(running("RoundStarted"));
    EXPECT_EQ(ring(), "0:2:P-u-1 1:3:P-o-3 2:0:P-o-0 3:1:-");
    EXPECT_EQ(ringOf(2), "turn");
}

TEST_F(TableRejoin, OnlyThePlayersWhoPlaySeeTheirHandAndTheWatchingAlertStaysForTheOthers) {
    struct Case {
        const char* name;
        const char* changes;
        // Both an expected result and an input: the Watching row also makes the test write "watch"
        // into the player's seat entry, since that nested value can't be set through the changes
        // text.
        UserStatus status;
        bool hand;
    };
    for (const Case c : {
             Case{"standing up", R"({"stdP":[{"uid":"u-1"}],"trnuid":"o-0"})", UserStatus::StandUp, false},
             Case{"watching", R"({"trnuid":"o-0"})", UserStatus::Watching, false},
             Case{"another's turn", R"({"trnuid":"o-0"})", UserStatus::Playing, true},
         }) {
        SCOPED_TRACE(c.name);
        fresh();
        seated();
        Json data = running("RoundStarted", c.changes);
        if (c.status == UserStatus::Watching) data["pi"][1]["s"] = "watch";
        rejoin(data);
        EXPECT_EQ(table()._UserStatus, c.status);
        EXPECT_EQ(shownHandCards(), c.hand ? 13u : 0u);
        // The open card and the running ring of seat 0 are expected in all three rows, so a player
        // who stands or watches still sees the table. Only the hand and the alert differ.
        EXPECT_EQ(tableCard("OpenCard").name, "c-7-1");
        EXPECT_EQ(ringOf(0), "turn");
        EXPECT_EQ(ringOf(2), "off");
        EXPECT_FALSE(table().IsMyTurn);
        EXPECT_EQ(ui().AlertShown() && ui().AlertText() == PlayingUIRummy::kWatchingMode, !c.hand);
        runFor(1.05);
        // It is seat 0's turn in these rows, so even after the delay that brings the pick phase on
        // the player's own turn, the phase stays None.
        EXPECT_EQ(table()._GameState, GameState::None);
        runFor(200);  // the watching alert does not close by itself
        EXPECT_EQ(ui().AlertShown() && ui().AlertText() == PlayingUIRummy::kWatchingMode, !c.hand);
    }
}

TEST_F(TableRejoin, DeclaringAfterAFinishShowsTheBannerTheDeclareRingAndTheFinishSlot) {
    struct Case {
        const char* name;
        const char* changes;
        const char* banner;
        const char* open;
    };
    // The last "oDeck" card goes to the finish slot and the one below it becomes the open card.
    // With ["f-9-1","c-7-1"] the slot gets c-7-1 and the deck shows f-9-1; with ["c-7-1"] alone
    // nothing is left and the deck shows its empty picture. "asi" comes once as texts and once as
    // a number, and both forms have to be read.
    for (const Case c : {
             Case{"own finish, one card",
                  R"({"fnsPlayer":"2","asi":["2","3"],"Timer":"25.5","oDeck":["c-7-1"]})",
                  "You have finished. Group your cards and declare.", ""},
             Case{"another's finish",
                  R"({"fnsPlayer":"0","asi":[2],"Timer":"25.5","oDeck":["f-9-1","c-7-1"]})",
                  "P-o-0 has finished. Group your cards and declare.", "f-9-1"},
         }) {
        SCOPED_TRACE(c.name);
        fresh();
        seated();
        Json data = running("Finished", c.changes);
        // Seat 0 is in neither row's "asi", and in the first row it isn't the finisher either, so
        // its DECLARING tag there has to come from this status.
        data["pi"][0]["s"] = "finish";
        rejoin(data);
        EXPECT_EQ(ui().DeclareText(), c.banner);
        EXPECT_EQ(table()._GameState, GameState::Finish);
        EXPECT_EQ(table()._UserStatus, UserStatus::Playing);
        EXPECT_EQ(ringOf(2), "declare");
        EXPECT_NEAR(seatShowing(2).Ring()->Current_Ammount, 25.5, 0.1);
        EXPECT_EQ(seatShowing(0).StatusText(), "DECLARING");
        EXPECT_EQ(seatShowing(2).StatusText(), "DECLARING");
        EXPECT_EQ(shownHandCards(), 13u);
        EXPECT_EQ(groups().size(), 4u);
        EXPECT_FALSE(menuUsable());
        EXPECT_EQ(scaleOf("FinishCard"), 1);
        EXPECT_EQ(scaleOf("FinishSlotText"), 0);
        EXPECT_EQ(tableCard("FinishCard").name, "c-7-1");
        EXPECT_TRUE(tableCard("FinishCard").isFinishFill);
        if (std::string(c.open).empty()) {
            EXPECT_EQ(sprite("OpenCard"), "card_deck_transparent_black");  // a cash table
            EXPECT_TRUE(hand().DiscardedCardList.empty());
        } else {
            EXPECT_EQ(tableCard("OpenCard").name, c.open);
            EXPECT_EQ(hand().DiscardedCardList, (std::vector<std::string>{"f-9-1", "c-7-1"}));
        }
    }
}

TEST_F(TableRejoin, APlayerWhoDeclaredOrStandsGetsNoDeclareViewAndAnEmptyDeckLeavesTheSlotEmpty) {
    seated();
    Json data = running("Finished", R"({"fnsPlayer":"0","asi":[3],"Timer":"30.0","oDeck":[]})");
    // The player has declared, and seat 3 is left as "playing" but named in "asi". The DECLARING
    // tag of seat 3 therefore comes from "asi", while the player's DECLARED comes from the seat's
    // own status.
    data["pi"][1]["s"] = "declare";
    data["pi"][2]["s"] = "playing";
    rejoin(data);
    EXPECT_EQ(table()._UserStatus, UserStatus::Declare);
    EXPECT_EQ(seatShowing(2).StatusText(), "DECLARED");
    EXPECT_EQ(seatShowing(3).StatusText(), "DECLARING");
    EXPECT_EQ(ui().DeclareText(), "");
    EXPECT_EQ(table()._GameState, GameState::None);
    EXPECT_EQ(shownHandCards(), 13u);
    EXPECT_EQ(scaleOf("FinishSlotText"), 1);
    EXPECT_FALSE(tableCard("FinishCard").isFinishFill);
    EXPECT_EQ(sprite("OpenCard"), "card_deck_transparent_black");

    // Standing up while the others declare: neither hand nor banner, the watching alert.
    data = running("Finished", R"({"fnsPlayer":"0","asi":[2],"Timer":"30","stdP":[{"uid":"u-1"}]})");
    // Sent on the same table without fresh(), because the point is a hand that is already on show.
    // The check reads the scale of the card objects, since these stay in the scene and have to be
    // hidden.
    rejoin(data);
    EXPECT_EQ(table()._UserStatus, UserStatus::StandUp);
    for (const auto& c : hand().my13Card)
        EXPECT_EQ(c->transform().localScale().x, 0);  // the last hand put away
    EXPECT_EQ(ui().AlertText(), PlayingUIRummy::kWatchingMode);
}

TEST_F(TableRejoin, TheOtherStatusesRebuildOnlyWhatTheyHave) {
    struct Case {
        const char* tst;
        PlayingStatus playing;
        bool countdown;
        // The expected scale of the drop view, where -1 means the row doesn't check it.
        float dropView;
    };
    for (const Case c : {Case{"StartDealingCard", PlayingStatus::Running, false, -1},
                         Case{"RoundTimerStarted", PlayingStatus::Running, true, -1},
                         Case{"winnerDeclared", PlayingStatus::Stop, false, 0},
                         Case{"roundWinnerDeclared", PlayingStatus::Running, false, -1},
                         Case{"", PlayingStatus::Stop, false, -1}}) {
        SCOPED_TRACE(std::string("tst \"") + c.tst + "\"");
        fresh();
        seated();
        // The table is made to look busy first, with a running status and the drop view open. The
        // Stop rows and the hidden drop view of "winnerDeclared" then prove that the rebuild
        // changed them.
        table()._playingStatus = PlayingStatus::Running;
        ui().ShowDropView(1);
        rejoin(running(c.tst, R"({"Timer":"12"})"));
        EXPECT_EQ(ring(), "0:2:P-u-1 1:3:P-o-3 2:0:P-o-0 3:1:-");
        EXPECT_EQ(table()._playingStatus, c.playing);
        // The message carries the player's cards in every row, yet none of these statuses may show
        // them.
        EXPECT_EQ(shownHandCards(), 0u);
        EXPECT_TRUE(hand().card_group_list.empty());
        EXPECT_EQ(ringOf(0), "off");
        EXPECT_EQ(ringOf(2), "off");
        EXPECT_EQ(model().IsTimerRunning, c.countdown);
        if (c.countdown) {
            runFor(0.15);
            EXPECT_EQ(textOf("StartTimerText"), "New Game Start In 12 second(s)");
        }
        if (c.dropView >= 0) {
            EXPECT_EQ(scaleOf("DropViewBg"), c.dropView);
        }
    }
}

TEST_F(TableRejoin, TooFewPlayersStopTheCountdownOfAQuickPlayOrAPrivateTable) {
    struct Case {
        const char* name;
        const char* ip;
        const char* tst;
        bool stopped;
    };
    for (const Case c :
         {Case{"quick play counting down", "0", "RoundTimerStarted", true},
          Case{"quick play waiting", "0", "", false}, Case{"private waiting", "1", "", true}}) {
        SCOPED_TRACE(c.name);
        fresh();
        joinWith(4, 2, {0}, std::string(R"({"_ip":")") + c.ip + R"(","tci":"u-1","tjid":"PV-9"})");
        Json data = running(c.tst, R"({"minS":3,"ap":2,"Timer":"9","tci":"u-1","tjid":"PV-9"})");
        data["_ip"] = c.ip;
        // Removes seat 3's entry, which leaves seats 0 and 2. With "minS" 3 and "ap" 2 the table
        // is one player short.
        data["pi"].erase(2);
        rejoin(data);
        // Only this status starts a countdown, so the timer is checked for this row alone. The
        // quick-play row that was merely waiting checks just that no invite code is shown.
        if (std::string(c.tst) == "RoundTimerStarted") {
            EXPECT_EQ(model().IsTimerRunning, !c.stopped);
        }
        if (c.stopped) {
            EXPECT_EQ(ui().AlertText(), "Waiting for other players to join.");
        }
        EXPECT_EQ(scaleOf("Bg_UserInviteCode"), std::string(c.ip) == "1" ? 1 : 0);
    }
}

TEST_F(TableRejoin, PoolAndDealsTablesShowTheRoundAndATwoSeatRematchHidesTheDropView) {
    struct Case {
        const char* name;
        const char* changes;
        const char* header;
    };
    // The first row's round is a text that itself contains quotation marks, so these have to be
    // stripped before the number is read. Rounds count from 0 in the message and from 1 in the
    // header, hence "1/3" for round 0.
    for (const Case c : {
             Case{"deals, round 0", R"({"gt":"Deal","deals":"3","round":"\"0\"","tie":"false"})",
                  "Best of 3 Deals  - 1/3"},
             Case{"deals, tie-breaker", R"({"gt":"Deal","deals":"3","round":"2","tie":"true"})",
                  "TieBreaker Deal 1"},
             Case{"pool", R"({"gt":"Pool","pt":"101","round":"4"})", " - 4"},
         }) {
        SCOPED_TRACE(c.name);
        fresh();
        joinWith(2, 0, {1}, c.changes);
        ui().ShowDropView(1);
        Json data = running("RematchTimerStarted", c.changes);
        data["ms"] = 2;
        data["pi"] = Json::array({seatEntry(0, "u-1"), seatEntry(1, "o-1")});
        rejoin(data);
        EXPECT_NE(ui().HeaderLine().find(c.header), std::string::npos) << ui().HeaderLine();
        EXPECT_NE(model()._TableData.PlayingTableRound, "0");
        if (model()._TypeOfRummy == TypeOfRummy::DEALS_RUMMY) {
            EXPECT_EQ(scaleOf("DropViewBg"), 0);
        }
    }
}

TEST_F(TableRejoin, AMissingKeyEndsTheRebuildAndAFaultInOnePartEndsOnlyThatPart) {
    seated();
    // The overlay is put up before the broken message so that the check below shows the rebuild
    // hides it even when it stops early. This case has to come first: a rebuild that works would
    // fill the hand, and the expected 0 cards would no longer hold.
    Preloader::Inst->SetPreLoaderText("Reconnecting...");
    Preloader::Inst->StartPreLoader();
    Json data = running("RoundStarted");
    data.erase("stdP");
    rejoin(data);
    EXPECT_TRUE(logged("rejoin: the table's rebuild stopped: \"stdP\" is missing")) << dumpLog();
    EXPECT_FALSE(Preloader::Inst->IsShown());  // hidden whatever happened
    EXPECT_EQ(shownHandCards(), 0u);

    // No "trnuid": the ring is left out, the rest is rebuilt.
    data = running("RoundStarted");
    data.erase("trnuid");
    rejoin(data);
    EXPECT_TRUE(logged("rejoin: the turn ring stopped: \"trnuid\" is missing"));
    EXPECT_EQ(shownHandCards(), 13u);
    EXPECT_EQ(tableCard("OpenCard").name, "c-7-1");
    EXPECT_EQ(ringOf(2), "off");

    // No "oDeck": the table cards stop; the hand and the ring still come back.
    data = running("RoundStarted");
    data.erase("oDeck");
    rejoin(data);
    EXPECT_TRUE(logged("rejoin: the table cards stopped: \"oDeck\" is missing"));
    EXPECT_EQ(shownHandCards(), 13u);
    EXPECT_EQ(ringOf(2), "turn");

    // A declare time that does not parse ends the table state after the seat tags.
    data = running("Finished", R"({"asi":[2],"Timer":"soon"})");
    rejoin(data);
    EXPECT_TRUE(logged("rejoin: the table state stopped: \"Timer\" is no number"));
    EXPECT_EQ(ui().DeclareText(), "");
    EXPECT_EQ(seatShowing(2).StatusText(), "DECLARING");
}

TEST_F(TableRejoin, CardTextsThatDoNotReadAreLoggedAndLeftOut) {
    seated();
    Json data = running("RoundStarted", R"({"wildCard":"q-7-2","oDeck":["f-9-1","z-1-1","l-5-2"]})");
    // Entry 3 of kCards is "c-9-1", so one card of thirteen can't be read and twelve remain. The
    // stored groups still name c-9-1, so they no longer match the hand.
    data["pi"][1]["cards"][3] = "c-99-1";
    rejoin(data);
    EXPECT_TRUE(logged("rejoin: a card of \"wildCard\" is left out")) << dumpLog();
    EXPECT_TRUE(logged("rejoin: a card of \"oDeck\" is left out"));
    EXPECT_TRUE(logged("rejoin: a card of the hand is left out"));
    EXPECT_EQ(hand().DiscardedCardList, (std::vector<std::string>{"f-9-1", "l-5-2"}));
    EXPECT_EQ(tableCard("OpenCard").name, "l-5-2");
    EXPECT_EQ(shownHandCards(), 12u);
    EXPECT_EQ(hand()._myCardList.size(), 12u);
    EXPECT_EQ(ringOf(2), "turn");
}

TEST_F(TableRejoin, AnUnreadableLastCardOfAFinishLeavesTheOtherCardsInTheirPlaces) {
    seated();
    Json data =
        running("Finished", R"({"fnsPlayer":"0","asi":[2],"Timer":"25","oDeck":["f-9-1","c-7-1","z-3-1"]})");
    data["pi"][0]["s"] = "finish";
    rejoin(data);
    EXPECT_TRUE(logged("rejoin: a card of \"oDeck\" is left out")) << dumpLog();
    // Places are counted before the unreadable card is left out. z-3-1 was the finish card, so
    // c-7-1 stays the open card and the slot stays empty. Dropping z-3-1 first would have moved
    // c-7-1 into the slot and shown f-9-1 on the deck.
    EXPECT_EQ(tableCard("OpenCard").name, "c-7-1");  // the card under the finish slot
    EXPECT_FALSE(tableCard("FinishCard").isFinishFill);
    EXPECT_EQ(scaleOf("FinishSlotText"), 1);
    EXPECT_EQ(hand().DiscardedCardList, (std::vector<std::string>{"f-9-1", "c-7-1"}));
}

TEST_F(TableRejoin, ARebuildOntoASixSeatTableShowsEverySeatedPlayer) {
    for (int before : {2, 4}) {
        SCOPED_TRACE(before);
        fresh();
        joinWith(before, 0, {1});
        Json data = running("RoundStarted");
        data["ms"] = 6;
        data["ap"] = 6;
        data["pi"] = Json::array();
        // Fills all six seats in seat order, so here the array index does equal the seat number
        // and entry 2 is the player.
        for (int si = 0; si < 6; ++si)
            data["pi"].push_back(seatEntry(si, si == 2 ? "u-1" : "o-" + std::to_string(si)));
        data["pi"][2]["cards"] = Json::parse(kCards);
        data["pi"][2]["gCards"] = Json::parse(kGroups);
        rejoin(data);
        ASSERT_EQ(table().playerList.size(), 6u);
        for (const auto& view : table().playerList) {
            EXPECT_EQ(view->_SeatStatus, SeatStatus::Allowed) << view->object().name();
            EXPECT_EQ(view->transform().localScale().x, 1) << view->object().name();
        }
    }
}

TEST_F(TableRejoin, ARebuildOntoAnotherSeatCountShowsTheSeatsAsThatTableShowsThemFromItsStart) {
    // The six seat objects' scales, in scene order.
    const auto scales = [this] {
        // One digit per seat object, 1 for shown and 0 for hidden, so two tables can be compared
        // as one short text.
        std::string out;
        for (engine::SceneObject* seat : find("Users")->children())
            out += std::to_string(static_cast<int>(seat->transform().localScale().x));
        return out;
    };
    struct Case {
        int before, after;
        std::vector<int> seated;  // the player first
    } cases[] = {
        {4, 6, {0, 2, 4}},  // the seats the four-seat ring showed stay shown no longer when empty
        {4, 6, {3, 1, 5}},
        {2, 6, {3, 1}},
        {6, 4, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after) + " seating " +
                     std::to_string(c.seated.front()));
        Json data = running("RoundStarted");
        data["ms"] = c.after;
        data["ap"] = static_cast<int>(c.seated.size());
        data["pi"] = Json::array();
        for (int si : c.seated)
            data["pi"].push_back(seatEntry(si, si == c.seated.front() ? "u-1" : "o-" + std::to_string(si)));
        // The same table joined from the start, then rebuilt from a table of the other count.
        fresh();
        join(data);
        // Kept as copies, because the next fresh() replaces the table they were read from. What a
        // direct join shows serves as the expected result, so no seat layout is written out by
        // hand.
        const std::string fromStart = scales(), ringFromStart = ring();
        fresh();
        joinWith(c.before, 0, {1});
        rejoin(data);
        EXPECT_EQ(ring(), ringFromStart);
        EXPECT_EQ(scales(), fromStart);
    }
}

TEST_F(TableRejoin, TheMessagesModeSetsTheMoneyModeAndItsAbsenceKeepsIt) {
    GameMode match = GameMode::Practice;
    const auto lobbys = HandOver::SetMatchGameMode;
    // Stands in for the lobby's function to catch the mode handed over to it. It refers to the
    // local variable above, so the saved function has to be put back before this test returns.
    HandOver::SetMatchGameMode = [&match](GameMode g) { match = g; };
    seated();  // a practice table
    ASSERT_EQ(model()._GameMode, GameMode::Practice);
    rejoin(running("RoundStarted"));  // "mode" "cash"
    EXPECT_EQ(model()._GameMode, GameMode::Cash);
    EXPECT_EQ(match, GameMode::Cash);
    Json data = running("RoundStarted");
    data.erase("mode");
    rejoin(data);
    EXPECT_EQ(model()._GameMode, GameMode::Cash);
    EXPECT_EQ(match, GameMode::Cash);
    HandOver::SetMatchGameMode = lobbys;
}

/// The sign-in answer naming a running rummy game, on the lobby.
class SignInRejoin : public TableScene {
  protected:
    void signInAtTable() {
        Json d =
            Json::parse(R"({"isMobileVerified":"1","_id":"u-1","un":"Asha","ue":"a@example.in",)"
                        R"("chips":"2500","pp":"3","totalcash":"120.5","mobile_no":"9876543210",)"
                        R"("unique_id":"VN1001","Bonus":"0","deposit":"0","Winning":"0","rfc":"","rfl":"",)"
                        R"("ult":"mobile","tbid":"rt-0","game":"rummy"})");
        receive(engine::writeJson(Json{{"en", "SP"}, {"data", d}}));
        frames(1);
    }
    // Only queues the answer and runs no frame, because the table scene may not exist yet;
    // tableRebuilt then runs the clock until it does.
    void answer() { receive(engine::writeJson(Json{{"en", "RJTR"}, {"data", running("RoundStarted")}})); }
    bool tableRebuilt() {
        return runUntil(
            [] {
                // Both instances are tested first since they are absent until the table has
                // started. Four groups mean the stored grouping was rebuilt, not merely that the
                // scene was loaded.
                return PlayingController::Inst && CardManager::Inst &&
                       CardManager::Inst->card_group_list.size() == 4;
            },
            10);
    }
};

TEST_F(SignInRejoin, TheTableStartsFromTheRejoinsAnswerAndRebuildsIt) {
    Prefs::Get().setString(PrefKeys::isFromReconnection, "true");
    signInAtTable();
    EXPECT_EQ(Preloader::Inst->Txt_Preloader->text(), "Reconnecting...");
    EXPECT_TRUE(Preloader::Inst->IsShown());
    runFor(3);
    answer();
    ASSERT_TRUE(tableRebuilt()) << dumpLog();
    EXPECT_FALSE(model().isFromRejoin);
    EXPECT_EQ(Prefs::Get().getString(PrefKeys::isFromReconnection), "false");
    EXPECT_EQ(ring(), "0:2:P-u-1 1:3:P-o-3 2:0:P-o-0 3:1:-");
    EXPECT_EQ(PlayingController::Inst->_playingStatus, PlayingStatus::Running);
    EXPECT_EQ(model()._GameMode, GameMode::Cash);
    // Three seconds passed before the answer, so twelve more run well beyond the ten-second limit
    // counted from the sign-in.
    runFor(12);  // the give-up never comes once answered
    EXPECT_FALSE(ErrorPopUp::Inst->IsShown());
    EXPECT_FALSE(logged("had no answer"));
}

TEST_F(SignInRejoin, WithoutAnAnswerTheOverlayClosesAfterTenSecondsAndALateAnswerIsStillHonoured) {
    signInAtTable();
    const double t0 = now();
    runFor(9.9);
    EXPECT_TRUE(Preloader::Inst->IsShown());
    EXPECT_FALSE(ErrorPopUp::Inst->IsShown());
    ASSERT_TRUE(runUntil([] { return ErrorPopUp::Inst->IsShown(); }, 5)) << dumpLog();
    EXPECT_GE(now() - t0, 10);
    EXPECT_EQ(engine().activeSceneName(), "RumyyDashboard");
    EXPECT_FALSE(Preloader::Inst->IsShown());
    EXPECT_TRUE(logged("the rummy rejoin had no answer within 10 s"));
    // Sent after the error pop-up is up and the overlay gone, while the lobby is still the active
    // scene, so the answer alone has to open the table.
    answer();
    ASSERT_TRUE(tableRebuilt()) << dumpLog();
    EXPECT_EQ(ring(), "0:2:P-u-1 1:3:P-o-3 2:0:P-o-0 3:1:-");
}

TEST_F(SignInRejoin, AfterTheGiveUpAnOrdinaryJoinIsNoRebuild) {
    signInAtTable();
    ASSERT_TRUE(runUntil([] { return ErrorPopUp::Inst->IsShown(); }, 12)) << dumpLog();
    EXPECT_FALSE(model().isFromRejoin);
    ErrorPopUp::Inst->CloseErrorPopUp();
    // Uses the same record as a rejoin, with cards and groups in it. The seats are expected to
    // match, but the hand must stay empty, which shows that the give-up really ended the rejoin.
    join(running("RoundStarted"));
    EXPECT_EQ(ring(), "0:2:P-u-1 1:3:P-o-3 2:0:P-o-0 3:1:-");
    EXPECT_TRUE(CardManager::Inst->card_group_list.empty());  // a join shows no hand of its own
    EXPECT_EQ(CardManager::Inst->_myCardList.size(), 0u);
}

}  // namespace
}  // namespace tabletest
