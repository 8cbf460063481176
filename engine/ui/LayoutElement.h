#pragma once
// Overrides what an object asks of the layout group it sits in. A value below 0 leaves the object's own
// (its text's, image's or group's) size in force. An object that ignores layout is left where it is.
//
// Scene fields: "minWidth", "minHeight", "preferredWidth", "preferredHeight", "flexibleWidth",
// "flexibleHeight", "ignoreLayout".

#include "engine/core/Component.h"
#include "engine/ui/LayoutSystem.h"

namespace engine {

class LayoutElement : public Component {
  public:
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    bool ignoreLayout = false;

    /// Puts the values set for `axis` (0 = x, 1 = y) into `sizes`.
    void apply(int axis, LayoutSizes& sizes) const;
    /// Marks the layout around it due after its values were changed by code.
    void changed();

    void readFields(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
