// UI costs per frame: hit testing and event delivery in a 2,000-object UI, 300 tweens at once (a
// six-seat deal runs about 234), and the layout rebuild of a 200-row list. Goal: each under 0.2 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/TweenSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Facilities.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

struct Ui {
    Ui() {
        engine::Screen::reset();
        canvas = e.createObject("Canvas");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
    }
    SceneObject* element(SceneObject* parent, const std::string& name, Vec2 at, Vec2 size) {
        SceneObject* o = e.createObject(name, parent);
        auto* rt = o->addComponent<engine::RectTransform>();
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(at);
        return o;
    }
    engine::Engine e;
    engine::Facilities f{e};
    SceneObject* canvas;
};

// 40 screens of 50 objects (2,000 in all): a grid of images with buttons and event triggers each. With
// argument 1 one screen is shown and 39 hidden by scale, as screens are; with 40 all are shown, stacked.
// The mouse moves over a new element every frame and presses and releases on every other frame. Timed:
// the input snapshot and the UI input phase (hit testing and delivery), not the rest of the frame.
void HitTestingAndDelivery(benchmark::State& state) {
    const int shown = static_cast<int>(state.range(0));
    Ui ui;
    int clicks = 0;
    for (int s = 0; s < 40; ++s) {
        SceneObject* screen = ui.element(ui.canvas, "Screen" + std::to_string(s), {0, 0}, {1920, 1080});
        screen->addComponent<engine::Image>();
        if (s < 40 - shown) screen->transform().setLocalScale({0, 0, 0});
        for (int i = 0; i < 49; ++i) {
            const Vec2 at{-840.0f + static_cast<float>(i % 7) * 240,
                          -420.0f + static_cast<float>(i / 7) * 140};
            SceneObject* cell = ui.element(screen, "Cell" + std::to_string(i), at, {200, 100});
            cell->addComponent<engine::Image>();
            if (i % 2 == 0) {
                cell->addComponent<engine::Button>()->addClickListener([&] { ++clicks; });
            } else {
                cell->addComponent<engine::EventTrigger>()->addListener(engine::PointerEventKind::Enter,
                                                                        [](const engine::PointerEvent&) {});
            }
        }
    }
    ui.e.runFrame(1 / 60.0);
    engine::Input& in = ui.f.input();
    engine::EventSystem& events = ui.f.ui().events();
    int n = 0;
    for (auto _ : state) {
        const Vec2 p{120.0f + static_cast<float>(n % 7) * 240,
                     120.0f + static_cast<float>((n / 7) % 7) * 140};
        if (n % 2 == 0) {
            in.mouseDown(p);
        } else {
            in.mouseUp();
        }
        in.beginFrame();
        events.process(in);
        ++n;
    }
    state.counters["objects"] = static_cast<double>(ui.e.graph().objectCount());
    state.counters["clicks"] = clicks;
}
BENCHMARK(HitTestingAndDelivery)->Arg(1)->Arg(40)->Unit(benchmark::kMicrosecond);

// 300 tweens running at once on 150 cards: a move and a scale each, eased.
void ThreeHundredTweens(benchmark::State& state) {
    Ui ui;
    std::vector<SceneObject*> cards;
    for (int i = 0; i < 150; ++i) cards.push_back(ui.element(ui.canvas, "Card", {0, 0}, {80, 120}));
    engine::TweenSystem& tweens = ui.f.tweens();
    auto startAll = [&] {
        for (SceneObject* c : cards) {
            tweens.moveLocal(*c, {400, 200, 0}, 1e6);
            tweens.scale(*c, {0.7f, 0.7f, 0.7f}, 1e6).setEase(engine::Ease::OutElastic);
        }
    };
    startAll();
    tweens.step(1 / 60.0);
    for (auto _ : state) tweens.step(1 / 60.0);
    state.counters["tweens"] = static_cast<double>(tweens.count());
}
BENCHMARK(ThreeHundredTweens)->Unit(benchmark::kMicrosecond);

// A vertical list of 200 rows (a rect and a text each), rebuilt after one row's text changes.
void LayoutOf200Rows(benchmark::State& state) {
    Ui ui;
    SceneObject* list = ui.element(ui.canvas, "List", {0, 0}, {600, 0});
    auto* group = list->addComponent<engine::VerticalLayoutGroup>();
    group->setPadding({10, 10, 10, 10});
    group->setSpacing(4);
    group->setChildControl(0, true);
    group->setChildForceExpand(0, true);
    std::vector<engine::Text*> texts;
    for (int i = 0; i < 200; ++i) {
        SceneObject* row = ui.element(list, "Row" + std::to_string(i), {0, 0}, {100, 40});
        auto* t = row->addComponent<engine::Text>();
        t->setText("Table " + std::to_string(i) + " <b>Rs. 100</b>");
        texts.push_back(t);
    }
    ui.e.runFrame(1 / 60.0);
    engine::LayoutSystem& layout = ui.f.ui().layout();
    int n = 0;
    for (auto _ : state) {
        texts[static_cast<std::size_t>(n % 200)]->setText("Row " + std::to_string(n));
        layout.rebuild();
        ++n;
    }
    state.counters["rows"] = 200;
}
BENCHMARK(LayoutOf200Rows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
