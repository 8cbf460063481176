// The rummy hand at the table: the deal's timeline and its dealing animation, the table cards of "SDC",
// the report cadence, the turn start's rings, glows, Drop rule and phase, the press guards and alerts, the
// raise and lower tweens and the Group button.

#include "TableFixture.h"
#include "engine/device/Device.h"
#include "rummy/CardAnimationController.h"
#include "rummy/CardController.h"
#include "rummy/CardManager.h"

using namespace tabletest;

namespace {

constexpr const char* kDeal =
    R"({"cards":["k-12-1","f-3-1","l-2-1","c-9-1","f-6-1","k-10-1","j-1-1","f-5-1","l-7-1","c-2-2",)"
    R"("k-11-1","f-4-1","l-9-1"]})";

class TableHand : public TableScene {
  protected:
    // Presses are made by calling the card's handler; off a phone no touch count is asked for.
    void SetUp() override {
        TableScene::SetUp();
        engine::Device::setPlatform(engine::Platform::Editor);
    }
    void TearDown() override {
        engine::Device::setPlatform(engine::Platform::Android);
        TableScene::TearDown();
    }

    CardManager& hand() { return *CardManager::Inst; }
    CardController& card(const std::string& name) {
        for (CardController* c : hand().Cards()) {
            if (c->name == name) return *c;
        }
        throw std::runtime_error("no card " + name);
    }
    CardController& deck(const char* object) { return *find(object)->getComponent<CardController>(); }
    /// Joins a four-seat table with two others and deals the hand; runs until it is laid out.
    void deal(const std::string& wild = "k-7-2", const std::string& open = "f-9-1") {
        joinWith(4, 2, {0, 3});
        event("SDC", R"({"wildCard":")" + wild + R"(","tCard":")" + open + R"("})");
        event("SMC", kDeal);
        ASSERT_TRUE(runUntil([this] { return model()._TableData.TableStatus == "CardsDealt"; }, 8))
            << dumpLog();
        runFor(0.3);
    }
    void turn(const std::string& uid, int si, const char* firstPick = "false") {
        event("RMUTS", R"({"uid":")" + uid + R"(","si":")" + std::to_string(si) +
                           R"(","time":"30","firstPick":")" + firstPick + R"("})");
    }
    std::vector<std::string> reports() {
        std::vector<std::string> out;
        for (const std::string& s : takeSent()) {
            if (s.find(R"("en":"SCD")") != std::string::npos) out.push_back(s);
        }
        return out;
    }
    std::vector<std::string> picks() {
        std::vector<std::string> out;
        for (const std::string& s : takeSent()) {
            if (s.find(R"("en":"PF)") != std::string::npos) out.push_back(s);
        }
        return out;
    }
    /// Group texts as "a b c | d e".
    std::string groups() {
        std::string out;
        for (const auto& g : hand().card_group_list) {
            if (!out.empty()) out += " | ";
            for (std::size_t i = 0; i < g.size(); ++i) out += (i ? " " : "") + g[i]->name;
        }
        return out;
    }
    std::size_t throwAways(const std::string& under) {
        std::size_t n = 0;
        for (engine::SceneObject* c : find(under)->children()) n += c->name() == "dealCardPrefab";
        return n;
    }
    void press(CardController& c) {
        c.OnPointerDown();
        frames(1);
    }
};

