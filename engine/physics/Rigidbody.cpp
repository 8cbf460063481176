/*
 * Ties a scene object to a body in the physics world, reached through a weak pointer that Awake
 * sets. Before Awake, or once physics is gone, velocity reads give zero, sweeps find nothing and
 * writes reach no body. The setters for mass, gravity, kinematic state and frozen height also
 * store their value here, so what is set early goes into the body Awake creates. That body starts
 * inactive and then follows OnEnable and OnDisable.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {}  // namespace

Rigidbody::~Rigidbody() {
    if (auto physics = physics_.lock()) physics->remove(*this);
}

Vec3 Rigidbody::velocity() const {
    auto physics = physics_.lock();
    return physics ? physics->world().velocity(id_) : Vec3{};
}

void Rigidbody::setVelocity(Vec3 velocity) {
    if (auto physics = physics_.lock()) physics->world().setVelocity(id_, velocity);
}

Vec3 Rigidbody::angularVelocity() const {
    auto physics = physics_.lock();
    return physics ? physics->world().angularVelocity(id_) : Vec3{};
}

void Rigidbody::setAngularVelocity(Vec3 angularVelocity) {
    if (auto physics = physics_.lock()) physics->world().setAngularVelocity(id_, angularVelocity);
}

// No sync is needed here, as a plain change of velocity does not depend on where the body is.
void Rigidbody::addVelocityChange(Vec3 dv) {
    if (auto physics = physics_.lock()) physics->world().addVelocityChange(id_, dv);
}

void Rigidbody::addVelocityChangeAtPosition(Vec3 dv, Vec3 worldPoint) {
    if (auto physics = physics_.lock()) {
        physics->syncTransforms();  // the point is taken against where the body is now
        physics->world().addVelocityChangeAtPoint(id_, dv, worldPoint);
    }
}

void Rigidbody::setKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (auto physics = physics_.lock()) physics->world().setKinematic(id_, kinematic);
}

void Rigidbody::setUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (auto physics = physics_.lock()) physics->world().setUseGravity(id_, useGravity);
}

void Rigidbody::setFreezePositionY(bool freeze) {
    freezeY_ = freeze;
    if (auto physics = physics_.lock()) {
        physics->syncTransforms();  // freeze the height the object has now
        physics->world().setFreezeY(id_, freeze);
    }
}

void Rigidbody::setMass(float mass) {
    // The negated test refuses NaN along with zero and negative values; the old mass stays.
    if (!(mass > 0)) return;
    mass_ = mass;
    if (auto physics = physics_.lock()) physics->world().setMass(id_, mass);
}

std::optional<RaycastHit> Rigidbody::sweepTest(Vec3 direction, float maxDistance) const {
    auto physics = physics_.lock();
    if (!physics) return std::nullopt;
    physics->syncTransforms();
    const auto hit = physics->world().sweep(id_, direction, maxDistance);
    if (!hit) return std::nullopt;
    RaycastHit out;
    out.point = hit->point;
    out.normal = hit->normal;
    out.distance = hit->distance;
    out.collider = physics->colliderOf(hit->collider);
    // A hit with no collider component to hand out counts as no hit.
    if (!out.collider) return std::nullopt;
    return out;
}

// A collider component whose id is still empty is not reported as carried.
Collider* Rigidbody::collider() const {
    Collider* c = object().getComponent<Collider>();
    return c && c->id() ? c : nullptr;
}

void Rigidbody::readFields(FieldReader& fields) {
    fields.read("mass", mass_);
    fields.read("drag", drag_);
    fields.read("angularDrag", angularDrag_);
    fields.read("useGravity", useGravity_);
    fields.read("isKinematic", kinematic_);
    fields.read("freezePositionY", freezeY_);
    fields.read("continuous", continuous_);
    if (!(mass_ > 0)) fields.fail("mass", "must be above 0");
    // Drag is the share of velocity lost per second: 0.19 leaves 0.81, and over half a second
    // 0.81^0.5 = 0.9. Above 1 the kept share would be negative, and below 0 the body would speed
    // up.
    if (drag_ < 0 || drag_ > 1) fields.fail("drag", "must be within 0..1");
    if (angularDrag_ < 0 || angularDrag_ > 1) fields.fail("angularDrag", "must be within 0..1");
}

void Rigidbody::Awake() {
    auto physics = Physics::of(engine());
    physics_ = physics;
    const Vec3 p = transform().position();
    const Quaternion q = transform().rotation();
    BodyDesc desc;
    desc.position = p;
    desc.rotation = q;
    desc.mass = mass_;
    desc.linearDamping = drag_;
    desc.angularDamping = angularDrag_;
    desc.kinematic = kinematic_;
    desc.useGravity = useGravity_;
    desc.freezeY = freezeY_;
    desc.continuous = continuous_;
    id_ = physics->world().createBody(desc);
    physics->world().setActive(id_, false);  // OnEnable follows on an active object
    // The id and the pose the body was made from are in place before add hands this component to
    // Physics.
    syncedPosition_ = p;
    syncedRotation_ = q;
    physics->add(*this);
}

void Rigidbody::OnEnable() {
    if (auto physics = physics_.lock()) physics->world().setActive(id_, true);
}

// id_ is kept, so OnEnable switches the same body on again.
void Rigidbody::OnDisable() {
    if (auto physics = physics_.lock()) physics->world().setActive(id_, false);
}

}  // namespace engine
