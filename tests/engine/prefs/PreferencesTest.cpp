/*
 * Checks a key-value store that lives in one JSON file inside a folder and is written out again on
 * each change. The fixture gives a test its own folder and a log sink in memory; the tests plant
 * files there, open a Preferences on the folder, and judge it by the values it returns, the raw
 * file and the log. Opening the folder a second time is how they prove that a value reached the
 * disk. Damage is planted before the store is opened, because recovery happens in the constructor.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/assets/Files.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/Preferences.h"

using namespace engine;

namespace {

// A fresh data folder per test.
class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests that run at the same time apart. A reused id
        // could meet an old folder, hence the removal before the folder is created.
        dir = std::filesystem::temp_directory_path() /
              ("ventro-prefs-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Log::addSink(log);
    }
    void TearDown() override {
        // Undoes the registration in SetUp, so that messages from later tests do not reach this
        // sink.
        Log::removeSink(log);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path store() const { return dir / "prefs.json"; }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the next line runs.
    void writeRaw(const std::filesystem::path& p, std::string_view text) const { std::ofstream(p) << text; }
    // The marker tells a file that cannot be read from an empty one, which is itself one of the
    // corrupt cases.
    std::string readRaw(const std::filesystem::path& p) const {
        return Files::readAllText(p).value_or("<missing>");
    }
    // Directory iteration has no set order, so a caller that cares about age must sort the result.
    std::vector<std::filesystem::path> setAside() const {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) out.push_back(e.path());
        return out;
    }

    std::filesystem::path dir;
    std::shared_ptr<MemorySink> log = std::make_shared<MemorySink>();
};

}  // namespace

TEST_F(PreferencesTest, TypedValuesMissingKeysAndDeletes) {
    Preferences prefs(dir);
    EXPECT_EQ(prefs.getString("BGSound"), "");
    EXPECT_EQ(prefs.getInt("BGVolume"), 0);
    EXPECT_EQ(prefs.getFloat("x"), 0.0f);
    EXPECT_EQ(prefs.getString("BGSound", "True"), "True");
    EXPECT_EQ(prefs.getInt("BGVolume", 3), 3);
    EXPECT_FALSE(prefs.hasKey("BGSound"));

    prefs.setString("BGSound", "False");
    prefs.setInt("BGVolume", 2);
    prefs.setFloat("Zoom", 0.1f);
    EXPECT_TRUE(prefs.hasKey("BGSound"));
    EXPECT_EQ(prefs.getString("BGSound"), "False");
    EXPECT_EQ(prefs.getInt("BGVolume"), 2);
    EXPECT_EQ(prefs.getFloat("Zoom"), 0.1f);
    EXPECT_EQ(prefs.getString("BGVolume", "d"), "d");  // stored as another type
    EXPECT_EQ(prefs.getInt("BGSound", -1), -1);

    prefs.setString("BGVolume", "loud");  // a key holds one value whatever its type
    EXPECT_EQ(prefs.getInt("BGVolume", 9), 9);
    prefs.deleteKey("BGSound");
    EXPECT_FALSE(prefs.hasKey("BGSound"));
    prefs.deleteAll();
    EXPECT_FALSE(prefs.hasKey("BGVolume"));
    EXPECT_FALSE(prefs.hasKey("Zoom"));
    // Deleting everything leaves a valid empty object in the file rather than removing the file.
    EXPECT_EQ(readRaw(store()), "{}");
}

TEST_F(PreferencesTest, EveryWriteReachesTheFileAndReadsBackAfterReopen) {
    {
        Preferences prefs(dir);
        for (int i = 0; i < 200; ++i) prefs.setInt("count", i);
        prefs.setString("USERNAME", "Ravi \"R\" \xE2\x82\xB9");
        prefs.setFloat("f", 1.0f / 3);
        prefs.setInt("min", INT32_MIN);
        EXPECT_TRUE(prefs.lastWriteOk());
        EXPECT_FALSE(std::filesystem::exists(Files::temporaryFor(store())));
    }
    auto doc = parseJson(readRaw(store()));
    ASSERT_TRUE(doc);
    // A value is stored under its key inside an object that names its type, as in
    // {"count":{"int":199}}.
    EXPECT_EQ((*doc)["count"]["int"], 199);

    Preferences again(dir);
    EXPECT_EQ(again.getInt("count"), 199);
    EXPECT_EQ(again.getString("USERNAME"), "Ravi \"R\" \xE2\x82\xB9");
    EXPECT_EQ(again.getFloat("f"), 1.0f / 3);  // exact round trip
    EXPECT_EQ(again.getInt("min"), INT32_MIN);
}

TEST_F(PreferencesTest, AnUnfinishedWriteNeverReplacesTheStore) {
    {
        Preferences prefs(dir);
        prefs.setString("ULT", "google");
    }
    // A crash between writing the temporary file and the rename leaves both behind.
    writeRaw(Files::temporaryFor(store()), R"({"ULT":{"text":"half)");
    Preferences prefs(dir);
    EXPECT_EQ(prefs.getString("ULT"), "google");
    // The leftover is deleted when the store is opened and the old content wins; it is logged but
    // not set aside as corrupt.
    EXPECT_FALSE(std::filesystem::exists(Files::temporaryFor(store())));
    EXPECT_TRUE(log->contains("unfinished write"));
    EXPECT_TRUE(setAside().empty());
    prefs.setString("MOBILE", "9876543210");
    EXPECT_EQ(Preferences(dir).getString("ULT"), "google");
}

TEST_F(PreferencesTest, CorruptStoreIsSetAsideAndReplacedByAnEmptyOne) {
    // In order: cut off, not an object, a value without its type, a fraction as int, an int above
    // 2147483647, two types for one key, and an empty file.
    const char* corrupt[] = {"{\"ULT\":{\"text\":\"goo",
                             "[1,2]",
                             "{\"ULT\":\"google\"}",
                             "{\"v\":{\"int\":1.5}}",
                             "{\"v\":{\"int\":3000000000}}",
                             "{\"v\":{\"text\":\"a\",\"int\":1}}",
                             ""};
    for (const char* text : corrupt) {
        // Clears the previous case's copy, so that the count of one below belongs to this text
        // alone.
        for (const auto& p : setAside()) std::filesystem::remove(p);
        log->clear();
        writeRaw(store(), text);
        Preferences prefs(dir);
        EXPECT_FALSE(prefs.hasKey("ULT")) << text;
        EXPECT_TRUE(log->contains("unreadable")) << text;
        const auto aside = setAside();
        ASSERT_EQ(aside.size(), 1u) << text;
        EXPECT_EQ(readRaw(aside[0]), text);  // nothing is lost
        prefs.setString("ULT", "guest");
        EXPECT_EQ(Preferences(dir).getString("ULT"), "guest") << text;
        std::filesystem::remove(store());
    }
}

TEST_F(PreferencesTest, OnlyTheNewestFewSetAsideStoresAreKept) {
    for (int i = 0; i < 6; ++i) {
        writeRaw(store(), "broken " + std::to_string(i));
        // Set before the store is opened, so that the six copies are made at six different seconds
        // and their names sort by age.
        Log::setWallClock([i] { return std::chrono::system_clock::from_time_t(1700000000 + i); });
        Preferences prefs(dir);
    }
    Log::setWallClock(nullptr);
    auto aside = setAside();
    std::sort(aside.begin(), aside.end());
    // Of copies 0 to 5, the three newest remain: 3, 4 and 5.
    ASSERT_EQ(aside.size(), 3u);
    EXPECT_EQ(readRaw(aside[0]), "broken 3");
    EXPECT_EQ(readRaw(aside[2]), "broken 5");
}

TEST_F(PreferencesTest, TheStoreAndAFolderMadeForItAreTheOwnersOnly) {
    namespace fs = std::filesystem;
    Preferences prefs(dir / "new");
    prefs.setString("MOBILE", "9876543210");
    // The mask drops bits such as set-user-id and leaves the nine access bits, expected to be 0600
    // for the file and 0700 for the folder.
    EXPECT_EQ(fs::status(dir / "new" / "prefs.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(dir / "new").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndTheValueKeptInMemory) {
    Preferences prefs(dir);
    prefs.setString("a", "1");
    // A directory cannot be opened as a file for writing, so the next save fails before it can
    // touch the store.
    std::filesystem::create_directories(Files::temporaryFor(store()));  // the temporary name is taken
    prefs.setString("b", "2");
    EXPECT_FALSE(prefs.lastWriteOk());
    EXPECT_TRUE(log->contains("write failed"));
    EXPECT_EQ(prefs.getString("b"), "2");
    EXPECT_EQ(readRaw(store()), R"({"a":{"text":"1"}})");
    std::filesystem::remove(Files::temporaryFor(store()));
    // A save writes the whole set of values, so this one also brings "b" to disk, although its own
    // write failed.
    prefs.setString("c", "3");
    EXPECT_TRUE(prefs.lastWriteOk());
    EXPECT_EQ(Preferences(dir).getString("b"), "2");
}
