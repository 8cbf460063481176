// The rummy result screen and the chips: the rows' labels, cards, points and amounts by kind of table,
// the card slots' gaps, the column titles, the error lines; the game end's timeline (prize chips, glow,
// sounds, held balances, opening) and the round end's opening; the boot collection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rummy/TimeManager.h"
#include "rummy/WinningCell.h"
#include "rummy/WinningRummy.h"
#include "shell/GS.h"
#include "shell/SoundManager.h"

namespace tabletest {
namespace {

/// An empty hand shape: "pure", "seq", "set" and "dwd".
Json noCards() {
    return Json::parse(R"({"pure":[],"seq":[],"set":[],"dwd":[]})");
}

/// A "pi" entry of a result with every key the rows read, `changes` merged over it.
Json resultEntry(int si, const std::string& uid, const std::string& changes = "{}") {
    // The numbers are strings, because that is how the rows get them; the two raw literals join
    // into one JSON text. A test that needs a missing key has to erase it afterwards.
    Json e = Json::parse(R"({"s":"playing","ps":"0","wc":"0","pts":"0","dps":"0","tScore":"0","tdps":"0",)"
                         R"("cards":[]})");
    e["si"] = std::to_string(si);
    e["uid"] = uid;
    e["un"] = "P-" + uid;
    // Both grouped shapes start out empty, so a row falls back to its plain "cards" unless a test
    // fills one. The first test fills "dCards" for row 0, "gCards" for row 1 and neither for row
    // 2.
    e["dCards"] = noCards();
    e["gCards"] = noCards();
    // Merged last so that a change wins over the defaults above. The merge is shallow: a changed
    // "cards" replaces the whole array rather than adding to it.
    e.update(Json::parse(changes));
    return e;
}

// Takes the entry by value and returns the changed copy. It serves for values that are already
// parsed, where resultEntry() takes its changes as text.
Json with(Json e, const char* key, const Json& value) {
    e[key] = value;
    return e;
}

// Compares positions in the plane and leaves z out. The tolerance is there because the positions
// come out of float transforms and animations, where an exact match would be brittle.
void expectAt(const engine::Vec3& a, const engine::Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

// Builds the "data" part of a result message. `tst` chooses the path under test: "winnerDeclared"
// ends the game and "roundWinnerDeclared" ends a round. `win` holds seat numbers as text, and `pi`
// gives the rows in order. The default wild card is a five, which is why fives carry a star in the
// rows' card texts.
Json result(const std::string& tst, const std::vector<std::string>& win, const std::vector<Json>& pi,
            const std::string& changes = "{}") {
    Json d = Json::parse(R"({"pv":"90","wildCard":"k-5-1"})");
    d["tst"] = tst;
    d["win"] = win;
    d["pi"] = pi;
    d.update(Json::parse(changes));
    return d;
}

// Feeds results in as server messages and then reads the scene after a stated amount of scene
// time. Visibility is mostly read as a scale, where 0 is hidden and 1 is shown.
class TableResult : public TableScene {
  protected:
    // Dereferences the singleton unchecked, so the table scene must have set it before a test
    // calls this.
    WinningRummy& screen() { return *WinningRummy::Inst; }
    // Runs one frame after the message, so a test can read the rows at once. That frame also moves
    // the clock, which is why the timeline tests take their start time before calling this.
    void showResult(const Json& data) {
        receive(engine::writeJson(Json{{"en", "RMWD"}, {"data", data}}));
        frames(1);
    }
    std::vector<WinningCell*> rows() { return screen().Rows(); }
    static std::string amount(WinningCell* c) { return c->WinLossAmount->text(); }
    static float scale(const engine::SceneObject* o) { return o->transform().localScale().x; }
    static float iconScale(WinningCell* c) { return scale(&c->chips->object()); }
    // `i` counts the children of CardParent, so the slots are checked in the same order as the
    // cards in Cards().
    static float slotX(WinningCell* c, std::size_t i) {
        return c->CardParent->child(i)->transform().localPosition().x;
    }
    engine::SceneObject* glowOf(int si) { return seatShowing(si).object().findChild("WinningGlow"); }
    // Reads the clip that was set last, so a later sound hides an earlier one; with no clip it
    // gives an empty string.
    std::string lastSound() {
        const auto& clip = SoundManager::Inst->asSoundSource->clip();
        return clip ? clip->name : "";
    }
    std::string badgeOf(int si) { return seatShowing(si).BadgeText(); }
    /// The prize chips objects on the pot.
    std::size_t prizeChips() {
        std::size_t n = 0;
        // Adds the comparison itself, 1 for a match and 0 otherwise. Just the direct children of
        // the pot are counted, not chips that hang elsewhere in the scene.
        for (engine::SceneObject* c : find("ChipsCutBg")->children()) n += c->name() == "TotalChipsAnim";
        return n;
    }
    // A missing menu object or a missing Button component counts as not usable instead of crashing
    // the test.
    bool menuUsable() {
        engine::SceneObject* menu = find("Btn_Menu");
        auto* b = menu ? menu->getComponent<engine::Button>() : nullptr;
        return b && b->interactable();
    }
};

// The four rows take four different sources of cards: a declared hand, a grouped hand, a plain
// hand and no cards. They also cover a single winner, a loss, a drop and a stand-up, so labels and
// fallbacks are checked side by side.
TEST_F(TableResult, PointsRowsShowLabelsCrownAmountsAndCardsWithTheirFallbacks) {
    joinWith(4, 0, {1, 2, 3});
    ASSERT_FALSE(screen().IsOpen());
    EXPECT_EQ(textOf("Txt_AmountWinTitle"), "CHIPS");  // practice points table
    // Card texts have three parts, and the rows' Cards() shows the first two: "k-3-1" reads as
    // "k-3", and "c-5-2" as "c-5*" because its number matches the wild card.
    const Json declared = Json::parse(
        R"({"pure":[["k-3-1","k-4-1","k-5-1"]],"seq":[["f-7-1","f-8-1","f-9-1"]],"set":[["l-5-1","c-5-2","f-5-2"]],)"
        R"("dwd":["j-0-1","c-1-1","c-2-1","k-13-1"]})");
    const Json grouped =
        Json::parse(R"({"pure":[],"seq":[["c-9-1","c-10-1","c-11-1"]],"set":[],"dwd":["k-5-2"]})");
    showResult(
        result("winnerDeclared", {"0"},
               {with(resultEntry(0, "u-1", R"({"wc":"25","ps":"0","pp":"7"})"), "dCards", declared),
                with(resultEntry(1, "o-1", R"({"wc":"-40","ps":"40","pp":"x7"})"), "gCards", grouped),
                resultEntry(2, "o-2", R"({"s":"drop","wc":"0","ps":"20","cards":["l-2-1","l-3-1","f-5-1"]})"),
                resultEntry(3, "o-3", R"({"s":"standup","wc":"-98765432.15"})")}));
    ASSERT_EQ(rows().size(), 4u) << dumpLog();
    WinningCell* own = rows()[0];
    EXPECT_TRUE(own->CrownShown());
    EXPECT_EQ(own->Label(), "");
    EXPECT_EQ(amount(own), "+25");
    EXPECT_EQ(own->Points->text(), "0");
    EXPECT_EQ(own->UserProfilePicture->spriteName(), "7");
    EXPECT_EQ(own->chips->spriteName(), "Icon_RummyChips");
    EXPECT_EQ(own->chips->object().getComponent<engine::RectTransform>()->sizeDelta().x, 35);
    EXPECT_EQ(iconScale(own), 1);
    // Pure, sequence and set groups, then the loose cards; the wild number 5 is marked, the joker never.
    EXPECT_EQ(own->Cards(), "k-3 k-4 k-5* f-7 f-8 f-9 l-5* c-5* f-5* j-0 c-1 c-2 k-13");
    // Cards in a group are 18 apart, a new group or the loose part starts 60 after the card before
    // it, and loose cards are 25 apart. So -164 + 60 = -104 starts the second group, 28 + 60 = 88
    // is the first loose card, and 88 + 25 = 113 the next.
    const std::vector<float> xs = {-200, -182, -164, -104, -86, -68, -8, 10, 28, 88, 113, 138, 163};
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(slotX(own, i), xs[i]) << i;
    EXPECT_EQ(own->CardParent->child(0)->transform().localPosition().y,
              own->CardParent->transform().localPosition().y);

    WinningCell* lost = rows()[1];
    EXPECT_EQ(lost->Label(), "LOST");
    EXPECT_FALSE(lost->CrownShown());
    EXPECT_EQ(amount(lost), "-40");
    EXPECT_EQ(lost->UserProfilePicture->spriteName(), "DefaultProfile_User");  // "x7" is no number
    EXPECT_EQ(lost->Cards(), "c-9 c-10 c-11 k-5*");  // the grouped hand, its loose card 60 after the group
    // The group takes -200, -182 and -164, and the loose card follows at -164 + 60 = -104.
    EXPECT_EQ(slotX(lost, 3), -104);

    WinningCell* dropped = rows()[2];
    EXPECT_EQ(dropped->Label(), "DROP");
    EXPECT_EQ(amount(dropped), "0");
    EXPECT_EQ(dropped->Cards(), "l-2 l-3 f-5*");  // the plain hand, 25 apart
    EXPECT_EQ(slotX(dropped, 1), -175);
    EXPECT_EQ(slotX(dropped, 2), -150);

    EXPECT_EQ(rows()[3]->Label(), "STAND UP");
    // The amount has ten significant digits, while a single-precision float keeps about seven, so
    // this fails if the value is narrowed to one on its way to the text.
    EXPECT_EQ(amount(rows()[3]), "-98765432.15");  // every digit of a large amount
    EXPECT_EQ(find("FooterWildCard")->getComponent<engine::Image>()->spriteName(), "k-5");
    EXPECT_EQ(model()._TableData.TableStatus, "winnerDeclared");
    EXPECT_EQ(table().newGameTypeString, "newgame");
    EXPECT_EQ(textOf("Txt_StartInstructionTime"), "New game begins in");
    // The menu is locked from the moment the result arrives, before the screen opens; the game end
    // test below finds it usable again once the screen is closed.
    EXPECT_FALSE(menuUsable());
}

TEST_F(TableResult, TwoWinnersDrawAndAWinnerOutOfPlayShowsItsStatus) {
    joinWith(4, 0, {1, 2}, R"({"mode":"cash"})");
    EXPECT_EQ(textOf("Txt_AmountWinTitle"), "AMOUNT");
    // All three seats are in "win", but seat 2 has dropped, and its status goes before the draw.
    // "declare" and "playing" both count as in play, so seats 0 and 1 share the win and seat 0
    // gets no crown.
    showResult(result("winnerDeclared", {"0", "1", "2"},
                      {resultEntry(0, "u-1", R"({"s":"declare","wc":"12345678.91"})"), resultEntry(1, "o-1"),
                       resultEntry(2, "o-2", R"({"s":"drop"})")}));
    ASSERT_EQ(rows().size(), 3u) << dumpLog();
    EXPECT_EQ(rows()[0]->Label(), "DRAW");
    EXPECT_FALSE(rows()[0]->CrownShown());
    EXPECT_EQ(amount(rows()[0]), "+12345678.91");
    EXPECT_EQ(rows()[0]->chips->spriteName(), "Icon_RummyCash");
    EXPECT_EQ(rows()[1]->Label(), "DRAW");
    EXPECT_EQ(rows()[2]->Label(), "DROP");
}

TEST_F(TableResult, AGameEndGlowsPaysTheChipsAppliesHeldBalancesAndOpensAfterThem) {
    joinWith(4, 0, {1, 2});
    // The new balance comes before the result and waits in UTCList. Seat 1 must still show its old
    // text at 0.6 s, and "2500" by 1.85 s, when the prize chips are gone and the list is empty.
    event("UTC", R"({"uid":"o-1","si":1,"totalCash":"99.5","chips":"2500"})");
    const std::string before = seatShowing(1).Txt_UserChips->text();
    // Every wait below runs to a mark counted from this time, as in `t0 + 0.6 - now()`. The frame
    // inside showResult() and any overshoot of a wait therefore do not add up over the test.
    const double t0 = now();
    showResult(result("winnerDeclared", {"0", "2"},
                      {resultEntry(0, "u-1"), resultEntry(1, "o-1"), resultEntry(2, "o-2")}));
    runFor(t0 + 0.2 - now());
    engine::SceneObject* prize = find("TotalChipsAnim");
    ASSERT_NE(prize, nullptr) << dumpLog();
    EXPECT_EQ(prize->parent()->name(), "ChipsCutBg");
    EXPECT_EQ(prize->child(1)->child(0)->getComponent<engine::Text>()->text(), "90");
    EXPECT_EQ(prize->child(0)->getComponent<engine::Image>()->spriteName(), "chipsbundle_coin");
    // One set of chips, left on the winner that comes later in the ring.
    expectAt(prize->transform().position(), seatShowing(2).transform().position());
    // The chips are already on the seat at 0.2 s while the glow has yet to start; it must be on by
    // 0.6 s, for the winners alone.
    EXPECT_EQ(scale(glowOf(0)), 0);
    runFor(t0 + 0.6 - now());
    EXPECT_EQ(scale(glowOf(0)), 1);
    EXPECT_EQ(scale(glowOf(2)), 1);
    EXPECT_EQ(scale(glowOf(1)), 0);
    EXPECT_EQ(glowOf(0)->getComponent<engine::Animator>()->currentState(), "WinningGlow");
    EXPECT_EQ(lastSound(), "Lose");                           // seat 2 plays after the player's own seat
    EXPECT_EQ(seatShowing(1).Txt_UserChips->text(), before);  // held until the chips are over
    runFor(t0 + 1.85 - now());
    EXPECT_EQ(find("TotalChipsAnim"), nullptr);
    EXPECT_EQ(seatShowing(1).Txt_UserChips->text(), "2500");
    EXPECT_TRUE(table().UTCList.empty());
    EXPECT_FALSE(screen().IsOpen());
    // Brackets the opening: still closed at 2.55 s, open at 2.7 s. Other tests here wait 2.7 s or
    // slightly longer for the same reason, so a change of the timeline affects them too.
    runFor(t0 + 2.55 - now());
    EXPECT_FALSE(screen().IsOpen());
    runFor(t0 + 2.7 - now());
    EXPECT_TRUE(screen().IsOpen());
    EXPECT_EQ(lastSound(), "ScoreBoard");
    EXPECT_EQ(scale(glowOf(0)), 0);
    EXPECT_EQ(glowOf(0)->getComponent<engine::Animator>()->currentState(), "Default");

    EXPECT_EQ(click("close"), "");
    EXPECT_FALSE(screen().IsOpen());
    EXPECT_TRUE(menuUsable());
}

TEST_F(TableResult, ACountdownThatClosesTheScreenBeforeTheGameEndOpensItKeepsItClosed) {
    struct Case {
        double rtsAt;  // seconds after the result; below zero: a countdown that was running before it
        const char* timer;
        bool openAt3s, openAt12s;
    };
    // A countdown closes the screen 2 s before it runs out, at rtsAt + timer - 2. That is 2.01 s
    // for "4", 2.51 s for "4.5" and 8.01 s for "10", against an opening between 2.55 and 2.7 s.
    // The last case would close at -1 + 5 - 2 = 2 s, but it started before the result and must not
    // count.
    const Case cases[] = {
        {0.01, "1", false, false},    // closes before the chips are over
        {0.01, "4", false, false},    // closes between the chips and the opening
        {0.01, "4.5", false, false},  // closes just before the opening
        {0.01, "10", true, false},    // the usual countdown: opens after the chips, closes 8 s on
        {-1, "5", true, true},        // an older countdown closes nothing of a newer result
    };
    // With too few players left, the opening's players check (shown or kept closed) says so and stops the
    // countdown, so the screen is then only compared up to the opening.
    for (const bool fewPlayers : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.timer) + " at " + std::to_string(c.rtsAt) +
                         (fewPlayers ? ", too few players" : ""));
            fresh();
            joinWith(4, 0, {1, 2});
            const Json data = result("winnerDeclared", {"0"}, {resultEntry(0, "u-1"), resultEntry(1, "o-1")});
            // The moment of the result on the scene clock. For an older countdown it lies one
            // second ahead, so the event goes out now and the wait below leads up to the result.
            const double t0 = now() + (c.rtsAt < 0 ? -c.rtsAt : 0);
            if (c.rtsAt < 0) event("RTS", std::string(R"({"timer":")") + c.timer + R"("})");
            runFor(t0 - now());
            showResult(data);
            if (fewPlayers) {
                ui().HideAlertmsg();  // the join's own waiting line
                // Three players are seated, so raising the minimum to 4 makes the players check
                // fail. This is set after the result but ahead of the opening, which is when the
                // check runs.
                GS::Inst->_rummyPlayingMode = RummyPlayingMode::QuikPlay;
                model()._TableData.MinimumPlayerOnTable = 4;
            }
            if (c.rtsAt >= 0) {
                runFor(t0 + c.rtsAt - now());
                event("RTS", std::string(R"({"timer":")") + c.timer + R"("})");
            }
            runFor(t0 + 3 - now());
            EXPECT_EQ(screen().IsOpen(), c.openAt3s) << dumpLog();
            runFor(t0 + 12 - now());
            // The glow has to go out in the cases where the screen stayed closed as well, so its
            // end cannot depend on the screen being shown.
            EXPECT_EQ(scale(glowOf(0)), 0);
            if (fewPlayers) {
                EXPECT_EQ(ui().AlertText(), "Waiting for other players to join.");
            } else {
                EXPECT_EQ(screen().IsOpen(), c.openAt12s);
            }
        }
    }
}

// The player sits at seat 1 here, so the choice of sound has to compare the winner with the
// player's own seat and not with seat 0.
TEST_F(TableResult, ThePlayersOwnWinPlaysTheWinnerSound) {
    joinWith(2, 1, {0});
    showResult(result("winnerDeclared", {"1"}, {resultEntry(0, "o-0"), resultEntry(1, "u-1")}));
    runFor(0.6);
    EXPECT_EQ(lastSound(), "Winner");
}

// The limit is the table's "pt", compared with a row's "dps". 102 is over 101 and is eliminated,
// while exactly 101 is still in and reads "LOST". The eliminated row is the player's own, and the
// footer is hidden with it.
TEST_F(TableResult, PoolRoundEndOpensAtOnceEliminatesOverTheLimitAndHidesTheOwnFooter) {
    joinWith(4, 0, {1, 2}, R"({"gt":"Pool","pt":"101"})");
    EXPECT_EQ(textOf("Txt_GameScoreTitle"), "GAME SCORE");
    EXPECT_EQ(textOf("Txt_AmountWinTitle"), "TOTAL SCORE");
    showResult(
        result("roundWinnerDeclared", {"1"},
               {resultEntry(0, "u-1", R"({"dps":"102","ps":"80"})"), resultEntry(1, "o-1", R"({"dps":"10"})"),
                resultEntry(2, "o-2", R"({"dps":"101","ps":"80"})")}));
    EXPECT_TRUE(screen().IsOpen());
    ASSERT_EQ(rows().size(), 3u) << dumpLog();
    EXPECT_EQ(rows()[0]->Label(), "ELIMINATED");
    EXPECT_EQ(amount(rows()[0]), "102");
    // The last column holds a score on this table, not chips or cash, so the icon beside it is
    // hidden.
    EXPECT_EQ(iconScale(rows()[0]), 0);
    EXPECT_EQ(rows()[2]->Label(), "LOST");
    EXPECT_TRUE(rows()[1]->CrownShown());
    EXPECT_EQ(scaleOf("Footer_WinningScreen"), 0);
    EXPECT_EQ(table().newGameTypeString, "newround");
    EXPECT_EQ(textOf("Txt_StartInstructionTime"), "New round begins in");
    EXPECT_EQ(ui().timerStartInstruction, "New round begins in");
    // The seat's badge takes the running total from "dps", not the 80 points of this round in
    // "ps".
    EXPECT_EQ(badgeOf(2), "101 PTS");
    EXPECT_EQ(find("TotalChipsAnim"), nullptr);

    // The next deal's countdown drives the footer.
    const double t0 = now();
    // With "8" the screen closes at 8 - 2 = 6 s, so it is checked just after that, at 6.05 s.
    event("RTS", R"({"timer":"8"})");
    runFor(t0 + 0.15 - now());
    EXPECT_EQ(screen().CenterText(), "8");
    EXPECT_EQ(screen().TempTimerScale(), 0);
    EXPECT_EQ(textOf("StartTimerText"), "New round begins in 8 second(s)");
    runFor(t0 + 6.05 - now());
    EXPECT_FALSE(screen().IsOpen());  // closed 2 s before the end
}

TEST_F(TableResult, DealsRoundShowsTheTotalScoreAndTheGameEndTheAmountAndAnimatesDealWinners) {
    joinWith(4, 0, {1}, R"({"gt":"Deal","deals":"2","tie":"false"})");
    // At a round's end the last column comes from "tScore" and the badge from "tdps"; "wc" is not
    // shown. A score has no plus sign, so 160 stays "160", unlike the amount "+160.5" at the game
    // end below.
    showResult(result("roundWinnerDeclared", {"0"},
                      {resultEntry(0, "u-1", R"({"tScore":"160","tdps":"40","wc":"0"})"),
                       resultEntry(1, "o-1", R"({"tScore":"-20","tdps":"120"})")}));
    ASSERT_EQ(rows().size(), 2u) << dumpLog();
    EXPECT_EQ(amount(rows()[0]), "160");
    EXPECT_EQ(amount(rows()[1]), "-20");
    EXPECT_EQ(iconScale(rows()[0]), 0);
    EXPECT_EQ(badgeOf(1), "120 PTS");
    EXPECT_TRUE(screen().IsOpen());

    // The round's screen is open at this point. It has to be closed first, or the later check that
    // the game end keeps the screen closed until its chips are over would mean nothing.
    screen().CloseWinningScreen();
    // "win" and "dealwin" disagree on purpose: the glow must follow "dealwin" to seat 1 and leave
    // seat 0 dark.
    showResult(result("winnerDeclared", {"0"},
                      {resultEntry(0, "u-1", R"({"wc":"-160"})"), resultEntry(1, "o-1", R"({"wc":"160.5"})")},
                      R"({"dealwin":["1"]})"));
    ASSERT_EQ(rows().size(), 2u);  // the previous rows are gone
    EXPECT_EQ(amount(rows()[0]), "-160");
    EXPECT_EQ(amount(rows()[1]), "+160.5");
    runFor(0.6);
    EXPECT_EQ(scale(glowOf(1)), 1);
    EXPECT_EQ(scale(glowOf(0)), 0);
    EXPECT_FALSE(screen().IsOpen());
    runFor(2.2);
    EXPECT_TRUE(screen().IsOpen());
}

// Errors have three reaches: a missing wild card costs all the rows, a row without a needed key
// ends the list but keeps the rows before it, and an unreadable card ends the cards of its own row
// alone.
TEST_F(TableResult, ErrorsEndTheRowsOrOneRowsCardsAndTheScreenStillOpens) {
    joinWith(4, 0, {1, 2});
    // No wild card: no rows, the error line, and the screen opens after the chips.
    Json noWild = result("winnerDeclared", {"0"}, {resultEntry(0, "u-1")});
    noWild.erase("wildCard");
    showResult(noWild);
    EXPECT_TRUE(rows().empty());
    EXPECT_NE(dumpLog().find(std::string(WinningRummy::kBuildError) + "\"wildCard\" is missing"),
              std::string::npos);
    runFor(2.8);
    EXPECT_TRUE(screen().IsOpen());

    // A card that does not read ends its row's cards; a row without "ps" ends the rows.
    screen().CloseWinningScreen();
    // The last card would read well, but it comes after "k3", so the row stops at "k-3".
    Json bad = resultEntry(0, "u-1", R"({"cards":["k-3-1","k3","k-5-1"]})");
    Json many = resultEntry(1, "o-1");
    // Fifteen cards are more than a row has slots for. The remainder keeps the numbers within 1 to
    // 13: i = 12 gives 13, and i = 13 starts again at 1.
    for (int i = 0; i < 15; ++i) many["cards"].push_back("f-" + std::to_string(i % 13 + 1) + "-1");
    Json broken = resultEntry(2, "o-2");
    broken.erase("ps");
    showResult(result("winnerDeclared", {"0"}, {bad, many, broken}));
    ASSERT_EQ(rows().size(), 2u) << dumpLog();
    EXPECT_EQ(rows()[0]->Cards(), "k-3");
    // The row fills every slot it has before the error is logged, so the surplus costs none of the
    // cards that fit.
    EXPECT_EQ(rows()[1]->CardsLaidOut(), rows()[1]->CardParent->childCount());
    const std::string lines = dumpLog();
    EXPECT_NE(lines.find(std::string(WinningRummy::kCardError) + "card \"k3\""), std::string::npos);
    EXPECT_NE(lines.find(std::string(WinningRummy::kCardError) + "no card slot is left"), std::string::npos);
    EXPECT_NE(lines.find(std::string(WinningRummy::kBuildError) + "\"ps\" is missing"), std::string::npos);
}

TEST_F(TableResult, WithNoWinnersSeatThePrizeChipsStillGoAndTheHeldBalancesApply) {
    struct Case {
        const char* name;
        const char* gt;
        std::vector<std::string> win;
        // Removes the "win" key altogether, which is a different input from the empty list of the
        // second case.
        bool dropWin;
    };
    // None of these cases yields a seat to pay. A deals table looks at "dealwin" and not at the
    // "win" that is present, and seat 7 does not exist at a table of four.
    for (const Case& c :
         {Case{"deals game without \"dealwin\"", "Deal", {"0"}, false},
          Case{"no winner", "Classic", {}, false}, Case{"a winner at no seat", "Classic", {"7"}, false},
          Case{"no \"win\"", "Classic", {}, true}}) {
        SCOPED_TRACE(c.name);
        fresh();
        joinWith(4, 0, {1, 2}, std::string(R"({"gt":")") + c.gt + R"(","deals":"2","tie":"false"})");
        // A prize chips object a result before left on the pot goes as well.
        table().MakeChipsCut(*find("ChipsCutBg"), "5")->setName("TotalChipsAnim");
        event("UTC", R"({"uid":"o-1","si":1,"totalCash":"99.5","chips":"2500"})");
        Json data = result("winnerDeclared", c.win, {resultEntry(0, "u-1"), resultEntry(1, "o-1")});
        if (c.dropWin) data.erase("win");
        const double t0 = now();
        showResult(data);
        runFor(t0 + 0.2 - now());
        // The count would be 2 if the object planted on the pot were still there beside the one
        // this result makes.
        EXPECT_EQ(prizeChips(), 1u) << dumpLog();
        runFor(t0 + 1.85 - now());
        EXPECT_EQ(prizeChips(), 0u);
        EXPECT_EQ(seatShowing(1).Txt_UserChips->text(), "2500");
        EXPECT_TRUE(table().UTCList.empty());
        runFor(t0 + 2.7 - now());
        EXPECT_TRUE(screen().IsOpen());
    }
}

// The prize "pv" is needed at a game end alone. A round without it builds in full and opens at
// once; a game end without it logs the error and still opens at its usual time.
TEST_F(TableResult, ARoundEndNeedsNoPrizeAndAGameEndWithoutOneStillEnds) {
    joinWith(4, 0, {1, 2}, R"({"gt":"Pool","pt":"101"})");
    Json round = result("roundWinnerDeclared", {"1"}, {resultEntry(0, "u-1"), resultEntry(1, "o-1")});
    round.erase("pv");
    showResult(round);
    EXPECT_TRUE(screen().IsOpen());
    EXPECT_EQ(rows().size(), 2u) << dumpLog();
    EXPECT_EQ(table().newGameTypeString, "newround");
    EXPECT_EQ(textOf("Txt_StartInstructionTime"), "New round begins in");
    // This must be checked before the game end below, which logs this very text.
    EXPECT_FALSE(logged("\"pv\" is missing"));
    EXPECT_EQ(find("TotalChipsAnim"), nullptr);

    screen().CloseWinningScreen();
    Json game = result("winnerDeclared", {"1"}, {resultEntry(0, "u-1"), resultEntry(1, "o-1")});
    game.erase("pv");
    showResult(game);
    EXPECT_TRUE(logged(std::string(WinningRummy::kBuildError) + "\"pv\" is missing"));
    EXPECT_FALSE(screen().IsOpen());
    runFor(2.8);
    EXPECT_TRUE(screen().IsOpen());
}

// A rebuild of the table in the middle of the timeline has to cancel what is still to come: the
// chips, the glow, the held balance and the opening.
TEST_F(TableResult, ARebuildDuringAGameEndLeavesNothingOfTheOldResult) {
    joinWith(4, 0, {1, 2});
    event("UTC", R"({"uid":"o-1","si":1,"totalCash":"99.5","chips":"2500"})");
    const double t0 = now();
    showResult(result("winnerDeclared", {"0"}, {resultEntry(0, "u-1"), resultEntry(1, "o-1")}));
    runFor(t0 + 0.2 - now());
    ASSERT_EQ(prizeChips(), 1u) << dumpLog();
    // The same table comes back from the server while the chips are on the winner's seat.
    Json again = tableData(R"({"stdP":[]})");
    again["ap"] = 3;
    again["pi"] = Json::array({seatEntry(0, "u-1"), seatEntry(1, "o-1"), seatEntry(2, "o-2")});
    receive(engine::writeJson(Json{{"en", "RJTR"}, {"data", again}}));
    frames(1);
    EXPECT_EQ(prizeChips(), 0u);
    EXPECT_TRUE(table().UTCList.empty());
    // Runs past every mark of the old timeline, including the opening at about 2.7 s, so a step
    // that outlived the rebuild would show up here.
    runFor(t0 + 3 - now());
    EXPECT_EQ(scale(glowOf(0)), 0);
    EXPECT_FALSE(screen().IsOpen());
    EXPECT_EQ(prizeChips(), 0u);
    EXPECT_EQ(seatShowing(1).Txt_UserChips->text(), "1500");
    // The next boot applies no balance held from before the rebuild.
    event("CBV", R"({"bv":"10","finalPrize":"19.5"})");
    EXPECT_EQ(seatShowing(1).Txt_UserChips->text(), "1500");
}

// Two of six seats are taken, so exactly two boots must start. The boot value arrives with quotes
// inside its string and has to be shown as plain 10.
TEST_F(TableResult, TheBootFliesFromEachTakenSeatToThePotAndReleasesHeldBalances) {
    joinWith(6, 0, {3}, R"({"gt":"Pool","pt":"101"})");
    event("UTC", R"({"uid":"o-3","si":3,"totalCash":"99.5","chips":"2500"})");
    const double t0 = now();
    event("CBV", R"({"bv":"\"10\"","finalPrize":"19.5"})");
    // Checked with no wait of its own, unlike at a game end: the boot releases the held balance
    // when it is collected, not after its flight.
    EXPECT_EQ(seatShowing(3).Txt_UserChips->text(), "2500");
    EXPECT_EQ(model()._TableData.PoolRummyPrizeValue, 19.5);
    EXPECT_EQ(textOf("TotalWinningUiForPull"), "19.5");
    std::vector<engine::SceneObject*> boots;
    for (const auto& seat : table().playerList) {
        for (engine::SceneObject* c : seat->object().children())
            if (c->name() == "BootValue") boots.push_back(c);
    }
    ASSERT_EQ(boots.size(), 2u);
    EXPECT_EQ(boots[0]->child(1)->child(0)->getComponent<engine::Text>()->text(), "10");
    // The pointers gathered above are used again after this wait, so the mark has to fall when the
    // boots have reached the pot but still exist.
    runFor(t0 + 1.6 - now());
    const engine::Vec3 pot = find("ChipsCutBg")->transform().position();
    for (engine::SceneObject* b : boots) expectAt(b->transform().position(), pot);
}

TEST_F(TableResult, APointsTableKeepsThePrizeOutOfTheHeader) {
    joinWith(4, 0, {1});
    // Read before the event so that the check does not depend on what the header says. The prize
    // is still stored in the model; it is the header that must not change on a points table.
    const std::string header = textOf("TotalWinningUiForPull");
    event("CBV", R"({"bv":"5","finalPrize":"9"})");
    EXPECT_EQ(model()._TableData.PoolRummyPrizeValue, 9);
    EXPECT_EQ(textOf("TotalWinningUiForPull"), header);
}

}  // namespace
}  // namespace tabletest
