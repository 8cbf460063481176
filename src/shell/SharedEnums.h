#pragma once
// The enumerations that several subsystems share, with their 32-bit values.

#include <cstdint>

/// Practice chips or cash; also names the app's flavour at start-up (Practice: store, Cash: web).
enum class GameMode : std::int32_t { Practice = 0, Cash = 1, PLAYWITHFRIEND = 2 };

/// The chosen game.
enum class VentroSelectionType : std::int32_t {
    None = 0,
    EightBallPool = 1,
    NineBallPool = 2,
    Chess = 3,
    Rummy = 4
};

/// The rummy variant.
enum class TypeOfRummy : std::int32_t {
    POINTS_RUMMY = 0,
    DEALS_RUMMY = 1,
    POOL_RUMMY = 2,
    RAISE_RUMMY = 3,
    PURE_RUMMY = 4,
};

/// The rummy lobby mode.
enum class RummyPlayingMode : std::int32_t { None = 0, PrivateTable = 1, QuikPlay = 2 };

/// A tutorial table or a real one.
enum class GameModeType : std::int32_t { None = 0, Tutorial = 1, Normal = 2 };

/// The phase of a rummy turn.
enum class GameState : std::int32_t {
    None = 0,
    CardPick = 1,
    CardDiscard = 2,
    TurnPass = 3,
    Finish = 4,
    Declare = 5
};

/// Whether a rummy round runs.
enum class PlayingStatus : std::int32_t { Stop = 0, Running = 1 };

/// A rummy seat's player status.
enum class UserStatus : std::int32_t {
    None = 0,
    Playing = 1,
    Drop = 2,
    Watching = 3,
    Finish = 4,
    Declare = 5,
    StandUp = 6,
};

/// The rummy turn clock.
enum class TimerState : std::int32_t {
    Stop = 0,
    Running = 1,
    SecondryTimerRunning = 2,
    DeclareTimeRunning = 3
};

/// The role of a rummy card on the table.
enum class CardType : std::int32_t { Normal = 0, Wild = 1, Open = 2, Close = 3, Finish = 4 };

/// A rummy seat.
enum class SeatStatus : std::int32_t { Empty = 0, Allowed = 1 };

/// Index into the configuration's server list.
enum class ServerType : std::int32_t { Live = 0, Dev = 1, Local = 2 };

/// Whether start-up makes the server-choice call.
enum class ConnectionType : std::int32_t { ChooseServer = 0, WebSocket = 1 };

/// The state of the socket link.
enum class SocketState : std::int32_t {
    None = 0,
    Close = 1,
    Connecting = 2,
    Open = 3,
    Running = 4,
    Error = 5
};

/// The enumerator's own name ("Practice", "Cash", ...), as logs show it.
const char* EnumName(GameMode value);
const char* EnumName(ServerType value);
const char* EnumName(ConnectionType value);
