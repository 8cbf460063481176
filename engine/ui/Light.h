#pragma once
// A light in the world. Headless it lights nothing: it keeps its intensity for the game code and tests.
//
// Scene fields: "intensity" (1 by default).

#include "engine/core/Component.h"

namespace engine {

class Light : public Component {
  public:
    float intensity() const { return intensity_; }
    void setIntensity(float intensity) { intensity_ = intensity; }

    void readFields(FieldReader& fields) override;

  private:
    float intensity_ = 1;
};

}  // namespace engine
