// Cost of the JSON helpers on a typical server envelope: parse, then read fields the way handlers do.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/SecretMask.h"
#include "shell/SecretKeys.h"

using namespace engine;

namespace {

// All twenty names exist at the top level of the data object that envelope() builds, so the read
// loops time successful lookups. The set mixes value kinds: "av" is a number, "playStore" a bool,
// "tbid" an empty string and the rest text. Keep the array size equal to the number of names,
// since a shorter list would leave null pointers for the loops to pass on.
const char* const kFields[20] = {
    "_id",   "un", "ue",   "mobile_no", "pp",  "ult", "Chips",           "Cash", "Winning",   "deposit",
    "Bonus", "gt", "tbid", "unique_id", "rfc", "rfl", "isEmailVerified", "av",   "playStore", "state"};

// About 2 KB: a sign-in answer with the player record, a running-table block and a short history.
std::string envelope() {
    Json data = Json::object();
    data["_id"] = "64f1c2ab9e0d3a0012345678";
    // The inner quotes must be escaped in the written text, so both the writer and the parser do
    // escape work on this value.
    data["un"] = "Ravi \"RK\" Kumar";
    data["ue"] = "ravi.kumar@example.in";
    data["mobile_no"] = "9876543210";
    // The value itself holds a backslash before these slashes, and JSON requires each backslash to
    // be escaped in turn.
    data["pp"] = "https:\\/\\/cdn.example.in\\/avatars\\/3.png";
    data["ult"] = "mobile";
    data["Chips"] = "12500";
    data["Cash"] = "1520.75";
    data["Winning"] = "310.5";
    data["deposit"] = "1000";
    data["Bonus"] = "210.25";
    data["gt"] = "rummy";
    data["tbid"] = "";
    data["unique_id"] = "RK48213";
    data["rfc"] = "RAVI48";
    data["rfl"] = "https://example.in/r/RAVI48";
    data["isEmailVerified"] = "-1";
    data["av"] = 1.42;
    data["playStore"] = true;
    data["state"] = "Maharashtra";
    Json history = Json::array();
    for (int i = 0; i < 20; ++i) {
        Json row = Json::object();
        row["cd"] = "2024-03-0" + std::to_string(i + 1) + "T10:22:33.456Z";
        row["level"] = "Points 2 Player";
        row["tp"] = "Won";
        // Amounts run from "25" at i = 0 to "500" at i = 19, stored as text rather than numbers.
        row["c"] = std::to_string(25 * (i + 1));
        history.push_back(row);
    }
    data["history"] = std::move(history);
    Json table = Json::object();
    table["TableId"] = "tbl_5521";
    table["BootValue"] = "5";
    table["seats"] = Json::array({"1", "2", "3", "4", "5", "6"});
    data["table"] = std::move(table);
    Json env = Json::object();
    env["en"] = "SP";
    env["data"] = std::move(data);
    return writeJson(env);
}

void BM_ParseEnvelopeAndRead20Fields(benchmark::State& state) {
    const std::string text = envelope();
    std::size_t total = 0;
    for (auto _ : state) {
        auto env = parseJson(text);
        // This reference points into the tree held by env, so env has to outlive the field loop.
        // Parsing sits inside the timed loop, and so does freeing the tree at the end of each
        // pass.
        const Json& data = (*env)["data"];
        for (const char* key : kFields) {
            auto v = fieldText(data, key);
            // An absent field adds 0. Summing the sizes gives the reads a result that
            // DoNotOptimize can keep alive.
            total += v ? v->size() : 0;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["envelope_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseEnvelopeAndRead20Fields);

void BM_Read20FieldsOnly(benchmark::State& state) {
    // Parsed once before the loop, so the timing covers the field reads alone.
    const Json env = *parseJson(envelope());
    const Json& data = env["data"];
    for (auto _ : state) {
        std::size_t total = 0;
        for (const char* key : kFields) total += fieldText(data, key).value_or("").size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_Read20FieldsOnly);

void BM_WriteEnvelope(benchmark::State& state) {
    const Json env = *parseJson(envelope());
    for (auto _ : state) benchmark::DoNotOptimize(writeJson(env));
}
BENCHMARK(BM_WriteEnvelope);

void BM_MaskLogLine(benchmark::State& state) {
    const std::string line = "<Color=blue><b>_____RECEIVE___</b></Color>" + envelope();
    // SecretKeys() is called on each pass, so its cost is part of the measured time.
    for (auto _ : state) benchmark::DoNotOptimize(maskSecrets(line, SecretKeys()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_MaskLogLine);

}  // namespace

BENCHMARK_MAIN();
