#pragma once
// A scroll view that stays put while its vertical scrollbar is hidden: the content is held at (0, 0) and
// normalised-position changes are ignored until the scrollbar shows again.

#include "engine/ui/ScrollRect.h"

class NWScrollRect : public engine::ScrollRect {
  public:
    void SetContentAnchoredPosition(engine::Vec2 position) override;
    void SetNormalizedPosition(float value, int axis) override;
    /// Both axes differ by at most `threshold`.
    static bool Approximately(engine::Vec2 vec1, engine::Vec2 vec2, float threshold);

  private:
    bool scrollbarHidden() const;
};
