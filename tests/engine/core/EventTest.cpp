// Static multicast events: subscription order, snapshots, removal, destroyed subscribers, concurrent adds.

#include <atomic>
#include <thread>

#include "CoreFixture.h"
#include "engine/core/MulticastEvent.h"

using namespace engine;
using namespace coretest;

namespace {

class Listener : public Component {
  public:
    void OnResponse(const std::string& text) { note(name() + ":" + text); }
    void OnOther(const std::string& text) { note(name() + "/other:" + text); }
};

class Events : public CoreTest {
  protected:
    void SetUp() override {
        load("S", R"({"objects": [{"name": "A"}, {"name": "B"}]})");
        a = engine.find("A")->addComponent<Listener>();
        b = engine.find("B")->addComponent<Listener>();
    }
    Listener* a = nullptr;
    Listener* b = nullptr;
};

template <class E>
void checkSemantics(E& event, Listener* a, Listener* b, Engine& engine) {
    event.raise("none");  // no subscribers: nothing happens
    event.add(b, &Listener::OnResponse);
    event.add(a, &Listener::OnResponse);
    event.add(a, &Listener::OnOther);
    event.add(a, &Listener::OnResponse);  // duplicates allowed
    event.raise("1");
    EXPECT_EQ(drain(), "B:1 A:1 A/other:1 A:1");

    // Remove takes the most recent entry of that component and method only.
    EXPECT_TRUE(event.remove(a, &Listener::OnResponse));
    event.raise("2");
    EXPECT_EQ(drain(), "B:2 A:2 A/other:2");
    EXPECT_FALSE(event.remove(b, &Listener::OnOther));

    // Changes made during a raise apply from the next raise.
    event.add(nullptr, "late", [&](const std::string& t) {
        note("late:" + t);
        event.add(nullptr, "later", [](const std::string& x) { note("later:" + x); });
        event.remove(nullptr, "late");
    });
    event.raise("3");
    EXPECT_EQ(drain(), "B:3 A:3 A/other:3 late:3");
    event.raise("4");
    EXPECT_EQ(drain(), "B:4 A:4 A/other:4 later:4");

    // A destroyed subscriber is skipped and dropped.
    const std::size_t before = event.size();
    engine.destroy(b);
    event.raise("5");
    EXPECT_EQ(drain(), "A:5 A/other:5 later:5");
    EXPECT_EQ(event.size(), before - 1);

    // A copy has a life of its own: a change to either leaves the other as it was.
    E copy = event;
    copy.add(nullptr, "copy", [](const std::string& t) { note("copy:" + t); });
    EXPECT_TRUE(event.remove(a, &Listener::OnOther));
    copy.raise("6");
    EXPECT_EQ(drain(), "A:6 A/other:6 later:6 copy:6");
    event.raise("7");
    EXPECT_EQ(drain(), "A:7 later:7");
    copy = event;
    event.clear();
    copy.raise("8");
    EXPECT_EQ(drain(), "A:8 later:8");
    EXPECT_EQ(event.size(), 0u);
}

}  // namespace

TEST_F(Events, StaticEventCallsASnapshotInSubscriptionOrder) {
    StaticEvent<const std::string&> event;
    checkSemantics(event, a, b, engine);
}

TEST_F(Events, MainThreadEventHasTheSameSemantics) {
    MainThreadEvent<const std::string&> event;
    checkSemantics(event, a, b, engine);
}

TEST_F(Events, ASubscriberMayDestroyTheEventItRaises) {
    struct Holder {
        MainThreadEvent<const std::string&> changed;
    };
    auto holder = std::make_unique<Holder>();
    holder->changed.add(b, &Listener::OnResponse);
    holder->changed.add(nullptr, "closer", [&holder](const std::string& t) {
        note("closer:" + t);
        holder.reset();  // the event goes with its holder
    });
    holder->changed.add(a, &Listener::OnResponse);
    engine.destroy(b);  // a dead subscriber makes the raise tidy the list afterwards
    holder->changed.raise("x");
    EXPECT_EQ(drain(), "closer:x");  // nothing after the closer, and no touch of the freed list
}

TEST(StaticEventThreads, ConcurrentAddsAndRemovesLoseNothing) {
    StaticEvent<int> event;
    constexpr int kThreads = 8, kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&event, t] {
            for (int i = 0; i < kEach; ++i) {
                event.add(nullptr, "k" + std::to_string(t), [](int) {});
                if (i % 2) event.remove(nullptr, "k" + std::to_string(t));
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(event.size(), static_cast<std::size_t>(kThreads * kEach / 2));
}

TEST(StaticEventThreads, RaisesWhileOtherThreadsChangeTheListSeeWholeLists) {
    StaticEvent<int> event;
    std::atomic<int> calls{0};
    std::atomic<bool> stop{false};
    for (int i = 0; i < 50; ++i) event.add(nullptr, "base", [&calls](int) { ++calls; });
    std::thread raiser([&] {
        while (!stop) event.raise(0);
    });
    std::vector<std::thread> changers;
    for (int t = 0; t < 4; ++t) {
        changers.emplace_back([&event, &calls] {
            for (int i = 0; i < 300; ++i) {
                event.add(nullptr, "k", [&calls](int) { ++calls; });
                event.remove(nullptr, "k");
            }
        });
    }
    for (auto& th : changers) th.join();
    stop = true;
    raiser.join();
    EXPECT_EQ(event.size(), 50u);
    calls = 0;
    event.raise(0);
    EXPECT_EQ(calls.load(), 50);
}

TEST(EventRemoval, ManyRemovalsKeepTheOrderOfTheRestAndCountOnlyTheLive) {
    MainThreadEvent<int> event;
    std::string calls;
    auto add = [&](int k) {
        event.add(nullptr, "k" + std::to_string(k), [&calls, k](int) { calls += std::to_string(k); });
    };
    for (int k = 0; k < 8; ++k) add(k);
    // First to last, as a list of rows goes: past half the list, the removed entries are squeezed out.
    for (int k : {0, 1, 2, 4, 6}) EXPECT_TRUE(event.remove(nullptr, "k" + std::to_string(k)));
    EXPECT_FALSE(event.remove(nullptr, "k1"));
    EXPECT_EQ(event.size(), 3u);
    add(8);
    event.raise(0);
    EXPECT_EQ(calls, "3578");
    // Removed during a raise: still called in that raise, gone from the next.
    calls.clear();
    event.add(nullptr, "remover", [&](int) {
        event.remove(nullptr, "k5");
        event.remove(nullptr, "k8");
    });
    event.raise(0);
    EXPECT_EQ(calls, "3578");
    calls.clear();
    event.raise(0);
    EXPECT_EQ(calls, "37");
    EXPECT_EQ(event.size(), 3u);
}
