// A cash pool match's synchronisation on the viewer's device: scene "Pool" (the viewer) and the shooter's
// rooms client in one process on the in-process rooms service, for a simulated 10-minute match at one
// physics step per frame. Every frame the shooter raises event 4 (the aim) and event 8 (the pull); while a
// shot runs (6 s) it raises event 5 (a 48-vector snapshot) every 16th step, then event 23 (the table at rest)
// and 2 s of rest. Printed: event latency (raise to the viewer's dispatch) median and p99, the replay
// queue's peak, the frames from each final snapshot to the viewer's stop report (the shooter's next shot
// waits for it; first and last quarter of the match),
// allocations per snapshot handled once running, the viewer's stop reports. Then "TURNPASS" with 16 balls
// built and written (Google Benchmark) and the bit-exact read-back of its positions.
// Usage: bench_pool_match_sync [--seconds S (default 600; 0 runs no match)] [benchmark flags]

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/json/JsonWriter.h"
#include "engine/physics/Physics.h"
#include "engine/rooms/RoomsService.h"
#include "engine/ui/Facilities.h"
#include "link/SocketEventManager.h"
#include "lobby/LobbyComponents.h"
#include "lobby/VentroController.h"
#include "pool/GamePlayController.h"
#include "pool/PhotonPlayingManager.h"
#include "pool/PoolComponents.h"
#include "pool/RadivezIvarevUravere.h"
#include "shell/ShellComponents.h"
#include "support/RoomsBroker.h"

#include "CountedAllocations.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::RoomValue;
using engine::Vec3;

double g_seconds = 600;

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

void SimulatedMatch() {
    engine::Log::clearSinks();  // the per-event log lines would be measured too
    engine::RoomsBroker broker;
    broker.setTokenCheck([](const std::string&, const std::string& t) { return t == "bench"; });
    engine::RoomsService::configure({}, "bench", broker.factory());
    engine::Physics::registerComponents();
    RegisterShellComponents();
    RegisterLobbyComponents();
    RegisterPoolComponents();
    engine::Engine::Settings s;
    s.assetsDir = VENTRO_ASSETS_DIR;
    auto eng = std::make_unique<engine::Engine>(s);
    auto facilities = std::make_unique<engine::Facilities>(*eng);
    auto clock = std::make_unique<engine::ManualClock>(*eng);
    engine::Random::shared() = engine::Random(7);
    engine::SceneObject* root = eng->createObject("Root");
    eng->dontDestroyOnLoad(root);
    auto* v = root->addComponent<VentroController>();
    v->_gameMode = GameMode::Cash;
    v->_ventroSelectionType = VentroSelectionType::EightBallPool;
    root->addComponent<RadivezIvarevUravere>();
    if (!eng->loadSceneNow("Pool").empty()) std::abort();
    auto frame = [&] { clock->advanceFrames(1, eng->time().fixedDelta()); };
    frame();
    RadivezIvarevUravere& rooms = *RadivezIvarevUravere::Inst;
    GamePlayController& gp = *GamePlayController::Inst;

    // Both sides in one room.
    rooms.ConectPhotonServerUsingUserData("", "viewer");
    engine::RoomsClient shooter({}, broker.factory());
    engine::RoomsAuthValues auth;
    auth.userId = "shooter";
    auth.add("username", "shooter");
    auth.add("Token", "bench");
    shooter.setAuth(auth);
    shooter.connect();
    for (int i = 0; i < 200 && !(rooms.inMaster && shooter.isConnectedAndReady()); ++i) frame();
    engine::RoomOptions o;
    o.properties = {{"tbl", std::int32_t{0}}};
    o.lobbyKeys = {"tbl"};
    shooter.createRoom(o);
    for (int i = 0; i < 200 && !shooter.currentRoom(); ++i) frame();
    engine::RoomsService::client().joinRandomRoom({{"tbl", std::int32_t{0}}});
    for (int i = 0; i < 200 && engine::RoomsService::client().playerCount() < 2; ++i) frame();
    if (engine::RoomsService::client().playerCount() < 2) {
        std::printf("the two sides did not meet\n");
        return;
    }
    rooms.isServer = false;

    std::deque<Clock::time_point> sentAt[256];
    std::vector<double> latencyUs;
    latencyUs.reserve(200000);
    engine::RoomsService::client().eventReceived.add(nullptr, "bench", [&](const engine::RoomEvent& e) {
        if (sentAt[e.code].empty()) return;
        latencyUs.push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - sentAt[e.code].front()).count());
        sentAt[e.code].pop_front();
    });
    auto raise = [&](std::uint8_t code, const RoomValue& c) {
        sentAt[code].push_back(Clock::now());
        shooter.raiseEvent(code, c);
    };

    const double dt = eng->time().fixedDelta();
    const int stepsPerShot = static_cast<int>(6.0 / dt);
    const int restSteps = static_cast<int>(2.0 / dt);
    const long total = static_cast<long>(g_seconds / dt);
    RoomValue::Vec3Array snap;
    for (engine::SceneObject* b : gp.AllBallList)
        snap.insert(snap.end(), {b->transform().position(), Vec3(), Vec3()});
    std::vector<int> lagFrames;
    std::uint64_t allocs = 0;
    long snapshotsCounted = 0;
    int shots = 0;
    long step = 0;
    while (step < total) {
        ++shots;
        for (int k = 0; k < stepsPerShot && step < total; ++k, ++step) {
            raise(4, RoomValue(engine::Quaternion::euler({0, static_cast<float>(k % 360), 0})));
            raise(8, RoomValue(RoomValue::Array{RoomValue(Vec3(0, -0.1f, 0)), RoomValue(-0.1f)}));
            const bool snapshotStep = k % 16 == 0;
            if (snapshotStep) raise(5, RoomValue(snap));
            const std::uint64_t before = gAllocations.load();
            frame();
            if (snapshotStep && shots > 1) {
                allocs += gAllocations.load() - before;
                ++snapshotsCounted;
            }
        }
        raise(23, RoomValue(snap));
        // The shooter's next shot waits for the viewer's stop report, as the turn decision does.
        const int reportsBefore =
            PhotonPlayingManager::Inst ? PhotonPlayingManager::Inst->StopReportsSent : 0;
        int lag = 0;
        for (; lag < 20 * restSteps && PhotonPlayingManager::Inst &&
               PhotonPlayingManager::Inst->StopReportsSent == reportsBefore;
             ++lag, ++step)
            frame();
        lagFrames.push_back(lag);
        for (int k = 0; k < restSteps && step < total; ++k, ++step) frame();
    }
    if (lagFrames.empty()) lagFrames.push_back(0);  // --seconds 0: only the turn report is measured
    const std::size_t q = std::max<std::size_t>(1, lagFrames.size() / 4);
    const int lagFirst = *std::max_element(lagFrames.begin(), lagFrames.begin() + static_cast<long>(q));
    const int lagLast = *std::max_element(lagFrames.end() - static_cast<long>(q), lagFrames.end());
    std::printf("simulated match: %.0f s, %d shots, %zu events\n", g_seconds, shots, latencyUs.size());
    std::printf("event latency: median %.1f us, p99 %.1f us, worst %.1f us\n", Percentile(latencyUs, 0.5),
                Percentile(latencyUs, 0.99), Percentile(latencyUs, 1.0));
    std::printf("replay queue peak: %zu snapshots\n", gp.ReplayQueuePeak);
    std::printf("frames from the final snapshot to the stop report: first quarter %d, last quarter %d\n",
                lagFirst, lagLast);
    std::printf("allocations per frame with a snapshot, once running: %.1f\n",
                snapshotsCounted ? static_cast<double>(allocs) / static_cast<double>(snapshotsCounted) : 0.0);
    std::printf("stop reports sent by the viewer: %d\n",
                PhotonPlayingManager::Inst ? PhotonPlayingManager::Inst->StopReportsSent : -1);
    facilities.reset();
    clock.reset();
    eng.reset();
    engine::RoomsService::reset();
}

