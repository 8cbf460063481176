#include "engine/ui/LayoutSystem.h"

#include <algorithm>
#include <functional>
#include <span>
#include <unordered_set>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

LayoutSystem::Controlled* LayoutSystem::find(const SceneObject& object) {
    const auto it = index_.find(&object);
    return it == index_.end() ? nullptr : &controlled_[it->second];
}

void LayoutSystem::markDirty(const SceneObject& object) {
    if (running_ || !object.alive()) return;
    if (Controlled* c = find(object)) c->dirty = true;
    if (const SceneObject* p = object.parent()) {
        if (Controlled* c = find(*p)) c->dirty = true;
    }
}

void LayoutSystem::controllerEnabled(const SceneObject& object) {
    if (Controlled* c = find(object)) {
        c->dirty = true;
        return;
    }
    index_[&object] = controlled_.size();
    controlled_.push_back({&object, 0, true});
}

void LayoutSystem::controllerDisabled(const SceneObject& object) {
    const UiIndexEntry* e = ui_.find(object);
    if (!e || (!e->group && !e->fitter)) {
        if (const auto it = index_.find(&object); it != index_.end()) {
            // The last entry takes the leaving one's place; the order of the list is not used.
            const std::size_t at = it->second;
            index_.erase(it);
            if (at + 1 != controlled_.size()) {
                controlled_[at] = controlled_.back();
                index_[controlled_[at].object] = at;
            }
            controlled_.pop_back();
        }
    }
    if (!object.alive()) return;
    if (const SceneObject* p = object.parent()) {
        if (Controlled* c = find(*p)) c->dirty = true;
    }
}

std::size_t LayoutSystem::childSignature(const SceneObject& object) const {
    std::size_t h = object.childCount();
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        const SceneObject* c = object.child(i);
        h = h * 1000003u ^ std::hash<const void*>()(c) ^ (c->activeSelf() ? 0x9e3779b9u : 0u);
    }
    return h;
}

bool LayoutSystem::isController(const SceneObject& object) const {
    const UiIndexEntry* e = ui_.find(object);
    return e && (e->group || e->fitter);
}

SceneObject* LayoutSystem::layoutRoot(SceneObject& object) const {
    SceneObject* root = &object;
    for (SceneObject* p = object.parent(); p && isController(*p); p = p->parent()) root = p;
    return root;
}

LayoutSizes LayoutSystem::sizesOf(const UiIndexEntry* e, int axis) {
    LayoutSizes s;
    if (!e) return s;
    if (e->group) {
        s = e->group->computed(axis);
    } else if (e->text) {
        s.preferred = e->text->preferredSize(axis);
    } else if (e->image) {
        s.preferred = e->image->preferredSize(axis);
    }
    if (e->element) e->element->apply(axis, s);
    return s;
}

LayoutSizes LayoutSystem::sizesOf(const SceneObject& object, int axis) const {
    return sizesOf(ui_.find(object), axis);
}

void LayoutSystem::runTree(SceneObject& root) {
    // Controllers, parents before children, each with its index entry and its group's children (a pass
    // enables and disables nothing, so the entries stay where they are until it ends). Each object's
    // entry is looked up once, as its parent is walked.
    nodes_.clear();
    children_.clear();
    stack_.clear();
    if (!root.activeInHierarchy()) return;
    stack_.emplace_back(&root, ui_.find(root));
    while (!stack_.empty()) {
        const auto [o, e] = stack_.back();
        stack_.pop_back();
        ++walked_;
        const bool controller = e && (e->group || e->fitter);
        const std::size_t mark = stack_.size();
        const auto first = static_cast<std::uint32_t>(children_.size());
        const std::size_t count = o->childCount();
        std::size_t signature = count;
        for (std::size_t i = 0; i < count; ++i) {
            SceneObject* c = o->child(i);
            const bool self = c->activeSelf();
            if (controller)
                signature = signature * 1000003u ^ std::hash<const void*>()(c) ^ (self ? 0x9e3779b9u : 0u);
            if (!self && !c->activeInHierarchy()) continue;
            const UiIndexEntry* ce = ui_.find(*c);
            if (c->activeInHierarchy()) stack_.emplace_back(c, ce);
            // A group places its shown children with a rect, those ignoring layout left out.
            if (self && e && e->group && ce && ce->rect && !(ce->element && ce->element->ignoreLayout))
                children_.push_back({ce->rect, ce});
        }
        std::reverse(stack_.begin() + static_cast<std::ptrdiff_t>(mark), stack_.end());
        if (!controller) continue;
        const auto it = index_.find(o);
        nodes_.push_back({o, e, it == index_.end() ? npos : it->second, signature, first,
                          static_cast<std::uint32_t>(children_.size() - first)});
    }
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
            if (LayoutGroup* g = it->entry->group)
                g->calculate(axis, std::span<const LayoutChild>(children_.data() + it->first, it->count));
        }
        for (const Node& n : nodes_) {
            if (n.entry->fitter) n.entry->fitter->fit(axis, n.entry);
            if (LayoutGroup* g = n.entry->group)
                g->arrange(axis, n.entry, std::span<const LayoutChild>(children_.data() + n.first, n.count));
        }
    }
    for (const Node& n : nodes_) {
        if (n.controlled == npos) continue;
        Controlled& c = controlled_[n.controlled];
        c.dirty = false;
        c.signature = n.signature;
    }
}

void LayoutSystem::rebuild() {
    roots_.clear();
    std::unordered_set<const SceneObject*> seen;  // the roots, looked up without a walk of the list
    // Controllers side by side mostly share a parent (the rows of one list): its root is found once.
    const SceneObject* lastParent = nullptr;
    SceneObject* lastParentRoot = nullptr;
    bool haveLast = false;
    for (auto& c : controlled_) {
        // One already due needs no look at its children (the pass that lays it out records them).
        if (!c.dirty && childSignature(*c.object) != c.signature) c.dirty = true;
        if (!c.dirty || !c.object->activeInHierarchy()) continue;
        SceneObject* parent = c.object->parent();
        if (!haveLast || parent != lastParent) {
            haveLast = true;
            lastParent = parent;
            lastParentRoot = parent && isController(*parent) ? layoutRoot(*parent) : nullptr;
        }
        SceneObject* root = lastParentRoot ? lastParentRoot : const_cast<SceneObject*>(c.object);
        if (seen.insert(root).second) roots_.push_back(root);
    }
    if (roots_.empty()) return;
    // A root inside another root's tree is laid out with it: its ancestors are looked up among the roots.
    if (roots_.size() > 1) {
        std::erase_if(roots_, [&](SceneObject* r) {
            for (const SceneObject* p = r->parent(); p; p = p->parent()) {
                if (seen.count(p)) return true;
            }
            return false;
        });
    }
    ++passes_;
    running_ = true;
    for (SceneObject* r : roots_) runTree(*r);
    running_ = false;
}

void LayoutSystem::rebuildNow(SceneObject& object) {
    ++passes_;
    running_ = true;
    runTree(*layoutRoot(object));
    running_ = false;
}

}  // namespace engine
