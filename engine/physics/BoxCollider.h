#pragma once
// A box collider. Field "size" (full edge lengths, default 1 x 1 x 1), scaled by the object's world scale.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
  public:
    Vec3 size() const { return size_; }

  protected:
    bool describeShape(ColliderDesc& desc, Vec3 scale) const override;
    void readShapeFields(FieldReader& fields) override;

  private:
    Vec3 size_ = Vec3::one();
};

}  // namespace engine
