/*
 * Keeps scene objects and the physics world in agreement around each fixed step. The synced
 * position, rotation and stamp stored in each component link the two directions: syncTransforms
 * and pullPoses both record what they last passed on, so a move by hand can be told from a pose
 * the simulation wrote. Bodies and colliders are listed as plain pointers, so a component has to
 * be removed before its memory goes. Reports come back from the world by collider id and are
 * turned into hook calls on the components.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/HookCall.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

// Engines and their physics; the engine's fixed-step hook holds the only owning reference.
std::vector<std::pair<const Engine*, std::weak_ptr<Physics>>>& registry() {
    static std::vector<std::pair<const Engine*, std::weak_ptr<Physics>>> all;
    return all;
}

bool same(Vec3 a, Vec3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool same(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Equal to itself: no part is not a number.
bool comparable(Vec3 p, Quaternion q) {
    return same(p, p) && same(q, q);
}

PhysicsSettings settingsFor(const Engine& engine) {
    PhysicsSettings s;
    s.fixedStep = static_cast<float>(engine.time().fixedDelta());
    return s;
}

}  // namespace

SceneObject& Collision::object() const {
    // Needs collider to be set, which onPhysicsReport does for contact reports.
    return collider->object();
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

std::shared_ptr<Physics> Physics::of(Engine& engine) {
    auto& all = registry();
    // Expired entries go first, so an engine created at the address of a dead one gets a physics
    // of its own.
    std::erase_if(all, [](const auto& entry) { return entry.second.expired(); });
    for (const auto& [owner, physics] : all)
        if (owner == &engine) return physics.lock();
    auto physics = std::make_shared<Physics>(engine);
    // The hook's copy of the pointer keeps the physics alive; the registry entry is weak and would
    // not.
    engine.addPhaseHook(Phase::FixedStep, [physics] { physics->step(); });
    all.emplace_back(&engine, physics);
    return physics;
}

void Physics::registerComponents(ComponentRegistry& registry) {
    registry.add<Rigidbody>("Rigidbody");
    registry.add<SphereCollider>("SphereCollider");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<MeshCollider>("MeshCollider");
    registry.add<CollisionMatrix>("CollisionMatrix");
}

Physics::Physics(Engine& engine) : engine_(engine), world_(settingsFor(engine)) {
    bodies_.reserve(32);
    colliders_.reserve(64);
}

Physics::~Physics() {
    // Components that outlive the physics (engine shutdown) find it gone and do nothing.
    for (Rigidbody* b : bodies_) b->physics_.reset();
    for (Collider* c : colliders_) c->physics_.reset();
}

void Physics::syncTransforms() {
    // An unchanged pose stamp means the world values read back exactly as synced, so they are not computed
    // again. A value that never compares equal (not a number) keeps being compared.
    for (Rigidbody* b : bodies_) {
        const std::uint64_t stamp = b->transform().poseStamp();
        if (stamp == b->syncedStamp_) continue;
        const Vec3 p = b->transform().position();
        const Quaternion q = b->transform().rotation();
        b->syncedStamp_ = comparable(p, q) ? stamp : 0;
        // A new stamp does not prove a new pose: an object moved away and back ends up here, and
        // its body is left undisturbed.
        if (same(p, b->syncedPosition_) && same(q, b->syncedRotation_)) continue;
        world_.setPose(b->id_, p, q);
        b->syncedPosition_ = p;
        b->syncedRotation_ = q;
    }
    for (Collider* c : colliders_) {
        // Checked ahead of the pose tests, because a layer change has to reach the world even when
        // the object has not moved or its collider rides on a body.
        if (c->syncedLayer_ != c->object().layer()) {
            c->syncedLayer_ = c->object().layer();
            world_.setLayer(c->id_, c->syncedLayer_);
        }
        if (world_.bodyOf(c->id_)) continue;  // its body's pose is its own
        const std::uint64_t stamp = c->transform().poseStamp();
        if (stamp == c->syncedStamp_) continue;
        const Vec3 p = c->transform().position();
        const Quaternion q = c->transform().rotation();
        c->syncedStamp_ = comparable(p, q) ? stamp : 0;
        if (same(p, c->syncedPosition_) && same(q, c->syncedRotation_)) continue;
        Vec3 at;
        Quaternion turn;
        // The world wants the shape's centre while p is the object's origin. With centre (0, 1,
        // 0), no rotation and scale 1, an object at (2, 0, 0) puts the shape at (2, 1, 0).
        c->worldPose(at, turn);
        world_.setColliderPose(c->id_, at, turn);
        c->syncedPosition_ = p;
        c->syncedRotation_ = q;
    }
}

// Poses are pulled before the reports go out, so handlers find the objects where this step left
// them. Moves made by those handlers are picked up by the next sync.
void Physics::step() {
    syncTransforms();
    world_.simulate(static_cast<float>(engine_.time().fixedDelta()));
    pullPoses();
    world_.deliverReports(*this);
}

void Physics::pullPoses() {
    for (Rigidbody* b : bodies_) {
        // A kinematic body follows its object through syncTransforms, so nothing is written back
        // for it.
        if (b->kinematic_ || !world_.isActive(b->id_)) continue;
        const Vec3 p = world_.position(b->id_);
        const Quaternion q = world_.rotation(b->id_);
        b->transform().setPosition(p);
        b->transform().setRotation(q);
        // What the object reads back (after its parents) is what counts as unmoved next time.
        b->syncedPosition_ = b->transform().position();
        b->syncedRotation_ = b->transform().rotation();
        // Read after both setters, so the write-back itself does not look like a move by hand at
        // the next sync.
        b->syncedStamp_ = comparable(b->syncedPosition_, b->syncedRotation_) ? b->transform().poseStamp() : 0;
    }
}

Collider* Physics::colliderOf(ColliderId id) const {
    auto* c = static_cast<Collider*>(world_.owner(id));
    // Collider::Awake stores the owner as a Collider pointer, so the cast returns to the same
    // type. A collider that is no longer alive is reported as null.
    return c && c->alive() ? c : nullptr;
}

// Body and collider may be added in either order: whichever comes second finds the other's id set
// and attaches the two.
void Physics::add(Rigidbody& body) {
    bodies_.push_back(&body);
    Collider* c = body.object().getComponent<Collider>();
    if (c && c->id_ && !world_.bodyOf(c->id_)) world_.attach(c->id_, body.id_);
}

void Physics::remove(Rigidbody& body) {
    std::erase(bodies_, &body);
    world_.destroyBody(body.id_);
    // With the id cleared, attachedRigidbody on a collider of the same object returns null.
    body.id_ = {};
}

void Physics::add(Collider& collider) {
    colliders_.push_back(&collider);
    Rigidbody* body = collider.object().getComponent<Rigidbody>();
    if (!body || !body->id_ || !collider.id_) return;
    // The body keeps the collider it has. The extra one stays in the world unattached, and
    // syncTransforms moves it by its object's pose.
    if (world_.colliderOf(body->id_)) {
        Log::warning("physics: '" + collider.object().path() +
                     "' has more than one collider; only the first rides on its body");
        return;
    }
    if (!same(collider.center_, Vec3{}))
        Log::warning("physics: the collider centre of '" + collider.object().path() +
                     "' is ignored on a body");
    world_.attach(collider.id_, body->id_);
}

void Physics::remove(Collider& collider) {
    std::erase(colliders_, &collider);
    world_.destroyCollider(collider.id_);
    collider.id_ = {};
}

void Physics::onPhysicsReport(const PhysicsReport& report) {
    Collider* self = colliderOf(report.self);
    Collider* other = colliderOf(report.other);
    // Checked for each report, since a handler called for an earlier one may have destroyed or
    // deactivated an object. The receiving side has to be active in the hierarchy; the other side
    // is not tested for that.
    if (!self || !other || !self->object().activeInHierarchy()) return;
    // The list is out of date after OnEnable or once a destroyed handler was met.
    if (!self->handlersKnown_) self->findHandlers();
    if (self->handlers_.empty()) return;

    Collision collision;
    // Trigger reports leave the Collision empty, as their handlers are given the other collider
    // instead.
    const bool contact = report.kind == ReportKind::ContactBegin || report.kind == ReportKind::ContactPersist;
    if (contact) {
        collision.collider = other;
        collision.rigidbody = other->attachedRigidbody();
        collision.relativeVelocity = report.relativeVelocity;
        collision.contactCount = report.pointCount;
        collision.contacts = report.points;
    }
    // Goes by index and copies both halves of the entry before calling out, so no iterator or
    // reference into the list is held while a handler runs.
    for (std::size_t i = 0; i < self->handlers_.size(); ++i) {
        // A handler destroyed since the list was made is skipped (its memory may be gone) and the list
        // is made again at the next report.
        Component* component = self->handlers_[i].first.get();
        PhysicsHandler* handler = self->handlers_[i].second;
        if (!component) {
            self->handlersKnown_ = false;
            continue;
        }
        switch (report.kind) {
            case ReportKind::ContactBegin:
                callHook(*component, "OnCollisionEnter", [&] { handler->OnCollisionEnter(collision); });
                break;
            case ReportKind::ContactPersist:
                callHook(*component, "OnCollisionStay", [&] { handler->OnCollisionStay(collision); });
                break;
            case ReportKind::TriggerEnter:
                callHook(*component, "OnTriggerEnter", [&] { handler->OnTriggerEnter(*other); });
                break;
            case ReportKind::TriggerStay:
                callHook(*component, "OnTriggerStay", [&] { handler->OnTriggerStay(*other); });
                break;
        }
        if (!self->alive() || !other->alive()) return;  // a handler destroyed one of them
    }
}

}  // namespace engine
