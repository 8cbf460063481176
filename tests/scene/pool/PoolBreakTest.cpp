// The Pool scene under the physics: a break to rest, pocket paths, the rail, scratches.

#include <cstdio>

#include "PoolSceneFixture.h"

namespace pooltest {
namespace {

class PoolBreak : public PoolScene {};

TEST_F(PoolBreak, Explore) {
    open();
    strikeAt("1", 1.0f);
    bool rested = runUntil([&] { return atRest(); }, 60);
    std::printf("rested %d t=%f\n", rested, engine().time().time());
    for (int i = 1; i <= 15; ++i) {
        const std::string n = std::to_string(i);
        const auto p = pos(n);
        std::printf("%s %.3f %.3f %.3f potted %d grill %d end %d\n", n.c_str(), p.x, p.y, p.z, ball(n).IsBallPoted,
                    ball(n).IsBallOnGrill, ball(n).IsBallTouch_End);
    }
    const auto c = pos("CueBall");
    std::printf("cue %.3f %.3f %.3f poted %d grill %d parked %d\n", c.x, c.y, c.z, cue().IsCueBallPoted,
                cue().IsCueBallOnGrill, cue().canCreateNewBall);
    for (auto* o : gp().AllPotedBall_List) std::printf("potted %s\n", o->name().c_str());
}

}  // namespace
}  // namespace pooltest
