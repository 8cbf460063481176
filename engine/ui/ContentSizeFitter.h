#pragma once
// Sizes its own object to what its content asks for along each axis: the layout group on the same
// object, else its text or image (its minimum or preferred size).
//
// Scene fields: "horizontalFit", "verticalFit" ("unconstrained", "minSize", "preferredSize").

#include "engine/core/Component.h"

namespace engine {

struct UiIndexEntry;

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
  public:
    FitMode horizontalFit() const { return horizontal_; }
    FitMode verticalFit() const { return vertical_; }
    void setHorizontalFit(FitMode m);
    void setVerticalFit(FitMode m);
    /// Applies the fit along one axis (0 = x, 1 = y); the layout pass calls it with the object's entry.
    void fit(int axis, const UiIndexEntry* self);

    void readFields(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void changed();

    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine
