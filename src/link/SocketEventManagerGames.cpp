// Builders of the game tables' and the wallet's requests.

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/core/Numbers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/json/JsonWriter.h"
#include "link/Envelope.h"
#include "link/SocketEventManager.h"
#include "shell/GS.h"
#include "shell/HandOver.h"

using engine::Json;

namespace {

using engine::booleanValue;
using engine::integerValue;
using engine::moneyValue;
using engine::numberValue;
using engine::textValue;
using envelopes::envelope;
using envelopes::payload;

// Read at each call, so an envelope names the player signed in when it was built; one kept across
// a change of account would still carry the old id.
Json self() {
    return textValue(GS::SignedInPlayerId());
}

// An unset hook gives a default record, so requests built without it still have their table and
// seat members, holding that record's default values.
HandOver::RummySeatRecord rummySeat() {
    return HandOver::RummySeat ? HandOver::RummySeat() : HandOver::RummySeatRecord{};
}

Json tableId() {
    return textValue(rummySeat().tableId);
}

Json seatIndex() {
    return integerValue(rummySeat().seatIndex);
}

// An empty list gives [] and never null, since the array is made before the loop. The reference
// reaches the array inside the Json, so names are added to it directly.
Json names(const SocketEventManager::Names& list) {
    Json a = Json::array();
    auto& items = a.get_ref<Json::array_t&>();
    items.reserve(list.size());
    for (const auto& n : list) items.emplace_back(n);
    return a;
}

// A ball's coordinate in the shortest form that reads back as the same float: the other device and a
// rejoin place the balls from it, so seven significant digits would move them.
Json exactNumber(float v) {
    // Infinity and NaN have no JSON number form, so they take the numberValue path and
    // roundTripValue gets finite values only.
    if (!std::isfinite(v)) return numberValue(v);
    return Json(engine::roundTripValue(v));
}

// An object of `n` members, added in order by add(): the turn report is sent after every shot, so its
// members are moved in, never copied (payload() copies them out of its list).
Json objectOf(std::size_t n) {
    // The value must already be an object here, because get_ref throws on another type. The count
    // is only a reservation: a wrong one costs memory or a reallocation, never a member.
    Json o = Json::object();
    o.get_ref<Json::object_t&>().reserve(n);
    return o;
}
// Adds a member the object does not hold yet.
void add(Json& object, const char* key, Json value) {
    // Appends without looking for the key, so a repeated key would give the object two members of
    // that name.
    object.get_ref<Json::object_t&>().emplace_back(key, std::move(value));
}

// Positions go through exactNumber and rotations through numberValue, so the promise to read back
// as the same float covers positions only. An empty table gives [].
Json balls(const std::vector<SocketEventManager::BallRecord>& list) {
    Json a = Json::array();
    auto& items = a.get_ref<Json::array_t&>();
    items.reserve(list.size());
    for (const auto& b : list) {
        Json& ball = items.emplace_back(objectOf(7));
        add(ball, "ballName", textValue(b.ballName));
        add(ball, "x", exactNumber(b.x));
        add(ball, "y", exactNumber(b.y));
        add(ball, "z", exactNumber(b.z));
        add(ball, "rotx", numberValue(b.rotx));
        add(ball, "roty", numberValue(b.roty));
        add(ball, "rotz", numberValue(b.rotz));
    }
    return a;
}

// The order carries the meaning: row 6, column 4 becomes [6,4].
Json square(const SocketEventManager::Square& s) {
    return Json::array({integerValue(s[0]), integerValue(s[1])});
}

Json uidOnly(std::string_view en) {
    return envelope(en, payload({{"uid", self()}}));
}

}  // namespace

// --- Rummy table ---

Json SocketEventManager::SCD(const std::vector<ClassifiedGroup>& groups) {
    Json sorted = Json::object();
    // The four classes are laid down first, so each is sent, in this order, even when no group has
    // it. Groups are then appended whole: one pure group and two dwd groups give pure one inner
    // list, dwd two, and leave seq and set as []. A meld must be one of these four texts, since it
    // serves directly as the key.
    for (const char* key : {"pure", "seq", "set", "dwd"}) sorted[key] = Json::array();
    for (const ClassifiedGroup& group : groups) sorted[group.meld].push_back(names(group.cards));
    return envelope("SCD", payload({{"gCards", std::move(sorted)}}));
}

Json SocketEventManager::PFCD() {
    return envelope("PFCD", payload({{"id", self()}}));
}

Json SocketEventManager::PFOD() {
    return envelope("PFOD", payload({{"id", self()}}));
}

