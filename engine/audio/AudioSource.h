#pragma once
// An audio source on a scene object (an object may have several; they keep their component order).
// Headless nothing sounds: every play, one-shot, stop and loop change goes to the engine's recorder. A
// source plays from the start each time it is played, cutting what it played before; a non-looping
// source stops playing once its clip's duration has passed on unscaled time (checked in phase P10).
//
// Scene fields: "clip" (resource path, e.g. "Audio/ButtonClick"), "volume" (0..1), "loop",
// "playOnAwake" (plays whenever it becomes enabled on an active object).

#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    /// Puts a clip on the source (it plays at the next play); null removes it.
    void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    /// Clamped to 0..1 (NaN gives 0).
    void setVolume(float v);
    bool loop() const { return loop_; }
    void setLoop(bool on);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    /// Plays the clip from its start; without a clip nothing plays (logged).
    void play();
    void stop();
    /// Plays a clip once over whatever the source plays, at volume x `scale`.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float scale = 1);
    /// True from play until stop, or until the clip's duration has passed (never ending while looping).
    bool isPlaying() const { return playing_; }
    /// Unscaled seconds since the clip started.
    double time() const;

    /// "<object path>#<index of this source on its object>".
    std::string label() const;
    /// P10: stops when the clip has ended.
    void checkEnded(double now);

    void readFields(FieldReader& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void record(int action, const std::string& clip, float volume) const;
    double now() const;

    std::shared_ptr<const AudioClip> clip_;
    std::string clipPath_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool playing_ = false;  // the main clip or a one-shot
    bool main_ = false;     // the main clip
    double startedAt_ = 0;
    double oneShotsUntil_ = 0;
};

}  // namespace engine
