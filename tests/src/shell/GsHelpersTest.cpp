// The shared helpers of GS that need no scene: the Indian number format and vectors from JSON.

#include <gtest/gtest.h>

#include "shell/GS.h"

using engine::Json;

namespace {

TEST(GsHelpers, IndianFormatTable) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"100000", "1,00,000"},
        {"12.5", "12.50"},
        {"0", "0"},
        {"0.001", "0"},  // decimals that round to zero are dropped
        {"1500.004", "1,500"},
        {"999.995", "1,000"},  // half away from zero
        {"1234567.891", "12,34,567.89"},
        {"12345678901234", "1,23,45,67,89,01,234"},
        {"-1500", "-1,500"},  // the sign is kept
        {"-1234.5", "-1,234.50"},
        {"-0.001", "0"},
        {"100", "100"},
        {"1000", "1,000"},
        {" 25 ", "25"},
        {"1e3", "1,000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GS::GetIndianFormat(c.in), std::optional<std::string>(c.out)) << c.in;
    for (const char* bad : {"", "abc", "1,000", "12.5.1", "NaN", "inf", "0x10"}) {
        EXPECT_EQ(GS::GetIndianFormat(bad), std::nullopt) << bad;
    }
}

TEST(GsHelpers, VectorsFromJson) {
    EXPECT_EQ(GS::GetVectorOfJson(Json::parse(R"({"x": "1.5", "y": 2, "z": "\"-3\""})")),
              (engine::Vec3{1.5f, 2, -3}));
    EXPECT_EQ(GS::GetVectorOfJson(Json::parse(R"({"x": 1, "y": 2})")), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(GS::GetVectorOfJson(Json("")), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(GS::GetVectorOfJson(Json::parse(R"({"x": "left", "y": 2, "z": 3})")), std::nullopt);
    EXPECT_EQ(GS::GetRotationVector(Json::parse(R"({"rotx": 90, "roty": "180.5", "rotz": 0})")),
              (engine::Vec3{90, 180.5f, 0}));
    EXPECT_EQ(GS::GetRotationVector(Json::parse(R"({"x": 1, "y": 2, "z": 3})")), (engine::Vec3{0, 0, 0}));
}

}  // namespace
