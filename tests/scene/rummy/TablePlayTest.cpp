// Playing a rummy deal at the table, on the manual clock: picks with their flying card, discards and the
// regrouping, the drag's feedback, live reorder and drop outcomes, the finish slot's move and return, and
// the server's finish, declare, invalid declaration, time-out and drop, for the player's seat and others.

#include "TableFixture.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rummy/CardController.h"
#include "rummy/CardManager.h"
#include "rummy/PlayingPopUp.h"

using namespace tabletest;

namespace {

constexpr const char* kDeal =
    R"({"cards":["k-12-1","f-3-1","l-2-1","c-9-1","f-6-1","k-10-1","j-1-1","f-5-1","l-7-1","c-2-2",)"
    R"("k-11-1","f-4-1","l-9-1"]})";

class TablePlay : public TableScene {
  protected:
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
    CardController& tableCard(const char* object) { return *find(object)->getComponent<CardController>(); }
    std::string sprite(const char* object) {
        auto* image = find(object)->getComponent<engine::Image>();
        return image ? image->spriteName() : "";
    }
    /// The player at seat 2 of four with others at 0 and 3; dealt, sorted and settled.
    void deal(const std::string& changes = "{}") {
        joinWith(4, 2, {0, 3}, changes);
        event("SDC", R"({"wildCard":"k-7-2","tCard":"f-9-1"})");
        event("SMC", kDeal);
        ASSERT_TRUE(runUntil([this] { return model()._TableData.TableStatus == "CardsDealt"; }, 8))
            << dumpLog();
        hand().OnClickShortButton();
        runFor(0.3);
        takeSent();
    }
    void turn(const std::string& uid, int si) {
        event("RMUTS", R"({"uid":")" + uid + R"(","si":")" + std::to_string(si) +
                           R"(","time":"30","firstPick":"false"})");
    }
    /// The player's own turn and a closed-deck pick of `picked`, landed and laid out.
    void ownPick(const std::string& picked = "f-7-1") {
        turn("u-1", 2);
        runFor(1.05);
        event("PFCD", R"({"si":"2","uid":"u-1","card":")" + picked + R"("})");
        runFor(1.3);
        takeSent();
    }
    std::string groups() {
        std::string out;
        for (const auto& g : hand().card_group_list) {
            if (!out.empty()) out += " | ";
            for (std::size_t i = 0; i < g.size(); ++i) out += (i ? " " : "") + g[i]->name;
        }
        return out;
    }
    std::size_t flights() {
        std::size_t n = 0;
        for (engine::SceneObject* c : find("PrefabGenerateParent")->children())
            n += c->name() == "FlyingCard";
        return n;
    }
    engine::SceneObject* flight() {
        for (engine::SceneObject* c : find("PrefabGenerateParent")->children()) {
            if (c->name() == "FlyingCard") return c;
        }
        return nullptr;
    }
    std::vector<std::string> sentNames() {
        std::vector<std::string> out;
        for (const Json& e : sent()) out.push_back(e.value("en", ""));
        sent().clear();
        return out;
    }
    engine::Vec2 screenOf(const engine::SceneObject& o, engine::Vec2 offset = {}) {
        const engine::Canvas* canvas = engine::Canvas::rootOf(o);
        return canvas->worldToScreen(o.transform().position()) + offset;
    }
    /// Drags a hand card with the pointer to a screen point and releases it there.
    void dragTo(CardController& c, engine::Vec2 to) {
        facilities().driver().drag(screenOf(c.object(), {-25, 0}), to, 0.3);
        settle();
    }
    bool glow(const char* name) { return find(name)->activeInHierarchy(); }
    /// Empty table: two card heights above the open deck.
    engine::Vec2 away() {
        const auto corners = find("OpenCard")->getComponent<engine::RectTransform>()->worldCorners();
        const engine::Canvas* canvas = engine::Canvas::rootOf(*find("OpenCard"));
        const float h = canvas->worldToScreen(corners[1]).y - canvas->worldToScreen(corners[0]).y;
        return screenOf(*find("OpenCard"), {0, 2.2f * h});
    }
};

