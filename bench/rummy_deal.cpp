// A whole rummy deal on the real scene "Rummy" under the manual clock, at a six-seat points table joined as
// the app joins one (the player at seat 2). Each deal: the countdown ("RTS") clears the table, the deal
// ("SDC", "SMC") and its animation, "Sort", 30 turns going round the six seats, each a pick (closed and open
// deck in turn) and a discard with their flights, the player's own discards sent as the discard request and
// answered as the server answers it, the discarded-cards tab clicked every fifth turn (opened, its "DC"
// request answered with the whole open pile, or closed); then the player's pick, the card put on the
// finish slot, "yes" on the confirmation ("FNS" answered), "Btn_Declare" and every seat's "DECL". Clicks
// go through the input driver.
//   RummyWholeDeal  per deal: heap allocations (in all and per frame), live scene objects before the deal,
//                   at their peak and after the next countdown, and the frames' CPU time. Goals: no flight
//                   left once the declarations are in; once the next countdown has cleared the table, no
//                   flying card, strip image or group label left over and no more live objects than before
//                   the deal.
// Frames are timed by the thread's CPU time, which leaves out the time a loaded machine gives to others.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "CountedAllocations.h"
#include "RummyBenchApp.h"
#include "engine/core/SceneGraph.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Facilities.h"
#include "engine/ui/InputDriver.h"
#include "rummy/CardManager.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingUIRummy.h"

namespace {

using engine::Json;
using rummybench::App;
using rummybench::quantile;
using rummybench::threadCpuUs;

constexpr const char* kDeal =
    R"({"cards":["k-12-1","f-3-1","l-2-1","c-9-1","f-6-1","k-10-1","j-1-1","f-5-1","l-7-1","c-2-2",)"
    R"("k-11-1","f-4-1","l-9-1"]})";
constexpr int kMySeat = 2;
constexpr int kSeats = 6;
constexpr int kTurns = 30;

App& app() {
    static App* a = new App("rummy_deal");  // lives until the process ends, as the app's own run does
    return *a;
}

/// The alive children of a scene object found by name (0 without one).
std::size_t aliveChildren(const engine::SceneObject* parent, const char* named = nullptr) {
    if (!parent) return 0;
    std::size_t n = 0;
    for (const engine::SceneObject* c : parent->children()) n += c->alive() && (!named || c->name() == named);
    return n;
}

/// One deal played against the benchmark's server, frame by frame, with what it leaves behind.
class Deal {
  public:
    explicit Deal(App& a) : a_(a) {}

    std::vector<double> cpu;  // each frame's CPU time, us
    std::size_t peakObjects = 0;
    std::string failure;

    /// Runs frames until `done` holds (at most `seconds`); false, with the failure named, when it does not.
    template <class F>
    bool until(F done, double seconds, const char* what) {
        const double end = a_.now() + seconds;
        while (!done()) {
            if (a_.now() >= end) {
                if (failure.empty()) failure = what;
                return false;
            }
            frame();
        }
        return true;
    }
    void runFor(double seconds) {
        const double end = a_.now() + seconds;
        while (a_.now() < end) frame();
    }
    /// The countdown before a deal: the table is cleared at once.
    void countdown() {
        a_.event("RTS", R"({"timer":"3"})");
        runFor(0.5);
    }
    void play() {
        CardManager& hand = *CardManager::Inst;
        a_.event("SDC", R"({"wildCard":"k-7-2","tCard":"f-9-1"})");
        frame();
        a_.event("SMC", kDeal);
        if (!until([this] { return a_.dealt(); }, 12, "the hand was not dealt")) return;
        runFor(5.5);  // every throw-away card of the deal is gone
        if (!press("ShortBtn") || !until([this] { return settled(); }, 3, "the sorted hand did not settle"))
            return;
        for (int turn = 0; turn < kTurns && failure.empty(); ++turn) {
            const int seat = (turn + 3) % kSeats;
            if (seat == kMySeat) {
                if (!ownPick(turn)) return;
                const bool picked = turn % 2 == 0;
                const std::string card = picked ? hand.card_group_list.back().back()->name
                                                : hand.card_group_list.front().front()->name;
                hand.DiscardName = card;
                if (!PlayingUIRummy::Inst->SendDiscard()) {
                    failure = "the player's discard was not sent";
                    return;
                }
                const Json* sent = lastRequest("DSCRD");
                if (!sent || sent->at("data").value("card", "") != card) {
                    failure = "no discard request for the card";
                    return;
                }
                discard(kMySeat, card);
            } else {
                otherTurn(seat, turn);
            }
            if (turn % 5 == 4) toggleStrip();
        }
        if (!failure.empty() || !ownPick(kTurns)) return;
        finishAndDeclare();
    }

