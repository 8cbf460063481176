#pragma once
// Shared fixture of the core tests: an engine on a manual clock with a private assets directory, a
// journal of hooks, and a component (Probe) that records every hook it gets.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/MethodBinding.h"
#include "engine/core/SceneObject.h"

namespace coretest {

/// What happened, one entry per hook or event, e.g. "A.Start".
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}
inline void note(std::string s) {
    journal().push_back(std::move(s));
}
/// The journal joined with spaces, then cleared.
inline std::string drain() {
    std::string out;
    for (const auto& s : journal()) out += (out.empty() ? "" : " ") + s;
    journal().clear();
    return out;
}

/// Records "<object>.<Hook>" for each hook; `onHook` lets a test act inside a hook.
class Probe : public engine::Component {
  public:
    static inline std::function<void(Probe&, const std::string&)> onHook;

    std::string label;
    int count = 0;
    engine::MethodBinding onClick;

    void readFields(engine::FieldReader& f) override {
        f.read("label", label);
        f.read("count", count);
        f.read("onClick", onClick);
    }
    void Awake() override { hook("Awake"); }
    void OnEnable() override { hook("OnEnable"); }
    void OnDisable() override { hook("OnDisable"); }
    void Start() override { hook("Start"); }
    void Update() override { hook("Update"); }
    void LateUpdate() override { hook("LateUpdate"); }
    void OnDestroy() override { hook("OnDestroy"); }
    void OnApplicationQuit() override { hook("OnApplicationQuit"); }

    void Say(const std::string& text) { note(name() + ".Say(" + text + ")"); }
    void Count(int n) { note(name() + ".Count(" + std::to_string(n) + ")"); }
    void Ping() { note(name() + ".Ping"); }

  private:
    void hook(const std::string& h) {
        note(name() + (label.empty() ? "" : "[" + label + "]") + "." + h);
        if (onHook) onHook(*this, h);
    }
};

/// A component that records nothing (to keep journals short).
class Quiet : public engine::Component {};

inline void registerTestTypes() {
    engine::ComponentRegistry::global()
        .add<Probe>("Probe")
        .method("Say", &Probe::Say)
        .method("Count", &Probe::Count)
        .method("Ping", &Probe::Ping);
    engine::ComponentRegistry::global().add<Quiet>("Quiet");
}

class CoreTest : public ::testing::Test {
  protected:
    CoreTest()
        : dir_(makeDir()),
          engine(settings(dir_)),
          clock(engine),
          log(std::make_shared<engine::MemorySink>()) {
        registerTestTypes();
        journal().clear();
        engine::Log::addSink(log);
    }
    ~CoreTest() override {
        engine::Log::removeSink(log);
        Probe::onHook = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    /// Writes assets/scenes/<name>.json.
    void writeScene(const std::string& name, const std::string& json) {
        std::filesystem::create_directories(dir_ / "scenes");
        std::ofstream(dir_ / "scenes" / (name + ".json")) << json;
    }
    /// Writes assets/resources/<path>.json (a template).
    void writeResource(const std::string& path, const std::string& json) {
        const auto file = dir_ / "resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    /// Writes and loads a scene at once; fails the test on a load error.
    void load(const std::string& name, const std::string& json) {
        writeScene(name, json);
        ASSERT_EQ(engine.loadSceneNow(name), "");
    }
    std::string sceneFile(const std::string& name) const {
        return (dir_ / "scenes" / (name + ".json")).string();
    }

  private:
    static std::filesystem::path makeDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        auto d =
            std::filesystem::temp_directory_path() / ("ventro-core-" + std::string(info->test_suite_name()) +
                                                      "-" + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }
    static engine::Engine::Settings settings(const std::filesystem::path& d) {
        engine::Engine::Settings s;
        s.assetsDir = d;
        return s;
    }

    std::filesystem::path dir_;

  protected:
    engine::Engine engine;
    engine::ManualClock clock;
    std::shared_ptr<engine::MemorySink> log;
};

}  // namespace coretest
