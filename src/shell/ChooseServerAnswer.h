#pragma once
// The answer of the server-choice call, read and checked whole before anything is applied: the socket
// host and port, "RemoveAfter" and the configuration object. Values are read as their JSON text with
// the trim characters removed from both ends (numbers and booleans may come as strings); the four
// message texts keep their JSON text with the quotes; the two state lists stay JSON arrays.

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "shell/ServerConfig.h"

struct ChooseServerAnswer {
    std::string host;
    std::string port;
    /// The top-level "RemoveAfter" as sent (null when absent); read only in maintenance.
    engine::Json removeAfter;
    float STT = 0;
    std::string REFER_LINK;
    std::string DELAY_MESSAGE;
    // Keys read only when present.
    std::optional<std::string> AV_MSG, AV_TITLE, MM_TITLE, MM_MSG;
    std::optional<std::string> Android_Store_Link, WEB_LINK, APP_STORE_LINK;
    std::optional<std::string> LEGALITY, PRIVACY_POLICY, TERMS_AND_CONDITION, RULES;
    std::optional<engine::Json> BLOCK_STATE, ALL_STATE;
    std::optional<std::string> DEPOSITE_MIN, MIN_WITHDRAW_LIMIT, WITHDRAW_COMMISSION;
    /// The version and maintenance values; on an iPhone only IV, IFDNV and m_Mode are read.
    ServerConfig versions;

    /// Reads an answer; none, with the first problem in `error`, when a required key is missing or a value
    /// is not of its kind. `iPhone` selects the iPhone's version keys.
    static std::optional<ChooseServerAnswer> Read(const engine::Json& answer, bool iPhone,
                                                  std::string_view trimChars, std::string& error);
};
