/*
 * Feeds literal JSON replies to ChessMovePathReply::Read and checks the destination squares, the
 * promotion flag and the problem texts it hands back. The tests go through one read helper and own
 * the problems vector themselves, so what it holds carries over between reads until a test clears
 * it.
 */
#include "chess/ChessMovePathReply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ChessMovePathReply read(const std::string& text, std::vector<std::string>& problems) {
    // The parse result is dereferenced without a test, so the text given here has to be valid
    // JSON.
    return ChessMovePathReply::Read(*engine::parseJson(text), "\"", problems);
}

TEST(ChessMovePathReply, ReadsDestinationsInOrder) {
    std::vector<std::string> problems;
    // The first digit is the row: "52" is row 5, column 2. A destination may also carry its own
    // quotes or be a plain number such as 34.
    const auto reply = read(
        R"({"list":[{"dest":"52"},{"dest":"\"40\""},{"dest":"777"},{"dest":34}],"isProm":"true"})", problems);
    EXPECT_FALSE(reply.empty);
    EXPECT_TRUE(reply.isProm);
    EXPECT_EQ(reply.dests, (std::vector<ChessSquare>{{5, 2}, {4, 0}, {7, 7}, {3, 4}}));
    EXPECT_TRUE(problems.empty());
}

TEST(ChessMovePathReply, EmptyRepliesAndMissingPromotionFlag) {
    std::vector<std::string> problems;
    EXPECT_TRUE(read(R"({})", problems).empty);
    EXPECT_TRUE(read(R"("")", problems).empty) << "a data that is not an object counts as none";
    const auto reply = read(R"({"list":[{"dest":"06"}]})", problems);
    EXPECT_FALSE(reply.empty);
    EXPECT_FALSE(reply.isProm) << "no \"isProm\": no promotion";
    EXPECT_EQ(reply.dests, (std::vector<ChessSquare>{{0, 6}}));
    EXPECT_TRUE(problems.empty());
}

TEST(ChessMovePathReply, SkipsDestinationsOffTheBoard) {
    std::vector<std::string> problems;
    const auto reply = read(R"({"list":[{"dest":"58"},{"dest":"5"},{"dest":"a1"},{"to":"11"},{"dest":"-1"},)"
                            R"({"dest":"33"}],"isProm":"maybe"})",
                            problems);
    EXPECT_EQ(reply.dests, (std::vector<ChessSquare>{{3, 3}}));
    EXPECT_FALSE(reply.isProm);
    // One text for isProm and five for 58, 5, a1, the entry without "dest" and -1. The isProm text
    // comes first although its key stands last in the JSON.
    ASSERT_EQ(problems.size(), 6u);
    EXPECT_EQ(problems[0], "\"isProm\" is not true or false: \"maybe\"");
    EXPECT_EQ(problems[1], "skipped a destination that is not two digits 0-7: {\"dest\":\"58\"}");

    problems.clear();
    EXPECT_TRUE(read(R"({"list":"52"})", problems).dests.empty());
    EXPECT_EQ(problems, (std::vector<std::string>{"\"list\" is not an array: \"52\""}));
}

}  // namespace