TEST_F(TablePlay, AnOwnClosedDeckPickFliesABackThatTurnsFaceUpAndEndsTheLastGroup) {
    deal();
    turn("u-1", 2);
    runFor(1.05);
    ASSERT_EQ(table()._GameState, GameState::CardPick);
    hand().SelectedCard.emplace_back(&card("f-3-1"));
    const engine::Vec3 last = hand().card_group_list.back().back()->transform().position();
    event("PFCD", R"({"si":"2","uid":"u-1","card":"l-7-2"})");
    EXPECT_EQ(table()._GameState, GameState::CardDiscard);
    EXPECT_TRUE(hand().SelectedCard.empty());
    EXPECT_EQ(hand().ReturnCardCount(), 14u);
    EXPECT_EQ(hand().card_group_list.back().back()->name, "l-7-2");
    ASSERT_EQ(flights(), 1u);
    EXPECT_EQ(flight()->getComponent<engine::Image>()->spriteName(), "card_back");
    runFor(0.32);
    EXPECT_LT((flight()->transform().position() - last).magnitude(), 0.01f);  // landed on the last card
    runFor(0.35);  // 0.67 s: edge-on passed, the face shows
    EXPECT_EQ(flight()->getComponent<engine::Image>()->spriteName(), "l-7");
    runFor(0.3);  // 0.97 s: gone, the full layout reported the fourteen cards
    EXPECT_EQ(flights(), 0u);
    EXPECT_EQ(takeSent().size(), 1u);
    EXPECT_EQ(ui().VisibleButtons().find("ShortBtn") != std::string::npos, true);
}

TEST_F(TablePlay, OpenDeckPicksUncoverTheCardBelowAndOtherSeatsPicksLeaveTheHandAlone) {
    deal();
    hand().DiscardedCardList = {"c-4-1", "f-9-1"};
    const std::string extraBefore = tableCard("ExtraCard").name;
    // Another seat's closed-deck pick needs no card: a back flies to that seat.
    event("PFCD", R"({"si":"3","uid":"o-3"})");
    ASSERT_EQ(flights(), 1u);
    EXPECT_EQ(flight()->getComponent<engine::Image>()->spriteName(), "card_back");
    runFor(0.45);
    EXPECT_EQ(flights(), 0u);  // never turned face up
    EXPECT_EQ(tableCard("ExtraCard").name, extraBefore);
    EXPECT_EQ(hand().ReturnCardCount(), 13u);
    // Another seat's open-deck pick uncovers the card below at once.
    event("PFOD", R"({"si":"0","uid":"o-0","card":"f-9-1"})");
    EXPECT_EQ(tableCard("OpenCard").name, "c-4-1");
    EXPECT_EQ(hand().DiscardedCardList, std::vector<std::string>{"c-4-1"});
    runFor(0.45);
    // The player's own open-deck pick of the last card leaves the empty-deck picture.
    turn("u-1", 2);
    runFor(1.05);
    event("PFOD", R"({"si":"2","uid":"u-1","card":"c-4-1"})");
    EXPECT_EQ(sprite("OpenCard"), "card_deck_transparent_red");
    EXPECT_TRUE(hand().DiscardedCardList.empty());
    EXPECT_EQ(hand().card_group_list.back().back()->name, "c-4-1");
    EXPECT_EQ(table()._GameState, GameState::CardDiscard);
    runFor(0.45);
    EXPECT_EQ(flights(), 0u);
}

TEST_F(TablePlay, MalformedCardTextsAreIgnoredBeforeAnyFlightOrChange) {
    deal();
    ownPick();
    const std::string before = groups();
    const std::vector<std::string> open = hand().DiscardedCardList;
    struct Case {
        const char* en;
        const char* data;
    } cases[] = {
        {"PFCD", R"({"si":"2","uid":"u-1","card":"x-99"})"},
        {"PFOD", R"({"si":"0","uid":"o-0","card":"f-"})"},
        {"DSCRD", R"({"si":"2","uid":"u-1","card":"f-7","finish":"false"})"},
        {"FNS", R"({"si":"2","uid":"u-1","card":"q-3-1","t":"30","asi":["2"]})"},
        {"TUT", R"({"si":"2","uid":"u-1","ctth":"f-x-1"})"},
        {"INDECL", R"({"si":"2","ocard":"z","asi":["2"]})"},
    };
    for (const Case& c : cases) {
        log->clear();
        event(c.en, c.data);
        EXPECT_EQ(flights(), 0u) << c.en;
        EXPECT_EQ(groups(), before) << c.en;
        EXPECT_EQ(hand().DiscardedCardList, open) << c.en;
        EXPECT_TRUE(log->contains("dropped")) << c.en << dumpLog();
        runFor(0.5);
    }
    EXPECT_NE(table()._GameState, GameState::Finish);
    event("DC", R"({"dscd":["f-9-1","bad","k-7-1"]})");  // a bad strip entry alone is left out
    EXPECT_EQ(hand().discardedList.size(), 2u);
    EXPECT_EQ(find("DiscardedCardParent")->child(1)->transform().localScale().x, 1);
    EXPECT_EQ(find("DiscardedCardParent")->child(1)->child(0)->transform().localScale().x, 1);  // wild seven
}

