/*
 * Implements one node of the object tree, which behaves differently depending on whether it is in
 * a scene. With a graph and while alive, activation, attaching and reparenting are handed to the
 * SceneGraph; a detached object changes its own fields directly, which is how trees are assembled
 * before they enter a scene. Removed children may leave null slots in the child list, so code that
 * reads the list calls settleChildren() first. Adding a component works in both states and informs
 * the graph only when the object is live in one.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneGraph.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// Marked dead before anything is torn down, so code reached from a child's or component's
// destructor no longer sees this object as alive. Empty child slots need no squeezing here, as
// popping a null destroys nothing.
SceneObject::~SceneObject() {
    markDead();
    // Children first, then components, each in reverse order.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

Engine* SceneObject::engine() const {
    return graph_ ? &graph_->engine() : nullptr;
}

bool SceneObject::persistent() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    // Only the top ancestor's flag counts; one set on an object further down has no effect while
    // it has a parent.
    return o->persistentRoot_;
}

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

// The direct path serves detached or dead objects: it sets this object's two flags and runs no
// hooks.
void SceneObject::setActive(bool active) {
    if (graph_ && alive()) {
        graph_->setActive(*this, active);
        return;
    }
    activeSelf_ = active;
    activeInHierarchy_ = active && (!parent_ || parent_->activeInHierarchy_);
}

// Erasing keeps the order and each survivor gets its new position: [A, null, B] becomes A at 0 and
// B at 1. It is const because a plain lookup may trigger it, and it invalidates iterators into the
// list.
void SceneObject::squeezeChildren() const {
    std::erase(children_, nullptr);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->slot_ = i;
    childHoles_ = 0;
}

void SceneObject::pushChild(std::unique_ptr<SceneObject> child) {
    // Holes go first, so that the size is the position the new child will really have.
    settleChildren();
    child->slot_ = children_.size();
    children_.push_back(std::move(child));
}

SceneObject* SceneObject::child(std::size_t index) const {
    settleChildren();
    return index < children_.size() ? children_[index].get() : nullptr;
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    settleChildren();
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
    }
    return nullptr;
}

// Empty parts are skipped, so "/A//B" finds the same object as "A/B". A path with no parts at all
// gives null, not this object.
SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* at = this;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        const std::size_t slash = path.find('/', pos);
        const std::string_view part =
            path.substr(pos, slash == std::string_view::npos ? path.npos : slash - pos);
        if (!part.empty()) {
            at = at->findChild(part);
            if (!at) return nullptr;
        }
        // Without this exit `pos` would wrap to 0, as npos + 1 overflows, and the search would
        // start over.
        if (slash == std::string_view::npos) break;
        pos = slash + 1;
    }
    return at == this ? nullptr : const_cast<SceneObject*>(at);
}

std::vector<SceneObject*> SceneObject::children() const {
    settleChildren();
    std::vector<SceneObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

// Needs a parent or a graph; callers check for that first, because a detached root belongs to no
// list.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::siblings() {
    if (parent_) {
        parent_->settleChildren();
        return parent_->children_;
    }
    return graph_->rootsOf(*this);
}

SceneObject* SceneObject::addChild(std::unique_ptr<SceneObject> child) {
    // Taken before the pointer is moved away, since both branches return it.
    SceneObject* raw = child.get();
    if (graph_ && alive()) {
        std::vector<std::unique_ptr<SceneObject>> trees;
        trees.push_back(std::move(child));
        graph_->attach(std::move(trees), this);
        return raw;
    }
    child->parent_ = this;
    child->transform_.touch();
    child->activeInHierarchy_ = child->activeSelf_ && activeInHierarchy_;
    pushChild(std::move(child));
    return raw;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
    // Refused before the graph is asked, as such a move would close a loop and the walks up
    // through parent_ would not end.
    if (parent == this || (parent && parent->isChildOf(*this))) {
        Log::warning("cannot move \"" + name_ + "\" under itself or one of its children");
        return;
    }
    if (graph_ && alive()) {
        // A null parent passes this check and means the top level; any other must be alive and in
        // the same graph.
        if (parent && (!parent->alive() || parent->graph_ != graph_)) {
            Log::warning("cannot move \"" + name_ + "\" under an object that is not in the scene");
            return;
        }
        graph_->setParent(*this, parent, keepWorld);
        return;
    }
    Log::warning("cannot reparent \"" + name_ + "\": it is not in a scene");
}

std::size_t SceneObject::siblingIndex() const {
    if (!parent_ && !graph_) return 0;
    auto& list = const_cast<SceneObject*>(this)->siblings();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return i;
    }
    return 0;
}

void SceneObject::setSiblingIndex(std::size_t index) {
    if (!parent_ && !graph_) return;
    auto& list = siblings();
    const std::size_t from = siblingIndex();
    // Also covers an empty list, where size() - 1 below would wrap around.
    if (from >= list.size()) return;
    index = std::min(index, list.size() - 1);
    // Rotating shifts just the objects between the two positions. In [A, B, C, D], moving A to 2
    // gives [B, C, A, D], and moving D to 1 gives [A, D, B, C].
    if (from < index) {
        std::rotate(list.begin() + static_cast<std::ptrdiff_t>(from),
                    list.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    list.begin() + static_cast<std::ptrdiff_t>(index) + 1);
    } else if (from > index) {
        std::rotate(list.begin() + static_cast<std::ptrdiff_t>(index),
                    list.begin() + static_cast<std::ptrdiff_t>(from),
                    list.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    }
}

void SceneObject::setAsLastSibling() {
    // The largest size_t value, which setSiblingIndex() clamps to the last position.
    setSiblingIndex(static_cast<std::size_t>(-1));
}

void SceneObject::setAsFirstSibling() {
    setSiblingIndex(0);
}

bool SceneObject::isChildOf(const SceneObject& other) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (o == &other) return true;
    }
    return false;
}

// The owner and the merged tick hooks are set before the graph is told, so it sees a complete
// component. The component's own tick hooks must therefore be filled in before this call.
Component* SceneObject::addComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    tickHooks_ |= raw->tickHooks_;
    components_.push_back(std::move(component));
    if (graph_ && alive()) graph_->componentAdded(*raw);
    return raw;
}

// The counts are added to what is already there, so they mean further entries, not totals.
void SceneObject::reserve(std::size_t children, std::size_t components) {
    children_.reserve(children_.size() + children);
    components_.reserve(components_.size() + components);
}

std::vector<Component*> SceneObject::components() const {
    std::vector<Component*> out;
    for (const auto& c : components_) {
        if (c->alive()) out.push_back(c.get());
    }
    return out;
}

}  // namespace engine
