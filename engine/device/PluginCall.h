#pragma once
// One recorded plug-in call: which class and member, static or not, and the arguments.

#include <string>

#include "engine/device/PluginValue.h"

namespace engine {

struct PluginCall {
    std::string className;
    std::string method;  ///< "new" for a construction
    bool isStatic = false;
    PluginArgs args;
    bool secretArgs = false;  ///< the texts are kept for tests but never shown

    /// "Class.method(args)"; texts shown only when `showTexts` and the call is not secret ("***" then).
    std::string describe(bool showTexts) const;
};

}  // namespace engine
