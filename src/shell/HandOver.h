#pragma once
// Entry points into services that other modules supply (the socket link, its reachability probe, the
// lobby music). Each defaults to a log line saying what would happen; the module that supplies the
// service sets the entry point when it registers, and tests set them to watch the hand-over.

#include <functional>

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

    /// Back to the defaults (tests).
    static void Reset();
};
