#include "engine/device/PluginObject.h"

namespace engine {

const PluginValue& PluginObject::field(const std::string& name) const {
    static const PluginValue none;
    auto it = fields_.find(name);
    return it == fields_.end() ? none : it->second;
}

}  // namespace engine
