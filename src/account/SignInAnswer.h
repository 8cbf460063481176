#pragma once
// The sign-in answer ("SP"), read and checked whole before anything is applied: the player's record, the
// referral code and link, the sign-in type and the running table to rejoin. Texts and numbers are read with
// the quote trimmed from both ends (numbers and booleans may come as strings).

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "shell/UserData.h"

struct SignInAnswer {
    std::int32_t isMobileVerified = 0;
    /// The record's fields the answer carries, over `base`'s others.
    UserData user;
    std::string rfc, rfl;
    std::optional<bool> newUser;
    std::string ult;
    /// The running table's game; unset when the answer names none.
    std::optional<std::string> game;
    /// The running table; "" when none.
    std::string tbid;

    /// Reads an answer over the record `base`; none, with the first problem in `error`, when a required key
    /// is missing or a value is not of its kind.
    static std::optional<SignInAnswer> Read(const engine::Json& data, const UserData& base,
                                            std::string& error);
};
