/*
 * Turns a table-info message into the model's table record, the player's own seat and the seat
 * list, and answers small lookups on table type, card picture and money mode. SetPlayingTableData
 * and SetMySeatIndex work on local copies and assign the members only after the last check that
 * can fail. TableReader does the key-by-key reading for the first of them and supplies the reason
 * for a refusal. The two are separate commits: when the second refuses, the first one's result
 * stays unless the caller restores it.
 */
#include "rummy/RummyPlayingManager.h"

#include <optional>

#include "engine/core/Text.h"
#include "shell/EnumField.h"
#include "shell/GS.h"
#include "shell/VentrosConfig.h"

namespace {

/// Reads the members of one table-info object in order, each trimmed of the received-value characters,
/// and remembers the first that is missing or does not parse.
class TableReader {
  public:
    // The JSON object is kept by reference, so a reader must not outlive it; the trim characters
    // are its own copy.
    TableReader(const engine::Json& data, std::string chars) : data_(data), chars_(std::move(chars)) {}

    // Only a missing key fails here. Whatever is present is taken as trimmed text, so an empty
    // value still counts as read.
    bool text(const char* key, std::string& out) {
        const engine::Json* v = member(key);
        if (!v) return false;
        out = engine::trimmedValue(*v, chars_);
        return true;
    }
    // Shared body of the typed readers: `read` returns an optional, and `kind` completes the
    // message, as in "ms" is not a whole number. `out` is written only after a successful parse,
    // so a failed read leaves the caller's value alone.
    template <class T, class Read>
    bool number(const char* key, T& out, Read read, const char* kind) {
        const engine::Json* v = member(key);
        if (!v) return false;
        const auto parsed = read(*v, chars_);
        if (!parsed) return fail(std::string("\"") + key + "\" is not " + kind + ": " + engine::jsonText(*v));
        out = *parsed;
        return true;
    }
    bool int32(const char* key, std::int32_t& out) {
        return number(
            key, out, [](const engine::Json& v, std::string_view c) { return engine::readInt32(v, c); },
            "a whole number");
    }
    bool float32(const char* key, float& out) {
        return number(
            key, out, [](const engine::Json& v, std::string_view c) { return engine::readFloat(v, c); },
            "a number");
    }
    bool float64(const char* key, double& out) {
        return number(
            key, out, [](const engine::Json& v, std::string_view c) { return engine::readDouble(v, c); },
            "a number");
    }
    bool boolean(const char* key, bool& out) {
        return number(
            key, out, [](const engine::Json& v, std::string_view c) { return engine::readBool(v, c); },
            "true or false");
    }
    const std::string& problem() const { return problem_; }

  private:
    const engine::Json* member(const char* key) {
        const engine::Json* v = engine::getField(data_, key);
        if (!v) fail(std::string("\"") + key + "\" is missing");
        return v;
    }
    // Returns false so that a reader can fail in one expression. It overwrites any earlier reason;
    // the first one survives only because callers stop reading at the first failure.
    bool fail(std::string why) {
        problem_ = std::move(why);
        return false;
    }

    const engine::Json& data_;
    std::string chars_;
    std::string problem_;
};

bool failWith(std::string* problem, const std::string& why) {
    if (problem) *problem = why;
    return false;
}

}  // namespace

void RummyPlayingManager::readFields(engine::FieldReader& fields) {
    ReadEnumField(fields, "_GameMode", _GameMode,
                  {{"Practice", GameMode::Practice},
                   {"Cash", GameMode::Cash},
                   {"PLAYWITHFRIEND", GameMode::PLAYWITHFRIEND}});
}

TableType RummyPlayingManager::getTableType(std::string_view tp) {
    if (tp == "Classic") return TableType::Classic;
    if (tp == "Raise") return TableType::Raise;
    if (tp == "Deal") return TableType::Deal;
    if (tp == "Pool") return TableType::Pool;
    return TableType::None;
}

