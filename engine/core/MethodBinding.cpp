/*
 * Calls the bound method and logs whatever it throws, so a failing method does not unwind into the
 * caller.
 */
#include "engine/core/MethodBinding.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

bool MethodBinding::invoke() const {
    Component* c = target_.get();
    if (!method_ || !c) return false;
    try {
        method_->call(*c, arg_);
    } catch (const std::exception& e) {
        Log::error(describe() + " on \"" + c->name() + "\" failed: " + e.what());
    } catch (...) {
        Log::error(describe() + " on \"" + c->name() + "\" failed");
    }
    // True even after a logged failure; false means no call was made.
    return true;
}

std::string MethodBinding::describe() const {
    if (!method_) return "(unbound)";
    std::string s = method_->name + "(";
    // Text is quoted, an int bare as in Name(5); other arguments leave Name().
    if (const auto* text = std::get_if<std::string>(&arg_)) s += "\"" + *text + "\"";
    if (const auto* n = std::get_if<int>(&arg_)) s += std::to_string(*n);
    return s + ")";
}

}  // namespace engine
