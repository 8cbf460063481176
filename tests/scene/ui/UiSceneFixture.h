#pragma once
// Scene tests of the UI, tween, animation and audio modules: the core fixture's engine on the manual clock
// with the facilities attached, a 1920 x 1080 landscape screen, and a probe component whose bindable
// methods write to a journal.

#include <stdexcept>
#include <string>

#include "../../engine/core/CoreFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/device/OnScreenKeyboard.h"
#include "engine/device/Screen.h"
#include "engine/ui/Facilities.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// The core fixture's journal: what the probe's methods were called with; drain() joins and clears it.
using coretest::drain;
using coretest::journal;

/// A screen component as the game's would be: bindable methods that note their calls.
class Probe : public engine::Component {
  public:
    void OnClickBtn(const std::string& name) { journal().push_back("click(" + name + ")"); }
    void Note(const std::string& what) { journal().push_back(what); }
    void Count(int n) { journal().push_back("count(" + std::to_string(n) + ")"); }
};

/// The engine, clock, scene files and log sink of the core's fixture, with the facilities attached.
class UiScene : public coretest::CoreTest {
  protected:
    UiScene() {
        engine::Screen::reset();
        engine::Device::reset();
        engine::OnScreenKeyboard::reset();
        engine::ComponentRegistry::global()
            .add<Probe>("Probe")
            .method("OnClickBtn", &Probe::OnClickBtn)
            .method("Note", &Probe::Note)
            .method("Count", &Probe::Count);
    }

    /// Writes the scene file "Test" and loads it at once.
    void load(const std::string& json) { CoreTest::load("Test", json); }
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

    engine::Facilities facilities{engine};
};

/// A scene of a "Screen" object with the probe and a full-screen overlay canvas holding `children`.
inline std::string canvasScene(const std::string& children) {
    return R"({"objects": [
      {"name": "Screen", "components": [{"type": "Probe"}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"},
                                        {"type": "Canvas", "fields": {"referenceResolution": [1920, 1080]}}],
       "children": [)" +
           children + "]}]}";
}

}  // namespace uitest
