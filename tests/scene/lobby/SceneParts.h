#pragma once
// Scene objects and their components that a test cannot go on without: a missing one ends the test with
// its name instead of a null dereference.

#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"

namespace lobbytest {

inline engine::SceneObject& Need(engine::SceneObject* o, const std::string& name) {
    if (!o) throw std::runtime_error("no scene object \"" + name + "\"");
    return *o;
}

template <class T>
T& NeedComponent(engine::SceneObject* o, const std::string& name) {
    T* c = Need(o, name).getComponent<T>();
    if (!c) throw std::runtime_error("\"" + name + "\" lacks the component");
    return *c;
}

}  // namespace lobbytest
