#pragma once
// Runs the layout groups and content-size fitters whose inputs changed (phase P12, before the end-of-
// frame routines). A controller is due when it is enabled, when a text or rect below it changes size,
// and when its children change (added, removed, reordered, shown or hidden). Each pass works on whole
// layout trees, like this: sizes wanted along x from the leaves up, then sizes and positions along x from
// the root down, then the same along y (so wrapped texts measure at their final width).

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class SceneObject;
class UiSystem;

/// What an element asks for along one axis.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

class LayoutSystem {
  public:
    explicit LayoutSystem(UiSystem& ui) : ui_(ui) {}

    /// The object's own controllers and its parent's are due.
    void markDirty(const SceneObject& object);
    void controllerEnabled(const SceneObject& object);
    void controllerDisabled(const SceneObject& object);
    /// P12: rebuilds every layout tree that is due.
    void rebuild();
    /// Rebuilds the layout tree holding `object` at once.
    void rebuildNow(SceneObject& object);
    /// True while a pass runs (size changes made by the layout itself do not make it due again).
    bool running() const { return running_; }

    /// What the object asks for along an axis (0 = x, 1 = y): a layout element's values, else its group's,
    /// else its text's or image's preferred size.
    LayoutSizes sizesOf(const SceneObject& object, int axis) const;

  private:
    struct Controlled {
        const SceneObject* object;
        std::size_t signature;
        bool dirty;
    };
    Controlled* find(const SceneObject& object);
    std::size_t childSignature(const SceneObject& object) const;
    SceneObject* layoutRoot(SceneObject& object) const;
    void runTree(SceneObject& root);

    UiSystem& ui_;
    std::vector<Controlled> controlled_;
    /// Where each object stands in `controlled_`: finding one is not a walk of every controlled object.
    std::unordered_map<const SceneObject*, std::size_t> index_;
    bool running_ = false;
};

}  // namespace engine
