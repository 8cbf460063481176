// The sign-in answer's reader: every field read whole before anything is applied.

#include "account/SignInAnswer.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;

// Several numbers come as text ("1500", "40.5") and the name has a second pair of quotes inside
// its string, so a plain read of this answer also tests those conversions. Each call parses
// afresh, so a test can erase or replace keys without affecting another.
Json answer() {
    return Json::parse(R"({
        "isMobileVerified": "1", "_id": "u77", "un": "\"Asha\"", "ue": "asha@example.in", "chips": "1500",
        "pp": "4", "totalcash": 250.5, "mobile_no": "9876543210", "unique_id": "Z77", "Bonus": "10",
        "deposit": "200", "Winning": "40.5", "rfc": "RF77", "rfl": "https://example.in/r/RF77",
        "newUser": "True", "ult": "guest", "tbid": "t-9", "game": "rummy"})");
}

TEST(SignInAnswer, ReadsEveryFieldOverTheRecordItKeeps) {
    UserData base;
    base.ProfileSize = 7;
    std::string error;
    const auto a = SignInAnswer::Read(answer(), base, error);
    ASSERT_TRUE(a) << error;
    EXPECT_EQ(a->isMobileVerified, 1);
    EXPECT_EQ(a->user.Id, "u77");
    EXPECT_EQ(a->user.Name, "Asha");
    EXPECT_DOUBLE_EQ(a->user.Cash, 250.5);
    EXPECT_DOUBLE_EQ(a->user.WinningCash, 40.5);
    EXPECT_EQ(a->user.ProfileSize, 7) << "what the answer does not carry stays";
    EXPECT_EQ(a->user.GameType, "rummy");
    EXPECT_EQ(a->game, "rummy");
    EXPECT_EQ(a->newUser, true);
    EXPECT_EQ(a->tbid, "t-9");
}

TEST(SignInAnswer, OptionalKeysStayUnsetAndABadOrMissingValueNamesTheProblem) {
    Json j = answer();
    j.erase("newUser");
    j.erase("game");
    UserData base;
    // The base record gets a game of its own to separate two results: with "game" missing, the
    // answer's optional is unset, yet the user keeps "chess". When the key is present, both take
    // its value, as the test above shows with "rummy".
    base.GameType = "chess";
    std::string error;
    const auto a = SignInAnswer::Read(j, base, error);
    ASSERT_TRUE(a) << error;
    EXPECT_FALSE(a->newUser);
    EXPECT_FALSE(a->game);
    EXPECT_EQ(a->user.GameType, "chess") << "left for the caller to clear";

    struct Bad {
        const char* key;
        Json value;  // null: the key is left out
        const char* problem;
    };
    const Bad cases[] = {{"tbid", Json(), "no \"tbid\""},
                         {"chips", "many", "\"chips\" is not a number"},
                         {"newUser", "yes", "\"newUser\" is not true or false"}};
    for (const Bad& c : cases) {
        Json k = answer();
        // A null value works as a marker in this table and is never written into the answer, so a
        // row cannot test a key that is present but null.
        if (c.value.is_null()) {
            k.erase(c.key);
        } else {
            k[c.key] = c.value;
        }
        EXPECT_FALSE(SignInAnswer::Read(k, base, error)) << c.key;
        // The same string is passed to each read, so an exact match also shows that a new problem
        // replaces the previous text and is not appended to it.
        EXPECT_EQ(error, c.problem);
    }
}

}  // namespace
