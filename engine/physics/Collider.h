#pragma once
// Base of the collider components: a shape on a scene object with a trigger switch, a material
// (friction, restitution, each combined with the other side's by average) and its object's tag and
// layer. It stands alone (static) unless a Rigidbody on the same object carries it. Enabled while the
// component is enabled on an active object. Fields: "isTrigger", "friction", "restitution", "center"
// (ignored on a body). Reports go to the object's PhysicsHandler components, found when the collider
// starts and again whenever it is enabled.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vec3.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Physics;
class PhysicsHandler;
class Rigidbody;

class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    /// The shape centre in the object's local space.
    Vec3 center() const { return center_; }
    /// Queries see the change at once, contacts from the next step.
    void setTrigger(bool trigger);
    /// The body carrying it (a Rigidbody on the same object), or null.
    Rigidbody* attachedRigidbody() const;
    /// Its collider in the physics world (empty before it is created or when its shape is unusable).
    ColliderId id() const { return id_; }

    void readFields(FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    /// Fills the shape part of `desc` for the object's world scale; false when unusable.
    virtual bool describeShape(ColliderDesc& desc, Vec3 scale) const = 0;
    /// Reads the fields of the shape itself.
    virtual void readShapeFields(FieldReader& fields) = 0;

    Vec3 center_;  ///< shape centre in the object's local space

  private:
    friend class Physics;
    friend class Rigidbody;

    /// World position and rotation of the shape.
    void worldPose(Vec3& position, Quaternion& rotation) const;
    /// The components of its object that take reports, found again when enabled.
    void findHandlers();

    std::weak_ptr<Physics> physics_;
    ColliderId id_;
    bool trigger_ = false;
    float friction_ = 0.4f;
    float restitution_ = 0.0f;
    Vec3 syncedPosition_;
    Quaternion syncedRotation_;
    std::uint64_t syncedStamp_ = 0;  // pose stamp of the synced values (0: unknown)
    int syncedLayer_ = 0;
    bool handlersKnown_ = false;
    std::vector<std::pair<Handle<Component>, PhysicsHandler*>> handlers_;
};

}  // namespace engine
