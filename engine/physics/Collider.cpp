/*
 * Ties a collider component to its counterpart in the physics world. Awake copies the fields into
 * a descriptor, so readFields has to run before it; OnEnable and OnDisable then switch the created
 * collider on and off. The physics is held weakly, so the later calls do nothing once it has
 * ended.
 */
#include "engine/physics/Collider.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (auto physics = physics_.lock()) physics->remove(*this);
}

void Collider::setTrigger(bool trigger) {
    trigger_ = trigger;
    if (auto physics = physics_.lock()) physics->world().setTrigger(id_, trigger);
}

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* body = object().getComponent<Rigidbody>();
    // A body without a world id cannot carry anything yet, so it counts as none.
    return body && body->id() ? body : nullptr;
}

void Collider::readFields(FieldReader& fields) {
    fields.read("isTrigger", trigger_);
    fields.read("friction", friction_);
    fields.read("restitution", restitution_);
    fields.read("center", center_);
    readShapeFields(fields);
}

void Collider::Awake() {
    auto physics = Physics::of(engine());
    physics_ = physics;
    ColliderDesc desc;
    if (!describeShape(desc, transform().lossyScale())) {
        Log::error("physics: the collider of '" + object().path() +
                   "' has an unusable shape; it is left out");
        // Leaves id_ empty and the collider unlisted, so syncTransforms does not visit it.
        return;
    }
    Vec3 position;
    Quaternion rotation;
    worldPose(position, rotation);
    desc.position = position;
    desc.rotation = rotation;
    desc.trigger = trigger_;
    desc.friction = friction_;
    desc.restitution = restitution_;
    desc.enabled = false;  // OnEnable follows when the component is enabled
    desc.layer = object().layer();
    desc.tag = object().tag();
    desc.owner = this;
    id_ = physics->world().createCollider(desc);
    // The object's own position, not the shape centre: syncTransforms compares against this one.
    syncedPosition_ = transform().position();
    syncedRotation_ = transform().rotation();
    syncedLayer_ = object().layer();
    // Comes last, as add needs id_ to attach the collider to a body.
    physics->add(*this);
}

void Collider::Start() {
    findHandlers();
}

void Collider::OnEnable() {
    if (auto physics = physics_.lock()) physics->world().setEnabled(id_, true);
    handlersKnown_ = false;
}

void Collider::OnDisable() {
    if (auto physics = physics_.lock()) physics->world().setEnabled(id_, false);
}

void Collider::worldPose(Vec3& position, Quaternion& rotation) const {
    position = transform().transformPoint(center_);
    rotation = transform().rotation();
}

void Collider::findHandlers() {
    handlers_.clear();
    // The handle kept beside each pointer tells later whether that component still exists.
    for (Component* c : object().components())
        if (auto* h = dynamic_cast<PhysicsHandler*>(c)) handlers_.emplace_back(c, h);
    handlersKnown_ = true;
}

}  // namespace engine