    /// Flights, strip images and labels alive now.
    std::size_t flights() const {
        return aliveChildren(a_.eng->graph().findAny("PrefabGenerateParent"), "FlyingCard");
    }
    std::size_t stripImages() const {
        return PlayingUIRummy::Inst ? aliveChildren(PlayingUIRummy::Inst->DiscardedCardParent.get()) : 0;
    }
    std::size_t labels() const { return aliveChildren(a_.eng->graph().findAny("GroupTypeParent")); }
    std::size_t liveObjects() const { return a_.eng->graph().objectCount(); }

  private:
    void frame() {
        const double c0 = threadCpuUs();
        a_.frames(1);
        cpu.push_back(threadCpuUs() - c0);
        peakObjects = std::max(peakObjects, liveObjects());
    }
    static std::string seatText(int seat) { return std::to_string(seat); }
    static std::string uidOf(int seat) { return seat == kMySeat ? "u-1" : "o-" + std::to_string(seat); }
    /// A card of the second deck that no hand holds, in turn.
    std::string nextCard() {
        static const char* const kTypes[] = {"f", "k", "l", "c"};
        const int i = next_++;
        return std::string(kTypes[i % 4]) + "-" + std::to_string(1 + (i / 4) % 13) + "-2";
    }
    void turnStarts(int seat) {
        Json data{{"uid", uidOf(seat)}, {"si", seatText(seat)}, {"time", "30"}, {"firstPick", "false"}};
        a_.event("RMUTS", data);
    }
    bool settled() const {
        return CardManager::Inst->FlightsInAir() == 0 && !CardManager::Inst->CardArranging;
    }
    /// The player's turn and pick: from the open deck every third turn while it holds a card.
    bool ownPick(int turn) {
        CardManager& hand = *CardManager::Inst;
        turnStarts(kMySeat);
        if (!until([] { return PlayingController::Inst->_GameState == GameState::CardPick; }, 3,
                   "the player's pick phase did not come"))
            return false;
        const bool open = turn % 3 == 1 && !hand.DiscardedCardList.empty();
        const std::string card = open ? hand.DiscardedCardList.back() : nextCard();
        a_.event(open ? "PFOD" : "PFCD", Json{{"si", seatText(kMySeat)}, {"uid", "u-1"}, {"card", card}});
        return until([this, &hand] { return settled() && hand.ReturnCardCount() == 14; }, 3,
                     "the player's pick did not land");
    }
    void otherTurn(int seat, int turn) {
        CardManager& hand = *CardManager::Inst;
        turnStarts(seat);
        runFor(0.2);
        if (turn % 3 == 1 && !hand.DiscardedCardList.empty()) {
            a_.event(
                "PFOD",
                Json{{"si", seatText(seat)}, {"uid", uidOf(seat)}, {"card", hand.DiscardedCardList.back()}});
        } else {
            a_.event("PFCD", Json{{"si", seatText(seat)}, {"uid", uidOf(seat)}});
        }
        if (!until([this] { return settled(); }, 3, "another seat's pick did not land")) return;
        discard(seat, nextCard());
    }
    void discard(int seat, const std::string& card) {
        a_.event("DSCRD",
                 Json{{"si", seatText(seat)}, {"uid", uidOf(seat)}, {"card", card}, {"finish", "false"}});
        until([this] { return settled(); }, 3, "a discard did not land");
    }
    /// A click on a button of the table through the input driver, run until it is over.
    bool press(const char* button) {
        engine::InputDriver& driver = a_.facilities->driver();
        const std::string refused = driver.click(button);
        if (!refused.empty()) {
            if (failure.empty()) failure = std::string(button) + ": " + refused;
            return false;
        }
        for (int i = 0; i < 20 && driver.busy(); ++i) frame();
        frame();
        return true;
    }
    /// The discarded-cards tab: opened (its request answered with the open pile) or closed.
    void toggleStrip() {
        const long before = a_.link->requests;
        if (!press("DiscardedCardButton")) return;
        if (a_.link->requests > before && lastRequest("DC")) {
            Json pile = Json::array();
            for (const std::string& c : CardManager::Inst->DiscardedCardList) pile.push_back(c);
            a_.event("DC", Json{{"dscd", pile}});
        }
        frame();
    }
    void finishAndDeclare() {
        CardManager& hand = *CardManager::Inst;
        const std::string card = hand.card_group_list.back().back()->name;
        if (!PlayingUIRummy::Inst->StartFinish(card)) {
            failure = "the finish did not start";
            return;
        }
        if (!until([&hand] { return !hand.FinishSlotBusy(); }, 3, "the card did not reach the finish slot"))
            return;
        if (!press("yes")) return;
        const Json* sent = lastRequest("FNS");
        if (!sent) {
            failure = "no finish request";
            return;
        }
        Json asi = Json::array();
        for (int s = 0; s < kSeats; ++s) asi.push_back(seatText((kMySeat + s) % kSeats));
        a_.event("FNS",
                 Json{{"si", seatText(kMySeat)}, {"uid", "u-1"}, {"card", card}, {"t", "30"}, {"asi", asi}});
        runFor(0.5);
        if (!press("Btn_Declare")) return;
        if (!lastRequest("DECL")) {
            failure = "no declaration request";
            return;
        }
        for (int s = 0; s < kSeats; ++s) a_.event("DECL", Json{{"si", seatText((kMySeat + s) % kSeats)}});
        runFor(1.0);
    }
    /// The player's last request, when it is an `en`.
    const Json* lastRequest(const char* en) const {
        const auto& kept = a_.link->kept;
        for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
            const std::string name = it->value("en", "");
            if (name == "SCD") continue;  // the layouts' reports come between
            return name == en ? &*it : nullptr;
        }
        return nullptr;
    }

