#pragma once
// The rummy table model: a run-wide component (first instance wins) that the lobby, the start-up road
// and the server link read and write before any table scene exists.
//
// Scene fields: "_GameMode" ("Practice", "Cash", "PLAYWITHFRIEND" or 0..2; Practice when absent).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "shell/SharedEnums.h"

/// The kind of a rummy table as "gt" names it.
enum class TableType : std::int32_t { Classic = 0, Deal = 1, Pool = 2, Raise = 3, None = 4 };

/// The current rummy table's record, copied key by key from the table-info message.
struct TableData {
    std::string TableId;  ///< "_id"; sent back as "tbid"
    TableType _TableType = TableType::None;
    std::string TableName;                  ///< the header's name, built from "gt"
    std::int32_t MinimumPlayerOnTable = 0;  ///< "minS"
    std::int32_t MaximumSeatOnTable = 0;    ///< "ms": 2, 4 or 6
    std::int32_t AvailablePlayer = 0;       ///< "ap"
    double BootValue = 0;                   ///< "bv"
    double PrizeValue = 0;
    float RaiseMaxValue = 0;             ///< "maxbv"
    float RaiseNextValue = 0;            ///< "next"
    float RaiseIncrementValue = 0;       ///< "raise"
    std::int32_t PoolRummyPoint = 0;     ///< "pt" (pool tables)
    std::int32_t NumberOfDeals = 0;      ///< "deals" (deals tables)
    std::string PlayingTableHeaderId;    ///< "tjid"
    std::string PlayingTableDeck;        ///< "deck"
    std::int32_t PlayingTableRound = 0;  ///< "round"; 0 before the first
    double PoolRummyPrizeValue = 0;
    std::string TableStatus;             ///< "tst": "RoundTimerStarted" at a round start
    std::string PrivateTableInviteCode;  ///< "tjid"
    std::string TableCareatorId;         ///< "tci"
    std::int32_t IsPrivateTable = -1;    ///< "_ip": 1 private, 0 quick play
};

/// One seated rummy player.
struct PlayerData {
    std::int32_t seatIndex = -1;  ///< "si"
    std::string userId;           ///< "uid"
    std::string userName;
    std::string profilePicture;
    std::string userStatus;
    double userChips = 0;
    double userCash = 0;
    double userPlayingCash = 0;
    double userPoint = 0;
    std::int32_t userSecondaryTimer = 0;
};

class RummyPlayingManager : public engine::Singleton<RummyPlayingManager> {
  public:
    /// Money mode of the rummy table.
    GameMode _GameMode = GameMode::Practice;
    TypeOfRummy _TypeOfRummy = TypeOfRummy::POINTS_RUMMY;
    GameModeType _GameModeType = GameModeType::Normal;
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
    /// The player's own entry of "pi", as SetMySeatIndex last found it.
    engine::Json MyTableData = engine::Json::object();
    /// The "pi" array of the last table-info message.
    engine::Json AllUserOnTableData = engine::Json::array();

    void readFields(engine::FieldReader& fields) override;

    /// Copies the table object of an "RMGTI" or "RJTR" message into _TableData, then builds the name and
    /// kind from "gt". A missing key or a number that does not parse stops it there (the keys before it
    /// keep their new values): false, with the reason in `problem`.
    bool SetPlayingTableData(const engine::Json& data, std::string* problem = nullptr);
    /// Finds the player's own entry in data.pi (by "uid" equal to the signed-in id; the last match wins)
    /// and keeps it with its seat index; AllUserOnTableData becomes data.pi. False, with the reason, when
    /// "pi" is not an array or a matching entry's "si" is not a whole number.
    bool SetMySeatIndex(const engine::Json& data, std::string* problem = nullptr);
    /// "Classic", "Raise", "Deal", "Pool" (exactly); anything else is None.
    static TableType getTableType(std::string_view tp);
    /// The money mode of the table model: practice unless the table model says otherwise.
    static GameMode CurrentGameMode();
};
