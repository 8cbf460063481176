#include "engine/ui/LayoutSystem.h"

#include <algorithm>
#include <functional>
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
    if (running_) return;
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

SceneObject* LayoutSystem::layoutRoot(SceneObject& object) const {
    SceneObject* root = &object;
    for (SceneObject* p = object.parent(); p; p = p->parent()) {
        const UiIndexEntry* e = ui_.find(*p);
        if (!e || (!e->group && !e->fitter)) break;
        root = p;
    }
    return root;
}

LayoutSizes LayoutSystem::sizesOf(const SceneObject& object, int axis) const {
    LayoutSizes s;
    const UiIndexEntry* e = ui_.find(object);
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

void LayoutSystem::runTree(SceneObject& root) {
    // Controllers, parents before children, each with its index entry (a pass enables and disables
    // nothing, so the entries stay where they are until it ends).
    std::vector<std::pair<SceneObject*, const UiIndexEntry*>> order;
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        if (const UiIndexEntry* e = ui_.find(*o); e && (e->group || e->fitter)) order.emplace_back(o, e);
        for (std::size_t i = o->childCount(); i-- > 0;) stack.push_back(o->child(i));
    }
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            if (LayoutGroup* g = it->second->group) g->calculate(axis, *this);
        }
        for (const auto& [o, e] : order) {
            if (e->fitter) e->fitter->fit(axis, *this);
            if (e->group) e->group->arrange(axis, *this);
        }
    }
    for (const auto& [o, e] : order) {
        if (Controlled* c = find(*o)) {
            c->dirty = false;
            c->signature = childSignature(*o);
        }
    }
}

void LayoutSystem::rebuild() {
    std::vector<SceneObject*> roots;
    std::unordered_set<const SceneObject*> seen;  // the roots, looked up without a walk of the list
    for (auto& c : controlled_) {
        const std::size_t sig = childSignature(*c.object);
        if (sig != c.signature) c.dirty = true;
        if (!c.dirty || !c.object->activeInHierarchy()) continue;
        SceneObject* root = layoutRoot(const_cast<SceneObject&>(*c.object));
        if (seen.insert(root).second) roots.push_back(root);
    }
    if (roots.empty()) return;
    // A root inside another root's tree is laid out with it: its ancestors are looked up among the roots.
    if (roots.size() > 1) {
        std::erase_if(roots, [&](SceneObject* r) {
            for (const SceneObject* p = r->parent(); p; p = p->parent()) {
                if (seen.count(p)) return true;
            }
            return false;
        });
    }
    running_ = true;
    for (SceneObject* r : roots) runTree(*r);
    running_ = false;
}

void LayoutSystem::rebuildNow(SceneObject& object) {
    running_ = true;
    runTree(*layoutRoot(object));
    running_ = false;
}

}  // namespace engine
