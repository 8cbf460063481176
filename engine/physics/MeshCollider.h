#pragma once
// A static triangle-mesh collider (it cannot ride on a body). Fields "vertices" (x, y, z triples in the
// object's local space) and "indices" (three per triangle), scaled by the object's world scale.

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
  protected:
    bool describeShape(ColliderDesc& desc, Vec3 scale) const override;
    void readShapeFields(FieldReader& fields) override;

  private:
    std::vector<float> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
