#pragma once
// Entry points into services that other modules supply (the socket link, its reachability probe, the
// lobby music). Each defaults to a log line saying what would happen; the module that supplies the
// service sets the entry point when it registers, and tests set them to watch the hand-over.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/SharedEnums.h"

namespace engine {
class TextureSprite;
}

class HandOver {
    static void WouldCreateSocketLink();
    static void WouldCloseSocketLink();
    static void WouldStopDashBoardBgSound();

  public:
    /// Creates (or restarts) the socket link.
    static inline std::function<void()> CreateSocketLink = &WouldCreateSocketLink;
    /// Closes the socket link.
    static inline std::function<void()> CloseSocketLink = &WouldCloseSocketLink;
    /// Probes the game server's reachability and calls back once with the outcome. Unset by default:
    /// start-up then makes no probe.
    static inline std::function<void(std::function<void(bool)>)> ProbeServer;
    /// Stops the lobby music.
    static inline std::function<void()> StopDashBoardBgSound = &WouldStopDashBoardBgSound;
    /// Reports a settings switch to the game server: "MUSIC", "SOUND" or "NOTIF", on or off.
    static inline std::function<void(std::string_view event, bool on)> ReportSwitch;

    // Set by the subsystem named; unset, a call does nothing and a read gives the value named.
    /// Run on each accepted sign-in answer before the dashboard opens or the table is rejoined, keyed by
    /// subsystem and run in key order: the lobby forgets its match search, the pool its room ownership.
    static inline std::map<std::string, std::function<void()>> OnSignedIn;
    /// Run when the player logs out, keyed by subsystem and run in key order: the wallet forgets the
    /// document photos and their server paths.
    static inline std::map<std::string, std::function<void()>> OnLoggedOut;
    /// Wallet: a picked picture for a document of this type ("pan", "adharfront", "adharback", "license")
    /// at the resolved path: store it, upload it, preview it. False when no document form took it.
    static inline std::function<bool(std::string_view docType, const std::string& path,
                                     const std::shared_ptr<const engine::TextureSprite>& picture)>
        RouteDocumentPicture;
    /// Pool: connects the realtime rooms service as this player (id, name).
    static inline std::function<void(const std::string& id, const std::string& name)> ConnectRooms;
    /// Pool: disconnects the realtime rooms service (the socket link closed).
    static inline std::function<void()> DisconnectRooms;
    /// The running-game record's match-search flags (user and opponent allowed, opponent found) cleared.
    static inline std::function<void()> ClearMatchSearch;
    /// Rummy: the next rummy table is a rejoin.
    static inline std::function<void()> MarkRummyRejoin;
    /// Rummy: the server has answered the rejoin marked last (false unset).
    static inline std::function<bool()> RummyRejoinAnswered;
    /// Rummy: the rejoin marked last is given up; the next rummy table is an ordinary join.
    static inline std::function<void()> GiveUpRummyRejoin;
    /// Rummy: the rummy table's money mode (Practice unset).
    static inline std::function<GameMode()> TableGameMode;
    /// Lobby: the chess or pool match's money mode (Practice unset).
    static inline std::function<GameMode()> MatchGameMode;
    /// Lobby: sets the chess or pool match's money mode (a rummy table's mode follows the table).
    static inline std::function<void(GameMode)> SetMatchGameMode;
    /// Lobby: the stake of the match being played (0 unset).
    static inline std::function<double()> MatchStake;
    /// Lobby: the game chosen for the match (None unset).
    static inline std::function<VentroSelectionType()> MatchSelection;
    /// Lobby: the running match's flag that this device's turn was given and no shot taken yet.
    static inline std::function<bool()> MatchMyTurnSet;
    static inline std::function<void(bool)> SetMatchMyTurnSet;
    /// Lobby: the pool table's level, "Bronze", "Silver" ... ("" unset).
    static inline std::function<std::string()> MatchTableLevel;
    /// The rummy table the player sits at: its id and the player's seat.
    struct RummySeatRecord {
        std::string tableId;
        std::int32_t seatIndex = 0;
    };
    /// Rummy: the table and seat (empty and 0 unset).
    static inline std::function<RummySeatRecord()> RummySeat;
    /// The players who own the solid and the stripe balls.
    struct BallOwners {
        std::string solid, stripes;
    };
    /// Pool: the ball groups' owners (empty unset).
    static inline std::function<BallOwners()> PoolBallOwners;
    /// One seated pool player, as the running-game record holds it.
    struct PoolSeat {
        std::string userName, userId, profilePic;
        double chips = 0;
        std::int32_t index = -1;
    };
    /// Pool: the running match's seat records in list order (none unset).
    static inline std::function<std::vector<PoolSeat>()> PoolSeats;

    // Reads and calls that honour an unset slot.
    static GameMode TableMode() { return TableGameMode ? TableGameMode() : GameMode::Practice; }
    static GameMode MatchMode() { return MatchGameMode ? MatchGameMode() : GameMode::Practice; }
    static VentroSelectionType Selection() {
        return MatchSelection ? MatchSelection() : VentroSelectionType::None;
    }
    static bool MyTurnSet() { return MatchMyTurnSet && MatchMyTurnSet(); }
    static void SetMyTurnSet(bool on) {
        if (SetMatchMyTurnSet) SetMatchMyTurnSet(on);
    }
    static std::string TableLevel() { return MatchTableLevel ? MatchTableLevel() : std::string(); }

    /// Back to the defaults (tests).
    static void Reset();
};