TEST_F(TablePlay, AnOwnDiscardFliesFromTheHandCardRegroupsAndShowsOnTheOpenDeck) {
    deal();
    ownPick();
    // Groups: two pure sequences, then l-2 l-7 l-9 | c-2 c-9 | j-1 f-7 (the pick).
    ASSERT_EQ(groups(),
              "f-3-1 f-4-1 f-5-1 f-6-1 | k-10-1 k-11-1 k-12-1 | l-2-1 l-7-1 l-9-1 | c-2-2 c-9-1 | "
              "j-1-1 f-7-1");
    hand().SelectedCard = {engine::Handle<CardController>(&card("c-9-1"))};
    ui().ShowDiscardBtn(1);
    frames(1);
    click("DiscardBtn");
    EXPECT_EQ(sentNames(), std::vector<std::string>{"DSCRD"});
    EXPECT_EQ(table()._GameState, GameState::TurnPass);
    const engine::Vec3 from = card("c-9-1").transform().position();
    event("DSCRD", R"({"si":"2","uid":"u-1","card":"c-9-1","finish":"false"})");
    ASSERT_EQ(flights(), 1u);
    EXPECT_LT((flight()->transform().position() - from).magnitude(), 0.01f);
    EXPECT_EQ(tableCard("OpenCard").name, "f-9-1");  // shown once the flight is over
    runFor(0.42);
    EXPECT_EQ(tableCard("OpenCard").name, "c-9-1");
    EXPECT_EQ(hand().DiscardedCardList.back(), "c-9-1");
    // c-2 is left alone: the one-card group stays (one single card only).
    EXPECT_EQ(groups(),
              "f-3-1 f-4-1 f-5-1 f-6-1 | k-10-1 k-11-1 k-12-1 | l-2-1 l-7-1 l-9-1 | c-2-2 | j-1-1 f-7-1");
    EXPECT_EQ(hand().ReturnCardCount(), 13u);
    EXPECT_EQ(find("ExtraCard")->transform().parent()->object().name(), "RummyTable");
    // Another seat's discard flies from its seat; "finish" true keeps it off the pile and the deck.
    event("DSCRD", R"({"si":"3","uid":"o-3","card":"k-1-2","finish":"false"})");
    runFor(0.42);
    EXPECT_EQ(tableCard("OpenCard").name, "k-1-2");
    event("DSCRD", R"({"si":"0","uid":"o-0","card":"k-2-2","finish":"true"})");
    runFor(0.42);
    EXPECT_EQ(tableCard("OpenCard").name, "k-1-2");
    EXPECT_EQ(hand().DiscardedCardList.back(), "k-1-2");
}

TEST_F(TablePlay, TheDragLightsTheGlowsReordersLiveAndEachDropHasItsOutcome) {
    deal();
    ownPick();
    CardController& f7 = card("f-7-1");
    const engine::Vec2 open = screenOf(*find("OpenCard"));
    // Dropped on empty table: back to its slot, the selection emptied.
    hand().SelectedCard = {engine::Handle<CardController>(&card("f-3-1"))};
    dragTo(f7, away());
    EXPECT_TRUE(hand().SelectedCard.empty());
    runFor(0.5);  // back in 0.1 s, laid out after 0.2 s, the layout over 0.2 s later
    EXPECT_LT((f7.transform().position() - f7.playerStartPos).magnitude(), 0.01f);
    EXPECT_FALSE(hand().CardArranging);
    // Onto another group's card: it joins that group beside it.
    dragTo(f7, screenOf(card("k-11-1").object()));
    runFor(0.5);
    EXPECT_NE(groups().find("k-10-1 k-11-1 f-7-1 k-12-1"), std::string::npos) << groups();
    // Onto the open deck outside the discard phase: "Please pick-up card first" in the pick phase only.
    table()._GameState = GameState::CardPick;
    dragTo(card("j-1-1"), open);
    EXPECT_EQ(ui().AlertText(), "Please pick-up card first");
    runFor(0.5);
    for (const Json& e : sent()) EXPECT_NE(e.value("en", ""), "DSCRD");
    sent().clear();
    table()._GameState = GameState::CardDiscard;
    // Onto the open deck in the discard phase: the dropped card is discarded, whatever is selected.
    runFor(0.5);
    hand().SelectedCard = {engine::Handle<CardController>(&card("f-3-1"))};
    facilities().driver().drag(screenOf(card("j-1-1").object(), {-25, 0}), open, 0.3);
    for (int i = 0; i < 30 && !glow("OpenCardGlow"); ++i) frames(1);
    settle();
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(engine::writeJson(sent().back()), R"({"en":"DSCRD","data":{"card":"j-1-1"}})");
}

