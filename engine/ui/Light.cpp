/*
 * Loads a light's intensity from the scene's fields.
 */
#include "engine/ui/Light.h"

#include "engine/core/FieldReader.h"

namespace engine {

void Light::readFields(FieldReader& f) {
    f.read("intensity", intensity_);
}

}  // namespace engine
