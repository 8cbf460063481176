/*
 * Copies the scene field into the engine's time settings on each Update, so a later change of the
 * field takes hold by itself.
 */
#include "shell/testTargetFrameRate.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"

void testTargetFrameRate::readFields(engine::FieldReader& fields) {
    fields.read("targetFrameRate", targetFrameRate);
}

void testTargetFrameRate::Update() {
    engine().time().setTargetFrameRate(targetFrameRate);
}
