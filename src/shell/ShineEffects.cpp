/*
 * Advances a time value each frame and writes it to the image's material; a shared base does the
 * sweep and two components decide when it runs. Without a material the writes are skipped while
 * the timing goes on.
 */
#include "shell/ShineEffects.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

void ShineSweep::Start() {
    if (auto* image = getComponent<engine::Image>()) mat = image->material();
    if (!mat) engine::Log::warning("the shine on \"" + name() + "\" has no material");
}

void ShineSweep::Write(float value) const {
    if (mat) mat->floats[kProperty] = value;
}

// Writes before adding dt: with 0.5 s frames from 0 it writes 0, 0.5 and so on up to 5, and in
// that last frame resets to 0 and returns true.
bool ShineSweep::Sweep(float dt) {
    Write(av);
    av += dt;
    if (av <= kSweepSeconds) return false;
    Write(0);
    shine = false;
    av = 0;
    return true;
}

void ShineEffect_GameIcon::Update() {
    const auto dt = static_cast<float>(engine().time().delta());
    if (shine) {
        Sweep(dt);
        return;
    }
    // The rest period counts in the same av, which Sweep left at 0.
    av += dt;
    if (av > kSweepSeconds) {
        shine = true;
        av = 0;
    }
}

void Shine_Hendler::Update() {
    if (shine) Sweep(static_cast<float>(engine().time().delta()));
}

void Shine_Hendler::Shine_Start() {
    engine::Log::info("___In the Shine Start" + name());
    Write(0);
    shine = true;
}

void Shine_Hendler::Shine_Stop() {
    Write(0);
    shine = false;
}
