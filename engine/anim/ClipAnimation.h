#pragma once
// A clip animation component: a set of named clips, one played at a time by name until its length has
// passed on scaled time (or until stopped; a looping clip plays on). Registered as "Animation".
//
// Scene fields: "clips" ([{"name": "WinningCrownAnim", "length": 1.5, "loop": false}, ...]),
// "playAutomatically" (plays the first clip when enabled).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class ClipAnimation : public Component {
  public:
    struct Clip {
        std::string name;
        float length = 1;
        bool loop = false;
    };

    /// Plays the clip from its start; false (logged) when it has no such clip.
    bool play(std::string_view clip);
    void stop();
    bool isPlaying() const { return !playing_.empty(); }
    bool isPlaying(std::string_view clip) const { return playing_ == clip; }
    /// The clip playing, "" when none.
    const std::string& playing() const { return playing_; }
    void addClip(Clip clip) { clips_.push_back(std::move(clip)); }
    const std::vector<Clip>& clips() const { return clips_; }

    /// P10: ends a clip whose length has passed.
    void step(double seconds);

    void readFields(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    const Clip* find(std::string_view name) const;

    std::vector<Clip> clips_;
    bool playAutomatically_ = false;
    std::string playing_;
    double time_ = 0;
};

}  // namespace engine
