/*
 * Constructs the modules' systems on one engine and names their component types in the global
 * registry.
 */
#include "engine/ui/Facilities.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UiModule.h"

namespace engine {

Facilities::Facilities(Engine& engine)
    : engine_(engine), assets_(engine), ui_(engine), tweens_(engine), animation_(engine), audio_(engine) {
    // Registration is static and independent of the systems above, so it can also be called
    // without a Facilities object.
    registerTypes();
}

void Facilities::registerTypes() {
    ComponentRegistry& r = ComponentRegistry::global();
    UiModule::registerTypes(r);
    r.add<Animator>("Animator");
    r.add<ClipAnimation>("Animation");
    r.add<AudioSource>("AudioSource").method("Play", &AudioSource::play).method("Stop", &AudioSource::stop);
}

}  // namespace engine
