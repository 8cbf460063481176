/*
 * Builds the JSON requests for the game server; the functions here only return an envelope, and
 * the caller sends it. Most pass their arguments to payload and envelope, while the mobile and
 * social sign-ins fill a DeviceBlock that deviceBlock expands into one large common payload.
 * Player, device, table and mode values are read from GS, VentrosConfig and HandOver at the moment
 * of the call, so those have to be up to date before a request is built. Event names and keys are
 * the wire format and do not always match the function names.
 */
#include "link/SocketEventManager.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/core/Text.h"
#include "engine/json/JsonWriter.h"
#include "link/Envelope.h"
#include "shell/GS.h"
#include "shell/HandOver.h"
#include "shell/RummyVariants.h"
#include "shell/VentrosConfig.h"

using engine::Json;

namespace {

using engine::booleanValue;
using engine::integerValue;
using engine::moneyValue;
using engine::numberValue;
using engine::textValue;
using envelopes::emptyEnvelope;
using envelopes::envelope;
using envelopes::payload;

std::string self() {
    return GS::SignedInPlayerId();
}

// Empty when there is no GS yet, so the request still goes out with the key present.
std::string ownName() {
    return GS::Inst ? GS::Inst->_userData.Name : std::string();
}

/// The values of the device block that differ between the sign-in requests.
struct DeviceBlock {
    // Fields a sign-in does not set stay empty and are sent as empty texts; their keys are not
    // left out.
    std::string un, pp, fid, gid, oft, type, ue, mobile_no;
    // Optional so that "otp" appears only in the verification request. A set but empty code would
    // still be written as an empty text.
    std::optional<std::string> otp;
    std::string ult;
};

// Every sign-in built on this block has the same members, apart from "otp". Without GS the device
// texts are empty, and without VentrosConfig the version is 0, so a block can be built before
// either exists.
Json deviceBlock(const DeviceBlock& b) {
    const GS* gs = GS::Inst.get();
    Json d = Json::object();
    d["det"] = textValue(gs ? gs->DEVICE_Type : "");
    d["DeviceId"] = textValue(gs ? gs->DEVICE_Id : "");
    d["os"] = textValue(gs ? gs->OS_Info : "");
    d["av"] = numberValue(VentrosConfig::Inst ? VentrosConfig::Inst->Version : 0.0f);
    d["speed"] = integerValue(1);
    d["dc"] = textValue(gs ? gs->DEVICE_Info : "");
    d["nwt"] = textValue("");
    d["SerialNumber"] = textValue("");
    d["un"] = textValue(b.un);
    d["_id"] = textValue("");
    d["pp"] = textValue(b.pp);
    d["iv"] = textValue("");
    d["fid"] = textValue(b.fid);
    d["from_upload"] = booleanValue(false);
    d["gid"] = textValue(b.gid);
    d["oft"] = textValue(b.oft);
    d["password"] = textValue("");
    d["type"] = textValue(b.type);
    d["ue"] = textValue(b.ue);
    d["mobile_no"] = textValue(b.mobile_no);
    if (b.otp) d["otp"] = textValue(*b.otp);
    d["ult"] = textValue(b.ult);
    d["rfc"] = textValue("");
    d["tb_id"] = textValue("");
    d["playStore"] = booleanValue(SocketEventManager::PlayStore());
    return d;
}

/// The device block of a social sign-up: the account's id goes in "gid" (Google) or "fid" (another).
DeviceBlock socialSignUp(const std::string& userName, const std::string& email, const std::string& ult,
                         const std::string& pictureUrl, const std::string& type, const std::string& gid,
                         const std::string& fid) {
    // All the parameters are strings, so swapped arguments would still compile. The fields are set
    // by name here; the order to watch is in the two callers, above all gid before fid.
    DeviceBlock b;
    b.un = userName;
    b.pp = pictureUrl;
    b.gid = gid;
    b.fid = fid;
    b.oft = GS::Inst ? GS::Inst->AT : std::string();
    b.type = type;
    b.ue = email;
    b.ult = ult;
    return b;
}

}  // namespace

// True when the table mode is practice. The flag goes into the device block and several account
// requests, so a change of table mode changes those too.
bool SocketEventManager::PlayStore() {
    return HandOver::TableMode() == GameMode::Practice;
}

