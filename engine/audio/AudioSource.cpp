/*
 * Models playback without sound: it tracks by clock time whether the main clip or one-shots are
 * still running, and records each change. readFields stores the clip path, Awake resolves it, and
 * OnEnable may then start it, so that order matters. playing_ covers both kinds of sound;
 * checkEnded recomputes it from main_ and oneShotsUntil_.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AssetLookup.h"

namespace engine {

double AudioSource::now() const {
    const Engine* e = object().engine();
    return e ? e->time().unscaledTime() : 0;
}

// The index tells apart several sources on one object: the second is labelled "path#1".
std::string AudioSource::label() const {
    std::size_t index = 0;
    const auto sources = object().getComponents<AudioSource>();
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (sources[i] == this) index = i;
    }
    return object().path() + "#" + std::to_string(index);
}

void AudioSource::record(int action, const std::string& clip, float volume) const {
    // Without an audio system the event is dropped, but the source's own state still changes.
    if (AudioSystem* a = AudioSystem::of(object().engine())) {
        a->recorder().record({now(), static_cast<AudioAction>(action), label(), clip, volume});
    }
}

void AudioSource::setVolume(float v) {
    // NaN is tested first because it fails both comparisons and would otherwise be stored as the
    // volume.
    volume_ = std::isnan(v) ? 0 : (v < 0 ? 0 : (v > 1 ? 1 : v));
}

void AudioSource::setLoop(bool on) {
    if (on == loop_) return;
    loop_ = on;
    record(static_cast<int>(on ? AudioAction::LoopOn : AudioAction::LoopOff), clip_ ? clip_->name : "",
           volume_);
}

void AudioSource::play() {
    if (!clip_) {
        Log::warning("audio source \"" + label() + "\" played without a clip");
        return;
    }
    main_ = playing_ = true;
    startedAt_ = now();
    record(static_cast<int>(AudioAction::Play), clip_->name, volume_);
    if (AudioSystem* a = AudioSystem::of(object().engine())) a->playing(*this);
}

void AudioSource::stop() {
    // Remembered before the flags are cleared, so stopping or disabling a silent source records
    // nothing.
    const bool was = playing_;
    main_ = playing_ = false;
    oneShotsUntil_ = 0;
    if (was) record(static_cast<int>(AudioAction::Stop), clip_ ? clip_->name : "", volume_);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float scale) {
    if (!clip) return;
    // The scale is clamped to 0..1 and can only lower the source's volume: volume 0.5 with scale 3
    // stays 0.5.
    const float v = std::isnan(scale) ? 0 : volume_ * (scale < 0 ? 0 : (scale > 1 ? 1 : scale));
    // Overlapping one-shots share the latest end time. At time 10 a 2-second clip gives 12, but an
    // earlier end of 13 stands.
    oneShotsUntil_ = std::max(oneShotsUntil_, now() + clip->duration);
    playing_ = true;
    record(static_cast<int>(AudioAction::PlayOneShot), clip->name, v);
    if (AudioSystem* a = AudioSystem::of(object().engine())) a->playing(*this);
}

double AudioSource::time() const {
    return main_ ? now() - startedAt_ : 0;
}

void AudioSource::checkEnded(double t) {
    // A looping clip does not end here. The small tolerance absorbs rounding, so a clip due at 1.5
    // also ends at 1.4999999995.
    if (main_ && !loop_ && (!clip_ || t + 1e-9 >= startedAt_ + clip_->duration)) main_ = false;
    if (oneShotsUntil_ > 0 && t + 1e-9 >= oneShotsUntil_) oneShotsUntil_ = 0;
    playing_ = main_ || oneShotsUntil_ > 0;
}

void AudioSource::readFields(FieldReader& f) {
    f.read("clip", clipPath_);
    // Starts from the current volume, so it is kept if the read leaves v alone, and goes through
    // setVolume for clamping. loop_ is set directly, so loading records no loop event.
    float v = volume_;
    f.read("volume", v);
    setVolume(v);
    f.read("loop", loop_);
    f.read("playOnAwake", playOnAwake_);
}

void AudioSource::Awake() {
    if (!clipPath_.empty()) clip_ = AssetLookup::audioClipFor(object(), clipPath_, "audio source");
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::OnDisable() {
    stop();
}

}  // namespace engine
