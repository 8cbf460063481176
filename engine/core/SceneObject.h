#pragma once
// A scene object: name, tag, layer, active flag, transform, ordered children and components. Objects are
// owned by their parent (or by the scene when at the top); components by their object. Objects that are
// destroyed leave every lookup at once (see Engine::destroy).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Engine;
class SceneGraph;

class SceneObject : public Tracked {
  public:
    explicit SceneObject(std::string name = "New Object");
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates; hooks run for the subtree, deactivation stops its routines.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    /// The engine whose scene holds this object; null while detached (being built).
    Engine* engine() const;
    /// True when its top ancestor survives scene loads.
    bool persistent() const;
    /// Path from the top, "A/B/C".
    std::string path() const;

    // --- Hierarchy (inactive children included) ---
    SceneObject* parent() const { return parent_; }
    std::size_t childCount() const {
        settleChildren();
        return children_.size();
    }
    /// Child at `index`, or null when out of range.
    SceneObject* child(std::size_t index) const;
    /// First direct child with that exact name.
    SceneObject* findChild(std::string_view name) const;
    /// Descendant by relative path "A/B/C".
    SceneObject* find(std::string_view path) const;
    /// The children as they are now; safe to destroy them while walking it.
    std::vector<SceneObject*> children() const;
    /// Appends a new child tree; in a scene its objects get their created and enabled hooks at once.
    SceneObject* addChild(std::unique_ptr<SceneObject> child);
    /// Moves under `parent` (null: to the top of the active scene) as the last child, keeping the world
    /// position, rotation and scale, or the local values.
    void setParent(SceneObject* parent, bool keepWorld = true);
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsLastSibling();
    void setAsFirstSibling();
    /// True when this is `other` or below it.
    bool isChildOf(const SceneObject& other) const;

    // --- Components (destroyed ones are skipped) ---
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    /// First T on this object or below, depth first; inactive objects are searched when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    /// Adds a component; in a scene it gets created and enabled hooks at once.
    template <class T, class... Args>
    T* addComponent(Args&&... args);
    Component* addComponent(std::unique_ptr<Component> component);
    /// Live components in order.
    std::vector<Component*> components() const;
    /// Makes room for that many children and components, so building an object of known shape grows
    /// neither list on the way.
    void reserve(std::size_t children, std::size_t components);

    /// A number the engine's UI keeps on the object (where its index entry is), so that finding the entry
    /// needs no table keyed by object; 0 while it has none.
    std::uint32_t uiSlot() const { return uiSlot_; }
    void setUiSlot(std::uint32_t slot) { uiSlot_ = slot; }

  private:
    friend class Component;
    friend class SceneGraph;
    friend class Engine;

    std::vector<std::unique_ptr<SceneObject>>& siblings();
    /// A child taken out leaves an empty slot (siblings destroyed one after another would otherwise shift
    /// the rest each time); every look at the children squeezes the slots out first, in one pass, so the
    /// order of those left is kept and no empty slot is ever seen.
    void settleChildren() const {
        if (childHoles_) squeezeChildren();
    }
    void squeezeChildren() const;
    /// Appends to the children, noting where.
    void pushChild(std::unique_ptr<SceneObject> child);

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistentRoot_ = false;
    std::uint8_t tickHooks_ = 0;  // the union of its components' tick hooks
    std::uint32_t uiSlot_ = 0;
    SceneGraph* graph_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::uint64_t seq_ = 0;
    std::size_t liveIndex_ = 0;
    mutable std::vector<std::unique_ptr<SceneObject>> children_;  // null: an empty slot (see settleChildren)
    mutable std::size_t childHoles_ = 0;
    mutable std::size_t slot_ = 0;  // where it last stood among its parent's children: a hint, checked
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{*this};
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

namespace detail {

/// A component's cast to T, found once per dynamic type: where T sits in an object of one most-derived
/// type is fixed (or it is no T), so a dynamic_cast the first time a type is met tells every later cast,
/// which is then a compare of type identities and an add. Main thread only, as the scene is; a list per
/// thread all the same, so nothing else can race on it.
template <class T>
T* componentAs(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        struct Seen {
            const std::type_info* type;
            std::ptrdiff_t offset;
        };
        static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
        thread_local std::vector<Seen> seen;
        const std::type_info* type = &typeid(*c);
        char* at = reinterpret_cast<char*>(c);
        for (const Seen& s : seen) {
            if (s.type == type) return s.offset == kNotA ? nullptr : reinterpret_cast<T*>(at + s.offset);
        }
        T* t = dynamic_cast<T*>(c);
        seen.push_back({type, t ? reinterpret_cast<char*>(t) - at : kNotA});
        return t;
    }
}

}  // namespace detail

// Out of line: inlined, its null path would show in every caller that uses the result unchecked
// (-Wnull-dereference).
template <class T>
[[gnu::noinline]] T* SceneObject::getComponent() const {
    for (const auto& c : components_) {
        if (!c->alive()) continue;
        if (auto* t = detail::componentAs<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (!c->alive()) continue;
        if (auto* t = detail::componentAs<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && graph_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    settleChildren();
    for (const auto& c : children_) {
        if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T, class... Args>
T* SceneObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    static_cast<Component*>(raw)->tickHooks_ = tickHooksOf<T>();
    addComponent(std::move(c));
    return raw;
}

}  // namespace engine
