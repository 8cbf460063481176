#pragma once
// The routes of server events: each event name to the one row that handles it. Every subsystem adds its
// own rows from its registration (RegisterLobbyRoutes() and the like); the dispatcher of the server link
// (SocketEventReceiver) finds the row of each message, runs it, and is the host a row holds, drops or
// starts coroutines through.
//
//   Routes::Add("chess", {
//       {"CWD", ToData(&WinningChess::OnReceiveWinningDataChess)},  // absent: dropped with a line
//       {"MOVE", ToDataOrHold(&ChessPlayingManager::OnReceiveChessTokenMove, HeldInGs::Game)},
//       {"CBL", [](const Received& r) {
//            if (auto* s = Screen<MatchMacking>(r)) s->OnReceiveChessUserLeave(r.data);
//        }},
//   });
//
// A held message waits in its list until the screen that replays it starts (SocketEventReceiver::Replay).

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace engine {
class Component;
}

/// A list that holds whole messages while their screen is absent: where it is now (null while its owner
/// is absent) and its name for the log.
struct HeldList {
    engine::Json* (*find)();
    const char* name;
};

/// The dispatcher as a row sees it.
class RouteHost {
  public:
    virtual ~RouteHost() = default;
    /// The component that owns what a row starts (coroutines, scene loads).
    virtual engine::Component& Owner() = 0;
    /// Appends the message to the list (oldest dropped beyond the limit); dropped and logged when the list's
    /// owner is absent.
    virtual void Hold(const HeldList& list, const engine::Json& message) = 0;
    /// Logs that the event is dropped, and why.
    virtual void Drop(std::string_view event, std::string_view why) = 0;
};

/// One received message as its row sees it.
struct Received {
    std::string_view event;
    const engine::Json& message;  ///< the whole envelope
    const engine::Json& data;     ///< its "data"; null when absent
    RouteHost& host;

    engine::Component& Owner() const { return host.Owner(); }
    void Hold(const HeldList& list) const { host.Hold(list, message); }
    void Drop(std::string_view why) const { host.Drop(event, why); }
};

using Route = std::function<void(const Received&)>;

struct RouteRow {
    std::string event;
    Route route;
};

namespace Routes {

/// Adds `owner`'s rows. A row for an event another owner routes already is a start-up error
/// (std::logic_error naming both); the same owner adding a row again replaces it.
void Add(std::string_view owner, std::initializer_list<RouteRow> rows);
/// The row of the event, or null.
const Route* Find(std::string_view event);
/// Who added the event's row; "" when none did.
std::string OwnerOf(std::string_view event);

}  // namespace Routes

/// The lists of the running-game record (GS) that hold messages until their screen starts.
namespace HeldInGs {
/// Chess and pool table events ("GS.RemainingEventList").
extern const HeldList Game;
/// The mobile verification pop-up's events ("GS.RemainingEventListForMobile").
extern const HeldList Mobile;
/// The sign-in's one-time-password panel's events ("GS.RemainingEventListForOTP").
extern const HeldList Otp;
}  // namespace HeldInGs

namespace routes_detail {
/// "T" of a class T, for the log.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view f = __PRETTY_FUNCTION__;
    const auto at = f.find("T = ");
    if (at == std::string_view::npos) return "its screen";
    f.remove_prefix(at + 4);
    return f.substr(0, f.find_first_of(";]"));
}
}  // namespace routes_detail

/// T's live instance; absent, the event is dropped with a line naming T.
template <class T>
T* Screen(const Received& r) {
    T* s = T::Inst.get();
    if (!s) r.Drop("no " + std::string(routes_detail::TypeName<T>()));
    return s;
}

/// The row that passes the message's "data" to T's method.
template <class T>
Route ToData(void (T::*method)(const engine::Json&)) {
    return [method](const Received& r) {
        if (T* s = Screen<T>(r)) (s->*method)(r.data);
    };
}

/// The row that passes the whole message to T's method.
template <class T>
Route ToMessage(void (T::*method)(const engine::Json&)) {
    return [method](const Received& r) {
        if (T* s = Screen<T>(r)) (s->*method)(r.message);
    };
}

/// The row that calls T's method without an argument.
template <class T>
Route ToCall(void (T::*method)()) {
    return [method](const Received& r) {
        if (T* s = Screen<T>(r)) (s->*method)();
    };
}

/// The row that passes "data" to T's method, or holds the whole message in `list` while T is absent.
template <class T>
Route ToDataOrHold(void (T::*method)(const engine::Json&), HeldList list) {
    return [method, list](const Received& r) {
        if (T* s = T::Inst.get()) {
            (s->*method)(r.data);
        } else {
            r.Hold(list);
        }
    };
}

/// The row that shows the one-button pop-up with these texts.
Route PopUp(std::string header, std::string message, std::string popUpType);

/// data.msg trimmed with the configuration's characters; throws when absent (the dispatcher logs it).
std::string MessageText(const engine::Json& data);