bool RummyPlayingManager::SetPlayingTableData(const engine::Json& data, std::string* problem) {
    TableReader r(data, VentrosConfig::TrimChars());
    // Starting from the current record means that members no key fills, such as PrizeValue, or
    // PoolRummyPoint on a table that is not a pool, carry over.
    TableData t = _TableData;
    std::string gt;
    // The && chain stops at the first key that fails, which keeps that key's reason in `r`. The
    // table type assignment is wrapped in a comma expression yielding true, because an enum value
    // of 0 (Classic) must not end the chain.
    const bool copied = r.text("_id", t.TableId) && r.int32("minS", t.MinimumPlayerOnTable) &&
                        r.int32("ms", t.MaximumSeatOnTable) && r.float64("bv", t.BootValue) &&
                        r.text("gt", gt) && ((t._TableType = getTableType(gt)), true) &&
                        r.float64("next", t.RaiseNextValue) && r.float64("maxbv", t.RaiseMaxValue) &&
                        r.float64("raise", t.RaiseIncrementValue) && r.text("tjid", t.PlayingTableHeaderId) &&
                        r.text("deck", t.PlayingTableDeck) && r.text("round", t.PlayingTableRound) &&
                        r.int32("ap", t.AvailablePlayer) && r.text("tst", t.TableStatus) &&
                        r.text("tjid", t.PrivateTableInviteCode) && r.text("tci", t.TableCareatorId) &&
                        r.int32("_ip", t.IsPrivateTable);
    if (!copied) return failWith(problem, r.problem());

    // Kind and flag also start from their current values, so a branch below changes only what its
    // table type defines.
    TypeOfRummy kind = _TypeOfRummy;
    bool tieBreaker = isDealTieBreaker;
    if (gt == "Classic") {
        kind = TypeOfRummy::POINTS_RUMMY;
        t.TableName = "Points Rummy";
    } else if (gt == "Pure") {
        kind = TypeOfRummy::POINTS_RUMMY;
        t.TableName = "Pure Rummy";
    } else if (gt == "Pool") {
        // "pt" is demanded of pool tables only: 101 gives the name "101 Pool Rummy".
        if (!r.int32("pt", t.PoolRummyPoint)) return failWith(problem, r.problem());
        kind = TypeOfRummy::POOL_RUMMY;
        t.TableName = std::to_string(t.PoolRummyPoint) + " Pool Rummy";
    } else if (gt == "Deal") {
        // Both keys are required on a deals table. With "tie" false and "deals" "2" the name is
        // "Best of 2 Deals ", trailing blank included; the round start builds the same text again.
        if (!r.boolean("tie", tieBreaker) || !r.text("deals", t.NumberOfDeals))
            return failWith(problem, r.problem());
        kind = TypeOfRummy::DEALS_RUMMY;
        t.TableName = tieBreaker ? "TieBreaker Deal 1" : "Best of " + t.NumberOfDeals + " Deals ";
    } else if (gt == "Raise") {
        kind = TypeOfRummy::RAISE_RUMMY;
        t.TableName = "Raise";
    }
    // Nothing after this point can fail, so record, kind and flag change together.
    _TableData = std::move(t);
    _TypeOfRummy = kind;
    isDealTieBreaker = tieBreaker;
    return true;
}

GameMode RummyPlayingManager::CurrentGameMode() {
    // Callable before the model exists; the answer is then Practice.
    return Inst ? Inst->_GameMode : GameMode::Practice;
}

bool RummyPlayingManager::SetMySeatIndex(const engine::Json& data, std::string* problem) {
    const engine::Json* pi = engine::getField(data, "pi");
    if (!pi || !pi->is_array()) return failWith(problem, "\"pi\" is not an array of seats");
    const std::string chars = VentrosConfig::TrimChars();
    const std::string me = GS::SignedInPlayerId();
    PlayerData mine;
    // Begins as the entry already held: for a watcher MyTableData keeps its earlier content, while
    // _MyData is reset.
    engine::Json mineEntry = MyTableData;
    for (const engine::Json& entry : *pi) {
        // Entries without fields are passed over here, yet they remain in AllUserOnTableData,
        // which takes the array unchanged.
        if (engine::fieldCount(entry) == 0) continue;
        const engine::Json* uid = engine::getField(entry, "uid");
        // The test for an empty id keeps an entry with an empty "uid" from matching when there is
        // no signed-in id.
        if (!uid || me.empty() || engine::trimmedValue(*uid, chars) != me) continue;
        const engine::Json* si = engine::getField(entry, "si");
        const std::optional<std::int32_t> seat = si ? engine::readInt32(*si, chars) : std::nullopt;
        if (!seat) return failWith(problem, "the player's own seat has no whole-number \"si\"");
        mineEntry = entry;
        mine.seatIndex = *seat;
        mine.userId = engine::trimmedValue(*uid, chars);
    }
    // A watcher of this table never keeps the seat of the previous one.
    _MyData = std::move(mine);
    MyTableData = std::move(mineEntry);
    AllUserOnTableData = *pi;
    return true;
}

std::string RummyPlayingManager::retruncardname(std::string_view str) {
    // Without a dash the whole text becomes the first part and the second is empty, so "k" gives
    // "k-". Blanks around either part are trimmed: "k - 12" gives "k-12".
    const std::size_t dash = str.find('-');
    const std::string first = std::string(engine::trimBlanks(str.substr(0, dash)));
    if (first == "J") return "card_joker";
    std::string_view rest = dash == std::string_view::npos ? std::string_view() : str.substr(dash + 1);
    const std::size_t second = rest.find('-');
    return first + "-" + std::string(engine::trimBlanks(rest.substr(0, second)));
}
