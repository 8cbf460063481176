#pragma once
// The UI of one engine: its input, its event system, its layout, and an index of the UI components on
// each object (kept by the components as they are enabled and disabled) so hit testing and layout never
// search components. Attached for the engine's life; hooks into the frame:
//   P1  Begin     the screen's pending orientation swap; the input snapshot; root canvases fit the screen
//   P5  UiInput   the player driver's queued actions, then pointer events
//   P12 Layout    layout groups and content-size fitters marked dirty since the last pass

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/PerEngine.h"

namespace engine {

class Canvas;
class ContentSizeFitter;
class Image;
class InputDriver;
class LayoutElement;
class LayoutGroup;
class RectTransform;
class SceneObject;
class Text;

/// The UI components of one object that the engine needs to find quickly.
struct UiIndexEntry {
    int hitTargets = 0;  ///< enabled components that take pointer hits
    Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
    LayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutElement* element = nullptr;
    Text* text = nullptr;
    Image* image = nullptr;

    bool empty() const {
        return !hitTargets && !canvas && !rect && !group && !fitter && !element && !text && !image;
    }
};

class UiSystem : public PerEngine<UiSystem> {
  public:
    explicit UiSystem(Engine& engine);
    ~UiSystem();

    Input& input() { return input_; }
    EventSystem& events() { return events_; }
    LayoutSystem& layout() { return layout_; }
    InputDriver& driver() { return *driver_; }

    // ---- Index (components keep it) ----
    /// The object's entry, or null when none of its UI components is enabled.
    const UiIndexEntry* find(const SceneObject& object) const;
    /// Sets or clears one slot of the object's entry.
    template <class T>
    void track(const SceneObject& object, T* UiIndexEntry::*slot, T* value);
    /// Counts a component that starts (+1) or stops (-1) taking pointer hits.
    void countHitTarget(const SceneObject& object, int delta);
    /// A rect changed size or was enabled or disabled: layouts around it are due.
    void rectChanged(const SceneObject& object);
    /// Every enabled canvas, in the order they were enabled.
    const std::vector<Handle<Canvas>>& canvases() const { return canvases_; }

  private:
    /// The object's entry, made (empty) when it has none.
    UiIndexEntry& entryFor(const SceneObject& object);
    /// Gives the entry's place back once nothing is left in it.
    void cleanup(const SceneObject& object);
    void beginFrame();

    // The entries, where the objects' slots say (slot - 1); a deque, so an entry found stays where it is
    // while others are added. Each entry names its object, so a slot from elsewhere is never read as its.
    struct IndexSlot {
        const SceneObject* object = nullptr;
        UiIndexEntry entry;
    };

    Input input_;
    EventSystem events_;
    LayoutSystem layout_;
    std::unique_ptr<InputDriver> driver_;
    std::deque<IndexSlot> index_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Handle<Canvas>> canvases_;
    std::vector<Handle<Canvas>> fitting_;  // beginFrame's copy of canvases_
    std::vector<Engine::HookId> hooks_;
};

template <class T>
void UiSystem::track(const SceneObject& object, T* UiIndexEntry::*slot, T* value) {
    if (value) {
        entryFor(object).*slot = value;
        if constexpr (std::is_same_v<T, Canvas>) canvases_.emplace_back(value);
        if constexpr (std::is_same_v<T, LayoutGroup> || std::is_same_v<T, ContentSizeFitter>) {
            layout_.controllerEnabled(object);
        }
        return;
    }
    UiIndexEntry* entry = const_cast<UiIndexEntry*>(find(object));
    if (!entry) return;
    if constexpr (std::is_same_v<T, Canvas>) {
        Canvas* old = entry->*slot;
        std::erase_if(canvases_, [old](const Handle<Canvas>& h) { return !h || h.get() == old; });
    }
    entry->*slot = nullptr;
    cleanup(object);
    if constexpr (std::is_same_v<T, LayoutGroup> || std::is_same_v<T, ContentSizeFitter>) {
        layout_.controllerDisabled(object);
    }
}

}  // namespace engine
