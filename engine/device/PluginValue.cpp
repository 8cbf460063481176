#include "engine/device/PluginValue.h"

#include "engine/device/PluginError.h"
#include "engine/device/PluginObject.h"

namespace engine {

namespace {

[[noreturn]] void wrongType(PluginType want, PluginType got) {
    throw PluginError(PluginErrorKind::CallFailed,
                      std::string("expected ") + pluginTypeName(want) + ", got " + pluginTypeName(got));
}

std::string describeObject(const PluginObject& object, bool showTexts, int depth) {
    std::string out = object.className();
    if (!showTexts || object.fields().empty()) return out;
    if (depth > 2) return out + "{...}";
    out += "{";
    bool first = true;
    for (const auto& [name, value] : object.fields()) {
        if (!first) out += ", ";
        first = false;
        out += name + "=";
        out += value.type() == PluginType::Object ? describeObject(*value.asObject(), showTexts, depth + 1)
                                                  : value.describe(showTexts);
    }
    return out + "}";
}

}  // namespace

PluginValue::PluginValue(PluginRef object) {
    if (object) value_ = std::move(object);
}

bool PluginValue::asBool() const {
    if (type() != PluginType::Bool) wrongType(PluginType::Bool, type());
    return std::get<bool>(value_);
}

std::int32_t PluginValue::asInt() const {
    if (type() != PluginType::Int) wrongType(PluginType::Int, type());
    return std::get<std::int32_t>(value_);
}

const std::string& PluginValue::asText() const {
    if (type() != PluginType::Text) wrongType(PluginType::Text, type());
    return std::get<std::string>(value_);
}

const PluginRef& PluginValue::asObject() const {
    if (type() != PluginType::Object) wrongType(PluginType::Object, type());
    return std::get<PluginRef>(value_);
}

std::string PluginValue::describe(bool showTexts) const {
    switch (type()) {
        case PluginType::Null:
            return "null";
        case PluginType::Bool:
            return asBool() ? "true" : "false";
        case PluginType::Int:
            return std::to_string(asInt());
        case PluginType::Text:
            return showTexts ? "\"" + asText() + "\"" : "text";
        case PluginType::Object:
            return describeObject(*asObject(), showTexts, 0);
    }
    return "null";
}

const char* pluginTypeName(PluginType type) {
    switch (type) {
        case PluginType::Null:
            return "null";
        case PluginType::Bool:
            return "bool";
        case PluginType::Int:
            return "int";
        case PluginType::Text:
            return "text";
        case PluginType::Object:
            return "object";
    }
    return "null";
}

}  // namespace engine
