/*
 * Builds rotations from angles, axes and directions, and reads angles back out of them. Most of
 * the builders end in AboutUnitAxis, which needs an axis of unit length, so their callers
 * normalize first. Blends and matrix conversions pass through Normalized, which removes the length
 * error they pick up. No state is kept between calls.
 */
#include "engine/base/Rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace hg {
namespace {

/// Rounding noise around zero would otherwise read back as 359.9999.
float ToEulerDegrees(double radians) {
    constexpr double Noise = 5e-5;
    const double degrees = glm::degrees(radians);
    return std::abs(degrees) < Noise ? 0.0f : Repeat(static_cast<float>(degrees), 360.0f);
}

Quaternion AboutUnitAxis(float degrees, Vector3 axis) {
    // A quaternion holds half the angle it turns by: 90 degrees about +Y gives w = cos 45 = 0.707
    // and y = 0.707.
    const float half = ToRadians(degrees) * 0.5f;
    return {std::cos(half), axis * std::sin(half)};
}

}  // namespace

Quaternion Normalized(Quaternion q) {
    const float length = glm::length(q);
    return length > 0.0f && IsFinite(length) ? q / length : Quaternion();
}

Quaternion FromEuler(Vector3 degrees) {
    return AboutUnitAxis(degrees.y, Axis::Up) * AboutUnitAxis(degrees.x, Axis::Right) *
           AboutUnitAxis(degrees.z, Axis::Forward);
}

Quaternion FromEuler(float x, float y, float z) {
    return FromEuler(Vector3(x, y, z));
}

Vector3 ToEuler(Quaternion rotation) {
    constexpr double StraightUpOrDown = 1e-5;

    // Near the poles yaw and roll are ratios of tiny differences, which single precision would scramble.
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3& right = basis[0];
    const glm::dvec3& up = basis[1];
    const glm::dvec3& forward = basis[2];

    // The length of the horizontal part of forward. It is never negative, so the pitch stays
    // within -90..90 before it is wrapped: 30 degrees upward reads as 330.
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ToEulerDegrees(std::atan2(-forward.y, level));
    // With forward vertical, its x and z say nothing about yaw, so the turn is read from the right
    // axis instead.
    if (level < StraightUpOrDown)
        return {pitch, ToEulerDegrees(std::atan2(-right.z, right.x)), 0.0f};
    return {pitch, ToEulerDegrees(std::atan2(forward.x, forward.z)), ToEulerDegrees(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : AboutUnitAxis(degrees, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 ahead = Normalized(forward);
    const Vector3 right = Normalized(Cross(Normalized(up), ahead));
    // There is no right axis when `up` is parallel to `forward` or either is zero, so the roll is
    // left to the shortest turn.
    if (right == Vector3())
        return FromToRotation(Axis::Forward, ahead);
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(ahead, right), ahead)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    const Vector3 axis = Normalized(Cross(start, end));
    // Without an axis the directions are parallel, opposite or zero. Only opposite ones have a
    // negative dot product, and any perpendicular axis serves for their half turn.
    if (axis != Vector3())
        return AboutUnitAxis(Angle(start, end), axis);
    return Dot(start, end) < 0.0f ? AboutUnitAxis(180.0f, Perpendicular(start)) : Quaternion();
}

Quaternion Slerp(Quaternion from, Quaternion to, float factor) {
    return Normalized(glm::slerp(from, to, Clamp01(factor)));
}

Quaternion Lerp(Quaternion from, Quaternion to, float factor) {
    const float share = Clamp01(factor);
    // q and -q are the same rotation; flipping the target when the dot product is negative makes
    // the blend take the short way.
    return Normalized(from * (1.0f - share) + to * (share * Sign(glm::dot(from, to))));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The test for 0 keeps a negative step from dividing by zero. With 90 degrees to go and a step
    // of 30, the factor is 1/3.
    return angle <= maxDegrees || angle == 0.0f ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quaternion from, Quaternion to) {
    const Quaternion turn = Inverse(from) * to;
    // Taking |w| picks the shorter of the two ways round: a turn of 270 degrees has w = -0.707 and
    // reads as 90.
    return ToDegrees(2.0f * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

}  // namespace hg
