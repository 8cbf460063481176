/*
 * Times named clips rather than moving anything itself: play picks a clip and zeroes the clock,
 * step advances it, and a clip that does not loop stops once its length is reached. The component
 * is added to the AnimationSystem when enabled and removed when disabled. An empty playing_ means
 * that nothing is playing.
 */
#include "engine/anim/ClipAnimation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"

namespace engine {

const ClipAnimation::Clip* ClipAnimation::find(std::string_view name) const {
    for (const auto& c : clips_) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

bool ClipAnimation::play(std::string_view clip) {
    if (!find(clip)) {
        Log::warning("animation \"" + object().path() + "\": no clip \"" + std::string(clip) + "\"");
        return false;
    }
    playing_ = std::string(clip);
    time_ = 0;
    return true;
}

void ClipAnimation::stop() {
    playing_.clear();
    time_ = 0;
}

void ClipAnimation::step(double seconds) {
    const Clip* c = playing_.empty() ? nullptr : find(playing_);
    if (!c) return;
    time_ += seconds;
    if (!c->loop && time_ >= c->length) stop();
}

void ClipAnimation::readFields(FieldReader& f) {
    f.read("playAutomatically", playAutomatically_);
    const auto* list = f.raw("clips");
    if (!list) return;
    if (!list->is_array()) return f.fail("clips", "must be a list");
    for (const auto& e : *list) {
        const Json* n = getField(e, "name");
        const Json* len = getField(e, "length");
        const Json* loop = getField(e, "loop");
        // A bad entry ends the reading, but the clips appended before it stay. The length may be
        // left out and is then 1 second; a missing loop is false.
        if (!n || !n->is_string() || (len && !len->is_number()) || (loop && !loop->is_boolean())) {
            return f.fail("clips",
                          "each clip needs a \"name\", a numeric \"length\" and a true/false \"loop\"");
        }
        clips_.push_back({n->get<std::string>(), len ? len->get<float>() : 1.0f, loop && loop->get<bool>()});
    }
}

void ClipAnimation::OnEnable() {
    if (AnimationSystem* a = AnimationSystem::of(object().engine())) a->add(*this);
    if (playAutomatically_ && !clips_.empty()) play(clips_.front().name);
}

// playing_ and time_ are left as they are, so enabling again without automatic play keeps the clip
// and its position.
void ClipAnimation::OnDisable() {
    if (AnimationSystem* a = AnimationSystem::of(object().engine())) a->remove(*this);
}

}  // namespace engine
