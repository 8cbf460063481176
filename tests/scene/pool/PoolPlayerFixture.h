#pragma once
// Scene "Pool" played through the player's input only: the aim by drags across the table, the shot by the
// power knob, the cue ball placed by its handler (the runner's "pool" commands do the same).

#include <cmath>

#include "PoolPlayer.h"
#include "PoolSceneFixture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/UiSystem.h"
#include "pool/CueBallMoveHandler.h"
#include "pool/DrawLineHandler.h"
#include "pool/StickController.h"
#include "pool/StickDragController.h"
#include "pool/UserController.h"

namespace pooltest {

class PoolPlay : public PoolScene {
  protected:
    engine::UiSystem& ui() { return need(engine::UiSystem::of(engine())); }
    /// Turns the aim to `heading` degrees (0 along +z, 90 along +x) by drags; false when it gave up.
    bool aim(float heading) {
        poolplayer::Aim a(engine(), ui().input(), heading);
        for (int f = 0; f < 3000; ++f) {
            if (a.step()) return a.error.empty();
            frames(1);
        }
        return false;
    }
    bool aimAt(const std::string& ball) { return aim(poolplayer::HeadingTo(engine(), ball)); }
    void drain() {
        while (ui().driver().busy()) frames(1);
        frames(2);
    }
    /// Presses the knob, drags it to `power`'s band and releases it.
    void shoot(float power) {
        ASSERT_EQ(poolplayer::Shoot(engine(), ui().driver(), power), "");
        drain();
    }
    void place(float x, float z) {
        ASSERT_EQ(poolplayer::Place(engine(), ui().driver(), x, z), "");
        drain();
    }
    bool rest(double seconds = 60) {
        return runUntil([&] { return atRest() && !gp().IsRolling(); }, seconds);
    }
    UserController& seats() { return *UserController::Inst; }
};

}  // namespace pooltest