// For events without arguments: "data" is an empty text, not an empty object.
Json SocketEventManager::SendEmpty(Text en) {
    return emptyEnvelope(en);
}

// --- Sign-in and account ---

Json SocketEventManager::SendLogin(Text ult, Text email, Text password) {
    // The email travels under the key "username", unlike the other requests here, which use "ue"
    // for it.
    return envelope(
        "LOGIN",
        payload({{"username", textValue(email)}, {"ult", textValue(ult)}, {"pwd", textValue(password)}}));
}

Json SocketEventManager::LOGIN_MOBILE(Text mobileNumber, Text ult) {
    DeviceBlock b;
    b.mobile_no = mobileNumber;
    b.ult = ult;
    return envelope("LOGIN_MOBILE", deviceBlock(b));
}

// The only sign-in that sets otp. The number and ult go in the same fields as in LOGIN_MOBILE.
Json SocketEventManager::VERIFY_LOGIN_MOBILE(Text mobileNumber, Text otp, Text ult) {
    DeviceBlock b;
    b.mobile_no = mobileNumber;
    b.otp = otp;
    b.ult = ult;
    return envelope("VERIFY_LOGIN_MOBILE", deviceBlock(b));
}

// Shares the event "SP" with the Google and Facebook sign-ups. The requests differ only in which
// block fields are filled: here the number and ult, with the names and both account ids empty.
Json SocketEventManager::MobileNumberSignUp(Text mobileNumber, Text ult) {
    DeviceBlock b;
    b.mobile_no = mobileNumber;
    b.ult = ult;
    return envelope("SP", deviceBlock(b));
}

// The account id is passed in the gid place and fid is left empty; FBSignUp does the reverse.
Json SocketEventManager::GoogleSingUp(Text userName, Text googleId, Text email, Text ult, Text pictureUrl,
                                      Text type) {
    return envelope("SP", deviceBlock(socialSignUp(userName, email, ult, pictureUrl, type, googleId, "")));
}

Json SocketEventManager::FBSignUp(Text userName, Text socialId, Text email, Text ult, Text pictureUrl,
                                  Text type) {
    return envelope("SP", deviceBlock(socialSignUp(userName, email, ult, pictureUrl, type, "", socialId)));
}

// The email comes before the number in the arguments but after it in the payload; both are plain
// text, so the compiler would not notice a swap.
Json SocketEventManager::Registration(Text firstName, Text lastName, Text email, Text mobileNumber,
                                      Text password) {
    return envelope("REG", payload({{"fn", textValue(firstName)},
                                    {"ln", textValue(lastName)},
                                    {"mobile_no", textValue(mobileNumber)},
                                    {"ue", textValue(email)},
                                    {"pwd", textValue(password)}}));
}

// Sent as "VFM" with the signed-in player's id, so it belongs to an account that already exists.
Json SocketEventManager::SENDOTP(Text mobileNumber) {
    return envelope("VFM", payload({{"mobile_no", textValue(mobileNumber)}, {"uid", textValue(self())}}));
}

// Sent as "VERIFY_OTP". It carries no player id, unlike SENDOTP.
Json SocketEventManager::VMOBILE(Text mobileNumber, Text otp) {
    return envelope("VERIFY_OTP", payload({{"mobile_no", textValue(mobileNumber)},
                                           {"otp", textValue(otp)},
                                           {"playStore", booleanValue(PlayStore())}}));
}

Json SocketEventManager::RESEND(Text mobileNumber) {
    return envelope("RESEND", payload({{"mobile_no", textValue(mobileNumber)}}));
}

Json SocketEventManager::RESEND_OTP(Text mobileNumber) {
    return envelope("RESEND_OTP", payload({{"mobile_no", textValue(mobileNumber)}}));
}

// Email counterpart of SENDOTP: the address and the signed-in id, plus the playStore flag.
Json SocketEventManager::VF(Text email) {
    return envelope("VF", payload({{"ue", textValue(email)},
                                   {"uid", textValue(self())},
                                   {"playStore", booleanValue(PlayStore())}}));
}

Json SocketEventManager::UUN(Text userName) {
    return envelope("UUN", payload({{"un", textValue(userName)}}));
}

Json SocketEventManager::UUS(Text state) {
    return envelope("UUS", payload({{"state", textValue(state)}, {"playStore", booleanValue(PlayStore())}}));
}

