/*
 * Places a shadow object at its ball's position every frame and turns a decoration by an angle
 * scaled to frame time.
 */
#include "pool/TableDecor.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

void FakeShadowController::readFields(engine::FieldReader& fields) {
    fields.read("shadow", shadow);
}

void FakeShadowController::Start() {
    body = getComponent<engine::Rigidbody>();
    engine::SceneObject* tpl = shadow.empty() ? nullptr : engine().find(shadow);
    // Without a template no shadow is made, and Update then has nothing to move.
    if (!tpl) return;
    shadowCopy = engine().createObject(name() + "_Shadow", engine().find("Balls"));
    shadowCopy->transform().setPosition(tpl->transform().position());
    startZ = shadowCopy->transform().position().z;
}

void FakeShadowController::Update() {
    if (shadowCopy) shadowCopy->transform().setPosition(transform().position());
}

void Rotate::Start() {
    startAngles = transform().eulerAngles();
}

// Scaling by the frame's duration keeps the speed independent of frame rate: a 0.02 s frame turns
// 2 degrees.
void Rotate::Update() {
    transform().rotate(engine::Vec3::up(), kDegreesPerSecond * static_cast<float>(engine().time().delta()));
}
