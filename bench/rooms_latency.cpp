// Realtime rooms latency: two clients of one room on the stand-in rooms service (namespace "/rooms" of the
// stand-in server; TLS, loopback) play a simulated cash match. At 120 frames per second each client raises
// event 4 (the aim, a quaternion) and event 8 (the pull, [vector3, float]) every frame and event 5 (48
// vectors: a ball snapshot) every 16th frame. Each event's latency runs from before its encoding on the
// sender to its dispatch on the receiver's main thread (encode, send, relay, receive, decode, dispatch). The
// receive queue is the number of service messages one inbox drain hands to a client. Then the codec's
// micro-benchmarks (Google Benchmark). Usage: bench_rooms_latency [--seconds S (default 60; 600 is a whole
// 10-minute match)]
//                            [--plain: ws:// instead of wss://]
//                            [--poll-us N: the main thread's sleep between inbox drains, default 20; 0
//                            yields] [benchmark flags]; BUSY_POLL_US sets the links' busy-poll window

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <iostream>
#include <thread>

#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/rooms/RoomCodec.h"
#include "engine/rooms/RoomsClient.h"
#include "tests/e2e/StandinProcess.h"

using namespace engine;
using Clock = std::chrono::steady_clock;
using ventro::test::StandinProcess;

namespace {

// Both the match and the codec benchmarks use this payload, so their figures describe the same
// data. Each element differs: x runs from 0 to 4.7 and z from -1/3 to -1/50.
RoomValue::Vec3Array snapshot() {
    RoomValue::Vec3Array v;
    for (int i = 0; i < 48; ++i)
        v.push_back({0.1f * static_cast<float>(i), 6.08f, -1.0f / static_cast<float>(i + 3)});
    return v;
}

// One client and what is measured on it as a receiver. The event handlers keep references to it,
// so it has to stay in place while they can run.
struct Side {
    std::unique_ptr<RoomsClient> client;
    // Send times of the events still in flight towards this side, per code, oldest first.
    std::deque<Clock::time_point> inFlight[256];
    // Microseconds, one entry per event that found its send time, in order of arrival.
    std::vector<double> latencyUs;
    // The client's message count at the previous reading; the next reading minus this is what one
    // pass brought in.
    std::uint64_t lastMessages = 0;
    std::uint64_t peakQueue = 0;
    // The same peak taken only after the midpoint: a backlog that builds up during the match shows
    // here.
    std::uint64_t peakQueueLastHalf = 0;
    bool ready = false;
    bool joined = false;
    bool failed = false;
};

// Takes the element at rank p * (size - 1), rounded down: 1000 samples at 0.99 give index 989. It
// reorders v, which is harmless to later calls, and returns 0 for an empty vector.
double percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    const auto k = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

// True only when every event sent was matched on the other side. A setup step that fails or times
// out gives false before any match is played; the latency goal is printed but does not affect the
// result.
bool run(double seconds, int pollUs, bool tls) {
    StandinProcess server({.tls = tls, .scenario = {}, .args = {"--rooms"}});
    if (!server.running()) {
        std::cerr << "stand-in rooms service: " << server.error() << "\n";
        return false;
    }
    server.control({{"op", "rooms.tokens"}, {"tokens", {{"alice", "bench-a"}, {"bob", "bench-b"}}}});

    Side sides[2];
    const char* names[2] = {"alice", "bob"};
    const char* tokens[2] = {"bench-a", "bench-b"};
    const RoomProperties expected{{"tbl", std::int32_t{0}},
                                  {"isAvailable", true},
                                  {"pooltype", "EightBallPool"},
                                  {"bootvalue", 10.0},
                                  {"leveltype", "Pro"}};
    for (int i = 0; i < 2; ++i) {
        RoomsSettings s;
        s.url = server.socketUrl();
        s.allowPlainWs = !tls;
        if (const char* b = std::getenv("BUSY_POLL_US")) s.busyPoll = std::chrono::microseconds(std::atoi(b));
        s.caFile = StandinProcess::certsDir() + "/ca.pem";
        s.appId = "bench";
        // The handlers outlive this iteration, but what they capture refers to the element of
        // sides, which lasts until run returns.
        auto& side = sides[i];
        side.client = std::make_unique<RoomsClient>(s);
        side.client->setAuth({names[i], {{"username", names[i]}, {"Token", tokens[i]}}});
        side.client->readyToMatch.add(nullptr, "r", [&side] { side.ready = true; });
        side.client->roomJoined.add(nullptr, "j", [&side] { side.joined = true; });
        // The first client finds no room to join and comes through here. The room is created with
        // the same five properties that the join asks for, so the second client's search can match
        // it.
        side.client->randomJoinFailed.add(nullptr, "f", [&side](const std::string&) {
            RoomOptions ro;
            ro.properties = {{"tbl", std::int32_t{0}},
                             {"isAvailable", true},
                             {"pooltype", "EightBallPool"},
                             {"bootvalue", 10.0},
                             {"leveltype", "Pro"}};
            ro.lobbyKeys = {"tbl", "isAvailable", "pooltype", "bootvalue", "leveltype"};
            side.client->createRoom(ro);
        });
        // The time is taken before any bookkeeping. Matching is first in, first out per code, so
        // it relies on events of one code arriving in the order sent; a lost one would pair later
        // arrivals with older send times and leave an entry in the queue at the end.
        side.client->eventReceived.add(nullptr, "e", [&side](const RoomEvent& e) {
            const auto t = Clock::now();
            auto& q = side.inFlight[e.code];
            if (q.empty()) {
                side.failed = true;
                return;
            }
            side.latencyUs.push_back(std::chrono::duration<double, std::micro>(t - q.front()).count());
            q.pop_front();
        });
    }
    // Handlers run inside drain, on this thread, so waiting without draining would never see a
    // flag change. Gives up after 10 seconds, and tests the condition once more after the last
    // drain.
    auto pumpUntil = [&](auto done) {
        const auto end = Clock::now() + std::chrono::seconds(10);
        while (!done() && Clock::now() < end) {
            Inbox::main().drain();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    };
    // Strictly one after the other: the first client is in its room before the second looks for
    // one. Joining together, both could find nothing and create separate rooms.
    for (int i = 0; i < 2; ++i) {
        sides[i].client->connect();
        if (!pumpUntil([&] { return sides[i].ready; })) return false;
        sides[i].client->joinRandomRoom(expected);
        if (!pumpUntil([&] { return sides[i].joined; })) return false;
    }
    if (!pumpUntil([&] { return sides[0].client->playerCount() == 2; })) return false;
    // Leaves the messages of connecting and joining out of the first queue reading.
    for (auto& s : sides) s.lastMessages = s.client->stats().messagesReceived;

    const RoomValue ballSnapshot(snapshot());
    const auto frame = std::chrono::nanoseconds(1'000'000'000 / 120);
    const long frames = static_cast<long>(seconds * 120);
    const auto start = Clock::now();
    long sent = 0;
    for (long f = 0; f < frames;) {
        // Counted from the start, not from the previous frame, so delays do not add up. A loop
        // that falls behind sends one overdue frame per pass, draining in between, until it has
        // caught up.
        const auto due = start + frame * f;
        if (Clock::now() >= due) {
            for (int i = 0; i < 2; ++i) {
                auto& other = sides[1 - i];
                const float a = static_cast<float>(f % 360);
                auto raise = [&](std::uint8_t code, const RoomValue& v) {
                    // Recorded on the receiver's side and before raiseEvent, so that encoding is
                    // part of the latency and the entry exists before the event can arrive.
                    other.inFlight[code].push_back(Clock::now());
                    sides[i].client->raiseEvent(code, v);
                    ++sent;
                };
                raise(4, RoomValue(Quaternion{0.0f, a / 360.0f, 0.0f, 1.0f}));
                raise(8, RoomValue(RoomValue::Array{Vec3{0.0f, -a / 1000.0f, 0.0f}, -a / 1000.0f}));
                // With the default 60 seconds there are 7200 frames: 28800 events of codes 4 and 8
                // from both clients, plus 450 snapshots each, 29700 in all.
                if (f % 16 == 0) raise(5, ballSnapshot);
            }
            ++f;
        }
        // Drained on every pass, whether or not a frame was due; the sleep below is therefore part
        // of the measured latency.
        Inbox::main().drain();
        for (auto& s : sides) {
            const auto m = s.client->stats().messagesReceived;
            s.peakQueue = std::max(s.peakQueue, m - s.lastMessages);
            if (f > frames / 2) s.peakQueueLastHalf = std::max(s.peakQueueLastHalf, m - s.lastMessages);
            s.lastMessages = m;
        }
        if (pollUs > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(pollUs));
        else
            std::this_thread::yield();
    }
    // Gives the last events time to land. A timeout needs no handling here, as the comparison of
    // received and sent at the end catches it.
    pumpUntil([&] {
        for (auto& s : sides)
            for (auto& q : s.inFlight)
                if (!q.empty()) return false;
        return true;
    });

    // Both directions are pooled, so the percentiles cover the two receivers together.
    std::vector<double> all;
    std::uint64_t dropped = 0, peak = 0, peakLate = 0;
    for (auto& s : sides) {
        all.insert(all.end(), s.latencyUs.begin(), s.latencyUs.end());
        dropped += s.client->stats().eventsDropped;
        peak = std::max(peak, s.peakQueue);
        peakLate = std::max(peakLate, s.peakQueueLastHalf);
        if (s.failed) std::cerr << "an event arrived that was never sent\n";
    }
    const std::size_t received = all.size();
    std::printf(
        "\nRealtime rooms on loopback over %s: %.0f s of match at 120 frames/s, events 4 and 8 every frame "
        "and 5 (48 vectors) every 16th, both ways\n",
        tls ? "TLS" : "plain ws", seconds);
    std::printf("  events sent %ld, received %zu, dropped %llu\n", sent, received,
                static_cast<unsigned long long>(dropped));
    const double p50 = percentile(all, 0.50), p99 = percentile(all, 0.99), p999 = percentile(all, 0.999);
    const double worst = all.empty() ? 0 : *std::max_element(all.begin(), all.end());
    std::printf("  latency (us)  p50 %.0f  p99 %.0f  p99.9 %.0f  max %.0f   (goal p99 < 2000)\n", p50, p99,
                p999, worst);
    std::printf("  receive queue peak %llu messages per drain (second half of the match %llu)\n\n",
                static_cast<unsigned long long>(peak), static_cast<unsigned long long>(peakLate));
    return received == static_cast<std::size_t>(sent);
}

// ---- codec micro-benchmarks ----

void BM_EncodeBallSnapshot(benchmark::State& state) {
    // Built outside the loop: only the encoding and the base64 step are timed.
    const RoomValue v(snapshot());
    for (auto _ : state) benchmark::DoNotOptimize(RoomCodec::toBase64(RoomCodec::encode(v)));
}
BENCHMARK(BM_EncodeBallSnapshot);

void BM_DecodeBallSnapshot(benchmark::State& state) {
    // Encoded once beforehand, so the loop times only the way back from text to value.
    const std::string text = RoomCodec::toBase64(RoomCodec::encode(RoomValue(snapshot())));
    std::string error;
    for (auto _ : state) {
        auto bytes = RoomCodec::fromBase64(text);
        benchmark::DoNotOptimize(RoomCodec::decode(*bytes, error));
    }
}
BENCHMARK(BM_DecodeBallSnapshot);

void BM_EncodeAim(benchmark::State& state) {
    // A single quaternion, the small counterpart to the 48-vector snapshot.
    const RoomValue v(Quaternion{0.1f, 0.2f, 0.3f, 0.9f});
    for (auto _ : state) benchmark::DoNotOptimize(RoomCodec::toBase64(RoomCodec::encode(v)));
}
BENCHMARK(BM_EncodeAim);

}  // namespace

int main(int argc, char** argv) {
    double seconds = 60;
    int pollUs = 20;
    bool tls = true;
    // Arguments not recognised here are passed on to Google Benchmark, which expects the program
    // name first. An option missing its value at the end of the line goes there too.
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (a == "--plain")
            tls = false;
        else if (a == "--poll-us" && i + 1 < argc)
            pollUs = std::atoi(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    // The match runs before the micro-benchmarks, which follow even if it failed; the exit code
    // reflects the match alone.
    const bool ok = run(seconds, pollUs, tls);
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return ok ? 0 : 1;
}
