#include "engine/device/PluginClass.h"

namespace engine {

namespace {

bool fits(PluginType param, PluginType arg) {
    return param == arg ||
           (arg == PluginType::Null && (param == PluginType::Text || param == PluginType::Object));
}

}  // namespace

PluginClass& PluginClass::constructor(std::vector<PluginType> params, Body body) {
    members_.push_back({"new", std::move(params), std::move(body), false, false});
    return *this;
}

PluginClass& PluginClass::method(std::string name, std::vector<PluginType> params, Body body,
                                 bool secretArgs) {
    members_.push_back({std::move(name), std::move(params), std::move(body), false, secretArgs});
    return *this;
}

PluginClass& PluginClass::staticMethod(std::string name, std::vector<PluginType> params, Body body,
                                       bool secretArgs) {
    members_.push_back({std::move(name), std::move(params), std::move(body), true, secretArgs});
    return *this;
}

PluginClass& PluginClass::staticField(std::string name, PluginValue value) {
    staticFields_[std::move(name)] = std::move(value);
    return *this;
}

PluginClass& PluginClass::callbacks(std::vector<std::string> names) {
    callbacks_ = std::move(names);
    return *this;
}

PluginClass& PluginClass::target(std::string objectName) {
    target_ = std::move(objectName);
    return *this;
}

const PluginClass::Member* PluginClass::find(const std::string& name, bool isStatic,
                                             const PluginArgs& args) const {
    for (const auto& member : members_) {
        if (member.name != name || member.isStatic != isStatic || member.params.size() != args.size())
            continue;
        bool match = true;
        for (std::size_t i = 0; i < args.size() && match; ++i) match = fits(member.params[i], args[i].type());
        if (match) return &member;
    }
    return nullptr;
}

std::optional<PluginValue> PluginClass::staticFieldValue(const std::string& name) const {
    auto it = staticFields_.find(name);
    if (it == staticFields_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