TEST_F(TableHand, TheDealFliesCardsToEveryTakenSeatUncoversRightToLeftAndLeavesOneUnsortedGroup) {
    joinWith(4, 2, {0});  // seats 2 and 0 taken, 3 and 1 empty
    event("SDC", R"({"wildCard":"k-7-2","tCard":"f-9-1"})");
    takeSent();
    event("SMC", kDeal);
    runFor(1.05);  // the routine waits 1 s, then paints and starts dealing
    EXPECT_TRUE(hand().StartCarddealanim);
    EXPECT_EQ(hand().my13Card[0]->name, "k-12-1");
    EXPECT_FLOAT_EQ(hand().my13Card[12]->Anchored().x, 760);
    runFor(1.3);  // all thirteen cards have left towards both taken seats
    EXPECT_EQ(throwAways("CloseCard"), 26u);
    runFor(0.75);  // 2.1 s into the animation: the hand is covered, the turn has begun at the right
    CardAnimationController& anim = *CardAnimationController::Inst;
    ASSERT_EQ(anim.cardList.size(), 13u);
    runFor(0.1);  // the rightmost cover card is gone first, the leftmost still there
    EXPECT_FALSE(anim.cardList[12]);
    EXPECT_TRUE(anim.cardList[0]);
    EXPECT_TRUE(reports().empty());
    ASSERT_TRUE(runUntil([this] { return model()._TableData.TableStatus == "CardsDealt"; }, 3));
    EXPECT_FALSE(hand().StartCarddealanim);
    EXPECT_EQ(table()._playingStatus, PlayingStatus::Running);
    EXPECT_EQ(groups(), "k-12-1 f-3-1 l-2-1 c-9-1 f-6-1 k-10-1 j-1-1 f-5-1 l-7-1 c-2-2 k-11-1 f-4-1 l-9-1");
    EXPECT_EQ(ui().VisibleButtons(), "ShortBtn");
    EXPECT_EQ(scaleOf("WildCard"), 1);
    EXPECT_EQ(scaleOf("CloseCard"), 1);
    EXPECT_EQ(textOf("YourScore"), "70");
    const auto sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(R"("dwd":[["k-12-1","f-3-1")"), std::string::npos) << sent[0];
    runFor(5);  // every throw-away card is gone 5 s after it was made
    EXPECT_EQ(throwAways("CloseCard"), 0u);
    EXPECT_EQ(throwAways("Users/1"), 0u);
}

TEST_F(TableHand, TableCardsMarkWildCardsByTheIndicatorAndBadMessagesAreRefused) {
    joinWith(4, 2, {0});
    event("SDC", R"({"wildCard":"\"c-7-1\"","tCard":"f-7-2"})");
    EXPECT_EQ(deck("WildCard").name, "c-7-1");
    EXPECT_EQ(scaleOf("WildCard/WildMark"), 1);
    EXPECT_TRUE(deck("OpenCard").wildorNot);
    EXPECT_EQ(scaleOf("OpenCard/WildMark"), 1);
    EXPECT_EQ(hand().DiscardedCardList, std::vector<std::string>{"f-7-2"});
    // A printed joker as the indicator makes nothing wild.
    event("SDC", R"({"wildCard":"j-7-1","tCard":"f-7-1"})");
    EXPECT_EQ(scaleOf("WildCard/WildMark"), 0);
    EXPECT_FALSE(deck("OpenCard").wildorNot);
    // Refused whole: a card that is no card, and a deal of twelve.
    event("SDC", R"({"wildCard":"x-7-1","tCard":"f-2-1"})");
    EXPECT_EQ(deck("OpenCard").name, "f-7-1");
    event(
        "SMC",
        R"({"cards":["f-1-1","f-2-1","f-3-1","f-4-1","f-5-1","f-6-1","f-7-1","f-8-1","f-9-1","f-10-1","f-11-1","f-12-1"]})");
    runFor(3);
    EXPECT_TRUE(hand()._myCardList.empty());
    EXPECT_TRUE(logged("\"SMC\" dropped: the deal has 12 cards, not 13")) << dumpLog();
}

