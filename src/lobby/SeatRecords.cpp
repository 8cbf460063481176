/*
 * Turns the JSON object of a seat into a typed record, all or nothing. Both readers fill a local
 * record through the shared base fields first, and a failure on any key discards it, so callers
 * never see a half-filled seat.
 */
#include "lobby/SeatRecords.h"

#include <type_traits>

using engine::Json;

namespace {

// The type of `out` picks the parser at compile time; types other than string, float and double
// are read as 32-bit integers. `out` is written only on success. Text has no parse failure here:
// once the key exists, the read succeeds.
template <class T>
bool readField(const Json& seat, const char* key, T& out) {
    const Json* v = engine::getField(seat, key);
    if (!v) return false;
    if constexpr (std::is_same_v<T, std::string>) {
        out = engine::trimmedValue(*v);
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        auto r = engine::readFloat(*v);
        if (r) out = *r;
        return r.has_value();
    } else if constexpr (std::is_same_v<T, double>) {
        auto r = engine::readDouble(*v);
        if (r) out = *r;
        return r.has_value();
    } else {
        auto r = engine::readInt32(*v);
        if (r) out = *r;
        return r.has_value();
    }
}

bool readSeat(const Json& seat, PoolUsersData& d) {
    return readField(seat, "name", d.UserName) && readField(seat, "userId", d.UserId) &&
           readField(seat, "pp", d.UserProfilePic) && readField(seat, "turn", d.UserTurn) &&
           readField(seat, "chips", d.UserChips) && readField(seat, "index", d.Index);
}

}  // namespace

std::optional<PoolUsersData> ReadPoolSeat(const Json& seat) {
    PoolUsersData d;
    if (!readSeat(seat, d)) return std::nullopt;
    return d;
}

std::optional<ChessUsersData> ReadChessSeat(const Json& seat) {
    ChessUsersData d;
    if (!readSeat(seat, d) || !readField(seat, "token", d.Token) || !readField(seat, "timer", d.UserTimer) ||
        !readField(seat, "cash", d.UserCash) || !readField(seat, "bv", d.CurrentGameBootValue) ||
        !readField(seat, "si", d.UserSeatIndex)) {
        return std::nullopt;
    }
    // "killed" must be present even when nothing was captured: an empty array gives an empty list,
    // while a missing key or one unreadable entry rejects the whole seat.
    const Json* killed = engine::getField(seat, "killed");
    if (!killed || !killed->is_array()) return std::nullopt;
    for (const Json& piece : *killed) {
        auto n = engine::readInt32(piece);
        if (!n) return std::nullopt;
        d.MyKilledTokenList.push_back(*n);
    }
    return d;
}
