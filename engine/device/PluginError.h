#pragma once
// The error a plug-in call raises: the class or member is missing, the instance is null, or the call
// itself failed. Callers catch it where the platform would let them catch the exception.

#include <stdexcept>
#include <string>

namespace engine {

enum class PluginErrorKind {
    ClassNotFound,
    MethodNotFound,
    FieldNotFound,
    NullInstance,
    CallFailed,
    NoCallback
};

class PluginError : public std::runtime_error {
  public:
    PluginError(PluginErrorKind kind, const std::string& message)
        : std::runtime_error(message), kind_(kind) {}
    PluginErrorKind kind() const { return kind_; }

  private:
    PluginErrorKind kind_;
};

}  // namespace engine