TEST_F(TablePlay, TheFinishMoveAndItsUndoNeverOverlap) {
    deal();
    ownPick();
    hand().SelectedCard = {engine::Handle<CardController>(&card("f-7-1"))};
    ASSERT_TRUE(ui().StartFinish("f-7-1"));
    EXPECT_TRUE(PlayingPopUp::Inst->IsOpen());
    EXPECT_EQ(flights(), 1u);
    // "no" while the card still flies: it comes back once it has reached the slot.
    click("no");
    EXPECT_FALSE(tableCard("FinishCard").isFinishFill);
    runFor(0.42);
    EXPECT_EQ(sprite("FinishCard"), "card_deck_transparent_red");
    runFor(0.45);
    EXPECT_FALSE(tableCard("FinishCard").isFinishFill);
    EXPECT_EQ(hand().ReturnCardCount(), 14u);
    EXPECT_EQ(hand().card_group_list.back().back()->name, "f-7-1");
    std::size_t copies = 0;
    for (CardController* c : hand().Cards())
        copies += c->name == "f-7-1" && find("MyCards") == &c->transform().parent()->object();
    EXPECT_EQ(copies, 1u);
    // The move reports nothing; the return reports the fourteen cards again.
    runFor(0.5);
    takeSent();
    ASSERT_TRUE(ui().StartFinish("f-3-1"));
    runFor(0.45);
    EXPECT_TRUE(tableCard("FinishCard").isFinishFill);
    EXPECT_EQ(tableCard("FinishCard").name, "f-3-1");
    EXPECT_EQ(groups(),
              "f-4-1 f-5-1 f-6-1 | k-10-1 k-11-1 k-12-1 | l-2-1 l-7-1 l-9-1 | c-2-2 c-9-1 | j-1-1 f-7-1");
    EXPECT_TRUE(takeSent().empty());
    EXPECT_FALSE(ui().StartFinish("f-4-1"));  // the slot is taken
    // A time-out with the slot filled: the card comes back first, then the server's card is thrown.
    event("TUT", R"({"si":"2","uid":"u-1","ctth":"f-3-1"})");
    EXPECT_FALSE(PlayingPopUp::Inst->IsOpen());
    EXPECT_EQ(table()._GameState, GameState::TurnPass);
    runFor(0.5);
    EXPECT_EQ(sprite("FinishCard"), "card_deck_transparent_red");
    runFor(0.5);
    EXPECT_EQ(tableCard("OpenCard").name, "f-3-1");
    EXPECT_EQ(hand().ReturnCardCount(), 13u);
    EXPECT_EQ(groups().find("f-3-1"), std::string::npos);
}

TEST_F(TablePlay, AFinishByTheFinisherOrAnotherAndTheDeclarationsFollowTheStateTable) {
    deal();
    ownPick();
    // The player finishes: the card flies to the slot; "You have" when the player must declare.
    event("FNS", R"({"si":"2","uid":"u-1","card":"f-7-1","t":"30","asi":["2","0"]})");
    EXPECT_EQ(table()._GameState, GameState::Finish);
    EXPECT_EQ(table()._UserStatus, UserStatus::Finish);
    EXPECT_EQ(ui().DeclareText(), "You have finished. Group your cards and declare.");
    EXPECT_EQ(seatShowing(0).StatusText(), "DECLARING");
    EXPECT_EQ(seatShowing(2)._TimeState, TimerState::DeclareTimeRunning);
    runFor(0.45);
    EXPECT_EQ(tableCard("FinishCard").name, "f-7-1");
    EXPECT_EQ(hand().ReturnCardCount(), 13u);
    event("DECL", R"({"si":"0"})");
    EXPECT_EQ(seatShowing(0).StatusText(), "DECLARED");
    EXPECT_EQ(table()._GameState, GameState::Finish);
    event("DECL", R"({"si":"2"})");
    EXPECT_EQ(table()._GameState, GameState::Declare);
    EXPECT_EQ(table()._UserStatus, UserStatus::Declare);
    EXPECT_EQ(ui().DeclareText(), "");
    EXPECT_EQ(ui().VisibleButtons(), "");
    // Invalid: the slot empties, "ocard" tops the open pile once, play goes on for the seats named.
    hand().DiscardedCardList = {"c-4-1"};
    event("INDECL", R"({"si":"2","ocard":"f-7-1","asi":["2"]})");
    event("INDECL", R"({"si":"2","ocard":"f-7-1","asi":["2"]})");
    EXPECT_EQ(hand().DiscardedCardList, (std::vector<std::string>{"c-4-1", "f-7-1"}));
    EXPECT_FALSE(tableCard("FinishCard").isFinishFill);
    EXPECT_EQ(scaleOf("FinishSlotText"), 1);
    EXPECT_EQ(tableCard("OpenCard").name, "f-7-1");
    EXPECT_EQ(table()._GameState, GameState::TurnPass);
    EXPECT_EQ(table()._UserStatus, UserStatus::Playing);
    EXPECT_EQ(seatShowing(2).StatusText(), "");
}