Json SocketEventManager::DSCRD(Text card) {
    return envelope("DSCRD", payload({{"card", textValue(card)}}));
}

Json SocketEventManager::FNS(Text card) {
    return envelope("FNS", payload({{"card", textValue(card)}}));
}

Json SocketEventManager::DC() {
    return envelope("DC", payload({{"tbid", tableId()}, {"si", seatIndex()}}));
}

Json SocketEventManager::DRC() {
    return SendEmpty("DRC");
}

Json SocketEventManager::RMLT() {
    return envelope("RMLT", payload({{"id", self()}, {"tbid", tableId()}, {"si", seatIndex()}}));
}

// Build this while the seat record still describes the table being left: the id is read here, not
// passed in.
Json SocketEventManager::LEAVE_ROOM() {
    return envelope("LEAVE_ROOM", payload({{"tbid", tableId()}}));
}

// --- Pool ---

Json SocketEventManager::PLAYPOOL(double stake, Text tableIdText, VentroSelectionType kind, Text level) {
    // The pool games share one request and differ only in this text: EightBallPool gives
    // "8ballpool". For a kind that is neither pool game the request is still built, with "".
    const char* poolType = kind == VentroSelectionType::EightBallPool  ? "8ballpool"
                           : kind == VentroSelectionType::NineBallPool ? "9ballpool"
                                                                       : "";
    return envelope("PLAYPOOL", payload({{"uid", self()},
                                         {"bv", moneyValue(stake)},
                                         {"tbid", textValue(tableIdText)},
                                         {"leveltype", textValue(level)},
                                         {"pooltype", textValue(poolType)}}));
}

Json SocketEventManager::WUL() {
    return uidOnly("WUL");
}

// Nothing here normalises the direction or limits the force, so the caller passes the values it
// wants sent.
Json SocketEventManager::TAKESHORT(float x, float y, float z, float force) {
    return envelope("TAKESHORT", payload({{"uid", self()},
                                          {"shortdirectionX", numberValue(x)},
                                          {"shortdirectionY", numberValue(y)},
                                          {"shortdirectionZ", numberValue(z)},
                                          {"shortForce", numberValue(force)}}));
}

// Built with objectOf() and add() so that the ball list is moved in; payload() would copy every
// ball. Unlike POTEDBALL, it names no player.
Json SocketEventManager::FINALBALLSPOS(const std::vector<BallRecord>& list) {
    Json data = objectOf(1);
    add(data, "finalballposlist", balls(list));
    return envelope("FINALBALLSPOS", std::move(data));
}

Json SocketEventManager::POTEDBALL(const Names& list) {
    return envelope("POTEDBALL", payload({{"uid", self()}, {"potedballList", names(list)}}));
}

Json SocketEventManager::STRIPSBALL(const Names& list) {
    return envelope("STRIPSBALL", payload({{"uid", self()}, {"stripesballList", names(list)}}));
}

Json SocketEventManager::SOLIDBALL(const Names& list) {
    return envelope("SOLIDBALL", payload({{"uid", self()}, {"solidballList", names(list)}}));
}

Json SocketEventManager::BALLSTABLE() {
    return uidOnly("BALLSTABLE");
}

Json SocketEventManager::TURNPASS(Text turnId, const std::vector<BallRecord>& list, const Names& poted,
                                  const Names& solids, const Names& stripes, bool groupDecided,
                                  const Names& available) {
    // Read once, so both owner ids below come from the same reading. With the hook unset, a
    // default record supplies them.
    const HandOver::BallOwners owners =
        HandOver::PoolBallOwners ? HandOver::PoolBallOwners() : HandOver::BallOwners{};
    Json data = objectOf(9);
    add(data, "tid", textValue(turnId));
    add(data, "isballdecided", booleanValue(groupDecided));
    add(data, "finalballposlist", balls(list));
    add(data, "potedballList", names(poted));
    add(data, "solidballList", names(solids));
    add(data, "stripesballList", names(stripes));
    add(data, "availableballList", names(available));
    add(data, "solidballuserid", textValue(owners.solid));
    add(data, "stripesballuserid", textValue(owners.stripes));
    return envelope("TURNPASS", std::move(data));
}

// Here "uid" is the winner, who need not be the signed-in player, so self() is not used.
Json SocketEventManager::WD(Text winnerId) {
    // Stake and table id come from the running game at the time of the call. An unset MatchStake
    // gives 0 and a missing GS instance gives an empty id; the result is built either way.
    const double stake = HandOver::MatchStake ? HandOver::MatchStake() : 0.0;
    return envelope("WD", payload({{"uid", textValue(winnerId)},
                                   {"t_id", textValue(GS::Inst ? GS::Inst->CurrentPoolPlayingTableId : "")},
                                   {"boot", moneyValue(stake)}}));
}