    App& a_;
    int next_ = 0;
};

void BM_RummyWholeDeal(benchmark::State& state) {
    App& a = app();
    a.link->keep = true;
    std::vector<double> allCpu;
    int n = 0;
    for (auto _ : state) {
        ++n;
        Deal deal(a);
        deal.countdown();
        deal.runFor(3);  // the countdown runs out
        a.link->kept.clear();
        const std::size_t before = deal.liveObjects();
        deal.peakObjects = before;
        const std::uint64_t allocsBefore = gAllocations.load();
        deal.play();
        const std::uint64_t allocs = gAllocations.load() - allocsBefore;
        const std::size_t flightsLeft =
            deal.flights() + static_cast<std::size_t>(CardManager::Inst->FlightsInAir());
        if (deal.failure.empty() && PlayingController::Inst->_GameState != GameState::Declare)
            deal.failure = "the table is not in the declare phase";
        const std::size_t stripShown = deal.stripImages(), labelsShown = deal.labels();
        std::string requests;
        for (const Json& r : a.link->kept) {
            const std::string en = r.value("en", "");
            if (en != "SCD") requests += (requests.empty() ? "" : " ") + en;
        }
        deal.countdown();  // the next deal's countdown clears the table
        const std::size_t flyingAfter = deal.flights(), strip = deal.stripImages(), labels = deal.labels();
        deal.runFor(3);  // as before the deal: the countdown has run out
        const std::size_t after = deal.liveObjects();
        std::vector<double> cpu = deal.cpu;
        std::sort(cpu.begin(), cpu.end());
        allCpu.insert(allCpu.end(), cpu.begin(), cpu.end());
        std::printf(
            "whole deal %d: %zu frames, %llu allocations (%.1f per frame); live objects %zu before, peak "
            "%zu, "
            "%zu after the next countdown; frame CPU median %.1f us, 99th %.1f us, worst %.1f us; left over: "
            "%zu flights at the declaration, %zu flying cards, %zu strip images (%zu before), %zu labels "
            "(%zu "
            "before) after the countdown; the player's requests: %s%s%s\n",
            n, cpu.size(), static_cast<unsigned long long>(allocs),
            cpu.empty() ? 0 : static_cast<double>(allocs) / static_cast<double>(cpu.size()), before,
            deal.peakObjects, after, quantile(cpu, 0.5), quantile(cpu, 0.99), cpu.empty() ? 0 : cpu.back(),
            flightsLeft, flyingAfter, strip, stripShown, labels, labelsShown, requests.c_str(),
            deal.failure.empty() ? "" : "; stopped: ", deal.failure.c_str());
        state.counters["allocs"] = static_cast<double>(allocs);
        state.counters["peak_objects"] = static_cast<double>(deal.peakObjects);
        state.counters["objects_grown"] = static_cast<double>(after) - static_cast<double>(before);
        if (!deal.failure.empty()) {
            state.SkipWithError(deal.failure.c_str());
            break;
        }
        if (flightsLeft || flyingAfter || strip || labels || after > before) {
            state.SkipWithError("the deal left objects behind");
            break;
        }
    }
    std::sort(allCpu.begin(), allCpu.end());
    std::printf("whole deal, all %zu frames: CPU median %.1f us, worst %.1f us\n", allCpu.size(),
                quantile(allCpu, 0.5), allCpu.empty() ? 0 : allCpu.back());
}
BENCHMARK(BM_RummyWholeDeal)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
