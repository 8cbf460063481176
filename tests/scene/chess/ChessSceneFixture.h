#pragma once
// Scene tests of the chess table: the player signs in, the running-game record holds both seats, and scene
// "Chess" opens the way matchmaking opens it (its bundle loaded first), on the manual clock. The test plays
// the server: turn starts, move broadcasts, destination replies and the rest reach the dispatcher as a
// received "res" would, and every request the table sends is kept.

#include <string>
#include <vector>

#include "../lobby/LobbySceneFixture.h"
#include "chess/ChessBoardController.h"
#include "chess/ChessPlayingManager.h"
#include "chess/ChessPlayingUi.h"
#include "chess/Promotion.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "lobby/VentroController.h"
#include "shell/GlobalClass.h"
#include "shell/LoadAssetBundle.h"

namespace chesstest {

using engine::Json;

inline ChessUsersData Seat(const std::string& id, const std::string& name, const std::string& picture,
                           const std::string& token, int timer) {
    ChessUsersData s;
    s.UserId = id;
    s.UserName = name;
    s.UserProfilePic = picture;
    s.Token = token;
    s.UserTimer = timer;
    s.CurrentGameBootValue = 50;
    return s;
}

class ChessScene : public lobbytest::LobbyScene {
  protected:
    /// The local player's colour token and the match's mode, set before the table opens.
    std::string ownToken = "white";
    GameMode mode = GameMode::Cash;
    /// The bundle current when the scene loads: matchmaking's, or the rejoin's "chess".
    std::string bundle = "poolchess_dasboard";
    /// Server messages that arrive while the scene loads.
    std::vector<std::string> arriveWhileLoading;

    void signedIn() override {
        VentroController& v = *VentroController::Inst;
        v._gameMode = mode;
        const std::string other = ownToken == "white" ? "black" : ownToken == "black" ? "white" : "white";
        v._ChessUserData = {Seat("u-1", "Asha", "3", ownToken, 600), Seat("u-2", "Ravi", "1", other, 600)};
    }

    /// Opens the table; the lobby it comes from is the chess and pool dashboard.
    void openTable() {
        open("EightBallPoolDashboard");
        for (const std::string& m : arriveWhileLoading) receive(m);
        LoadAssetBundle::Inst->assetsLoadAfterBundle(bundle, "Chess");
        ASSERT_TRUE(runUntil([] { return ChessPlayingManager::Inst && ChessBoardController::Inst; }, 5))
            << dumpLog();
        frames(2);
        sent().clear();
    }

    ChessBoardController& board() { return *ChessBoardController::Inst; }
    ChessPlayingManager& manager() { return *ChessPlayingManager::Inst; }
    ChessBox& box(int r, int c) { return *board().BoxAt(r, c); }
    int code(int r, int c) { return box(r, c).PresentPlayer; }
    std::string pieceOn(int r, int c) { return box(r, c).PieceInfo().PlayerName; }
    /// The drawing order of the piece on [r, c]; -1 without a piece or its canvas.
    int sortingOrderOn(int r, int c) {
        const ChessPlayer* p = box(r, c)._boxInfo._PresentChessPlayer.get();
        const engine::Canvas* canvas = p ? p->SortingCanvas() : nullptr;
        return canvas ? canvas->sortingOrder() : -1;
    }

    /// A square's child ("Highlight", "RedBox") shown.
    bool marked(int r, int c, const char* child) {
        engine::SceneObject* o = box(r, c).object().findChild(child);
        return o && o->transform().localScale().x > 0;
    }
    /// Squares with a shown highlight, as "r c" names in row order.
    std::vector<std::string> highlighted(const char* child = "Highlight") {
        std::vector<std::string> out;
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) {
                if (marked(r, c, child)) out.push_back(ChessSquareName({r, c}));
            }
        }
        return out;
    }
    /// A piece object's red image shown.
    static bool redImage(const ChessPlayer& p) {
        engine::SceneObject* red = p.object().child(1);
        return red && red->transform().localScale().x > 0;
    }
    static std::string spriteOf(engine::SceneObject* o) {
        auto* image = o ? o->getComponent<engine::Image>() : nullptr;
        return image ? image->spriteName() : "<none>";
    }

    /// The player taps square [r, c] through its button.
    void tap(int r, int c) { ASSERT_EQ(click(ChessSquareName({r, c})), ""); }

    void turn(const std::string& uid, int seconds, int turnValue = 0) {
        receive(R"({"en":"UTS","data":{"userId":")" + uid + R"(","time":")" + std::to_string(seconds) +
                R"(","turn":")" + std::to_string(turnValue) + R"("}})");
    }
    static std::string sq(int r, int c) { return "[" + std::to_string(r) + "," + std::to_string(c) + "]"; }
    /// A "MOVE" broadcast; `extra` adds keys ("\"tgtSrc\":[7,7]").
    void broadcast(int r1, int c1, int r2, int c2, const std::string& kind = "normal",
                   const std::string& extra = "") {
        receive(R"({"en":"MOVE","data":{"source":)" + sq(r1, c1) + R"(,"dest":)" + sq(r2, c2) +
                R"(,"uid":"u-1","mType":")" + kind + "\"" + (extra.empty() ? "" : "," + extra) + "}}");
    }
    /// Runs frames until every broadcast has been replayed and every glide has ended.
    void settleMoves() {
        ASSERT_TRUE(runUntil([this] { return manager().PendingReplays() == 0 && !gliding(); }, 10))
            << dumpLog();
    }
    bool gliding() {
        for (ChessBox* b : board()._SingleList) {
            ChessPlayer* p = b->_boxInfo._PresentChessPlayer.get();
            if (p && !(p->transform().position() == b->transform().position())) return true;
        }
        return false;
    }
    /// Plays a full move as the server would: broadcast, replay.
    void play(int r1, int c1, int r2, int c2, const std::string& kind = "normal",
              const std::string& extra = "") {
        broadcast(r1, c1, r2, c2, kind, extra);
        settleMoves();
    }
    bool glowShown() { return find("KingGlow") != nullptr && find("PlayerGlow") != nullptr; }
    int glowObjects() {
        int n = 0;
        for (const char* name : {"KingGlow", "PlayerGlow"}) {
            for (const auto& o : engine().graph().sceneRoots()) {
                if (o->alive() && o->name() == name) ++n;
            }
        }
        return n;
    }
};

}  // namespace chesstest
