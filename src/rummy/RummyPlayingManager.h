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
    // The raise values are kept in double precision so that the header shows them as received.
    double RaiseMaxValue = 0;            ///< "maxbv"
    double RaiseNextValue = 0;           ///< "next"
    double RaiseIncrementValue = 0;      ///< "raise"
    std::int32_t PoolRummyPoint = 0;     ///< "pt" (pool tables)
    std::string NumberOfDeals;           ///< "deals" (deals tables)
    std::string PlayingTableHeaderId;    ///< "tjid": the table number of the header
    std::string PlayingTableDeck;        ///< "deck"
    std::string PlayingTableRound;       ///< "round"; the header shows "0" as "1"
    double PoolRummyPrizeValue = 0;      ///< the pool or deals prize, from the boot collection
    std::string TableStatus;             ///< "tst": "", "RoundTimerStarted", ... "RematchTimerStarted"
    std::string PrivateTableInviteCode;  ///< "tjid"
    std::string TableCareatorId;         ///< "tci"
    std::int32_t IsPrivateTable = -1;    ///< "_ip": 1 private, 0 quick play
};

/// One seated rummy player.
struct PlayerData {
    std::int32_t seatIndex = -1;  ///< "si"
    std::string userId;           ///< "uid"
    std::string userName;         ///< "un"
    std::string profilePicture;   ///< "pp": the number of a built-in avatar
    std::string userStatus;       ///< "s": "playing", "finish", "drop", "declare", "watch" or "standup"
    double userChips = 0;
    double userCash = 0;
    double userPlayingCash = 0;  ///< "upc"
    double userPoint = 0;        ///< "dps", or "tdps" on a deals table
    std::int32_t userSecondaryTimer = 0;
};

class RummyPlayingManager : public engine::Singleton<RummyPlayingManager> {
  public:
    TableData _TableData;
    /// The player's own seat: seat index and user id.
    PlayerData _MyData;
    /// The player's own entry of "pi", as SetMySeatIndex last found it.
    engine::Json MyTableData = engine::Json::object();
    /// The "pi" array of the last table-info message.
    engine::Json AllUserOnTableData = engine::Json::array();
    /// Whole envelopes held while the rummy table does not exist, in arrival order.
    engine::Json RemainingEventList = engine::Json::array();
    /// A deals table plays its tie-breaker deal.
    bool isDealTieBreaker = false;
    bool IsExitFromPlaying = false;
    /// The whole last "RMGTI" or "RJTR" message.
    engine::Json TableInfoJson = engine::Json::object();
    TypeOfRummy _TypeOfRummy = TypeOfRummy::POINTS_RUMMY;
    /// Money mode of the rummy table.
    GameMode _GameMode = GameMode::Practice;
    GameModeType _GameModeType = GameModeType::Normal;
    /// The full length of one turn in seconds (the turn ring's full length).
    float UserTurnTimer = 0;
    /// The player may take a joker or wild card from the open deck (the deal's first pick).
    bool canPickFirstCard = false;
    /// Resource folders: the sound button's pictures, templates, the table's templates and pictures, the
    /// rules screen's tab pictures.
    std::string DASHBOARDPNGFOLDER = "DashboardPng/";
    std::string PrefabFolder = "_Prefab/";
    std::string PlayingPrefabeFolder = "Rummy/PlayingPrefab/";
    std::string PlayingPngFolder = "Rummy/PlayingPngs/";
    std::string DashboardPngFolder = "Rummy/DashboardPngs/";
    /// The hand's width and one card's width, in the hand's units.
    float TotalWidth = 800;
    float cardWidth = 80;
    /// The sign-in answer named a running rummy table: the table scene rebuilds it.
    bool isFromRejoin = false;
    /// The server answered the last rejoin ("RJTR").
    bool rejoinAnswered = false;
    /// The between-round countdown runs; it has fallen below 4 seconds.
    bool IsTimerRunning = false;
    bool IsTimeLessThanOne = false;
    /// The header shows the deal-prize button when this is "6".
    std::string numberOfDeals = "2";

    void readFields(engine::FieldReader& fields) override;

    /// Reads the table object of an "RMGTI" or "RJTR" message into a copy of _TableData, builds the name
    /// and kind from "gt", and keeps the copy only when every key was read: a missing key or a number that
    /// does not parse leaves the record, the kind and the tie-breaker flag as they were (false, with the
    /// reason in `problem`).
    bool SetPlayingTableData(const engine::Json& data, std::string* problem = nullptr);
    /// Finds the player's own entry in data.pi (by "uid" equal to the signed-in id; the last match wins)
    /// and keeps it with its seat index; with no entry for the player _MyData is reset (seat -1, no id).
    /// AllUserOnTableData becomes data.pi. False, changing nothing, when "pi" is not an array or a
    /// matching entry's "si" is not a whole number.
    bool SetMySeatIndex(const engine::Json& data, std::string* problem = nullptr);
    /// "Classic", "Raise", "Deal", "Pool" (exactly); anything else is None.
    static TableType getTableType(std::string_view tp);
    /// The picture name of one card text: "J-..." gives "card_joker", any other "suit-number" (the deck
    /// part dropped): "k-12-1" gives "k-12".
    static std::string retruncardname(std::string_view str);
    /// The money mode of the table model: practice unless the table model says otherwise.
    static GameMode CurrentGameMode();
};
