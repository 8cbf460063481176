#pragma once
// A method of a component bound with a constant argument, as a scene file binds a widget event to
// "Type.Method" on a named object. Reads as unbound when no method was named.

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace engine {

class MethodBinding {
  public:
    MethodBinding() = default;
    MethodBinding(Handle<Component> target, const BindableMethod* method, BindArg arg)
        : target_(std::move(target)), method_(method), arg_(std::move(arg)) {}

    bool bound() const { return method_ != nullptr; }
    /// Calls the method with its argument; false when unbound or the target is gone. Errors are logged.
    bool invoke() const;
    Component* target() const { return target_.get(); }
    const BindableMethod* method() const { return method_; }
    const BindArg& argument() const { return arg_; }
    /// "Method("arg")" for logs and the console.
    std::string describe() const;

  private:
    Handle<Component> target_;
    const BindableMethod* method_ = nullptr;
    BindArg arg_;
};

}  // namespace engine
