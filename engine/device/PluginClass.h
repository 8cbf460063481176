#pragma once
// A stand-in plug-in class: its constructors, instance and static methods (by name and parameter
// types), static fields, and the callback messages it may send to a scene object.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/PluginValue.h"

namespace engine {

class PluginBridge;
class PluginClass;

struct PluginCallContext {
    PluginBridge& bridge;
    PluginClass& cls;
    PluginObject* self;  ///< the instance (the new one for a constructor); null for a static call
    const PluginArgs& args;
};

class PluginClass {
  public:
    using Body = std::function<PluginValue(PluginCallContext&)>;

    struct Member {
        std::string name;  ///< "new" for a constructor
        std::vector<PluginType> params;
        Body body;
        bool isStatic = false;
        bool secretArgs = false;  ///< argument texts are never shown in records or logs
    };

    explicit PluginClass(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    /// Declares a constructor; `body` may set up the new instance.
    PluginClass& constructor(std::vector<PluginType> params, Body body = {});
    /// Declares an instance method.
    PluginClass& method(std::string name, std::vector<PluginType> params, Body body = {},
                        bool secretArgs = false);
    /// Declares a static method.
    PluginClass& staticMethod(std::string name, std::vector<PluginType> params, Body body = {},
                              bool secretArgs = false);
    /// Declares a static field and its value.
    PluginClass& staticField(std::string name, PluginValue value);
    /// The callback messages this plug-in may send.
    PluginClass& callbacks(std::vector<std::string> names);
    /// The scene object its callback messages go to.
    PluginClass& target(std::string objectName);

    /// The member taking these arguments (a null argument fits a text or object parameter); null if none.
    const Member* find(const std::string& name, bool isStatic, const PluginArgs& args) const;
    std::optional<PluginValue> staticFieldValue(const std::string& name) const;
    const std::vector<std::string>& callbackNames() const { return callbacks_; }
    const std::string& targetObject() const { return target_; }

  private:
    std::string name_;
    std::vector<Member> members_;
    std::map<std::string, PluginValue> staticFields_;
    std::vector<std::string> callbacks_;
    std::string target_;
};

}  // namespace engine
