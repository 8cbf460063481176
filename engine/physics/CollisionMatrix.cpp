/*
 * Switches off collisions between the listed layer pairs on Awake and switches them on again on
 * destruction. The weak reference is set in Awake, so a component destroyed before that changes
 * nothing in the world.
 */
#include "engine/physics/CollisionMatrix.h"

#include "engine/core/FieldReader.h"
#include "engine/physics/Physics.h"

namespace engine {

CollisionMatrix::~CollisionMatrix() {
    auto physics = physics_.lock();
    if (!physics) return;
    for (auto [a, b] : ignore_) physics->world().setLayersCollide(a, b, true);
}

void CollisionMatrix::readFields(FieldReader& fields) {
    const nlohmann::ordered_json* list = fields.raw("ignore");
    if (!list) return;
    if (!list->is_array()) return fields.fail("ignore", "must be a list of layer pairs");
    for (const auto& pair : *list) {
        const bool ok = pair.is_array() && pair.size() == 2 && pair[0].is_number_integer() &&
                        pair[1].is_number_integer() && pair[0].get<int>() >= 0 &&
                        pair[0].get<int>() < kPhysicsLayerCount && pair[1].get<int>() >= 0 &&
                        pair[1].get<int>() < kPhysicsLayerCount;
        if (!ok) return fields.fail("ignore", "each entry must be two layers within 0..31");
        // Pairs are appended as they pass, so those ahead of a bad entry are already in the list
        // when reading stops there.
        ignore_.emplace_back(pair[0].get<int>(), pair[1].get<int>());
    }
}

void CollisionMatrix::Awake() {
    auto physics = Physics::of(engine());
    for (auto [a, b] : ignore_) physics->world().setLayersCollide(a, b, false);
    physics_ = physics;
}

}  // namespace engine
