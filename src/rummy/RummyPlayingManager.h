#pragma once
// The rummy table model: a run-wide component (first instance wins) that the lobby, the start-up road
// and the server link read and write before any table scene exists.
//
// Scene fields: "_GameMode" ("Practice", "Cash", "PLAYWITHFRIEND" or 0..2; Practice when absent).

#include <cstdint>
#include <string>

#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "shell/SharedEnums.h"

/// The current rummy table's record (the fields the shell and the lobby touch).
struct TableData {
    std::string TableId;  ///< sent as "tbid"
    std::string TableName;
    std::int32_t NumberOfDeals = 0;
    std::int32_t PlayingTableRound = 0;
    std::string TableStatus;  ///< "RoundTimerStarted" at a round start
    double BootValue = 0;
    float RaiseNextValue = 0;
    float RaiseMaxValue = 0;
};

/// One seated rummy player (the fields the shell and the lobby touch).
struct PlayerData {
    std::int32_t seatIndex = 0;  ///< sent as "si"
    std::string userId;
};

class RummyPlayingManager : public engine::Singleton<RummyPlayingManager> {
  public:
    /// Money mode; its value when the configuration answer arrives names the app's flavour.
    GameMode _GameMode = GameMode::Practice;
    TypeOfRummy _TypeOfRummy = TypeOfRummy::POINTS_RUMMY;
    GameModeType _GameModeType = GameModeType::Normal;
    /// The turn time in seconds; start-up writes the configuration's "STT" here.
    float UserTurnTimer = 0;
    /// Resource folder of the rules screen's tab pictures.
    std::string DashboardPngFolder = "Rummy/DashboardPngs/";
    /// Whole envelopes held while the rummy table does not exist.
    engine::Json RemainingEventList = engine::Json::array();
    /// The whole last "RMGTI" or "RJTR" message.
    engine::Json TableInfoJson = engine::Json::object();
    bool canPickFirstCard = false;
    bool isDealTieBreaker = false;
    bool isFromRejoin = false;
    TableData _TableData;
    PlayerData _MyData;

    void readFields(engine::FieldReader& fields) override;

    /// Fills `_TableData` from the "data" of an "RMGTI" or "RJTR" message (the table's id, stakes, round,
    /// status and the variant's name from "gt"); false, with what was read kept, when a key is missing or a
    /// value does not parse. The rest of the table record comes with the rummy table.
    bool SetPlayingTableData(const engine::Json& data);
    /// Keeps the player's own entry of data.pi ("uid" equal to the own id) and its seat index "si"; false
    /// when "pi" is missing or an own entry has no whole-number "si".
    bool SetMySeatIndex(const engine::Json& data);
};
