#pragma once
// Runs one hook of one component; an exception ends that hook only and is logged.

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

template <class F>
void callHook(Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::error(std::string(c.typeName()) + "." + hook + " on \"" + c.name() + "\" failed: " + e.what());
    } catch (...) {
        Log::error(std::string(c.typeName()) + "." + hook + " on \"" + c.name() + "\" failed");
    }
}

}  // namespace engine
