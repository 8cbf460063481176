// Reading the server-choice answer: every key into its place, and the answers that cannot be used.

#include <gtest/gtest.h>

#include "shell/ChooseServerAnswer.h"

using engine::Json;

namespace {

// Holds the keys the tests ask for, with numbers and booleans sent partly as JSON values and
// partly as texts. Each test starts from a fresh copy and removes or changes keys, so this answer
// must itself stay readable: a newly required key has to be added here too, or unrelated tests
// begin to fail.
Json fullAnswer() {
    return Json::parse(R"({
        "host": "game.example.in", "port": "3002", "RemoveAfter": "90",
        "config": {
            "STT": "30", "REFER_LINK": "https://example.in/r", "DELAY_MESSAGE": "Finding a seat\"",
            "AV_MSG": "Update now", "AV_TITLE": "New", "MM_TITLE": "Down", "MM_MSG": "Back soon",
            "Android_Store_Link": "https://store.example/app", "WEB_LINK": "https://example.in/app.apk",
            "APP_STORE_LINK": "https://apps.example/app", "LEGALITY": "https://example.in/legal",
            "PRIVACY_POLICY": "https://example.in/privacy", "TERMS_AND_CONDITION": "https://example.in/terms",
            "RULES": "https://example.in/rules", "BLOCK_STATE": ["Assam", "\"Odisha\""],
            "ALL_STATE": ["Assam", "Goa", "Odisha"], "DEPOSITE_MIN": 50, "MIN_WITHDRAW_LIMIT": "200",
            "WITHDRAW_COMMISSION": "2.5",
            "AV": 1.5, "AFDNV": "TRUE", "MM": false, "AV_PLAY": "1.25", "AFDNV_PLAY": "False",
            "IV": "2", "IFDNV": true
        }})");
}

std::optional<ChooseServerAnswer> read(const Json& answer, bool iPhone = false) {
    std::string error;
    auto a = ChooseServerAnswer::Read(answer, iPhone, "\"", error);
    // A result and an error text exclude each other, and one of the two must be there. Checking it
    // here covers each test that reads through this helper, and a surprising refusal prints its
    // reason.
    EXPECT_EQ(a.has_value(), error.empty()) << error;
    return a;
}

TEST(ChooseServerAnswer, ReadsEveryKeyAsTheServerSendsIt) {
    const auto a = read(fullAnswer());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->host, "game.example.in");
    EXPECT_EQ(a->port, "3002");
    EXPECT_EQ(a->removeAfter, "90");
    EXPECT_FLOAT_EQ(a->STT, 30);
    EXPECT_EQ(a->REFER_LINK, "https://example.in/r");
    EXPECT_EQ(a->DELAY_MESSAGE, "Finding a seat");  // quotes trimmed from both ends
    EXPECT_EQ(a->AV_MSG, "\"Update now\"");         // the four message texts keep their quotes
    EXPECT_EQ(a->MM_MSG, "\"Back soon\"");
    EXPECT_EQ(a->WEB_LINK, "https://example.in/app.apk");
    // Arrays are kept as they came: the second state still carries its own quotes, so the trimming
    // done on plain texts does not reach inside an array.
    EXPECT_EQ(*a->BLOCK_STATE, Json::parse(R"(["Assam", "\"Odisha\""])"));
    EXPECT_EQ(a->ALL_STATE->size(), 3u);
    EXPECT_EQ(a->DEPOSITE_MIN, "50");  // a number sent as a number is read as its text
    EXPECT_EQ(a->WITHDRAW_COMMISSION, "2.5");
    // AV and AV_PLAY hold different numbers in the sample, 1.5 and 1.25, so a mix-up of the two
    // fields would show.
    EXPECT_FLOAT_EQ(a->versions.AV, 1.5f);
    EXPECT_TRUE(a->versions.AFDNV);  // booleans in any letter case
    EXPECT_FALSE(a->versions.m_Mode);
    EXPECT_FLOAT_EQ(a->versions.AV_WEB, 1.25f);
    EXPECT_FALSE(a->versions.AFDNV_WEB);
    EXPECT_FLOAT_EQ(a->versions.IV, 0);  // not read off an iPhone
}

