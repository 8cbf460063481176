#pragma once
// Keeps the app's target frame rate: sets it every frame.
//
// Scene fields: "targetFrameRate" (60 by default).

#include <cstdint>

#include "engine/core/Component.h"

class testTargetFrameRate : public engine::Component {
  public:
    std::int32_t targetFrameRate = 60;

    void readFields(engine::FieldReader& fields) override;
    void Update() override;
};
