#pragma once
// Keeps one component's share in its object's count of pointer-hit takers (the UI index), so a
// component can switch it on and off as it is enabled, disabled or reconfigured.

namespace engine {

class Component;

class HitTargetCount {
  public:
    /// Counts (`on`) or uncounts the owner's object; repeated calls change nothing.
    void set(const Component& owner, bool on);

  private:
    bool counted_ = false;
};

}  // namespace engine