// --- Chess ---

Json SocketEventManager::GVM(std::int32_t row, std::int32_t column) {
    return envelope("GVM", payload({{"uid", self()}, {"source", square({row, column})}}));
}

// A plain move from {6,4} to {4,4} sends source [6,4], dest [4,4], promotion false and proToken
// "", whatever promotedPiece holds. With promotion true and promotedPiece -5, proToken is the text
// "-5", not a number.
Json SocketEventManager::MOVE(const Square& from, const Square& to, Text pieceName, bool promotion,
                              std::int32_t promotedPiece) {
    return envelope("MOVE",
                    payload({{"uid", self()},
                             {"source", square(from)},
                             {"dest", square(to)},
                             {"tokenname", textValue(pieceName)},
                             {"promotion", booleanValue(promotion)},
                             {"proToken", textValue(promotion ? std::to_string(promotedPiece) : "")}}));
}

// --- Wallet and rewards ---

Json SocketEventManager::UPDATECHIPS(double chips) {
    return envelope("UPDATECHIPS", payload({{"chips", moneyValue(chips)}}));
}

// The currency is fixed to INR, so the amount must be in rupees. The player goes under "_id" here,
// not "uid".
Json SocketEventManager::CASHFREE_REQ(double amount, Text paymentOption, Text couponId) {
    return envelope("CASHFREE_REQ", payload({{"_id", self()},
                                             {"TXN_AMOUNT", moneyValue(amount)},
                                             {"orderCurrency", textValue("INR")},
                                             {"paymentOption", textValue(paymentOption)},
                                             {"cpid", textValue(couponId)}}));
}

Json SocketEventManager::DS() {
    return SendEmpty("DS");
}

Json SocketEventManager::WITHDRAW_REQ_DATA() {
    return SendEmpty("WITHDRAW_REQ_DATA");
}

Json SocketEventManager::WITHDRAW(Text amount, Text method) {
    // The match is exact: "upi" passes, while "UPI" becomes "". The amount stays text and is not
    // parsed here, so checking it is left to the caller.
    const std::string mode = method == "bank" || method == "upi" ? method : "";
    return envelope("WITHDRAW", payload({{"amount", textValue(amount)}, {"mode", textValue(mode)}}));
}

Json SocketEventManager::UWM(Text method) {
    return envelope("UWM", payload({{"mode", textValue(method)}}));
}

Json SocketEventManager::ADDBANKDATA(Text accountNumber, Text ifsc, Text bankName, Text holderName,
                                     Text upiId, Text kind) {
    // Only the exact text "upi" selects UPI; any other kind keeps the bank fields and blanks the
    // UPI id. Every key is sent in both cases, and so is the holder's name.
    const bool upi = kind == "upi";
    return envelope("ADDBANKDATA", payload({{"t", textValue(kind)},
                                            {"number", textValue(upi ? "" : accountNumber)},
                                            {"IFSC", textValue(upi ? "" : ifsc)},
                                            {"bank_name", textValue(upi ? "" : bankName)},
                                            {"a_h_name", textValue(holderName)},
                                            {"upi", textValue(upi ? upiId : "")}}));
}

// Only the back image depends on the kind. The number and bank fields go out as passed, so the
// caller blanks those a document has no use for.
Json SocketEventManager::UDV(Text kind, Text number, Text ifsc, Text bankName, Text holderName,
                             Text frontImage, Text backImage) {
    return envelope("UDV", payload({{"t", textValue(kind)},
                                    {"number", textValue(number)},
                                    {"IFSC", textValue(ifsc)},
                                    {"bank_name", textValue(bankName)},
                                    {"a_h_name", textValue(holderName)},
                                    {"image", textValue(frontImage)},
                                    {"imageBack", textValue(kind == "aadhar" ? backImage : "")}}));
}

// Trims the code in the same way as CHECK_RFC, so a code that was checked there goes out here as
// the same text.
Json SocketEventManager::RRB(Text code) {
    return envelope("RRB", payload({{"rfc", textValue(engine::trimBlanks(code))}}));
}

Json SocketEventManager::CHECK_RFC(Text code) {
    return envelope("CHECK_RFC", payload({{"rfc", textValue(engine::trimBlanks(code))}}));
}
