/*
 * Pins down the conventions that the vector, rotation and matrix helpers share: Y is up, Z is
 * forward, X is right, and a positive turn about Y takes forward to right. Degenerate input must
 * give one exact fallback value, so those checks use plain equality, while computed results are
 * compared through Near or a small angle. Later tests build on earlier conventions, since the
 * blends and the matrix get their rotations from FromEuler.
 */
#include "engine/base/Matrix.h"
#include "engine/base/Random.h"
#include "engine/base/Rotation.h"
#include "support/Near.h"

namespace hg {
namespace {

TEST(Vector, ZeroHasNoDirectionAndMakesNoNaN) {
    const Vector3 zero;
    EXPECT_EQ(Normalized(zero), zero);
    // Dividing infinity by an infinite length would give NaN, so a vector without a finite length
    // counts as having no direction.
    EXPECT_EQ(Normalized(Vector3(INFINITY, 0, 0)), zero);
    EXPECT_EQ(Angle(zero, Vector3(-1.0f)), 0.0f);
    EXPECT_EQ(ProjectOnPlane(Axis::Up, zero), Axis::Up);
    // A negative step moves away from the target, but here start and target coincide and there is
    // no direction to back off in.
    EXPECT_EQ(MoveTowards(zero, zero, -1.0f), zero);
    EXPECT_EQ(LookRotation(zero), Quaternion());
    EXPECT_EQ(AngleAxis(30.0f, zero), Quaternion());
    EXPECT_EQ(FromToRotation(zero, Axis::Up), Quaternion());
}

TEST(Vector, SignedAnglesAreRightTurnsInSpaceAndCounterClockwiseOnScreen) {
    EXPECT_FLOAT_EQ(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90.0f);
    EXPECT_FLOAT_EQ(SignedAngle(Axis::Forward, Vector3(-3, 0, 3), Axis::Up), -45.0f);
    EXPECT_FLOAT_EQ(SignedAngle(Vector2(0, 1), Vector2(-1, 0)), 90.0f);
}

TEST(Rotation, EulerAnglesApplyZThenXThenY) {
    EXPECT_TRUE(Near(FromEuler(90, 0, 0) * Axis::Forward, Axis::Down));
    EXPECT_TRUE(Near(FromEuler(0, 90, 0) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(Near(FromEuler(0, 0, 90) * Axis::Right, Axis::Up));
    // Z first takes right to up, then X takes up to forward. With X first, right would stay put
    // and Z would leave it at up.
    EXPECT_TRUE(Near(FromEuler(90, 0, 90) * Axis::Right, Axis::Forward));
    EXPECT_TRUE(Near(FromEuler(90, 90, 0) * Axis::Up, Axis::Right));
}

TEST(Rotation, EulerAnglesReadBackWithinOneTurn) {
    // Angles read back from 0 up to 360, so -10 becomes 350. An X beyond 90 returns as an equal
    // rotation with X within 90 of level, as 120 does. At X = 90 the Y and Z turns share an axis
    // and only 50 - 20 = 30 remains, reported as Y; at -90 it is the sum, 70.
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},  {{-10, -20, -30}, {350, 340, 330}},
                                                 {{0, 360, 0}, {0, 0, 0}},      {{40, 123, 0}, {40, 123, 0}},
                                                 {{120, 0, 0}, {60, 180, 180}}, {{90, 50, 20}, {90, 30, 0}},
                                                 {{-90, 50, 20}, {270, 70, 0}}};
    for (const auto& [written, read] : cases)
        EXPECT_TRUE(Near(ToEuler(FromEuler(written)), read, 1e-3f));
}

TEST(Rotation, AnyRotationSurvivesEulerAnglesAndLookRotation) {
    RandomGenerator generator(1);
    for (int draw = 0; draw < 1000; ++draw) {
        // Draws X on both sides of 90, where Y and Z nearly merge and reading the angles back is
        // least stable.
        const Quaternion nearPole = FromEuler(generator.Range(89.99f, 90.01f), generator.Range(0.0f, 360.0f), 25.0f);
        for (const Quaternion rotation : {generator.Rotation(), nearPole}) {
            ASSERT_LT(Angle(FromEuler(ToEuler(rotation)), rotation), 0.01f);
            ASSERT_LT(Angle(LookRotation(rotation * Axis::Forward, rotation * Axis::Up), rotation), 0.01f);
        }
    }
}

TEST(Rotation, AimsAlongAndAgainstItsReferenceAxes) {
    for (const Vector3 direction : {Axis::Up, Axis::Down, Axis::Back, Axis::Forward, Axis::Left}) {
        EXPECT_TRUE(Near(LookRotation(direction * 3.0f) * Axis::Forward, direction));
        EXPECT_TRUE(Near(FromToRotation(Axis::Up, direction) * Axis::Up, direction));
    }
}

TEST(Rotation, BlendsTheShortWayAndStopsAtTheTarget) {
    // From 350 to 30 is 40 degrees through zero, so halfway is 10 and a 15 degree step ends at 5.
    // A step of 41 overshoots and must give the target itself, bit for bit.
    const Quaternion from = FromEuler(0, 350, 0);
    const Quaternion to = FromEuler(0, 30, 0);
    EXPECT_TRUE(Near(ToEuler(Slerp(from, to, 0.5f)), {0, 10, 0}));
    EXPECT_TRUE(Near(ToEuler(Lerp(from, to, 0.5f)), {0, 10, 0}));
    EXPECT_TRUE(Near(ToEuler(Slerp(from, to, 3.0f)), {0, 30, 0}));
    EXPECT_TRUE(Near(ToEuler(RotateTowards(from, to, 15.0f)), {0, 5, 0}));
    EXPECT_EQ(RotateTowards(from, to, 41.0f), to);
}

TEST(Matrix, ScalesThenRotatesThenMoves) {
    const Matrix4 matrix = ComposeMatrix({1, 2, 3}, FromEuler(0, 90, 0), {1, 1, 5});
    // Forward is scaled to (0, 0, 5), turned to (5, 0, 0), then moved to (6, 2, 3).
    EXPECT_TRUE(Near(TransformPoint(matrix, Axis::Forward), {6, 2, 3}));
    EXPECT_TRUE(Near(TransformPoint(Inverse(matrix), {6, 2, 3}), Axis::Forward));
    // A zero scale flattens Y and cannot be undone, so the inverse falls back to the identity.
    EXPECT_EQ(Inverse(ComposeMatrix({}, {}, {1, 0, 1})), Matrix4());
}

}  // namespace
}  // namespace hg
