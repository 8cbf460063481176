#include "rummy/RummyPlayingManager.h"

#include "shell/EnumField.h"
#include "shell/GS.h"
#include "shell/VentrosConfig.h"

void RummyPlayingManager::readFields(engine::FieldReader& fields) {
    ReadEnumField(fields, "_GameMode", _GameMode,
                  {{"Practice", GameMode::Practice},
                   {"Cash", GameMode::Cash},
                   {"PLAYWITHFRIEND", GameMode::PLAYWITHFRIEND}});
}

namespace {

std::string trimChars() {
    return VentrosConfig::Inst ? VentrosConfig::Inst->trim_char_arry : std::string(engine::kQuote);
}

}  // namespace

bool RummyPlayingManager::SetPlayingTableData(const engine::Json& data) {
    const std::string chars = trimChars();
    auto text = [&](const char* key) { return engine::fieldText(data, key, chars); };
    const auto id = text("_id");
    if (!id) return false;
    _TableData.TableId = *id;
    if (const engine::Json* v = engine::getField(data, "bv")) {
        auto bv = engine::readDouble(*v, chars);
        if (!bv) return false;
        _TableData.BootValue = *bv;
    }
    auto readFloatKey = [&](const char* key, float& out) {
        const engine::Json* v = engine::getField(data, key);
        if (!v) return true;
        auto f = engine::readFloat(*v, chars);
        if (f) out = *f;
        return f.has_value();
    };
    if (!readFloatKey("next", _TableData.RaiseNextValue) || !readFloatKey("maxbv", _TableData.RaiseMaxValue)) return false;
    if (const engine::Json* v = engine::getField(data, "round")) {
        auto r = engine::readInt32(*v, chars);
        if (!r) return false;
        _TableData.PlayingTableRound = *r;
    }
    if (auto tst = text("tst")) _TableData.TableStatus = *tst;
    const std::string gt = text("gt").value_or("");
    if (gt == "Classic" || gt == "Pure") {
        _TypeOfRummy = TypeOfRummy::POINTS_RUMMY;
        _TableData.TableName = gt == "Classic" ? "Points Rummy" : "Pure Rummy";
    } else if (gt == "Pool") {
        _TypeOfRummy = TypeOfRummy::POOL_RUMMY;
        const engine::Json* pt = engine::getField(data, "pt");
        auto points = pt ? engine::readInt32(*pt, chars) : std::nullopt;
        if (!points) return false;
        _TableData.TableName = std::to_string(*points) + " Pool Rummy";
    } else if (gt == "Deal") {
        _TypeOfRummy = TypeOfRummy::DEALS_RUMMY;
        const engine::Json* deals = engine::getField(data, "deals");
        auto n = deals ? engine::readInt32(*deals, chars) : std::nullopt;
        if (!n) return false;
        _TableData.NumberOfDeals = *n;
        const engine::Json* tie = engine::getField(data, "tie");
        isDealTieBreaker = tie && engine::readBool(*tie, chars).value_or(false);
        _TableData.TableName = isDealTieBreaker ? "TieBreaker Deal 1" : "Best of " + std::to_string(*n) + " Deals ";
    }
    return true;
}

bool RummyPlayingManager::SetMySeatIndex(const engine::Json& data) {
    const engine::Json* seats = engine::getField(data, "pi");
    if (!seats || !seats->is_array()) return false;
    const std::string own = GS::Inst ? GS::Inst->_userData.Id : std::string();
    for (const engine::Json& seat : *seats) {
        auto uid = engine::fieldText(seat, "uid");
        if (!uid || *uid != own) continue;
        auto si = engine::fieldInt32(seat, "si");
        if (!si) return false;
        _MyData.seatIndex = *si;
        _MyData.userId = *uid;
    }
    return true;
}