TEST_F(TableHand, SortThenRaiseAndGroupLayOutOnceEachAndReport) {
    deal();
    takeSent();
    click("ShortBtn");
    runFor(0.3);
    EXPECT_EQ(groups(),
              "f-3-1 f-4-1 f-5-1 f-6-1 | k-10-1 k-11-1 k-12-1 | l-2-1 l-7-1 l-9-1 | c-2-2 c-9-1 | j-1-1");
    EXPECT_EQ(textOf("YourScore"), "22");
    EXPECT_EQ(reports().size(), 1u);
    // Raising: 15 up in 0.05 s, the Group button from the second raised card; a second press lowers.
    press(card("l-9-1"));
    runFor(0.1);
    EXPECT_FLOAT_EQ(card("l-9-1").Anchored().y, 15);
    EXPECT_EQ(scaleOf("GroupBtn"), 0);
    press(card("c-9-1"));
    EXPECT_EQ(scaleOf("GroupBtn"), 1);
    press(card("c-9-1"));
    runFor(0.1);
    EXPECT_FLOAT_EQ(card("c-9-1").Anchored().y, 0);
    EXPECT_EQ(scaleOf("GroupBtn"), 0);
    press(card("c-9-1"));
    press(card("l-7-1"));
    click("GroupBtn");
    runFor(0.3);
    EXPECT_EQ(groups(),
              "f-3-1 f-4-1 f-5-1 f-6-1 | k-10-1 k-11-1 k-12-1 | l-7-1 l-9-1 c-9-1 | l-2-1 c-2-2 j-1-1");
    EXPECT_TRUE(hand().SelectedCard.empty());
    EXPECT_FLOAT_EQ(card("l-9-1").Anchored().y, 0);
    EXPECT_EQ(textOf("YourScore"), "0");
    const auto sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(R"("set":[["l-7-1","l-9-1","c-9-1"],["l-2-1","c-2-2","j-1-1"]])"),
              std::string::npos);
    // The layout after the finish's clearing is not reported; the next one is.
    hand().canSendGroping = false;
    hand().CardArrangement();
    EXPECT_TRUE(reports().empty());
    hand().CardArrangement();
    EXPECT_EQ(reports().size(), 1u);
    // Labels: one per group of more than one card, the first centred under its four cards.
    std::vector<std::string> labels;
    for (engine::SceneObject* l : find("GroupTypeParent")->children())
        labels.push_back(l->child(0)->getComponent<engine::Text>()->text());
    EXPECT_EQ(labels, (std::vector<std::string>{"Pure Sequence", "Pure Sequence", "Set", "Set"}));
    // An empty hand lays out nothing and reports nothing.
    hand().card_group_list.clear();
    hand().CardArrangement();
    EXPECT_TRUE(reports().empty());
}

TEST_F(TableHand, TurnStartRingsGlowsDropAndThePhaseOneSecondLater) {
    deal();
    turn("o-0", 0);
    EXPECT_EQ(seatShowing(0)._TimeState, TimerState::Running);
    EXPECT_FALSE(table().IsMyTurn);
    EXPECT_EQ(model()._TableData.TableStatus, "RoundStarted");
    turn("u-1", 2);
    EXPECT_NE(seatShowing(0)._TimeState, TimerState::Running);
    EXPECT_EQ(seatShowing(2)._TimeState, TimerState::Running);
    EXPECT_TRUE(table().IsMyTurn);
    frames(1);
    EXPECT_TRUE(find("CloseCardGlow")->activeInHierarchy());
    EXPECT_NE(ui().VisibleButtons().find("DropBtn"), std::string::npos);
    // Within the first second the phase is the previous one: a deck tap is out of turn.
    press(deck("CloseCard"));
    EXPECT_EQ(ui().AlertText(), "Please wait for your turn");
    EXPECT_TRUE(picks().empty());
    runFor(1);
    EXPECT_EQ(table()._GameState, GameState::CardPick);
    // A later turn start cancels the pending phase change of the one before.
    table()._GameState = GameState::TurnPass;
    turn("u-1", 2);
    turn("o-0", 0);
    runFor(1.2);
    EXPECT_EQ(table()._GameState, GameState::TurnPass);
    EXPECT_FALSE(find("CloseCardGlow")->activeInHierarchy());
    // A turn start without "uid" stops at once.
    event("RMUTS", R"({"si":"2","time":"30","firstPick":"false"})");
    EXPECT_EQ(seatShowing(0)._TimeState, TimerState::Running);
}

