#include "engine/ui/UiSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/InputField.h"

namespace engine {

UiSystem::UiSystem(Engine& engine)
    : PerEngine(engine), events_(*this), layout_(*this), driver_(std::make_unique<InputDriver>(*this)) {
    hooks_.push_back(engine.addPhaseHook(Phase::Begin, [this] { beginFrame(); }));
    hooks_.push_back(engine.addPhaseHook(Phase::UiInput, [this] {
        driver_->runWidgetActions();
        // Return submits the focused field: its edit ends.
        if (input_.keyDown(KeyCode::Return)) {
            if (SceneObject* sel = events_.selected()) {
                if (auto* field = sel->getComponent<InputField>()) field->deactivate();
            }
        }
        events_.process(input_);
    }));
    hooks_.push_back(engine.addPhaseHook(Phase::Layout, [this] { layout_.rebuild(); }));
}

UiSystem::~UiSystem() {
    for (auto id : hooks_) engine().removePhaseHook(id);
}

void UiSystem::beginFrame() {
    Screen::beginFrame();
    driver_->beginFrame();
    input_.beginFrame();
    // Fitting may enable or disable canvases: walk a copy, kept between frames so that it allocates once.
    fitting_.assign(canvases_.begin(), canvases_.end());
    for (const auto& h : fitting_) {
        if (Canvas* c = h.get()) c->fitToScreen();
    }
    fitting_.clear();
}

const UiIndexEntry* UiSystem::find(const SceneObject& object) const {
    const std::uint32_t slot = object.uiSlot();
    if (slot == 0 || slot > index_.size()) return nullptr;
    const IndexSlot& s = index_[slot - 1];
    return s.object == &object ? &s.entry : nullptr;
}

UiIndexEntry& UiSystem::entryFor(const SceneObject& object) {
    if (const UiIndexEntry* e = find(object)) return const_cast<UiIndexEntry&>(*e);
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index_.emplace_back();
        slot = static_cast<std::uint32_t>(index_.size());
    }
    IndexSlot& s = index_[slot - 1];
    s.object = &object;
    s.entry = UiIndexEntry{};
    const_cast<SceneObject&>(object).setUiSlot(slot);
    return s.entry;
}

void UiSystem::countHitTarget(const SceneObject& object, int delta) {
    entryFor(object).hitTargets += delta;
    cleanup(object);
}

void UiSystem::cleanup(const SceneObject& object) {
    const UiIndexEntry* e = find(object);
    if (!e || !e->empty()) return;
    const std::uint32_t slot = object.uiSlot();
    index_[slot - 1].object = nullptr;
    freeSlots_.push_back(slot);
    const_cast<SceneObject&>(object).setUiSlot(0);
}

void UiSystem::rectChanged(const SceneObject& object) {
    layout_.markDirty(object);
}

}  // namespace engine
