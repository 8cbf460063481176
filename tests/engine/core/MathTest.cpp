// Vectors, quaternions, the Euler convention, transforms in a hierarchy, random numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/MathUtil.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

using namespace engine;

TEST(Math, RotationConventionIsYUpLeftHanded) {
    struct Case {
        Quaternion q;
        Vec3 in, out;
    } cases[] = {
        {Quaternion::euler(0, 90, 0), Vec3::forward(), Vec3::right()},  // +y turns +z toward +x
        {Quaternion::euler(90, 0, 0), Vec3::forward(), -Vec3::up()},    // +x turns +z toward -y
        {Quaternion::euler(0, 0, 90), Vec3::right(), Vec3::up()},       // +z turns +x toward +y
        {Quaternion::angleAxis(90, Vec3::up()), Vec3::forward(), Vec3::right()},
        {Quaternion::lookRotation(Vec3(0, 0, -5)), Vec3::forward(), Vec3(0, 0, -1)},
        {Quaternion::fromToRotation(Vec3::right(), Vec3::up()), Vec3::right(), Vec3::up()},
    };
    for (const auto& c : cases) {
        // Vec3 equality tolerates a squared distance below 1e-10, so the rounding of a rotation by
        // 90 degrees does not fail the comparison.
        const Vec3 r = c.q * c.in;
        EXPECT_EQ(r, c.out) << r.x << " " << r.y << " " << r.z;
    }
    EXPECT_EQ(Vec3::cross(Vec3::forward(), Vec3::up()), -Vec3::right());  // forward x up is left
}

TEST(Math, EulerComposesZThenXThenYAndReadsBackWhatWasSet) {
    const Vec3 angles(30, 45, 10);
    // The rightmost factor acts on a vector first: 10 degrees about z, then 30 about x, then 45
    // about y.
    const Quaternion composed = Quaternion::angleAxis(45, Vec3::up()) *
                                Quaternion::angleAxis(30, Vec3::right()) *
                                Quaternion::angleAxis(10, Vec3::forward());
    EXPECT_TRUE(Quaternion::euler(angles) == composed);
    // Each x lies within 90 degrees of zero (350 counts as -10). Past that, another set of angles
    // describes the same rotation, and what was set could not be told from what is read.
    for (Vec3 set :
         {Vec3(0, 0, 0), Vec3(30, 45, 10), Vec3(350, 200, 359), Vec3(10, 0, 270), Vec3(89, 1, 2)}) {
        const Vec3 back = Quaternion::euler(set).eulerAngles();
        EXPECT_NEAR(back.x, set.x, 1e-3);
        EXPECT_NEAR(back.y, set.y, 1e-3);
        EXPECT_NEAR(back.z, set.z, 1e-3);
    }
    // Angles read back from 0 up to 360, so -90 becomes 270 and -30 becomes 330. At x = -90 the y
    // and z turns share an axis, and the whole turn is expected in y.
    const Vec3 wrapped = Quaternion::euler(-90, -30, 0).eulerAngles();
    EXPECT_NEAR(wrapped.x, 270, 1e-3);
    EXPECT_NEAR(wrapped.y, 330, 1e-3);
}

TEST(Math, VectorHelpers) {
    EXPECT_EQ(Vec3().normalized(), Vec3());
    EXPECT_FLOAT_EQ(Vec3(3, 0, 4).normalized().magnitude(), 1);
    EXPECT_FLOAT_EQ(Vec3::angle(Vec3::right(), Vec3::forward()), 90);
    // A zero vector has no direction; the angle is defined as 0 instead of becoming NaN.
    EXPECT_FLOAT_EQ(Vec3::angle(Vec3(), Vec3::forward()), 0);
    EXPECT_EQ(Vec3::reflect(Vec3(1, -1, 0), Vec3::up()), Vec3(1, 1, 0));
    EXPECT_EQ(Vec3::moveTowards(Vec3(), Vec3(10, 0, 0), 3), Vec3(3, 0, 0));
    // The step of 3 is longer than the distance of 1, so the move stops at the target.
    EXPECT_EQ(Vec3::moveTowards(Vec3(), Vec3(1, 0, 0), 3), Vec3(1, 0, 0));
    // The factor is clamped to 1, otherwise the result would be (4, 4, 4).
    EXPECT_EQ(Vec3::lerp(Vec3(), Vec3(2, 2, 2), 2), Vec3(2, 2, 2));
    EXPECT_FLOAT_EQ(Vec3::distance(Vec3(1, 1, 1), Vec3(1, 1, 3)), 2);
    // A gap of about 1e-6 squares to 1e-12, inside the tolerance; the 1e-4 on the next line
    // squares to 1e-8, outside it.
    EXPECT_TRUE(Vec3(1, 2, 3) == Vec3(1, 2, 3.000001f));  // squared distance below 1e-10
    EXPECT_FALSE(Vec3(1, 2, 3) == Vec3(1, 2, 3.0001f));
    EXPECT_EQ(Vec2::moveTowards(Vec2(), Vec2(0, 5), 2), Vec2(0, 2));
    EXPECT_FLOAT_EQ(math::clamp01(1.5f), 1);
    EXPECT_FLOAT_EQ(math::moveTowards(1, 0, 0.25f), 0.75f);
    EXPECT_FLOAT_EQ(math::lerp(0, 10, -1), 0);
}

TEST(Math, RandomRangesAreHalfOpenAndSeedable) {
    // Both generators must be asked for the same draws in the same order, or their sequences drift
    // apart.
    Random r(7), same(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const float f = r.range(0.55f, 0.65f);
        EXPECT_GE(f, 0.55f);
        EXPECT_LT(f, 0.65f);
        const int n = r.range(0, 4);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 4);
        seen.insert(n);
        EXPECT_EQ(f, same.range(0.55f, 0.65f));
        EXPECT_EQ(n, same.range(0, 4));
    }
    EXPECT_EQ(seen.size(), 4u);
    // An empty range yields its lower bound.
    EXPECT_EQ(r.range(5, 5), 5);
    // This range holds the single float 1.0, so a result rounded up to the excluded bound would
    // show here.
    EXPECT_LT(r.range(1.0f, std::nextafter(1.0f, 2.0f)), std::nextafter(1.0f, 2.0f));
    Random a = Random::fresh(), b = Random::fresh();
    // With about 900 million possible values, two separately seeded generators agree by chance
    // almost never.
    EXPECT_NE(a.range(100000000, 999999999), b.range(100000000, 999999999));
}
