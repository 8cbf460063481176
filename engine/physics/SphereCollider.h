#pragma once
// A sphere collider. Field "radius" (default 0.5), scaled by the object's largest world scale.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
  public:
    float radius() const { return radius_; }

  protected:
    bool describeShape(ColliderDesc& desc, Vec3 scale) const override;
    void readShapeFields(FieldReader& fields) override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
