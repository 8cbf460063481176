/*
 * Recursive search that compares each child before descending into it; the root's own name is not
 * compared.
 */
#include "shell/SceneSearch.h"

engine::SceneObject* FindInChildren(const engine::SceneObject& root, std::string_view name) {
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        engine::SceneObject* c = root.child(i);
        if (c->name() == name) return c;
        if (engine::SceneObject* below = FindInChildren(*c, name)) return below;
    }
    return nullptr;
}
