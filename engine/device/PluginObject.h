#pragma once
// An instance made by a plug-in stand-in: its class name and the state the stand-in keeps on it
// (an intent's action and extras, a parsed link...).

#include <map>
#include <memory>
#include <string>

#include "engine/device/PluginValue.h"

namespace engine {

class PluginObject : public std::enable_shared_from_this<PluginObject> {
  public:
    explicit PluginObject(std::string className) : className_(std::move(className)) {}

    const std::string& className() const { return className_; }
    /// The field's value; null when it was never set.
    const PluginValue& field(const std::string& name) const;
    bool hasField(const std::string& name) const { return fields_.count(name) != 0; }
    void setField(const std::string& name, PluginValue value) { fields_[name] = std::move(value); }
    const std::map<std::string, PluginValue>& fields() const { return fields_; }

  private:
    std::string className_;
    std::map<std::string, PluginValue> fields_;
};

}  // namespace engine
