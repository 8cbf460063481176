/*
 * Turns the sign-in answer into a checked value in a single pass. The small readers throw on a
 * missing key or a value of the wrong kind, and Read catches that, so the caller gets either a
 * complete answer or none with a reason. Nothing shared is touched here; applying the result is
 * left to the caller.
 */
#include "account/SignInAnswer.h"

#include <stdexcept>

using engine::Json;

namespace {

const Json& Field(const Json& data, const char* key) {
    const Json* v = engine::getField(data, key);
    if (!v) throw std::runtime_error(std::string("no \"") + key + "\"");
    return *v;
}

std::string Text(const Json& data, const char* key) {
    return engine::trimmedValue(Field(data, key));
}

double Number(const Json& data, const char* key) {
    const std::optional<double> v = engine::readDouble(Field(data, key));
    if (!v) throw std::runtime_error(std::string("\"") + key + "\" is not a number");
    return *v;
}

// The message names the key: "isMobileVerified" holding "abc" ends as "isMobileVerified" is not a
// whole number.
std::int32_t Integer(const Json& data, const char* key) {
    const std::optional<std::int32_t> v = engine::readInt32(Field(data, key));
    if (!v) throw std::runtime_error(std::string("\"") + key + "\" is not a whole number");
    return *v;
}

bool Boolean(const Json& data, const char* key) {
    const std::optional<bool> v = engine::readBool(Field(data, key));
    if (!v) throw std::runtime_error(std::string("\"") + key + "\" is not true or false");
    return *v;
}

}  // namespace

std::optional<SignInAnswer> SignInAnswer::Read(const Json& data, const UserData& base, std::string& error) {
    try {
        SignInAnswer a;
        a.isMobileVerified = Integer(data, "isMobileVerified");
        // Works on a copy of `base`, so fields the answer does not carry keep their values and a
        // failure halfway leaves the caller's record untouched.
        a.user = base;
        UserData& u = a.user;
        u.Id = Text(data, "_id");
        u.Name = Text(data, "un");
        u.EmailId = Text(data, "ue");
        u.Chips = Number(data, "chips");
        u.ProfilePicture = Text(data, "pp");
        u.Cash = Number(data, "totalcash");
        u.MobileNumber = Text(data, "mobile_no");
        u.UserUniqueId = Text(data, "unique_id");
        u.BonusCash = Number(data, "Bonus");
        u.DepositCash = Number(data, "deposit");
        u.WinningCash = Number(data, "Winning");
        a.rfc = Text(data, "rfc");
        a.rfl = Text(data, "rfl");
        // "newUser" and "game" may be absent, but when present they must still be readable.
        // Without "game", GameType stays as it was in `base`.
        if (engine::hasField(data, "newUser")) a.newUser = Boolean(data, "newUser");
        a.ult = Text(data, "ult");
        if (engine::hasField(data, "game")) {
            a.game = Text(data, "game");
            u.GameType = *a.game;
        }
        a.tbid = Text(data, "tbid");
        return a;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}
