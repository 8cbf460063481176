// The rummy table's layout work on the real scene "Rummy": a raise table's header laid out again (its
// fifteen slots measured and placed) and the seating of a six-seat "pi" (the ring turned, six players
// seated with their avatars, badges and tags), and one pointer move of a dragged hand card of 14 cards in
// 7 groups (the glows' feedback, the displacement scan and the live reorder), with the heap allocations
// per move: over its own group's other card (nothing moves), over the table clear of every card (the whole
// hand measured) and past another group's last card (the card joins that group). Goals: under 5 us a move
// without a reorder and under 30 us with one; no heap allocation on a move that reorders nothing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AppOnClock.h"
#include "CountedAllocations.h"
#include "Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/ui/Facilities.h"
#include "engine/ui/RectTransform.h"
#include "rummy/CardManager.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RectTransformExtensions.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GS.h"

namespace {

/// The scene "Rummy" on a manual clock, with a table model and a signed-in player.
struct Table : benchapp::App {
    Table() : App("Rummy") {
        engine::SceneObject* shared = engine->createObject("Shared");
        shared->addComponent<GS>()->_userData.Id = "u-0";
        model = shared->addComponent<RummyPlayingManager>();
        clock->advanceFrames(2);
    }
    RummyPlayingManager* model = nullptr;
};

void BM_RaiseHeaderRelayout(benchmark::State& state) {
    Table t;
    t.model->_TypeOfRummy = TypeOfRummy::RAISE_RUMMY;
    TableData& d = t.model->_TableData;
    d.BootValue = 20;
    d.RaiseNextValue = 40;
    d.RaiseMaxValue = 160.5;
    d.PlayingTableHeaderId = "T-4412";
    PlayingUIRummy& ui = *PlayingUIRummy::Inst;
    ui.SetTableBetValue(20, "Raise");
    for (auto _ : state) {
        ui.ArrangeHeaderSize();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RaiseHeaderRelayout);

void BM_SeatSixPlayers(benchmark::State& state) {
    Table t;
    t.model->_TableData.MaximumSeatOnTable = 6;
    t.model->_TypeOfRummy = TypeOfRummy::POOL_RUMMY;
    t.model->_MyData.seatIndex = 3;
    engine::Json pi = engine::Json::array();
    for (int si = 0; si < 6; ++si) {
        engine::Json player = benchapp::TablePlayer(si, "Player " + std::to_string(si));
        player["dps"] = "40";
        pi.push_back(std::move(player));
    }
    t.model->AllUserOnTableData = pi;
    PlayingController& table = *PlayingController::Inst;
    table.SetAndShowOnTable();
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& v : table.playerList) v->_SeatStatus = SeatStatus::Empty;
        state.ResumeTiming();
        table.SetOtherPlayerSitPositionBasedOnMySeatInsex();
    }
}
BENCHMARK(BM_SeatSixPlayers);

}  // namespace

/// The hand of 14 cards in 7 groups of two, laid out; the table in the discard phase.
CardController& sevenPairs(Table& t) {
    CardManager& hand = *CardManager::Inst;
    PlayingController& table = *PlayingController::Inst;
    const char* names[] = {"f-1-1", "f-2-1", "k-3-1",  "k-4-1",  "l-5-1",  "l-6-1",  "c-7-1",
                           "c-8-1", "f-9-1", "f-10-1", "k-11-1", "k-12-1", "l-13-1", "c-1-2"};
    std::vector<CardController*> cards;
    for (std::size_t i = 0; i < hand.my13Card.size(); ++i) cards.push_back(hand.my13Card[i].get());
    engine::SceneObject* extra = table.ExtraCard.get();
    extra->setParent(&cards.front()->transform().parent()->object(), true);
    extra->transform().setLocalScale({1, 1, 1});
    cards.push_back(extra->getComponent<CardController>());
    hand.card_group_list.clear();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        hand.SetPickCardData(names[i], &cards[i]->object(), CardType::Normal);
        cards[i]->object().transform().setLocalScale({1, 1, 1});
        if (i % 2 == 0) hand.card_group_list.emplace_back();
        hand.card_group_list.back().emplace_back(cards[i]);
    }
    hand.CardArrangement();
    t.clock->advanceFrames(30);
    table._GameState = GameState::CardDiscard;
    return *cards.back();
}

