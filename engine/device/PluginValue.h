#pragma once
// A value passed to or returned by a plug-in call: nothing, a boolean, a 32-bit integer, a text or an
// object. A null object reference is the null value.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class PluginObject;
using PluginRef = std::shared_ptr<PluginObject>;

enum class PluginType { Null, Bool, Int, Text, Object };

class PluginValue {
  public:
    PluginValue() = default;
    PluginValue(bool value) : value_(value) {}
    PluginValue(std::int32_t value) : value_(value) {}
    PluginValue(std::string value) : value_(std::move(value)) {}
    PluginValue(const char* value) : value_(std::string(value)) {}
    PluginValue(PluginRef object);

    PluginType type() const { return static_cast<PluginType>(value_.index()); }
    bool isNull() const { return type() == PluginType::Null; }
    /// The value as that type; another type raises PluginError (CallFailed).
    bool asBool() const;
    std::int32_t asInt() const;
    const std::string& asText() const;
    const PluginRef& asObject() const;

    /// For call records: texts quoted, or just "text" when !showTexts; objects by class (and fields).
    std::string describe(bool showTexts) const;

  private:
    std::variant<std::monostate, bool, std::int32_t, std::string, PluginRef> value_;
};

using PluginArgs = std::vector<PluginValue>;

/// "null", "bool", "int", "text" or "object".
const char* pluginTypeName(PluginType type);

}  // namespace engine
