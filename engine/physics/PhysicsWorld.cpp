/*
 * Finds bodies and colliders by slot and generation in the records of one shared PhysicsWorldImpl
 * and carries each call over to the Bullet objects those records own. A collider is either alone,
 * with a static collision object of its own, or carried, with its shape on a rigid body and no
 * object of its own; bodySlot tells which, and attach, destroyBody and destroyCollider change it.
 * A handle that names nothing live makes a setter do nothing and a getter return a default. A step
 * only collects reports, so simulate comes first and deliverReports or reports afterwards.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Normalises the rotation, since Bullet expects unit quaternions: (0, 0, 0, 2) becomes (0, 0, 0,
// 1). A zero or non-finite length becomes no rotation instead of a division that would spread NaN.
// The position is not checked here, so callers test it first.
btTransform poseOf(Vec3 p, Quaternion q) {
    btQuaternion r = toBt(q);
    const btScalar len = r.length();
    r = len > 0 && std::isfinite(len) ? r / len : btQuaternion::getIdentity();
    return btTransform(r, toBt(p));
}

// Reuses the slot freed last, and grows the vector only when none is free. Growing can move the
// records, so a reference taken before this call may dangle; both create methods fetch theirs
// afterwards. A reused slot still holds its old generation, which the caller raises.
template <typename Record>
std::uint32_t takeSlot(std::vector<Record>& records, std::vector<std::uint32_t>& freeSlots) {
    if (!freeSlots.empty()) {
        const std::uint32_t slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }
    records.emplace_back();
    return static_cast<std::uint32_t>(records.size() - 1);
}

// Builds the shape of a collider; false (with a log line) when the description is unusable.
bool buildShape(const ColliderDesc& d, ColliderRecord& c) {
    switch (d.shape) {
        case ShapeKind::Sphere:
            // Written as a negated comparison so that a NaN radius fails too. Each break in this
            // switch leads to the error line at the end.
            if (!(d.radius > 0) || !std::isfinite(d.radius)) break;
            c.shape = std::make_unique<btSphereShape>(d.radius);
            c.reach = d.radius;
            return true;
        case ShapeKind::Box: {
            const Vec3 h = d.halfExtents;
            if (!finite(h) || !(h.x > 0 && h.y > 0 && h.z > 0)) break;
            auto box = std::make_unique<btBoxShape>(toBt(h));
            // The smallest half extent limits both values. Half extents (0.5, 0.05, 1) give a
            // reach of 0.05 and a margin of min(0.01, 0.005) = 0.005, while a box of 0.5 each way
            // gets the full 0.01.
            c.reach = std::min({h.x, h.y, h.z});
            box->setMargin(std::min(0.01f, c.reach * 0.1f));  // keeps the corners nearly sharp
            c.shape = std::move(box);
            return true;
        }
        case ShapeKind::Mesh: {
            const std::size_t n = d.vertices.size();
            // The indices must form whole triangles and each must name an existing vertex, because
            // Bullet reads the arrays without checking. An empty vertex list fails as well, since
            // any index is then out of range.
            if (d.indices.empty() || d.indices.size() % 3 != 0) break;
            if (std::any_of(d.indices.begin(), d.indices.end(), [n](std::uint32_t i) { return i >= n; }))
                break;
            if (!std::all_of(d.vertices.begin(), d.vertices.end(), finite)) break;
            for (const Vec3& v : d.vertices) c.meshVertices.insert(c.meshVertices.end(), {v.x, v.y, v.z});
            for (std::uint32_t i : d.indices) c.meshIndices.push_back(static_cast<int>(i));
            // Bullet keeps raw pointers into these two vectors and copies nothing, so the record
            // must own them as long as the shape lives, and they must not grow after this point.
            // Strides are in bytes: three ints per triangle, three scalars per vertex.
            c.meshData = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(c.meshIndices.size() / 3), c.meshIndices.data(),
                3 * static_cast<int>(sizeof(int)), static_cast<int>(n), c.meshVertices.data(),
                3 * static_cast<int>(sizeof(btScalar)));
            auto mesh = std::make_unique<btBvhTriangleMeshShape>(c.meshData.get(), true);
            mesh->setMargin(0);
            c.shape = std::move(mesh);
            c.reach = 0;
            return true;
        }
    }
    Log::error("physics: collider '" + d.tag + "' has an unusable shape; not created");
    return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : impl_(std::make_unique<PhysicsWorldImpl>(settings)) {}
// Defined here, where PhysicsWorldImpl is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

const PhysicsSettings& PhysicsWorld::settings() const {
    return impl_->settings;
}

// --- Colliders -------------------------------------------------------------------------------------------

ColliderId PhysicsWorld::createCollider(const ColliderDesc& desc) {
    PhysicsWorldImpl& w = *impl_;
    // The shape is built in a local record first, so an unusable description returns before any
    // slot is taken.
    ColliderRecord fresh;
    if (!buildShape(desc, fresh)) return {};
    if (!finite(desc.position)) {
        Log::error("physics: collider '" + desc.tag + "' has no valid position; not created");
        return {};
    }
    const std::uint32_t slot = takeSlot(w.colliders, w.freeColliders);
    ColliderRecord& c = w.colliders[slot];
    // One more than the slot's last generation, so handles to an earlier collider in this slot do
    // not match the new one. It is read before the move below overwrites the record.
    const std::uint32_t generation = c.generation + 1;
    // Moving hands over the vectors' buffers, so the pointers a mesh shape holds into them stay
    // valid; a copy would leave them pointing at the old arrays.
    c = std::move(fresh);
    c.generation = generation;
    c.alive = true;
    // Bodies draw from the same counter, so creation order can be compared across both kinds.
    c.seq = w.nextSeq++;
    c.kind = desc.shape;
    c.enabled = desc.enabled;
    c.trigger = desc.trigger;
    c.layer = std::clamp(desc.layer, 0, kPhysicsLayerCount - 1);
    c.tag = desc.tag;
    c.owner = desc.owner;
    c.friction = desc.friction;
    c.restitution = desc.restitution;

    c.standalone = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.standalone;
    o.setCollisionShape(c.shape.get());
    o.setWorldTransform(poseOf(desc.position, desc.rotation));
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                        (c.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    o.setFriction(c.friction);
    o.setRestitution(c.restitution);
    o.setContactProcessingThreshold(meetTolerance(w.settings.touchSlop));  // only meeting points are solved
    // The user index leads from a Bullet object back to its collider slot. attach puts the same
    // number on the body, and a body without a collider carries -1.
    o.setUserIndex(static_cast<int>(slot));
    w.world->addCollisionObject(&o);
    o.forceActivationState(ISLAND_SLEEPING);  // bounds are refreshed only when it moves
    return {slot, c.generation};
}

void PhysicsWorld::destroyCollider(ColliderId id) {
    PhysicsWorldImpl& w = *impl_;
    ColliderRecord* c = w.collider(id);
    if (!c) return;
    // A carried collider has no object of its own, so the body must let go of the shape before the
    // record reset below frees it. The body lives on with the shared empty shape.
    if (c->bodySlot != kNoSlot) {
        BodyRecord& b = w.bodies[c->bodySlot];
        b.colliderSlot = kNoSlot;
        b.rigid->setCollisionShape(&w.emptyShape);
        b.rigid->setUserIndex(-1);
        w.applyBodyFlags(b);
        // An inactive body is not in the world and has no bounds or broadphase entry to update.
        if (b.active) {
            w.world->updateSingleAabb(b.rigid.get());
            w.world->refreshBroadphaseProxy(b.rigid.get());
        }
    } else {
        w.world->removeCollisionObject(c->standalone.get());
    }
    // The reset frees the shape and the standalone object, but the generation must outlive it.
    // After {3, 5} is destroyed the slot still holds 5, the next collider there becomes {3, 6},
    // and the old handle cannot name it.
    const std::uint32_t generation = c->generation;
    *c = ColliderRecord{};
    c->generation = generation;
    w.freeColliders.push_back(id.slot);
}

bool PhysicsWorld::contains(ColliderId id) const {
    return impl_->collider(id) != nullptr;
}

void PhysicsWorld::setEnabled(ColliderId id, bool enabled) {
    ColliderRecord* c = impl_->collider(id);
    if (!c || c->enabled == enabled) return;
    // Disabling leaves the object in the world; only the flag changes, and refreshPairs brings the
    // existing pairs in line with it.
    c->enabled = enabled;
    impl_->refreshPairs(*c);
}
bool PhysicsWorld::enabled(ColliderId id) const {
    const ColliderRecord* c = impl_->collider(id);
    return c && c->enabled;
}

void PhysicsWorld::setTrigger(ColliderId id, bool trigger) {
    ColliderRecord* c = impl_->collider(id);
    if (!c || c->trigger == trigger) return;
    c->trigger = trigger;
    // A carried collider's flags sit on the body's object together with the body's own, so they
    // are rebuilt as a whole. A standalone one only has its contact response bit replaced.
    if (c->bodySlot != kNoSlot) {
        impl_->applyBodyFlags(impl_->bodies[c->bodySlot]);
    } else {
        btCollisionObject& o = *c->standalone;
        const int flags = o.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
        o.setCollisionFlags(flags | (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    }
}
bool PhysicsWorld::isTrigger(ColliderId id) const {
    const ColliderRecord* c = impl_->collider(id);
    return c && c->trigger;
}

void PhysicsWorld::setLayer(ColliderId id, int layer) {
    ColliderRecord* c = impl_->collider(id);
    // Clamped before the comparison, so asking for layer 40 on a collider already in layer 31
    // counts as no change.
    layer = std::clamp(layer, 0, kPhysicsLayerCount - 1);
    if (!c || c->layer == layer) return;
    c->layer = layer;
    impl_->refreshPairs(*c);
}
int PhysicsWorld::layer(ColliderId id) const {
    const ColliderRecord* c = impl_->collider(id);
    return c ? c->layer : 0;
}

void PhysicsWorld::setTag(ColliderId id, std::string tag) {
    if (ColliderRecord* c = impl_->collider(id)) c->tag = std::move(tag);
}
const std::string& PhysicsWorld::tag(ColliderId id) const {
    // Gives a dead handle something lasting to refer to. For a live collider the reference points
    // into its record, so it must not be kept across setTag, destroyCollider or createCollider,
    // which may move the records.
    static const std::string none;
    const ColliderRecord* c = impl_->collider(id);
    return c ? c->tag : none;
}

void PhysicsWorld::setOwner(ColliderId id, void* owner) {
    if (ColliderRecord* c = impl_->collider(id)) c->owner = owner;
}
void* PhysicsWorld::owner(ColliderId id) const {
    const ColliderRecord* c = impl_->collider(id);
    return c ? c->owner : nullptr;
}

// A dead handle also answers Sphere, so use contains to tell the two apart.
ShapeKind PhysicsWorld::shape(ColliderId id) const {
    const ColliderRecord* c = impl_->collider(id);
    return c ? c->kind : ShapeKind::Sphere;
}

BodyId PhysicsWorld::bodyOf(ColliderId id) const {
    const ColliderRecord* c = impl_->collider(id);
    return c ? impl_->bodyHandle(c->bodySlot) : BodyId{};
}

void PhysicsWorld::setColliderPose(ColliderId id, Vec3 position, Quaternion rotation) {
    PhysicsWorldImpl& w = *impl_;
    ColliderRecord* c = w.collider(id);
    if (!c || !finite(position)) return;
    // For a carried collider the whole body is moved, because both share one pose.
    if (c->bodySlot != kNoSlot) {
        w.teleport(w.bodies[c->bodySlot], poseOf(position, rotation));
        return;
    }
    c->standalone->setWorldTransform(poseOf(position, rotation));
    // The object is kept asleep, so its bounds must be refreshed by hand; otherwise the broadphase
    // would still find it at the old place.
    w.world->updateSingleAabb(c->standalone.get());
}

Vec3 PhysicsWorld::colliderPosition(ColliderId id) const {
    const ColliderRecord* c = impl_->collider(id);
    return c ? fromBt(impl_->objectOf(*c)->getWorldTransform().getOrigin()) : Vec3{};
}

// --- Bodies ----------------------------------------------------------------------------------------------

BodyId PhysicsWorld::createBody(const BodyDesc& desc) {
    PhysicsWorldImpl& w = *impl_;
    if (!finite(desc.position)) {
        Log::error("physics: body has no valid position; not created");
        return {};
    }
    const std::uint32_t slot = takeSlot(w.bodies, w.freeBodies);
    BodyRecord& b = w.bodies[slot];
    b.generation += 1;
    b.alive = true;
    b.seq = w.nextSeq++;
    // A zero, negative or non-finite mass falls back to 1 here, whereas setMass ignores such a
    // value and keeps the current mass.
    b.mass = desc.mass > 0 && std::isfinite(desc.mass) ? desc.mass : 1.0f;
    b.kinematic = desc.kinematic;
    b.useGravity = desc.useGravity;
    b.freezeY = desc.freezeY;
    b.continuous = desc.continuous;
    b.colliderSlot = kNoSlot;

    // There is no motion state, so the pose is set directly below. Without a collider there is no
    // extent to derive an inertia from, so each axis starts with the mass: a mass of 2 gives (2,
    // 2, 2).
    btRigidBody::btRigidBodyConstructionInfo info(b.mass, nullptr, &w.emptyShape,
                                                  btVector3(1, 1, 1) * b.mass);
    b.rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& r = *b.rigid;
    r.setUserIndex(-1);
    r.setWorldTransform(poseOf(desc.position, desc.rotation));
    // Bullet keeps a second transform for interpolation, which would otherwise stay at the
    // construction pose.
    r.setInterpolationWorldTransform(r.getWorldTransform());
    r.setDamping(std::clamp(desc.linearDamping, 0.0f, 1.0f), std::clamp(desc.angularDamping, 0.0f, 1.0f));
    r.setContactProcessingThreshold(meetTolerance(w.settings.touchSlop));
    r.setLinearVelocity(finite(desc.velocity) ? toBt(desc.velocity) : btVector3(0, 0, 0));
    r.setAngularVelocity(finite(desc.angularVelocity) ? toBt(desc.angularVelocity) : btVector3(0, 0, 0));
    // Must come before addRigidBody, which reads the static and kinematic flags when it chooses
    // the collision filter and applies gravity.
    w.applyBodyFlags(b);
    w.world->addRigidBody(&r);
    // Set after adding, and forced, so the body never falls asleep and is simulated in every step
    // while it is active.
    r.forceActivationState(DISABLE_DEACTIVATION);
    // Indexed by body slot, so it must be at least as long as the body list; a reused slot needs
    // no growth.
    if (w.preVelocity.size() < w.bodies.size()) w.preVelocity.resize(w.bodies.size());
    return {slot, b.generation};
}

void PhysicsWorld::destroyBody(BodyId id) {
    PhysicsWorldImpl& w = *impl_;
    BodyRecord* b = w.body(id);
    if (!b) return;
    // setActive(false) has already taken an inactive body out of the world, so only an active one
    // is removed.
    if (b->active) w.world->removeRigidBody(b->rigid.get());
    if (b->colliderSlot != kNoSlot) {
        // The collider stays where the body was, standing alone.
        ColliderRecord& c = w.colliders[b->colliderSlot];
        c.bodySlot = kNoSlot;
        // Builds the same static object as createCollider, but at the body's current pose. This
        // has to happen before the body record is reset, since the pose is read from the rigid
        // body. The collider's handle stays valid, and it returns to the world even if the body
        // was inactive.
        c.standalone = std::make_unique<btCollisionObject>();
        btCollisionObject& o = *c.standalone;
        o.setCollisionShape(c.shape.get());
        o.setWorldTransform(b->rigid->getWorldTransform());
        o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                            (c.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        o.setFriction(c.friction);
        o.setRestitution(c.restitution);
        o.setContactProcessingThreshold(meetTolerance(w.settings.touchSlop));
        o.setUserIndex(static_cast<int>(b->colliderSlot));
        w.world->addCollisionObject(&o);
        o.forceActivationState(ISLAND_SLEEPING);
    }
    // Kept across the reset for the same reason as in destroyCollider: the next body in this slot
    // gets a higher generation.
    const std::uint32_t generation = b->generation;
    *b = BodyRecord{};
    b->generation = generation;
    w.freeBodies.push_back(id.slot);
}

bool PhysicsWorld::contains(BodyId id) const {
    return impl_->body(id) != nullptr;
}

void PhysicsWorld::setActive(BodyId id, bool active) {
    BodyRecord* b = impl_->body(id);
    if (!b || b->active == active) return;
    // Being active means being in the Bullet world. The record, the handle and the attached
    // collider remain while the body is out, so its pose and settings can still be changed.
    b->active = active;
    if (active) {
        impl_->world->addRigidBody(b->rigid.get());
        b->rigid->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        impl_->world->removeRigidBody(b->rigid.get());
    }
}
bool PhysicsWorld::isActive(BodyId id) const {
    const BodyRecord* b = impl_->body(id);
    return b && b->active;
}

bool PhysicsWorld::attach(ColliderId colliderId, BodyId bodyId) {
    PhysicsWorldImpl& w = *impl_;
    ColliderRecord* c = w.collider(colliderId);
    BodyRecord* b = w.body(bodyId);
    // Both sides must be free; a collider is not moved from one body to another, and a body never
    // swaps its collider.
    if (!c || !b || c->bodySlot != kNoSlot || b->colliderSlot != kNoSlot) return false;
    // Bullet's triangle mesh shape with a BVH works only for objects that do not move dynamically.
    if (c->kind == ShapeKind::Mesh) {
        Log::error("physics: a mesh collider cannot ride on a body; '" + c->tag + "' stays static");
        return false;
    }
    // The object leaves the world before it is deleted, because the world holds a raw pointer to
    // it. Its pose goes with it: from here on the collider is wherever the body is.
    w.world->removeCollisionObject(c->standalone.get());
    c->standalone.reset();
    c->bodySlot = bodyId.slot;
    b->colliderSlot = colliderId.slot;
    btRigidBody& r = *b->rigid;
    // An active body is taken out and added again around the change, so Bullet builds its
    // broadphase entry and filter from the new shape and flags. An inactive one gets them when
    // setActive adds it.
    if (b->active) w.world->removeRigidBody(&r);
    r.setCollisionShape(c->shape.get());
    r.setFriction(c->friction);
    r.setRestitution(c->restitution);
    r.setUserIndex(static_cast<int>(colliderId.slot));
    w.applyBodyFlags(*b);
    if (b->active) {
        w.world->addRigidBody(&r);
        r.forceActivationState(DISABLE_DEACTIVATION);
    }
    return true;
}

ColliderId PhysicsWorld::colliderOf(BodyId id) const {
    const BodyRecord* b = impl_->body(id);
    return b ? impl_->colliderHandle(b->colliderSlot) : ColliderId{};
}

Vec3 PhysicsWorld::position(BodyId id) const {
    const BodyRecord* b = impl_->body(id);
    return b ? fromBt(b->rigid->getWorldTransform().getOrigin()) : Vec3{};
}
Quaternion PhysicsWorld::rotation(BodyId id) const {
    const BodyRecord* b = impl_->body(id);
    return b ? fromBt(b->rigid->getWorldTransform().getRotation()) : Quaternion{};
}

void PhysicsWorld::setPose(BodyId id, Vec3 position, Quaternion rotation) {
    BodyRecord* b = impl_->body(id);
    if (!b || !finite(position)) return;
    impl_->teleport(*b, poseOf(position, rotation));
}
void PhysicsWorld::setPosition(BodyId id, Vec3 position) {
    // For a dead handle rotation() returns a default, which does no harm because setPose then
    // finds no body and returns.
    setPose(id, position, rotation(id));
}
void PhysicsWorld::setRotation(BodyId id, Quaternion rotation) {
    setPose(id, position(id), rotation);
}

Vec3 PhysicsWorld::velocity(BodyId id) const {
    const BodyRecord* b = impl_->body(id);
    return b && !b->kinematic ? fromBt(b->rigid->getLinearVelocity()) : Vec3{};
}
Vec3 PhysicsWorld::angularVelocity(BodyId id) const {
    const BodyRecord* b = impl_->body(id);
    return b && !b->kinematic ? fromBt(b->rigid->getAngularVelocity()) : Vec3{};
}

void PhysicsWorld::setVelocity(BodyId id, Vec3 v) {
    BodyRecord* b = impl_->body(id);
    if (!b || b->kinematic || !finite(v)) return;
    // Drops the y part, so (1, 2, 3) is stored as (1, 0, 3) on a body with a frozen y.
    if (b->freezeY) v.y = 0;
    b->rigid->setLinearVelocity(toBt(v));
}
void PhysicsWorld::setAngularVelocity(BodyId id, Vec3 v) {
    BodyRecord* b = impl_->body(id);
    if (!b || b->kinematic || !finite(v)) return;
    b->rigid->setAngularVelocity(toBt(v));
}

void PhysicsWorld::addVelocityChange(BodyId id, Vec3 dv) {
    BodyRecord* b = impl_->body(id);
    if (!b || b->kinematic || !finite(dv) || dv == Vec3{}) return;
    btRigidBody& r = *b->rigid;
    // The linear factor scales the change per axis, so an axis with factor 0 keeps its velocity.
    r.setLinearVelocity(r.getLinearVelocity() + toBt(dv) * r.getLinearFactor());
}

void PhysicsWorld::addVelocityChangeAtPoint(BodyId id, Vec3 dv, Vec3 worldPoint) {
    BodyRecord* b = impl_->body(id);
    if (!b || b->kinematic || !finite(dv) || !finite(worldPoint) || dv == Vec3{}) return;
    btRigidBody& r = *b->rigid;
    const btVector3 change = toBt(dv) * r.getLinearFactor();
    r.setLinearVelocity(r.getLinearVelocity() + change);
    // The impulse is mass times change, and its moment about the centre of mass is arm x impulse.
    // With mass 2, change (1, 0, 0) and arm (0, 1, 0) that is (0, 0, -2), which Bullet turns into
    // spin through the inverse inertia. A point at the centre adds no spin.
    const btVector3 arm = toBt(worldPoint) - r.getCenterOfMassPosition();
    r.applyTorqueImpulse(arm.cross(change * btScalar(b->mass)));
}

void PhysicsWorld::setKinematic(BodyId id, bool kinematic) {
    BodyRecord* b = impl_->body(id);
    if (!b || b->kinematic == kinematic) return;
    b->kinematic = kinematic;
    impl_->applyBodyFlags(*b);
}
bool PhysicsWorld::isKinematic(BodyId id) const {
    const BodyRecord* b = impl_->body(id);
    return b && b->kinematic;
}

void PhysicsWorld::setUseGravity(BodyId id, bool useGravity) {
    BodyRecord* b = impl_->body(id);
    if (!b) return;
    b->useGravity = useGravity;
    impl_->applyBodyFlags(*b);
}
bool PhysicsWorld::usesGravity(BodyId id) const {
    const BodyRecord* b = impl_->body(id);
    return b && b->useGravity;
}

void PhysicsWorld::setFreezeY(BodyId id, bool freezeY) {
    BodyRecord* b = impl_->body(id);
    if (!b) return;
    b->freezeY = freezeY;
    impl_->applyBodyFlags(*b);
}
bool PhysicsWorld::freezesY(BodyId id) const {
    const BodyRecord* b = impl_->body(id);
    return b && b->freezeY;
}

void PhysicsWorld::setContinuous(BodyId id, bool continuous) {
    if (BodyRecord* b = impl_->body(id)) b->continuous = continuous;
}

void PhysicsWorld::setMass(BodyId id, float mass) {
    BodyRecord* b = impl_->body(id);
    if (!b || !(mass > 0) || !std::isfinite(mass)) return;
    b->mass = mass;
    // The rigid body holds its own mass data, so storing the number in the record is not enough.
    impl_->applyMassProps(*b);
}
float PhysicsWorld::mass(BodyId id) const {
    const BodyRecord* b = impl_->body(id);
    return b ? b->mass : 0.0f;
}

void PhysicsWorld::setDamping(BodyId id, float linearDamping, float angularDamping) {
    if (BodyRecord* b = impl_->body(id))
        b->rigid->setDamping(std::clamp(linearDamping, 0.0f, 1.0f), std::clamp(angularDamping, 0.0f, 1.0f));
}

// --- Layers, step, queries -------------------------------------------------------------------------------

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kPhysicsLayerCount || b >= kPhysicsLayerCount) return;
    PhysicsWorldImpl& w = *impl_;
    if (w.collides(a, b) == collide) return;
    // The matrix stores the pairs that do not collide, and both halves are written so the order of
    // the layers never matters.
    w.noCollide[a][b] = !collide;
    w.noCollide[b][a] = !collide;
    // Pairs Bullet already tracks were judged by the old matrix, so each live collider in either
    // layer has its pairs refreshed.
    for (const ColliderRecord& c : w.colliders)
        if (c.alive && (c.layer == a || c.layer == b)) w.refreshPairs(c);
}
bool PhysicsWorld::layersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= kPhysicsLayerCount || b >= kPhysicsLayerCount) return false;
    return impl_->collides(a, b);
}

void PhysicsWorld::simulate() {
    impl_->simulate(impl_->settings.fixedStep);
}
void PhysicsWorld::simulate(float seconds) {
    // Zero, negative, NaN and infinite lengths run no step at all, so the reports of the previous
    // step stay in place.
    if (seconds > 0 && std::isfinite(seconds)) impl_->simulate(seconds);
}

const std::vector<PhysicsReport>& PhysicsWorld::reports() const {
    return impl_->reports;
}

void PhysicsWorld::deliverReports(PhysicsListener& listener) {
    // Handlers may change the world; reports of colliders destroyed meanwhile are dropped.
    const std::vector<PhysicsReport>& all = impl_->reports;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const PhysicsReport& r = all[i];
        // Both handles are looked up just before each call. If a handler destroys B during the
        // report to A, the later report from B's side is skipped.
        if (impl_->collider(r.self) && impl_->collider(r.other)) listener.onPhysicsReport(r);
    }
}

int PhysicsWorld::lastSubsteps() const {
    return impl_->lastSubsteps;
}
std::uint64_t PhysicsWorld::stepCount() const {
    return impl_->steps;
}

std::optional<SweepHit> PhysicsWorld::sweep(BodyId id, Vec3 direction, float maxDistance) const {
    const BodyRecord* b = impl_->body(id);
    if (!b) return std::nullopt;
    // Only the body handle is checked here; the direction and distance reach the sweeper as given.
    return impl_->sweeper.run(*b, direction, maxDistance);
}

}  // namespace engine
