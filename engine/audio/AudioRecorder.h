#pragma once
// What the headless audio "played": every play, one-shot, stop and loop change of an audio source and
// every vibration, in the order they happened, with the time (unscaled seconds), the source, the clip and
// the volume. There is no sound device; tests read this record.

#include <string>
#include <vector>

namespace engine {

enum class AudioAction { Play, PlayOneShot, Stop, LoopOn, LoopOff, Vibrate };

struct AudioEvent {
    double time = 0;  ///< unscaled seconds
    AudioAction action = AudioAction::Play;
    std::string source;  ///< "<object path>#<index of the source on its object>"; "" for a vibration
    std::string clip;    ///< clip name, "" when none
    float volume = 0;    ///< the volume in force, 0..1

    /// One stable line: "<time> <action> <source> <clip> <volume>", e.g. "0.5 play BgMusic#1 ButtonClick 1".
    std::string line() const;
};

class AudioRecorder {
  public:
    void record(AudioEvent event) { events_.push_back(std::move(event)); }
    const std::vector<AudioEvent>& events() const { return events_; }
    /// The events as lines, in order.
    std::vector<std::string> lines() const;
    /// Number of vibrations recorded.
    std::size_t vibrations() const;
    void clear() { events_.clear(); }

    /// "play", "playOneShot", "stop", "loopOn", "loopOff" or "vibrate".
    static const char* name(AudioAction action);

  private:
    std::vector<AudioEvent> events_;
};

}  // namespace engine