TEST_F(TableHand, ATwoSeatDealsTableKeepsDropHidden) {
    joinWith(2, 0, {1}, R"({"gt":"Deal","deals":"2","tie":"false"})");
    turn("u-1", 0);
    runFor(1.1);
    EXPECT_EQ(table()._GameState, GameState::CardPick);
    EXPECT_EQ(ui().VisibleButtons().find("DropBtn"), std::string::npos);
}

TEST_F(TableHand, DeckTapsPickOnceInThePickPhaseAndTellWhyOtherwise) {
    deal();
    turn("u-1", 2);
    runFor(1.1);
    takeSent();
    press(deck("CloseCard"));
    EXPECT_EQ(picks(), std::vector<std::string>{R"({"en":"PFCD","data":{"id":"u-1"}})"});
    EXPECT_EQ(table()._GameState, GameState::CardDiscard);
    EXPECT_FALSE(find("CloseCardGlow")->activeInHierarchy());
    press(deck("CloseCard"));
    EXPECT_TRUE(picks().empty());
    EXPECT_EQ(ui().AlertText().rfind("You\u2019ve already picked a card.", 0), 0u) << ui().AlertText();
    // The open deck: a wild card on top is refused unless the first pick allows it.
    table()._GameState = GameState::CardPick;
    event("SDC", R"({"wildCard":"k-7-2","tCard":"c-7-1"})");
    press(deck("OpenCard"));
    EXPECT_EQ(ui().AlertText(), "Oops! You cannot pick a discarded joker card");
    EXPECT_TRUE(picks().empty());
    model().canPickFirstCard = true;
    press(deck("OpenCard"));
    EXPECT_EQ(picks(), std::vector<std::string>{R"({"en":"PFOD","data":{"id":"u-1"}})"});
    // Guards: the declare phase, a running layout, a dropped player.
    table()._GameState = GameState::Declare;
    press(deck("CloseCard"));
    table()._GameState = GameState::CardPick;
    hand().CardArranging = true;
    press(deck("CloseCard"));
    hand().CardArranging = false;
    table()._UserStatus = UserStatus::Drop;
    press(deck("CloseCard"));
    press(card("f-3-1"));
    EXPECT_TRUE(picks().empty());
    EXPECT_FALSE(card("f-3-1").select);
    EXPECT_EQ(table()._GameState, GameState::CardPick);
    // On a phone a press counts only with exactly one finger on the screen.
    table()._UserStatus = UserStatus::Playing;
    engine::Device::setPlatform(engine::Platform::Android);
    engine::Input::current().touchDown(7, {5, 5});
    engine::Input::current().touchDown(8, {9, 9});
    frames(1);
    deck("CloseCard").OnPointerDown();
    EXPECT_TRUE(picks().empty());
    engine::Input::current().touchUp(8);
    frames(2);  // a lifted finger still counts in the frame it ended
    deck("CloseCard").OnPointerDown();
    EXPECT_EQ(picks().size(), 1u);
    engine::Input::current().touchUp(7);
    frames(1);
}

TEST_F(TableHand, AResetLowersTheCardAtOnceAndAPressWithFourteenCardsOpensTheDiscard) {
    deal();
    press(card("f-3-1"));
    runFor(0.1);
    hand().OnResetNormalCard();
    EXPECT_FLOAT_EQ(card("f-3-1").Anchored().y, 0);
    EXPECT_FALSE(card("f-3-1").select);
    EXPECT_TRUE(hand().SelectedCard.empty());
    // Fourteen cards held while the phase is none: a press opens the discard phase.
    hand().card_group_list.back().emplace_back(find("ExtraCard")->getComponent<CardController>());
    table()._GameState = GameState::None;
    press(card("f-4-1"));
    EXPECT_EQ(table()._GameState, GameState::CardDiscard);
    // A click in the discard phase with one card selected shows Discard and Finish.
    card("f-4-1").OnPointerClick();
    EXPECT_NE(ui().VisibleButtons().find("DiscardBtn"), std::string::npos);
}

}  // namespace
