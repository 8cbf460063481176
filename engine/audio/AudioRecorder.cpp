/*
 * Turns recorded audio events into stable text lines and counts the vibrations among them.
 */
#include "engine/audio/AudioRecorder.h"

#include <algorithm>

#include "engine/core/Numbers.h"

namespace engine {

// A vibration has just a time and an action, as in "2.5 vibrate". Other events have five fields,
// with "-" for a missing clip so that the volume keeps its position.
std::string AudioEvent::line() const {
    std::string out = formatDouble(time) + " " + AudioRecorder::name(action);
    if (action == AudioAction::Vibrate) return out;
    out += " " + source + " " + (clip.empty() ? "-" : clip) + " " + formatFloat(volume);
    return out;
}

std::vector<std::string> AudioRecorder::lines() const {
    std::vector<std::string> out;
    out.reserve(events_.size());
    for (const auto& e : events_) out.push_back(e.line());
    return out;
}

std::size_t AudioRecorder::vibrations() const {
    return static_cast<std::size_t>(std::count_if(events_.begin(), events_.end(), [](const AudioEvent& e) {
        return e.action == AudioAction::Vibrate;
    }));
}

const char* AudioRecorder::name(AudioAction action) {
    switch (action) {
        case AudioAction::Play:
            return "play";
        case AudioAction::PlayOneShot:
            return "playOneShot";
        case AudioAction::Stop:
            return "stop";
        case AudioAction::LoopOn:
            return "loopOn";
        case AudioAction::LoopOff:
            return "loopOff";
        case AudioAction::Vibrate:
            return "vibrate";
    }
    // Reached only by a value outside the enumerators, which is possible because
    // AudioSource::record casts from an int.
    return "?";
}

}  // namespace engine
