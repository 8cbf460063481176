#pragma once
// Scene tests of the UI, tween, animation and audio modules: an engine on the manual clock with the
// facilities attached, a private assets directory for scene files, a 1920 x 1080 landscape screen, and a
// probe component whose bindable methods write to a journal.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Device.h"
#include "engine/device/OnScreenKeyboard.h"
#include "engine/device/Screen.h"
#include "engine/ui/Facilities.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}
/// The journal joined with spaces, then cleared.
inline std::string drain() {
    std::string out;
    for (const auto& s : journal()) out += (out.empty() ? "" : " ") + s;
    journal().clear();
    return out;
}

/// A screen component as the game's would be: bindable methods that note their calls.
class Probe : public engine::Component {
  public:
    void OnClickBtn(const std::string& name) { journal().push_back("click(" + name + ")"); }
    void Note(const std::string& what) { journal().push_back(what); }
    void Count(int n) { journal().push_back("count(" + std::to_string(n) + ")"); }
};

class UiScene : public ::testing::Test {
  protected:
    UiScene() : dir_(makeDir()), engine(settings(dir_)), facilities(engine), clock(engine) {
        engine::Screen::reset();
        engine::Device::reset();
        engine::OnScreenKeyboard::reset();
        engine::ComponentRegistry::global()
            .add<Probe>("Probe")
            .method("OnClickBtn", &Probe::OnClickBtn)
            .method("Note", &Probe::Note)
            .method("Count", &Probe::Count);
        journal().clear();
        engine::Log::addSink(log);
    }
    ~UiScene() override {
        engine::Log::removeSink(log);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    /// Writes assets/scenes/<name>.json and loads it at once.
    void load(const std::string& json, const std::string& name = "Test") {
        std::filesystem::create_directories(dir_ / "scenes");
        std::ofstream(dir_ / "scenes" / (name + ".json")) << json;
        ASSERT_EQ(engine.loadSceneNow(name), "");
    }
    engine::SceneObject& obj(const std::string& name) {
        engine::SceneObject* o = engine.graph().findAny(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    template <class T>
    T& get(const std::string& name) {
        T* c = obj(name).getComponent<T>();
        if (!c) throw std::runtime_error(name + " lacks the component");
        return *c;
    }
    engine::InputDriver& driver() { return facilities.driver(); }
    /// Runs frames until the driver's queued actions are done.
    void settle() {
        for (int i = 0; i < 1000 && driver().busy(); ++i) clock.advanceFrames(1);
    }
    /// The screen point at the centre of an object's rect.
    engine::Vec2 centre(const std::string& name) {
        engine::Vec2 p;
        EXPECT_TRUE(engine::InputDriver::screenCentre(obj(name), p)) << name;
        return p;
    }

  private:
    static std::filesystem::path makeDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        auto d =
            std::filesystem::temp_directory_path() / ("ventro-ui-" + std::string(info->test_suite_name()) +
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
    engine::Facilities facilities;
    engine::ManualClock clock;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
};

}  // namespace uitest
