/*
 * Checks asset lookup by path in a resources folder and by name in the current bundle, how long
 * the assets live, and file reading and writing. Lookups give an empty result when the asset is
 * missing, of another kind or malformed, and the tests read the log for the reason where one is
 * written. Assets are shared pointers, so several tests compare addresses or watch weak pointers
 * to see what is cached, kept or released. Lookups use a fixture folder; writes go to a temporary
 * one.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "engine/assets/AssetBundles.h"
#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Resources is given the "resources" folder below this one, while AssetBundles takes this folder
// itself and adds "bundles" and the file name.
const std::filesystem::path kFixture = std::filesystem::path(VENTRO_TEST_DATA) / "engine_assets";

// Collects log lines for as long as it lives. Declare it before the object under test, so that
// lines written during construction are caught too.
struct LogCapture {
    std::shared_ptr<MemorySink> sink = std::make_shared<MemorySink>();
    LogCapture() { Log::addSink(sink); }
    ~LogCapture() { Log::removeSink(sink); }
};

// A fresh folder per test, removed afterwards.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        // Null outside a running test, so a TempFolder can only be made inside one.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes that run at the same time apart.
        path = std::filesystem::temp_directory_path() /
               ("ventro-assets-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left behind.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

}  // namespace

TEST(Resources, LoadsByPathAndKind) {
    Resources res(kFixture / "resources");
    auto card = res.sprite("Cards/f-5");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->name, "f-5");
    EXPECT_EQ(card->width, 90);
    EXPECT_EQ(card->height, 126);
    EXPECT_EQ(res.sprite("Cards/card_back")->pivot.y, 0.0f);
    EXPECT_FLOAT_EQ(res.audioClip("Audio/ButtonClick")->duration, 0.25f);
    EXPECT_FLOAT_EQ(res.material("material/PoolTable_Material/1/Cloth")->floats.at("_Glossiness"), 0.35f);
    EXPECT_EQ(res.animatorController("Rummy/PlayingPrefab/DealAnimator")->data["states"][1], "Deal");
    EXPECT_FLOAT_EQ(res.animationClip("Rummy/PlayingPrefab/Deal")->length, 0.5f);

    auto cell = res.templateAt("_prefabs/FeedBackCell");
    // ASSERT, because the lines below dereference the pointer.
    ASSERT_TRUE(cell);
    EXPECT_EQ((*cell)["children"][1]["name"], "Txt_Date");
    EXPECT_EQ(res.templateAt("_prefabs/FeedBackCell"), cell);  // read once
    EXPECT_EQ((*res.templateAt("_prefabs/Inline"))["name"], "Inline");
}

TEST(Resources, MissingWrongKindAndMalformedGiveNone) {
    LogCapture log;
    Resources res(kFixture / "resources");
    EXPECT_FALSE(res.sprite("Cards/f-6"));
    EXPECT_FALSE(res.sprite("cards/f-5"));      // case-sensitive
    EXPECT_FALSE(res.sprite("Cards/f-5.png"));  // no extension
    // This path exists as an audio clip; asking for it as another kind is the same as asking for a
    // missing one.
    EXPECT_FALSE(res.sprite("Audio/ButtonClick"));
    EXPECT_FALSE(res.audioClip("Cards/f-5"));
    EXPECT_FALSE(res.templateAt("Cards/f-5"));
    EXPECT_FALSE(res.material("_prefabs/FeedBackCell"));
    EXPECT_FALSE(res.templateAt("manifest"));
    EXPECT_FALSE(res.sprite("Cards/broken"));  // skipped at load, with a log line
    EXPECT_TRUE(log.sink->contains("\"sprites\" skipped"));
    EXPECT_FALSE(res.templateAt("_prefabs/Broken"));
    EXPECT_TRUE(log.sink->contains("_prefabs/Broken"));

    // A missing folder does not stop construction; it is logged, and lookups find nothing.
    Resources none(kFixture / "no-such-folder");
    EXPECT_FALSE(none.sprite("Cards/f-5"));
    EXPECT_TRUE(log.sink->contains("no manifest"));
}

TEST(Resources, UnsafePathsAreRefused) {
    Resources res(kFixture / "resources");
    // Some of these, such as the second and third, lead back to a real template once the dots are
    // resolved. They show that the path itself is refused, not that a file is missing.
    for (const char* bad : {"", "../resources/_prefabs/FeedBackCell", "_prefabs/../_prefabs/FeedBackCell",
                            "/_prefabs/FeedBackCell", "_prefabs\\FeedBackCell", "C:_prefabs/FeedBackCell",
                            "c:/x", "sprites/Avtar/.."}) {
        EXPECT_FALSE(Files::isSafeAssetPath(bad)) << bad;
        EXPECT_FALSE(res.templateAt(bad)) << bad;
        EXPECT_FALSE(res.sprite(bad)) << bad;
    }
    // An avatar path built from a server value stays inside the resources.
    EXPECT_FALSE(res.sprite(std::string("sprites/Avtar/") + "../../../etc/passwd"));
    // The same prefix with a plain value loads, so the refusal above comes from the parent steps.
    EXPECT_TRUE(res.sprite(std::string("sprites/Avtar/") + "3"));
}

TEST(Resources, UnloadUnusedAssetsDropsOnlyUnheldTemplatesWhenDone) {
    Resources res(kFixture / "resources");
    Engine engine;
    // The engine reaches the cache only through this callback. The lambda holds a reference, so
    // res is declared before the engine and outlives it.
    engine.addUnusedAssetDropper([&res] { res.dropUnusedTemplates(); });
    auto held = res.templateAt("_prefabs/FeedBackCell");
    const Json* address = held.get();
    const Json* other = res.templateAt("_prefabs/FeedBackCell").get();
    EXPECT_EQ(other, address);

    // The call only asks for the clean-up; the operation is done after the next frame has run.
    auto op = engine.unloadUnusedAssets();
    EXPECT_FALSE(op->isDone());
    engine.runFrame(1.0 / 60);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(res.templateAt("_prefabs/FeedBackCell").get(), address);  // still held, kept

    // A weak pointer sees the template go without keeping it alive. After the reset below, the
    // cache is the last known holder.
    std::weak_ptr<const Json> watch = held;
    held.reset();
    auto op2 = engine.unloadUnusedAssets();
    engine.runFrame(1.0 / 60);
    EXPECT_TRUE(op2->isDone());
    EXPECT_TRUE(watch.expired());                          // released once nothing held it
    EXPECT_TRUE(res.templateAt("_prefabs/FeedBackCell"));  // read again on demand
}

TEST(AssetBundles, OneCurrentLookupsByNameAndKind) {
    AssetBundles bundles(kFixture);
    EXPECT_FALSE(bundles.current());
    EXPECT_FALSE(bundles.sprite("Btn_Google"));  // before any load

    ASSERT_TRUE(bundles.load("login"));
    EXPECT_EQ(bundles.current()->name(), "login");
    EXPECT_EQ(bundles.sprite("Btn_Google")->width, 300);
    EXPECT_EQ((*bundles.templateNamed("GameHistory"))["children"][2]["name"], "Txt_Won_Loss");
    EXPECT_FLOAT_EQ(bundles.material("Glow")->floats.at("_Intensity"), 2.0f);
    EXPECT_TRUE(bundles.animatorController("OtpButton"));
    EXPECT_FLOAT_EQ(bundles.animationClip("Pulse")->length, 1.25f);
    EXPECT_FLOAT_EQ(bundles.audioClip("Ding")->duration, 0.4f);
    EXPECT_FALSE(bundles.sprite("GameHistory"));  // wrong kind
    EXPECT_FALSE(bundles.templateNamed("Nope"));

    ASSERT_TRUE(bundles.load("chess"));
    EXPECT_FALSE(bundles.sprite("Btn_Google"));  // the login bundle is gone
    // The name is found both with and without the space before "red".
    EXPECT_TRUE(bundles.sprite("White_King_ red"));
    EXPECT_TRUE(bundles.sprite("White_King_red"));
    EXPECT_EQ(bundles.fileFor("chess"), kFixture / "bundles" / "chess.json");
}

TEST(AssetBundles, UnloadKeepsTakenAssetsAlive) {
    AssetBundles bundles(kFixture);
    ASSERT_TRUE(bundles.load("login"));
    auto sprite = bundles.sprite("Icon_ChessCash");
    auto tree = bundles.templateNamed("GameHistory");
    // Held weakly, so that this test does not itself keep the bundle alive after unload.
    std::weak_ptr<const AssetBundle> bundle = bundles.current();
    bundles.unload();
    EXPECT_TRUE(bundle.expired());
    EXPECT_FALSE(bundles.current());
    EXPECT_FALSE(bundles.sprite("Icon_ChessCash"));
    // The sprite and the tree have their own ownership: they outlive the bundle, and holding them
    // did not keep it.
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "Icon_ChessCash");
    EXPECT_EQ((*tree)["name"], "GameHistory");
}

TEST(AssetBundles, FailedLoadLeavesNoneCurrent) {
    LogCapture log;
    AssetBundles bundles(kFixture);
    // A good bundle is loaded first to show that a failed load also drops the one that was
    // current.
    ASSERT_TRUE(bundles.load("login"));
    EXPECT_FALSE(bundles.load("missing"));
    EXPECT_FALSE(bundles.current());
    EXPECT_TRUE(log.sink->contains("\"missing\" not loaded"));
    EXPECT_FALSE(bundles.load("truncated"));
    EXPECT_TRUE(log.sink->contains("\"truncated\" not loaded"));
    // Names with a folder part are refused, even this one, which would lead back to the real login
    // bundle.
    EXPECT_FALSE(bundles.load("../bundles/login"));
    EXPECT_FALSE(bundles.load("a/login"));
    EXPECT_FALSE(bundles.current());
}

TEST(Files, ResolvesReadsAndWritesWithErrorValues) {
    TempFolder tmp;
    // The data path is shared by the whole process, so the old value is kept here and put back at
    // the end for later tests.
    const auto previous = Files::persistentDataPath();
    Files::setPersistentDataPath(tmp.path);
    EXPECT_EQ(Files::resolve("pics/a.png"), tmp.path / "pics/a.png");
    EXPECT_EQ(Files::resolve("/abs/b.png"), std::filesystem::path("/abs/b.png"));

    std::string error;
    EXPECT_FALSE(Files::readAllBytes("pics/a.png", &error));
    EXPECT_NE(error.find("pics/a.png"), std::string::npos);

    // The length is given because the bytes contain a zero; without it the string would stop after
    // four bytes instead of six.
    const std::string bytes("\x89PNG\0\x01", 6);
    ASSERT_TRUE(Files::writeAllBytes("pics/a.png", bytes, &error)) << error;  // folder made on the way
    auto back = Files::readAllBytes(tmp.path / "pics/a.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(std::string(back->begin(), back->end()), bytes);
    // No temporary file stays beside the target after a successful write.
    EXPECT_FALSE(std::filesystem::exists(Files::temporaryFor(tmp.path / "pics/a.png")));

    EXPECT_FALSE(Files::readAllText("pics", &error));  // a folder is not a file
    std::filesystem::create_directories(tmp.path / "dir.png");
    // A folder already has the target's name: the write fails and the folder stays.
    EXPECT_FALSE(Files::writeAllBytes("dir.png", bytes, &error));
    EXPECT_TRUE(std::filesystem::is_directory(tmp.path / "dir.png"));
    Files::setPersistentDataPath(previous);
}