void BM_DragMoveWithoutReorder(benchmark::State& state) {
    Table t;
    CardController& dragged = sevenPairs(t);
    CardManager& hand = *CardManager::Inst;
    const engine::Vec3 home = dragged.transform().position();
    // Over its own group's other card, which already lies left of it: nothing moves.
    const std::uint64_t before = gAllocations.load();
    std::int64_t moves = 0;
    for (auto _ : state) {
        dragged.transform().setPosition(home + engine::Vec3{static_cast<float>(moves % 2) * 0.01f, 0, 0});
        hand.DragFeedback(dragged);
        ++moves;
    }
    state.counters["allocs/move"] = static_cast<double>(gAllocations.load() - before) /
                                    static_cast<double>(std::max<std::int64_t>(moves, 1));
}
BENCHMARK(BM_DragMoveWithoutReorder);

void BM_DragMoveOverTable(benchmark::State& state) {
    Table t;
    CardController& dragged = sevenPairs(t);
    CardManager& hand = *CardManager::Inst;
    // Above or below the hand, clear of every card and of the decks: each card is measured, nothing moves.
    const engine::Vec3 home = dragged.transform().position();
    const float h = RectTransformExtensions::WorldRect(*dragged.getComponent<engine::RectTransform>()).height;
    auto clear = [&] {
        return !hand.CheckCardGroupingOverLap(dragged) && !hand.CheckCardOpenDeckOverLap(dragged) &&
               !hand.CheckCardFinishOverLap(dragged) && !hand.CheckCardDragOverlap(dragged);
    };
    engine::Vec3 at = home;
    for (float k : {-1.5f, 1.5f, -2.5f, 2.5f, -4.f, 4.f}) {
        at = home + engine::Vec3{0, k * h, 0};
        dragged.transform().setPosition(at);
        if (clear()) break;
    }
    if (!clear()) {
        state.SkipWithError("no clear place above or below the hand");
        return;
    }
    const std::uint64_t before = gAllocations.load();
    std::int64_t moves = 0;
    for (auto _ : state) {
        dragged.transform().setPosition(at + engine::Vec3{static_cast<float>(moves % 2) * 0.01f, 0, 0});
        hand.DragFeedback(dragged);
        ++moves;
    }
    state.counters["allocs/move"] = static_cast<double>(gAllocations.load() - before) /
                                    static_cast<double>(std::max<std::int64_t>(moves, 1));
}
BENCHMARK(BM_DragMoveOverTable);

void BM_DragMoveWithReorder(benchmark::State& state) {
    Table t;
    CardController& dragged = sevenPairs(t);
    CardManager& hand = *CardManager::Inst;
    CardController* a = hand.card_group_list[1].back().get();
    CardController* b = hand.card_group_list[4].back().get();
    const engine::Vec3 at[2] = {a->transform().position(), b->transform().position()};
    const std::uint64_t before = gAllocations.load();
    std::int64_t moves = 0;
    for (auto _ : state) {
        // Right of another group's last card each time: the card joins that group.
        const CardController* target = moves % 2 == 0 ? a : b;
        dragged.SetAnchored({target->Anchored().x + 20, 0, 0});
        dragged.transform().setPosition({at[moves % 2].x + 0.1f, at[moves % 2].y, at[moves % 2].z});
        hand.DragFeedback(dragged);
        ++moves;
    }
    state.counters["allocs/move"] = static_cast<double>(gAllocations.load() - before) /
                                    static_cast<double>(std::max<std::int64_t>(moves, 1));
}
BENCHMARK(BM_DragMoveWithReorder);

BENCHMARK_MAIN();
