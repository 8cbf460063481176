// The chess table on its real scene (scene "Chess" with the "chess" bundle, the White player seated):
//   ChessDestinationsReply   a "GVM" reply of 27 destinations, 4 of them captures, from parsed data: the
//                            highlights, red squares and red pieces drawn ("allocs/raise" counts the
//                            allocations of the six board events' raises alone)
//   ChessIdleFrame           a frame of the table with nothing moving
//   ChessGlideFrame          a frame while a castling (king and rook) and a captured piece's trip glide
//   ChessMoveEnd             the move-end step: squares, drawing order and integer board
//   ChessCheckScans          the glow's judgement: the tested king's square and its free neighbours scanned
#include <benchmark/benchmark.h>

#include "AppOnClock.h"
#include "CountedAllocations.h"
#include "chess/ChessAttacks.h"
#include "chess/ChessBoardController.h"
#include "chess/ChessPlayingManager.h"
#include "engine/core/Engine.h"
#include "engine/core/ManualClock.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "lobby/VentroController.h"
#include "shell/GS.h"
#include "shell/LoadAssetBundle.h"

namespace {

struct Table : benchapp::App {
    Table() : App(nullptr) {
        engine::SceneObject* root = engine->createObject("PersistentObjects");
        engine->dontDestroyOnLoad(root);
        root->addComponent<GS>();
        root->addComponent<VentroController>();
        root->addComponent<LoadAssetBundle>();
        GS::Inst->_userData.Id = "u-1";
        auto seat = [](const char* id, const char* token) {
            ChessUsersData d;
            d.UserId = id;
            d.UserName = id;
            d.Token = token;
            d.UserTimer = 600;
            return d;
        };
        VentroController::Inst->_ChessUserData = {seat("u-1", "white"), seat("u-2", "black")};
        LoadAssetBundle::Inst->assetsLoadAfterBundle("chess", "Chess");
        for (int i = 0; i < 200 && !(ChessPlayingManager::Inst && ChessBoardController::Inst &&
                                     !ChessBoardController::Inst->_ChessBoxList.empty());
             ++i) {
            clock->advanceFrames(1);
        }
        if (!ChessBoardController::Inst || ChessBoardController::Inst->_ChessBoxList.empty()) std::abort();
        clock->advanceFrames(2);
        ChessPlayingManager::Inst->_userState = ChessPlayingUserState::TurnStart;
    }
    ChessBoardController& board() { return *ChessBoardController::Inst; }
    ChessPlayingManager& manager() { return *ChessPlayingManager::Inst; }
};

Table& table() {
    static Table t;
    return t;
}

/// Runs one frame an iteration; "allocs/frame" counts the allocations of those frames.
void MeasureFrames(benchmark::State& state, Table& t) {
    const auto before = gAllocations.load();
    std::int64_t frames = 0;
    for (auto _ : state) {
        t.clock->advanceFrames(1);
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
}

void BM_ChessDestinationsReply(benchmark::State& state) {
    Table& t = table();
    // 23 empty squares of rows 2 to 5 and 4 squares of Black's pieces.
    engine::Json list = engine::Json::array();
    for (int i = 0; i < 23; ++i)
        list.push_back({{"dest", std::to_string(2 + i / 8) + std::to_string(i % 8)}});
    for (const char* d : {"10", "13", "16", "04"}) list.push_back({{"dest", d}});
    const engine::Json data = {{"list", list}, {"isProm", false}};
    for (auto _ : state) t.board().OnReceiveTokenMovePath(data);
    if (t.board().CurrentPathList.size() != 27) state.SkipWithError("not 27 destinations");
    const auto before = gAllocations.load();
    constexpr int kRounds = 100;
    for (int i = 0; i < kRounds; ++i) t.board().DrawHightlightPath();
    state.counters["allocs/raise"] = static_cast<double>(gAllocations.load() - before) / kRounds;
}
BENCHMARK(BM_ChessDestinationsReply)->Unit(benchmark::kMicrosecond);

void BM_ChessIdleFrame(benchmark::State& state) {
    Table& t = table();
    t.clock->advanceFrames(5);
    MeasureFrames(state, t);
}
BENCHMARK(BM_ChessIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_ChessGlideFrame(benchmark::State& state) {
    Table& t = table();
    ChessBoardController& b = t.board();
    ChessPlayingManager& m = t.manager();
    // Slow enough that nothing arrives while measured: king and rook of a castling, and a captured piece.
    m.SpeedFactorOfPlayerMovement = 1e-4f;
    for (auto [r, c] : {std::pair{7, 5}, std::pair{7, 6}}) b.BoxAt(r, c)->Empty();
    m.startCoroutine(b.OnReceiveMoveTokenData(b.BoxAt(7, 4), b.BoxAt(7, 6)), "OnReceiveMoveTokenData");
    m.startCoroutine(b.CastlingMove(b.BoxAt(7, 7), b.BoxAt(7, 5)), "CastlingMove");
    m.startCoroutine(m.MovePlayerToDeadAria(b.BoxAt(1, 0)->_boxInfo._PresentChessPlayer.get()), "trip");
    t.clock->advanceFrames(3);
    MeasureFrames(state, t);
    m.stopAllCoroutines();
}
BENCHMARK(BM_ChessGlideFrame)->Unit(benchmark::kMicrosecond);

void BM_ChessMoveEnd(benchmark::State& state) {
    Table& t = table();
    ChessBoardController& b = t.board();
    ChessBox* from = b.BoxAt(6, 3);
    ChessBox* to = b.BoxAt(4, 3);
    const auto before = gAllocations.load();
    std::int64_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.ResetAndUpdateBoxPropertyOnMoveEnd(to, from));
        std::swap(from, to);
        ++n;
    }
    state.counters["allocs"] = static_cast<double>(gAllocations.load() - before) / static_cast<double>(n);
}
BENCHMARK(BM_ChessMoveEnd);

void BM_ChessCheckScans(benchmark::State& state) {
    Table& t = table();
    const ChessIntBoard& codes = t.board().ChessPlayerIntList;
    const ChessSquare king = ChessAttacks::FindPiece(codes, -kChessKing);
    for (auto _ : state) {
        int attacked = ChessAttacks::IsSquareAttacked(codes, king, -kChessKing) ? 1 : 0;
        for (const auto& step : ChessAttacks::kKingSteps) {
            const ChessSquare n{king.row + step[0], king.column + step[1]};
            if (IsOnBoard(n) && codes[n.row][n.column] == 0 &&
                ChessAttacks::IsSquareAttacked(codes, n, -kChessKing)) {
                ++attacked;
            }
        }
        benchmark::DoNotOptimize(attacked);
    }
}
BENCHMARK(BM_ChessCheckScans);

}  // namespace

BENCHMARK_MAIN();
