#pragma once
// Builders of every request envelope {"en": name, "data": payload} the sign-in, account, friends, support,
// lobby, matchmaking, chat and settings screens send. Each returns a new envelope, members in the order
// they are added, for the caller to hand at once to SocketHandler::SendData. Builders keep no state and
// read only the signed-in player, the device and the running game. Lives for the whole run; first
// instance wins.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "shell/SharedEnums.h"

struct RummyVariant;

class SocketEventManager : public engine::Singleton<SocketEventManager> {
  public:
    using Json = engine::Json;
    using Text = const std::string&;

    /// {"en": en, "data": ""}.
    static Json SendEmpty(Text en);

    // --- Sign-in and account ---
    static Json SendLogin(Text ult, Text email, Text password);
    static Json LOGIN_MOBILE(Text mobileNumber, Text ult);
    static Json VERIFY_LOGIN_MOBILE(Text mobileNumber, Text otp, Text ult);
    /// "SP" by mobile number.
    static Json MobileNumberSignUp(Text mobileNumber, Text ult);
    /// "SP" by Google account.
    static Json GoogleSingUp(Text userName, Text googleId, Text email, Text ult, Text pictureUrl, Text type);
    /// "SP" by another social account (the id goes in "fid").
    static Json FBSignUp(Text userName, Text socialId, Text email, Text ult, Text pictureUrl, Text type);
    static Json Registration(Text firstName, Text lastName, Text email, Text mobileNumber, Text password);
    /// "VFM".
    static Json SENDOTP(Text mobileNumber);
    /// "VERIFY_OTP".
    static Json VMOBILE(Text mobileNumber, Text otp);
    static Json RESEND(Text mobileNumber);
    static Json RESEND_OTP(Text mobileNumber);
    static Json VF(Text email);
    static Json UUN(Text userName);
    static Json UUS(Text state);
    static Json UA(std::int64_t avatarIndex);
    static Json PROFILE(Text picturePath, std::int64_t size);
    static Json MP();
    static Json GH(Text game);
    static Json HISTORY(Text gameType);
    static Json RT(Text filter);
    static Json SU(Text uniqueId);
    static Json SR(Text playerId);
    static Json ALLF();
    static Json LPR();
    static Json AB(Text playerId);
    static Json RBR(Text playerId);
    static Json GAF();
    static Json FS(Text feedback);
    static Json FM(Text message);
    static Json GFNC(std::int64_t close);

    // --- Lobby, matchmaking and in-game chat ---
    static Json BVL();
    static Json CBVL(Text mode);
    /// A variant's category list for `count` players or deals.
    static Json CategoryRequest(const RummyVariant& variant, std::int64_t count, Text mode);
    /// Quick play at a category; `en` is the variant's practice or cash join. Pool points go with the
    /// variants whose join carries them.
    static Json QuickJoin(const RummyVariant& variant, Text mode, Text categoryId, std::int64_t poolPoints,
                          Text en);
    /// A private table of the variant; pool points go with the variants whose join carries them.
    static Json CREATE_PRIVATE_TABLE(const RummyVariant& variant, Text mode, Text categoryId,
                                     std::int64_t poolPoints);
    static Json JOIN_PRIVATE_TABLE(Text code);
    /// Chess entry at `level` for `stake`; the mode comes from the running-game record.
    static Json PC(Text level, double stake);
    static Json CBL();
    static Json BL();
    static Json RJT(Text playerId, Text gameType);
    static Json RU();
    static Json RL();
    static Json GMS();
    static Json GACM();
    static Json SMIT(Text message);
    static Json SEMOJI(std::int64_t emojiIndex);
    static Json PRPD(Text opponentId, Text opponentName);
    static Json ODPS();

    // --- Settings ---
    static Json SOUND(bool on);
    static Json MUSIC(bool on);
    static Json NOTIF(bool on);
    static Json LANG(Text language);

    // --- Game tables and wallet ---
    /// One ball of a pool table: its object name, position and rotation (Euler degrees).
    struct BallRecord {
        std::string ballName;
        float x = 0, y = 0, z = 0;
        float rotx = 0, roty = 0, rotz = 0;
    };
    using Names = std::vector<std::string>;
    /// A chess square: row, then column.
    using Square = std::array<std::int32_t, 2>;
    /// One group of a hand report, classified by the rummy table: its class ("pure", "seq", "set" or "dwd")
    /// and its cards' texts in display order.
    struct ClassifiedGroup {
        std::string meld;
        Names cards;
    };

    /// The hand report {"gCards": {"pure", "seq", "set", "dwd"}}: each group's cards under its class.
    static Json SCD(const std::vector<ClassifiedGroup>& groups);
    static Json PFCD();
    static Json PFOD();
    static Json DSCRD(Text card);
    static Json FNS(Text card);
    static Json DC();
    static Json DRC();
    static Json RMLT();
    static Json LEAVE_ROOM();

    /// `kind` EightBallPool or NineBallPool names the pool type; any other gives "".
    static Json PLAYPOOL(double stake, Text tableId, VentroSelectionType kind, Text level);
    static Json WUL();
    static Json TAKESHORT(float x, float y, float z, float force);
    static Json FINALBALLSPOS(const std::vector<BallRecord>& balls);
    static Json POTEDBALL(const Names& names);
    static Json STRIPSBALL(const Names& names);
    static Json SOLIDBALL(const Names& names);
    static Json BALLSTABLE();
    static Json TURNPASS(Text turnId, const std::vector<BallRecord>& balls, const Names& poted,
                         const Names& solids, const Names& stripes, bool groupDecided,
                         const Names& available);
    /// The pool result with the winner's user id.
    static Json WD(Text winnerId);

    static Json GVM(std::int32_t row, std::int32_t column);
    /// `promotedPiece` is the chosen piece's signed code, sent only with a promotion.
    static Json MOVE(const Square& from, const Square& to, Text pieceName, bool promotion,
                     std::int32_t promotedPiece);

    static Json UPDATECHIPS(double chips);
    static Json CASHFREE_REQ(double amount, Text paymentOption, Text couponId);
    static Json DS();
    static Json WITHDRAW_REQ_DATA();
    /// `amount` as typed; `method` "bank", "upi" or "".
    static Json WITHDRAW(Text amount, Text method);
    static Json UWM(Text method);
    /// `kind` "bank" or "upi"; the values the kind has no use for go as "".
    static Json ADDBANKDATA(Text accountNumber, Text ifsc, Text bankName, Text holderName, Text upiId,
                            Text kind);
    /// `kind` "pan", "aadhar" or "license"; the back image goes only with "aadhar".
    static Json UDV(Text kind, Text number, Text ifsc, Text bankName, Text holderName, Text frontImage,
                    Text backImage);
    static Json RRB(Text code);
    static Json CHECK_RFC(Text code);

    /// True exactly while the rummy table's money mode is Practice (HandOver::TableGameMode).
    static bool PlayStore();
};
