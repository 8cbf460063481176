#pragma once
// The turn ring of one seat: a filled image that empties as the seconds run out, green until its last
// quarter and red in it, where the player's own turn hears the low-time sound once per start. It stays
// red and empty at zero until it is stopped, reset or started again.

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

class TimerAnim : public engine::Component {
  public:
    static constexpr engine::Color kGreen = engine::Color::bytes(0, 255, 0, 255);
    static constexpr engine::Color kRed = engine::Color::bytes(255, 0, 14, 255);

    /// The ring is counting.
    bool Timer_flag = false;
    /// Seconds left.
    float Current_Ammount = 0;
    /// The ring's full length in seconds.
    float End_Ammount = 0;
    /// Seconds counted down per second of game time.
    float speed = 1;
    /// The low-time sound has played for this start.
    bool check = false;

    /// Counts from `startTimer` seconds left of `endTimer`. More seconds left than the full length (a
    /// rejoin with a longer turn) start full.
    void StartTimerAnim(float startTimer, float endTimer);
    /// The ring to scale 0, not counting, full, 0 of 14 seconds.
    void reset_turn_timer();
    /// The fill the ring shows for these seconds: 0 for a full length of 0 or less, else within 0..1.
    static float FillOf(float current, float end);

    void Update() override;
};