std::vector<SocketEventManager::BallRecord> SixteenBalls() {
    std::vector<SocketEventManager::BallRecord> balls;
    engine::Random r(3);
    for (int i = 0; i < 16; ++i)
        balls.push_back({i == 0 ? "CueBall" : std::to_string(i), r.range(-9.0f, 9.0f), 6.08f,
                         r.range(-4.5f, 4.5f), r.range(-180.0f, 180.0f), r.range(-180.0f, 180.0f),
                         r.range(-180.0f, 180.0f)});
    return balls;
}

void BM_TurnPassBuiltAndWritten(benchmark::State& state) {
    const auto balls = SixteenBalls();
    const SocketEventManager::Names poted{"3", "11"}, solids{"1", "2", "4", "5", "6", "7"},
        stripes{"9", "10", "12", "13", "14", "15"}, available;
    for (auto _ : state) {
        std::string text = engine::writeJson(
            SocketEventManager::TURNPASS("u-2", balls, poted, solids, stripes, true, available));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_TurnPassBuiltAndWritten);

void CheckReadBack() {
    const auto balls = SixteenBalls();
    const std::string text =
        engine::writeJson(SocketEventManager::TURNPASS("u-2", balls, {}, {}, {}, false, {}));
    const auto back = engine::parseJson(text);
    int exact = 0;
    if (back) {
        const engine::Json& list = (*back)["data"]["finalballposlist"];
        for (std::size_t i = 0; i < balls.size() && i < list.size(); ++i) {
            const float x = static_cast<float>(list[i]["x"].get<double>());
            const float z = static_cast<float>(list[i]["z"].get<double>());
            if (std::memcmp(&x, &balls[i].x, sizeof x) == 0 && std::memcmp(&z, &balls[i].z, sizeof z) == 0)
                ++exact;
        }
    }
    std::printf("TURNPASS read back: %d of 16 positions bit for bit\n", exact);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            g_seconds = std::atof(argv[++i]);
        } else {
            rest.push_back(argv[i]);
        }
    }
    SimulatedMatch();
    CheckReadBack();
    int n = static_cast<int>(rest.size());
    benchmark::Initialize(&n, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
