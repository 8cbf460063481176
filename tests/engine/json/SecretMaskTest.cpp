/*
 * Checks that maskSecrets replaces the value of a listed key with "***" and leaves the surrounding
 * text as it was, spacing included. The inputs are complete JSON, JSON escaped inside a string,
 * and log text that is not JSON, so masking cannot depend on a successful parse. The last test
 * installs the same masking in Log and looks at what a sink receives.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonWriter.h"
#include "engine/json/SecretMask.h"

using namespace engine;

namespace {

const std::vector<std::string> kKeys{"pwd", "password", "otp", "oft"};
// Token and token are both listed because keys match by exact case; the table below leaves "PWD"
// alone.
const std::vector<std::string> kWideKeys{"pwd", "number", "IFSC", "upi", "token", "Token", "image"};

}  // namespace

// Numbers, null and whole objects all turn into the string "***". In the oft case the "}" inside a
// string must not be taken for the object's end, or the rest of the value would leak out.
TEST(SecretMask, HidesListedKeysAtAnyDepthAndKeepsTheRest) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {R"({"en":"LOGIN","data":{"username":"a@b.in","ult":"guest","pwd":"hunter2"}})",
         R"({"en":"LOGIN","data":{"username":"a@b.in","ult":"guest","pwd":"***"}})"},
        {R"({"d":[{"x":{"otp":"1234"}},{"otp":5678}]})", R"({"d":[{"x":{"otp":"***"}},{"otp":"***"}]})"},
        {R"({"password" : "a\"b\\","next":1})", R"({"password" : "***","next":1})"},
        {R"({"oft":{"t":"abc","n":[1,"}"]},"k":2})", R"({"oft":"***","k":2})"},
        {R"({"oft":null})", R"({"oft":"***"})"},
        {R"({"msg":"pwd","pwdHint":"x","PWD":"y"})", R"({"msg":"pwd","pwdHint":"x","PWD":"y"})"},
        // JSON text carried inside a JSON string.
        {R"({"en":"res","data":"{\"otp\":\"991\",\"a\":\"\\\"q\"}"})",
         R"({"en":"res","data":"{\"otp\":\"***\",\"a\":\"\\\"q\"}"})"},
        // Not JSON: a log line with a piece of JSON and a value cut off at the end.
        {R"(<b>_____SEND___</b> {"pwd":"s3cret"} then "otp": "99)",
         R"(<b>_____SEND___</b> {"pwd":"***"} then "otp": "***")"},
        {R"(text "pwd" alone, "pwd": , end)", R"(text "pwd" alone, "pwd": , end)"},
    };
    for (const auto& c : cases) EXPECT_EQ(maskSecrets(c.in, kKeys), c.out) << c.in;
}

TEST(SecretMask, WideListCoversBankDocumentAndTokenKeys) {
    const std::string line =
        R"({"number":"ABCDE1234F","IFSC":"SBIN0001","upi":"a@ok","Token":"t1","token":"t2","image":"iVBOR","keep":"v"})";
    const std::string masked = maskSecrets(line, kWideKeys);
    EXPECT_EQ(
        masked,
        R"({"number":"***","IFSC":"***","upi":"***","Token":"***","token":"***","image":"***","keep":"v"})");
    // The replacement must leave valid JSON behind, quotes and commas intact.
    EXPECT_TRUE(parseJson(masked));
}

TEST(SecretMask, InstalledInTheLogNothingReachesASink) {
    auto sink = std::make_shared<MemorySink>();
    Log::addSink(sink);
    Log::setMasker(makeSecretMasker(kKeys));
    Log::info(
        R"(<Color=blue><b>_____SEND___</b></Color>{"en":"VERIFY_LOGIN_MOBILE","data":{"mobile_no":"9","otp":"4321"}})");
    // The masker is shared by the whole process, so leaving it set would alter the lines that
    // later tests capture.
    Log::setMasker(nullptr);
    Log::removeSink(sink);
    EXPECT_FALSE(sink->contains("4321"));
    // Without this check, the one above would also pass if the line had not arrived at all.
    EXPECT_TRUE(sink->contains(R"("otp":"***")"));
}
