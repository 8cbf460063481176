/*
 * Loads the object-ball push from the scene's fields.
 */
#include "pool/Constant.h"

#include "engine/core/FieldReader.h"

void Constant::readFields(engine::FieldReader& fields) {
    fields.read("ballToBallForceFactor", ballToBallForceFactor);
}
