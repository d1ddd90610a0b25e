/*
 * Checks springs, easing curves and vector helpers against numbers worked out by hand. Springs are
 * driven by explicit FixedStep and FrameStep calls, so no game loop is involved and the step count
 * is exact. Easings are tested as plain functions and through Easer, which keeps its own progress
 * between calls.
 */
#include "engine/scene/Objects.h"
#include "framework/core/motion/Easings.h"
#include "framework/core/motion/Spring.h"
#include "framework/core/motion/VectorMath.h"
#include "support/EngineTest.h"
#include "support/Near.h"

#include <limits>

namespace hg {
namespace {

using Easings::Function;
using SpringTest = EngineTest;

TEST_F(SpringTest, ADistributedForceArrivesInEqualPartsAndEachMovesItOnceMore) {
    Spring spring;
    spring.AddForce({3, 0, 0}, 3);
    std::vector<float> positions;
    for (int step = 0; step < 4; ++step) {
        // The position is read after FrameStep and before FixedStep, so swapping the two would
        // shift the whole series. The readings grow by 1, 4, 6 and 3.
        spring.FrameStep();
        positions.push_back(spring.Position().x);
        spring.FixedStep();
    }
    EXPECT_THAT(positions, testing::ElementsAre(1.0f, 5.0f, 11.0f, 14.0f));
}

TEST_F(SpringTest, ItSettlesAtRestEvenAfterANaN) {
    Transform& transform = Objects::Create("Held").GetTransform();
    Spring spring(Spring::Type::OverrideLocalPosition, transform, {0, 1, 0});
    spring.Adjust(Spring::Data::Default());
    // The force is spread over 150 steps and 300 are run, which leaves the second half for
    // settling. A NaN that got into the spring's state would persist and spoil the final position.
    spring.AddForce({5, std::numeric_limits<float>::quiet_NaN(), 0}, 150);
    for (int step = 0; step < 300; ++step)
        spring.FixedStep();
    spring.FrameStep();
    EXPECT_TRUE(Near(transform.LocalPosition(), {0, 1, 0}));
}

TEST(Easings, EveryCurveRunsFromZeroToOne) {
    // The casts walk the enumerators by number, so BounceEaseInOut has to stay the last one for
    // each curve to be covered.
    for (int i = 0; i <= static_cast<int>(Function::BounceEaseInOut); ++i) {
        EXPECT_NEAR(Easings::Interpolate(0.0f, static_cast<Function>(i)), 0.0f, 1e-5f) << i;
        EXPECT_NEAR(Easings::Interpolate(1.0f, static_cast<Function>(i)), 1.0f, 1e-5f) << i;
    }
    // For the number 31 the input comes back unchanged.
    EXPECT_EQ(Easings::Interpolate(0.3f, static_cast<Function>(31)), 0.3f);
}

TEST(Easings, MatchValuesWorkedOutFromTheirClosedForms) {
    // For example, QuadraticEaseOut gives 1 - 0.3^2 = 0.91, and QuinticEaseInOut gives 1 - 16 *
    // 0.3^5 = 0.96112.
    const std::pair<Function, float> atSevenTenths[] = {
        {Function::QuadraticEaseOut, 0.91f},        {Function::QuinticEaseInOut, 0.96112f},
        {Function::SineEaseInOut, 0.79389f},        {Function::CircularEaseOut, 0.95394f},
        {Function::ExponentialEaseInOut, 0.96875f}, {Function::ElasticEaseOut, 1.00122f},
        {Function::BackEaseOut, 1.21571f},          {Function::BounceEaseInOut, 0.946f},
    };
    for (const auto& [function, expected] : atSevenTenths)
        EXPECT_NEAR(Easings::Interpolate(0.7f, function), expected, 1e-4f) << static_cast<int>(function);
}

TEST(Easer, WithNoDurationEndsAtTheFirstRealAdvance) {
    Easer easer(Function::SineEaseOut, 0.0f);
    EXPECT_NEAR(easer.Advance(0.0f), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(easer.Advance(0.001f), 1.0f);

    float time = 0.4f;
    EXPECT_FLOAT_EQ(Easings::Interpolate(time, 0.0f, 0.0f, false, Function::Linear), 0.4f);
    // The time is passed by reference: this call runs it down from 0.4 and must stop at 0 rather
    // than below.
    EXPECT_FLOAT_EQ(Easings::Interpolate(time, 0.0f, 0.001f, true, Function::Linear), 0.0f);
    EXPECT_EQ(time, 0.0f);
}

TEST(VectorMath, AnArchStopsOneSpaceShortOfItsEnd) {
    // The directions are a quarter turn apart and the three points sit at 0, 30 and 60 degrees,
    // leaving out 90. Their lengths, 2 and 5, have no effect, as the points lie on a circle of
    // radius 1.
    const std::vector<Vector3> arch = MATH_UTILS::GetArchVertices({0, 0, 2}, {5, 0, 0}, 10.0f, 1);
    ASSERT_EQ(arch.size(), 3U);
    EXPECT_TRUE(Near(arch[1], {0.5f, 0, 0.86603f}));
}

}  // namespace
}  // namespace hg