TEST(ChooseServerAnswer, AnIPhoneReadsItsOwnVersionKeysOnly) {
    Json answer = fullAnswer();
    // With these four keys gone, the read can only succeed if an iPhone does not require them.
    for (const char* key : {"AV", "AFDNV", "AV_PLAY", "AFDNV_PLAY"}) answer["config"].erase(key);
    const auto a = read(answer, true);
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a->versions.IV, 2);
    EXPECT_TRUE(a->versions.IFDNV);
    EXPECT_FLOAT_EQ(a->versions.AV, 0);
    // The same answer is refused off an iPhone, which shows that the missing keys are optional
    // because of the device and not in general.
    EXPECT_FALSE(read(answer, false));
}

TEST(ChooseServerAnswer, KeysMarkedWhenPresentMayBeAbsent) {
    Json answer = fullAnswer();
    for (const char* key :
         {"AV_MSG", "Android_Store_Link", "WEB_LINK", "BLOCK_STATE", "ALL_STATE", "RULES", "DEPOSITE_MIN"}) {
        answer["config"].erase(key);
    }
    // This key sits beside "config" and not inside it, so the loop above cannot remove it.
    answer.erase("RemoveAfter");
    const auto a = read(answer);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->AV_MSG);
    EXPECT_FALSE(a->WEB_LINK);
    EXPECT_FALSE(a->BLOCK_STATE);
    EXPECT_FALSE(a->DEPOSITE_MIN);
    // An absent RemoveAfter leaves a JSON null, whereas the absent config keys above leave a field
    // that tests as false.
    EXPECT_TRUE(a->removeAfter.is_null());
}

// Each row spoils one key of an otherwise full answer, so the error can only be about that key.
TEST(ChooseServerAnswer, AnswersThatCannotBeUsedNameTheirFirstProblem) {
    struct Bad {
        const char* path;  // "host" or "config/STT"
        // As null stands for removal, this table cannot express a key that is present with a null
        // value.
        Json value;        // null: the key is removed
        const char* error;
    };
    const Bad cases[] = {
        {"host", nullptr, "\"host\" is missing"},
        {"port", nullptr, "\"port\" is missing"},
        {"config", nullptr, "\"config\" is missing"},
        {"config", "x", "\"config\" is not an object"},
        {"host", "evil.example/path", "\"host\" is not a host name"},
        {"host", "", "\"host\" is not a host name"},
        {"host", "a@b", "\"host\" is not a host name"},
        {"port", "0", "\"port\" is not a port number"},
        {"port", "70000", "\"port\" is not a port number"},
        {"port", "30a0", "\"port\" is not a port number"},
        {"port", " 3000", "\"port\" is not a port number"},
        {"config/STT", nullptr, "config \"STT\" is missing"},
        {"config/STT", "fast", "config \"STT\" is not a number"},
        {"config/REFER_LINK", nullptr, "config \"REFER_LINK\" is missing"},
        {"config/DELAY_MESSAGE", nullptr, "config \"DELAY_MESSAGE\" is missing"},
        {"config/AV", nullptr, "config \"AV\" is missing"},
        {"config/AFDNV", "yes", "config \"AFDNV\" is not true or false"},
        {"config/MM", nullptr, "config \"MM\" is missing"},
        {"config/AV_PLAY", Json::array(), "config \"AV_PLAY\" is not a number"},
        {"config/AFDNV_PLAY", nullptr, "config \"AFDNV_PLAY\" is missing"},
        {"config/BLOCK_STATE", "Assam", "config \"BLOCK_STATE\" is not an array"},
    };
    for (const Bad& c : cases) {
        Json answer = fullAnswer();
        const std::string path = c.path;
        // A reference, so that the edit below lands in the answer itself. The path "config" has no
        // slash and therefore names the top-level key, while "config/STT" selects the inner
        // object.
        Json& owner = path.starts_with("config/") ? answer["config"] : answer;
        // "config/" is seven characters long, so "config/STT" leaves the key "STT".
        const std::string key = path.starts_with("config/") ? path.substr(7) : path;
        if (c.value.is_null()) {
            owner.erase(key);
        } else {
            owner[key] = c.value;
        }
        std::string error;
        EXPECT_FALSE(ChooseServerAnswer::Read(answer, false, "\"", error)) << c.path;
        // Only the beginning is compared, so a message may go on with further detail after the
        // expected text.
        EXPECT_TRUE(error.starts_with(c.error)) << c.path << ": " << error;
    }
    std::string error;
    // An array has no keys to miss, so it gets a message of its own, which is compared whole.
    EXPECT_FALSE(ChooseServerAnswer::Read(Json::array(), false, "\"", error));
    EXPECT_EQ(error, "the answer is not a JSON object");
}

}  // namespace
