/*
 * Pins the exact text that writeJson produces, from key order and escapes to number forms and a
 * write made while a thread is ending. Values come either from plain Json or from helpers such as
 * moneyValue and numberValue, which give a number its form before the writer sees it. Nearly all
 * checks compare whole strings, so a change in spacing, order or digits fails. The log capture
 * uses Log's shared sinks, so it registers and unregisters itself around the one test that counts
 * lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/json/JsonWriter.h"

using namespace engine;

namespace {

// Captures log lines for the duration of a test.
struct LogCapture {
    // A member initializer runs before the constructor body, so the sink exists by the time
    // addSink receives it.
    std::shared_ptr<MemorySink> sink = std::make_shared<MemorySink>();
    LogCapture() { Log::addSink(sink); }
    ~LogCapture() { Log::removeSink(sink); }
};

}  // namespace

TEST(JsonWrite, CompactInInsertionOrder) {
    Json env = Json::object();
    env["en"] = "DECL";
    Json data = Json::object();
    // Inserted out of alphabetical order on purpose: a container that sorted its keys would put
    // alpha first and fail.
    data["zeta"] = textValue("z");
    data["alpha"] = integerValue(1);
    data["mid"] = Json::array({"a", 2, false});
    env["data"] = std::move(data);
    EXPECT_EQ(writeJson(env), R"({"en":"DECL","data":{"zeta":"z","alpha":1,"mid":["a",2,false]}})");

    Json empty = Json::object();
    empty["en"] = "GACM";
    empty["data"] = "";
    EXPECT_EQ(writeJson(empty), R"({"en":"GACM","data":""})");
}

// A lone \xC3 before "(" becomes one U+FFFD, while the encoded surrogate ED A0 80 becomes three,
// one for each byte.
TEST(JsonWrite, EscapesQuotesBackslashesAndControlsKeepsUtf8) {
    const Json v = textValue("a\"b\\c\n\t\x01 \xE2\x82\xB9 /");
    EXPECT_EQ(writeJson(v), "\"a\\\"b\\\\c\\n\\t\\u0001 \xE2\x82\xB9 /\"");
    // Bytes that are not UTF-8 never reach the server as such.
    EXPECT_EQ(writeJson(textValue("x\xC3(y\xED\xA0\x80")),
              "\"x\xEF\xBF\xBD(y\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");
    // A written text parses back to the same value.
    const std::string tricky = "q\"\\\b\f\r\x1f\xF0\x9F\x98\x80";
    auto back = parseJson(writeJson(textValue(tricky)));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get<std::string>(), tricky);
}

// Money is written as a quoted string, the other helpers as bare JSON. A double keeps 15
// significant digits, so 123456.7890123456789 ends in 012346.
TEST(JsonWrite, ValueForms) {
    struct Case {
        Json value;
        const char* text;
    } cases[] = {
        {moneyValue(100), R"("100")"},
        {moneyValue(12.5), R"("12.5")"},
        {moneyValue(0), R"("0")"},
        {moneyValue(-0.0), R"("0")"},
        {moneyValue(1e20), R"("100000000000000000000")"},
        {moneyValue(0.1 + 0.2), R"("0.3")"},
        {numberValue(0.05f * 80), "4"},
        {numberValue(1.1f), "1.1"},
        {numberValue(-8.43f), "-8.43"},
        {numberValue(0.1f), "0.1"},
        {numberValue(1e-5f), "0.00001"},
        {integerValue(-42), "-42"},
        {booleanValue(true), "true"},
        {Json(1e21), "1000000000000000000000"},
        {Json(123456.7890123456789), "123456.789012346"},
    };
    for (const auto& c : cases) EXPECT_EQ(writeJson(c.value), c.text);
}

TEST(JsonWrite, NonFiniteNumbersAreWrittenAsZeroAndLogged) {
    LogCapture log;
    const float inf = std::numeric_limits<float>::infinity();
    Json data = Json::object();
    data["x"] = numberValue(std::nanf(""));
    data["y"] = numberValue(-inf);
    data["bv"] = moneyValue(std::nan(""));
    data["raw"] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(writeJson(data), R"({"x":0,"y":0,"bv":"0","raw":0})");
    // Two from numberValue, one from moneyValue and one from the raw double: each bad value is
    // logged exactly once.
    EXPECT_EQ(log.sink->count("non-finite"), 4u);
}

// A thread-local object made before the thread's first text is destroyed after the writer's kept buffer:
// a text it writes then is still whole (the sanitizer build catches a write into the freed buffer).
TEST(JsonWrite, ATextWrittenAtThreadExitAfterTheKeptBufferIsGone) {
    std::string result;
    std::thread([&] {
        struct AtExit {
            std::string* out = nullptr;
            ~AtExit() {
                if (!out) return;
                Json late = Json::object();
                late["late"] = 1;
                *out = writeJson(late);
            }
        };
        // Must be constructed before this thread's first writeJson, because thread-local objects
        // are destroyed in reverse order of construction.
        thread_local AtExit atExit;
        atExit.out = &result;
        EXPECT_EQ(writeJson(Json::array({1, 2})), "[1,2]");
    }).join();
    // Thread-local destructors finish before join returns, so result can be read here without a
    // lock.
    EXPECT_EQ(result, R"({"late":1})");
}
