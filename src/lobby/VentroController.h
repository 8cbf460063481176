#pragma once
// The running-game record: the player's choice of game, mode, level and stake carried from the lobby into
// the pool and chess tables, and the two seats of a pool or chess match. It asks for the pool and chess
// stake lists, opens the chess and pool dashboard with the answer, turns the seat events into seat records
// for the matchmaking screen and rebuilds a pool match after a reconnect. Run-wide; first instance wins.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "lobby/SeatRecords.h"
#include "shell/SharedEnums.h"

class VentroController : public engine::Singleton<VentroController> {
  public:
    /// Seconds the pool rejoin waits before it reads the snapshot.
    static constexpr double kRejoinWaitSeconds = 2.0;
    /// Seconds after a pool rejoin at which the reconnection gives up when the table is not back.
    static constexpr double kTableCheckSeconds = 10.0;

    std::string PoolTableType;
    engine::Json bootValueList = engine::Json::array();
    std::vector<PoolUsersData> _PoolUsersData;
    std::vector<ChessUsersData> _ChessUserData;
    bool isUserAlowed = false;
    bool isOpponentAlowed = false;
    bool isOpponentFind = false;
    VentroSelectionType _ventroSelectionType = VentroSelectionType::EightBallPool;
    double CurrentPlaingBootValue = 0;
    std::string CurrentGameType;  ///< "8ballpool" or "9ballpool"
    GameMode _gameMode = GameMode::Cash;
    bool IsMyTurnSet = false;

    void readFields(engine::FieldReader& fields) override;

    /// Sends "BVL".
    void RequestBootValueForEightBallPool();
    /// Sends "CBVL" for the cash stakes, whatever the game mode.
    void RequestBootValueForChess();
    /// "BVL": keeps the stake list and opens the chess and pool dashboard.
    void OnReceiveBootValueForEightBallPool(const engine::Json& message);
    /// "CBVL": the same.
    void OnReceiveBootValueForChess(const engine::Json& message);

    /// "GTI": each player of data.plyer to SetAndSitPlayerOnTable, in order.
    void SetGameTableInformation(const engine::Json& message);
    /// One pool seat ("JT" data.uinfo[0], or a "GTI" player) shown on the matchmaking screen.
    void SetAndSitPlayerOnTable(const engine::Json& seat);
    /// "CGTI": each player of data.table.plyer to SetAndSitPlayerOnChessTable, in order.
    void SetChessGameTableInformation(const engine::Json& message);
    /// One chess seat ("CJT" data.uinfo[0], or a "CGTI" player) shown on the matchmaking screen.
    void SetAndSitPlayerOnChessTable(const engine::Json& seat);
    /// The seats of data.plyer as the match's player list, replacing the previous one.
    void SetPlayingUserData(const engine::Json& data);
    /// "RJT_GTI" for pool: rebuilds the match after a reconnect; a waiting routine.
    engine::Routine OnRecievdRJT(engine::Json data);

    /// Clears the three matchmaking flags.
    void ResetVariable();
    /// Loads scene "Pool".
    void OnFindOponentUser();
    /// The active scene's name.
    std::string GetCurrenScene() const;

  private:
    void KeepBootValuesAndOpenDashboard(const engine::Json& message, const char* event);
};
