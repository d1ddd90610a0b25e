/*
 * Pins down the edge cases of the number helpers: reversed ranges, NaN, overflow, ties and
 * wrapping. Exact results are compared where the inputs allow it, while noise and random
 * directions are judged over many samples against loose bounds.
 */
#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Noise.h"
#include "engine/base/Random.h"
#include "engine/base/Scalar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

namespace hg {
namespace {

TEST(Scalar, ClampsAndBlendsAtTheEdges) {
    // With the bounds reversed, the first one that the value violates wins: 1 is below 5, and 6 is
    // above 3.
    EXPECT_EQ(Clamp(1, 5, 3), 5);
    EXPECT_EQ(Clamp(6, 5, 3), 3);
    EXPECT_EQ(Lerp(2.0f, 4.0f, 7.0f), 4.0f);
    EXPECT_EQ(InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_EQ(Sign(-0.0f), 1.0f);
    EXPECT_EQ(MoveTowards(1.0f, 0.0f, 5.0f), 0.0f);
}

TEST(Scalar, RoundsHalvesToEvenAndSaturates) {
    const std::pair<float, int> cases[] = {{0.5f, 0},       {1.5f, 2},        {2.5f, 2},           {-2.5f, -2},
                                           {3e9f, INT_MAX}, {-3e9f, INT_MIN}, {INFINITY, INT_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_EQ(ToInt(-1.9f), -1);
}

TEST(Scalar, WrapsAnglesTheShortWay) {
    EXPECT_EQ(Repeat(-10.0f, 360.0f), 350.0f);
    // Adding 360 to so small a negative number rounds to 360 itself, which is outside the range
    // and must become 0.
    EXPECT_EQ(Repeat(-1e-9f, 360.0f), 0.0f);
    EXPECT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_EQ(DeltaAngle(180.0f, 0.0f), 180.0f);
    // The short way from 10 to 350 is -20, and a quarter of it leads to 5.
    EXPECT_EQ(LerpAngle(10.0f, 350.0f, 0.25f), 5.0f);
}

TEST(Scalar, SmoothDampIgnoresTheFrameRateAndNeverOvershoots) {
    const auto afterOneSecond = [](int frames, float velocity) {
        float value = 0.0f;
        for (int frame = 0; frame < frames; ++frame) {
            value = SmoothDamp(value, 10.0f, velocity, 0.5f, 1.0f / frames);
            EXPECT_LE(value, 10.0f);
        }
        return value;
    };
    EXPECT_NEAR(afterOneSecond(20, 0.0f), afterOneSecond(200, 0.0f), 1e-3f);
    // So fast a start would shoot past the target; it must end exactly on it.
    EXPECT_EQ(afterOneSecond(60, 500.0f), 10.0f);
}

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
    // The keys are given out of order and must be sorted by time. At 0.2, a quarter of the way to
    // 0.8, flat tangents give 1 - 0.5 * 0.15625 = 0.921875.
    const Curve eased({{1.0f, 0.0f}, {0.0f, 1.0f}, {0.8f, 0.5f}});
    const std::pair<float, float> cases[] = {{-0.2f, 1.0f}, {0.2f, 0.921875f}, {0.8f, 0.5f}, {9.0f, 0.0f}, {NAN, 1.0f}};
    for (const auto& [time, value] : cases)
        EXPECT_FLOAT_EQ(eased.Evaluate(time), value) << time;

    EXPECT_FLOAT_EQ(Curve::Linear(2.0f, 0.0f, 6.0f, 8.0f).Evaluate(3.0f), 2.0f);
    EXPECT_EQ(Curve::Linear(1.0f, 1.0f, 1.0f, 1.0f).Evaluate(1.0f), 1.0f);
    EXPECT_EQ(Curve().Evaluate(0.5f), 0.0f);
}

TEST(Color, BytesSurviveTheRoundTripAndBrightChannelsSaturate) {
    for (int level = 0; level < 256; ++level) {
        const Color32 color{.G = static_cast<std::uint8_t>(level)};
        EXPECT_EQ(ToColor32(ToColor(color)), color);
    }
    // NaN becomes 0, and the alpha left unset comes out opaque.
    EXPECT_EQ(ToColor32({2.0f, -1.0f, NAN}), (Color32{255, 0, 0, 255}));
}

TEST(Noise, IsSmoothAndSpreadsAroundOneHalf) {
    float lowest = 1.0f;
    float highest = 0.0f;
    for (float x = -50.0f; x < 50.0f; x += 0.01f) {
        const float value = PerlinNoise(x, x * 0.7f + 3.0f);
        ASSERT_NEAR(value, PerlinNoise(x + 0.01f, x * 0.7f + 3.01f), 0.03f) << x;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
}

TEST(Random, IntegerRangesLeaveOutTheirUpperBound) {
    const auto outcomes = [](int min, int max) {
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw)
            seen.insert(Random::Range(min, max));
        return seen;
    };
    EXPECT_EQ(outcomes(-1, 2), (std::set{-1, 0, 1}));
    EXPECT_EQ(outcomes(4, 4), (std::set{4}));
    // A reversed range counts down from its first bound and still leaves out the second.
    EXPECT_EQ(outcomes(3, 1), (std::set{2, 3}));
    // The width of this range does not fit in an int. Among so many values, a repeat within 200
    // draws is very unlikely.
    EXPECT_EQ(outcomes(INT_MIN, INT_MAX).size(), 200u);
}

TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
    Random::Seed(42);
    // These values fix the sequence itself, so a change to the generator's algorithm fails here.
    for (const int expected : {761, 418, 448, 266})
        EXPECT_EQ(Random::Range(0, 1000), expected);
}

TEST(Random, DirectionsAndRotationsFavourNoSide) {
    constexpr int Draws = 4000;
    RandomGenerator generator(7);
    Vector3 directions;
    Vector3 turned;
    for (int draw = 0; draw < Draws; ++draw) {
        ASSERT_LE(Length(generator.InsideUnitSphere()), 1.0f);
        directions += generator.OnUnitSphere();
        turned += generator.Rotation() * Axis::Forward;
    }
    // Evenly spread directions nearly cancel out: the mean of 4000 has a length near 1 /
    // sqrt(4000), about 0.016.
    EXPECT_LT(Length(directions) / Draws, 0.05f);
    EXPECT_LT(Length(turned) / Draws, 0.05f);
}

}  // namespace
}  // namespace hg
