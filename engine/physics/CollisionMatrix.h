#pragma once
// Scene data saying which layers do not collide (neither contacts, nor triggers, nor sweeps).
// Field "ignore": [[a, b], ...] with layers 0..31. The scene's matrix holds while the component lives.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Physics;

class CollisionMatrix final : public Component {
  public:
    ~CollisionMatrix() override;
    void readFields(FieldReader& fields) override;
    void Awake() override;

  private:
    std::vector<std::pair<int, int>> ignore_;
    std::weak_ptr<Physics> physics_;  // set once applied
};

}  // namespace engine