Json SocketEventManager::UA(std::int64_t avatarIndex) {
    return envelope("UA", payload({{"avatarid", integerValue(avatarIndex)}}));
}

Json SocketEventManager::PROFILE(Text picturePath, std::int64_t size) {
    return envelope("PROFILE", payload({{"pp", textValue(picturePath)}, {"size", integerValue(size)}}));
}

Json SocketEventManager::MP() {
    return envelope("MP", payload({{"uid", textValue(self())}}));
}

Json SocketEventManager::GH(Text game) {
    return envelope("GH", payload({{"type", textValue(game)}}));
}

Json SocketEventManager::HISTORY(Text gameType) {
    return envelope("HISTORY", payload({{"uid", textValue(self())}, {"gametype", textValue(gameType)}}));
}

Json SocketEventManager::RT(Text filter) {
    return envelope("RT", payload({{"filter", textValue(filter)}}));
}

Json SocketEventManager::SU(Text uniqueId) {
    return envelope("SU", payload({{"unique_id", textValue(uniqueId)}}));
}

// "oid" carries the other player's id here, as in AB and RBR, while "uid" in this code is the
// signed-in player.
Json SocketEventManager::SR(Text playerId) {
    return envelope("SR", payload({{"oid", textValue(playerId)}}));
}

Json SocketEventManager::ALLF() {
    return emptyEnvelope("ALLF");
}

Json SocketEventManager::LPR() {
    return emptyEnvelope("LPR");
}

Json SocketEventManager::AB(Text playerId) {
    return envelope("AB", payload({{"oid", textValue(playerId)}}));
}

Json SocketEventManager::RBR(Text playerId) {
    return envelope("RBR", payload({{"oid", textValue(playerId)}}));
}

Json SocketEventManager::GAF() {
    return envelope("GAF", payload({{"uid", textValue(self())}}));
}

Json SocketEventManager::FS(Text feedback) {
    return envelope("FS", payload({{"FeedBackText", textValue(feedback)}}));
}

// "ct" is always sent and always empty; only the message text varies.
Json SocketEventManager::FM(Text message) {
    return envelope("FM", payload({{"text", textValue(message)}, {"ct", textValue("")}}));
}

Json SocketEventManager::GFNC(std::int64_t close) {
    return envelope("GFNC", payload({{"close", integerValue(close)}}));
}

// --- Lobby, matchmaking and in-game chat ---

Json SocketEventManager::BVL() {
    return emptyEnvelope("BVL");
}

Json SocketEventManager::CBVL(Text mode) {
    return envelope("CBVL", payload({{"uid", textValue(self())}, {"mode", textValue(mode)}}));
}

// The variant supplies both the event name and the key under which the count is sent, so one
// function serves every variant and a new one needs only its own record.
Json SocketEventManager::CategoryRequest(const RummyVariant& variant, std::int64_t count, Text mode) {
    return envelope(variant.categoryEvent,
                    payload({{"mode", textValue(mode)}, {variant.countKey, integerValue(count)}}));
}

// The event name comes from the caller, not from the variant. Pool points are sent as "pt" only
// for variants that join with them; for the others the argument is ignored and the key is left
// out.
Json SocketEventManager::QuickJoin(const RummyVariant& variant, Text mode, Text categoryId,
                                   std::int64_t poolPoints, Text en) {
    if (!variant.joinsWithPoolPoints)
        return envelope(en, payload({{"mode", textValue(mode)}, {"catid", textValue(categoryId)}}));
    return envelope(en, payload({{"mode", textValue(mode)},
                                 {"catid", textValue(categoryId)},
                                 {"pt", integerValue(poolPoints)}}));
}

// Unlike QuickJoin, "pt" is always present: a variant without pool points sends 0 even when the
// caller passes, say, 101.
Json SocketEventManager::CREATE_PRIVATE_TABLE(const RummyVariant& variant, Text mode, Text categoryId,
                                              std::int64_t poolPoints) {
    return envelope("CREATE_PRIVATE_TABLE",
                    payload({{"uid", textValue(self())},
                             {"mode", textValue(mode)},
                             {"catid", textValue(categoryId)},
                             {"gt", textValue(variant.privateTableType)},
                             {"pt", integerValue(variant.joinsWithPoolPoints ? poolPoints : 0)}}));
}