TEST_F(TablePlay, AnotherSeatsFinishNamesTheFinisherWheneverThePlayerMustDeclare) {
    struct Case {
        const char* asi;
        const char* banner;
        UserStatus status;
    } cases[] = {
        {R"(["2","3"])", "P-o-3 has finished. Group your cards and declare.", UserStatus::Finish},
        {R"(["2"])", "P-o-3 has finished. Group your cards and declare.", UserStatus::Finish},
        {R"(["0","3"])", "", UserStatus::Playing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asi);
        deal();
        turn("o-3", 3);
        event("FNS", std::string(R"({"si":"3","uid":"o-3","card":"k-3-2","t":"25","asi":)") + c.asi + "}");
        EXPECT_EQ(table()._GameState, GameState::Finish);
        EXPECT_EQ(ui().DeclareText(), c.banner);
        EXPECT_EQ(table()._UserStatus, c.status);
        EXPECT_EQ(seatShowing(3)._TimeState, TimerState::Stop);  // the turn ring stopped
        runFor(0.45);
        EXPECT_EQ(tableCard("FinishCard").name, "k-3-2");
        EXPECT_EQ(hand().ReturnCardCount(), 13u);
        TearDown();
        SetUp();
    }
}

TEST_F(TablePlay, TimeOutsAndDropsForThePlayerAndOthers) {
    deal(R"({"gt":"Pool","pt":"101"})");
    turn("u-1", 2);
    runFor(0.5);
    // The turn start's pending pick phase is cancelled by the time-out.
    event("TUT", R"({"si":"2","uid":"u-1","ctth":""})");
    runFor(0.7);
    EXPECT_EQ(table()._GameState, GameState::TurnPass);
    EXPECT_EQ(flights(), 0u);
    EXPECT_EQ(ui().VisibleButtons(), "ShortBtn");
    // Another seat's time-out throws its card from its seat onto the open deck.
    event("TUT", R"({"si":"3","uid":"o-3","ctth":"k-4-1"})");
    EXPECT_EQ(flights(), 1u);
    runFor(0.45);
    EXPECT_EQ(tableCard("OpenCard").name, "k-4-1");
    // A pool table's drop without "dps" keeps the points and still drops the player.
    table()._UserStatus = UserStatus::Playing;
    event("DRC", R"({"si":"0","dps":"25"})");
    EXPECT_EQ(seatShowing(0).StatusText(), "DROPPED");
    EXPECT_EQ(seatShowing(0).BadgeText(), "25 PTS");
    event("DRC", R"({"si":"2"})");
    EXPECT_EQ(seatShowing(2).StatusText(), "DROPPED");
    EXPECT_EQ(table()._UserStatus, UserStatus::Drop);
    EXPECT_EQ(scaleOf("DropViewBg"), 1);
    EXPECT_EQ(ui().VisibleButtons(), "");
}

