#include "engine/device/PluginCall.h"

namespace engine {

std::string PluginCall::describe(bool showTexts) const {
    std::string out = className + (isStatic ? "::" : ".") + method + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += ", ";
        out += secretArgs && args[i].type() == PluginType::Text ? (showTexts ? "***" : "text")
                                                                : args[i].describe(showTexts);
    }
    return out + ")";
}

}  // namespace engine