// Blanks are trimmed from the code so that a typed or pasted space does not become part of it.
Json SocketEventManager::JOIN_PRIVATE_TABLE(Text code) {
    return envelope("JOIN_PRIVATE_TABLE",
                    payload({{"uid", textValue(self())}, {"code", textValue(engine::trimBlanks(code))}}));
}

// The mode comes from HandOver::MatchMode, whereas PlayStore uses TableMode. Cash and practice
// have their own texts and any other mode is sent as empty. The stake goes through moneyValue, not
// the integer form used for counts, and "tbid" is always empty.
Json SocketEventManager::PC(Text level, double stake) {
    const GameMode mode = HandOver::MatchMode();
    const char* modeText = mode == GameMode::Cash ? "cash" : mode == GameMode::Practice ? "practice" : "";
    return envelope("PC", payload({{"uid", textValue(self())},
                                   {"leveltype", textValue(level)},
                                   {"bv", moneyValue(stake)},
                                   {"mode", textValue(modeText)},
                                   {"tbid", textValue("")}}));
}

// Takes no argument for "isLeave": it is always sent as false.
Json SocketEventManager::CBL() {
    return envelope("CBL", payload({{"uid", textValue(self())}, {"isLeave", booleanValue(false)}}));
}

Json SocketEventManager::BL() {
    return envelope("BL", payload({{"uid", textValue(self())}}));
}

// The player's id goes under "_id" here, not under "oid" as in the friend requests above.
Json SocketEventManager::RJT(Text playerId, Text gameType) {
    return envelope("RJT", payload({{"_id", textValue(playerId)}, {"gt", textValue(gameType)}}));
}

// Sends the code kept in GS, or an empty text when there is no GS, so the code must be stored
// there before the call.
Json SocketEventManager::RU() {
    return envelope("RU", payload({{"code", textValue(GS::Inst ? GS::Inst->RFCCode : "")}}));
}

Json SocketEventManager::RL() {
    return emptyEnvelope("RL");
}

Json SocketEventManager::GMS() {
    return emptyEnvelope("GMS");
}

Json SocketEventManager::GACM() {
    return emptyEnvelope("GACM");
}

// The table is not an argument but the one GS currently holds, as in SEMOJI. Without GS the table
// id is empty.
Json SocketEventManager::SMIT(Text message) {
    const std::string table = GS::Inst ? GS::Inst->CurrentPoolPlayingTableId : std::string();
    return envelope("SMIT", payload({{"t_id", textValue(table)}, {"text", textValue(message)}}));
}

Json SocketEventManager::SEMOJI(std::int64_t emojiIndex) {
    const std::string table = GS::Inst ? GS::Inst->CurrentPoolPlayingTableId : std::string();
    return envelope("SEMOJI", payload({{"t_id", textValue(table)}, {"eid", integerValue(emojiIndex)}}));
}

// Names both sides: "uid" and "uname" are the signed-in player, "oid" and "oname" the opponent
// given by the caller. ODPS sends only the first pair.
Json SocketEventManager::PRPD(Text opponentId, Text opponentName) {
    return envelope("PRPD", payload({{"uid", textValue(self())},
                                     {"uname", textValue(ownName())},
                                     {"oid", textValue(opponentId)},
                                     {"oname", textValue(opponentName)}}));
}

Json SocketEventManager::ODPS() {
    return envelope("ODPS", payload({{"uid", textValue(self())}, {"uname", textValue(ownName())}}));
}

// --- Settings ---

Json SocketEventManager::SOUND(bool on) {
    // Switches travel as the integers 1 and 0, not as JSON booleans, and each has its own key:
    // "su" here, "mu" for music and "an" for notifications.
    return envelope("SOUND", payload({{"su", integerValue(on ? 1 : 0)}}));
}

Json SocketEventManager::MUSIC(bool on) {
    return envelope("MUSIC", payload({{"mu", integerValue(on ? 1 : 0)}}));
}

Json SocketEventManager::NOTIF(bool on) {
    return envelope("NOTIF", payload({{"an", integerValue(on ? 1 : 0)}}));
}

Json SocketEventManager::LANG(Text language) {
    return envelope("LANG", payload({{"language", textValue(language)}}));
}