TEST_F(TablePlay, DragFeedbackAndTheLiveReorder) {
    deal();
    ownPick();
    CardController& f7 = card("f-7-1");
    // Over the finish slot with fourteen cards in the discard phase the finish glow lights.
    facilities().driver().drag(screenOf(f7.object(), {-25, 0}), screenOf(*find("FinishCard")), 0.3);
    bool lit = false;
    for (int i = 0; i < 30 && facilities().driver().busy(); ++i) {
        frames(1);
        lit = lit || glow("FinishCardGlow");
    }
    EXPECT_TRUE(lit);
    settle();
    EXPECT_FALSE(glow("FinishCardGlow"));  // off at the release
    EXPECT_EQ(PlayingPopUp::Inst->PopUpName, "finish");
    click("no");
    runFor(1.2);
    // Dragging the last card left over the first card of a group puts it at the front (k = max(j - 1, 0)).
    CardController& head = *hand().card_group_list.front().front();
    f7.SetAnchored({head.Anchored().x - 10, 0, 0});
    hand().ArrangeCardWhenDrag(f7, head);
    EXPECT_EQ(groups().substr(0, 30), "f-7-1 f-3-1 f-4-1 f-5-1 f-6-1 ");
    EXPECT_FLOAT_EQ(head.Anchored().x, hand().card_group_list.front()[1]->Anchored().x);  // laid out at once
    // Over a card that already has it as its left neighbour nothing changes.
    const std::string before = groups();
    hand().ArrangeCardWhenDrag(f7, head);
    EXPECT_EQ(groups(), before);
    // Right of the last card of another group: appended to that group, the emptied place closed.
    CardController& k12 = card("k-12-1");
    f7.SetAnchored({k12.Anchored().x + 10, 0, 0});
    hand().ArrangeCardWhenDrag(f7, k12);
    EXPECT_EQ(groups().substr(0, 52), "f-3-1 f-4-1 f-5-1 f-6-1 | k-10-1 k-11-1 k-12-1 f-7-1");
}

TEST_F(TablePlay, ARejoinTakesTheStoredGroupsOnlyWhenTheyHoldTheWholeHand) {
    deal();
    const Json cards = Json::parse(kDeal)["cards"];
    struct Case {
        const char* gCards;
        const char* groups;
    } cases[] = {
        {R"([["f-3-1","f-4-1","f-5-1","f-6-1"],["k-10-1","k-11-1","k-12-1"],["l-2-1","l-7-1","l-9-1"],)"
         R"(["c-2-2","c-9-1"],["j-1-1"]])",
         "f-3-1 f-4-1 f-5-1 f-6-1 | k-10-1 k-11-1 k-12-1 | l-2-1 l-7-1 l-9-1 | c-2-2 c-9-1 | j-1-1"},
        // A card named twice, or a hand of twelve: one group of "cards" in order.
        {R"([["f-3-1","f-3-1","f-5-1","f-6-1"],["k-10-1","k-11-1","k-12-1"],["l-2-1","l-7-1","l-9-1"],)"
         R"(["c-2-2","c-9-1"],["j-1-1"]])",
         "k-12-1 f-3-1 l-2-1 c-9-1 f-6-1 k-10-1 j-1-1 f-5-1 l-7-1 c-2-2 k-11-1 f-4-1 l-9-1"},
        {R"([["f-3-1","f-4-1","f-5-1","f-6-1"],["k-10-1","k-11-1","k-12-1"],["l-2-1","l-7-1","l-9-1"]])",
         "k-12-1 f-3-1 l-2-1 c-9-1 f-6-1 k-10-1 j-1-1 f-5-1 l-7-1 c-2-2 k-11-1 f-4-1 l-9-1"},
    };
    for (const Case& c : cases) {
        Json record{{"cards", cards}, {"gCards", Json::parse(c.gCards)}};
        table().AddCardInGroupList(record);
        EXPECT_EQ(groups(), c.groups) << c.gCards;
    }
    const std::string kept = groups();
    table().AddCardInGroupList(Json{{"cards", cards}});  // no "gCards": nothing changes
    EXPECT_EQ(groups(), kept);
}

TEST_F(TablePlay, APickDuringTheDealStaysInTheHand) {
    joinWith(4, 2, {0, 3});
    event("SDC", R"({"wildCard":"k-7-2","tCard":"f-9-1"})");
    event("SMC", kDeal);
    runFor(2.5);  // the dealing animation runs; no group yet
    ASSERT_TRUE(hand().StartCarddealanim);
    event("PFCD", R"({"si":"2","uid":"u-1","card":"f-7-1"})");
    EXPECT_EQ(groups(), "f-7-1");
    ASSERT_TRUE(runUntil([this] { return model()._TableData.TableStatus == "CardsDealt"; }, 8));
    EXPECT_EQ(hand().ReturnCardCount(), 14u);
    EXPECT_EQ(hand().card_group_list.back().back()->name, "f-7-1");
}

}  // namespace
