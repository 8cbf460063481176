/*
 * Turns on/off requests into single +1 or -1 changes of the UI's count.
 */
#include "engine/ui/HitTargetCount.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void HitTargetCount::set(const Component& owner, bool on) {
    if (on == counted_) return;
    UiSystem* u = UiSystem::of(owner.object().engine());
    // Without a UI nothing was counted, so a later call can count afresh.
    if (!u) {
        counted_ = false;
        return;
    }
    u->countHitTarget(owner.object(), on ? 1 : -1);
    counted_ = on;
}

}  // namespace engine
