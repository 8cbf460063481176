#pragma once
// Finding objects below a given one by name, inactive ones included.

#include <string_view>

#include "engine/core/SceneObject.h"

/// The first object named `name` below `root` (depth first, in child order), or null.
engine::SceneObject* FindInChildren(const engine::SceneObject& root, std::string_view name);

/// The component T on the first object named `name` below `root`, or null.
template <class T>
T* FindComponentInChildren(const engine::SceneObject& root, std::string_view name) {
    engine::SceneObject* o = FindInChildren(root, name);
    return o ? o->getComponent<T>() : nullptr;
}
