/*
 * Vector arithmetic for two and three dimensions, without state. Templates hold what both sizes
 * share, and plane angles are measured in space with z = 0. A direction too short to trust
 * normalizes to exactly zero, which callers can test for.
 */
#include "engine/base/Vector.h"

namespace hg {
namespace {

constexpr float ShortestDirection = 1e-6f;

template <typename V>
V UnitOrZero(V v) {
    const float length = Length(v);
    return length > ShortestDirection && IsFinite(length) ? v / length : V(0.0f);
}

template <typename V>
V StepTowards(V current, V target, float maxStep) {
    const float distance = Distance(current, target);
    // The second test matters for a negative step, which would otherwise divide by zero when
    // already at the target.
    if (distance <= maxStep || distance == 0.0f)
        return target;
    return current + (target - current) / distance * maxStep;
}

template <typename V>
V Shortened(V v, float maxLength) {
    return Length(v) > maxLength ? UnitOrZero(v) * maxLength : v;
}

}  // namespace

Vector2 Normalized(Vector2 v) {
    return UnitOrZero(v);
}

Vector3 Normalized(Vector3 v) {
    return UnitOrZero(v);
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vector2 ClampLength(Vector2 v, float maxLength) {
    return Shortened(v, maxLength);
}

Vector3 ClampLength(Vector3 v, float maxLength) {
    return Shortened(v, maxLength);
}

float Angle(Vector2 from, Vector2 to) {
    return Angle(Vector3(from, 0.0f), Vector3(to, 0.0f));
}

float Angle(Vector3 from, Vector3 to) {
    // Unlike the arc cosine of the dot product, this keeps its precision near 0 and 180 degrees.
    const float sine = Length(Cross(from, to));
    const float cosine = Dot(from, to);
    // Sine and cosine both carry the product of the two lengths, which cancels in atan2, so the
    // inputs need not be of unit length.
    return sine == 0.0f && cosine == 0.0f ? 0.0f : ToDegrees(std::atan2(sine, cosine));
}

float SignedAngle(Vector2 from, Vector2 to) {
    return SignedAngle(Vector3(from, 0.0f), Vector3(to, 0.0f), Axis::Forward);
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Exactly opposite vectors have a zero cross product, whose sign counts as +1, so they give
    // +180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 Project(Vector3 v, Vector3 direction) {
    const Vector3 unit = Normalized(direction);
    // A zero direction projects to zero, so ProjectOnPlane then returns `v` unchanged.
    return unit * Dot(v, unit);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    return v - Project(v, normal);
}

Vector3 Reflect(Vector3 v, Vector3 normal) {
    // The normal must have unit length, as its length enters twice. (1, -1, 0) against (0, 1, 0)
    // has a dot product of -1 and gives (1, 1, 0).
    return v - normal * (2.0f * Dot(v, normal));
}

Vector3 Perpendicular(Vector3 v) {
    // Crossing with an axis parallel to `v` would give zero. Comparing x with z avoids that: (0,
    // 0, 1) takes Right, (1, 0, 0) takes Forward.
    const Vector3 fartherAxis = std::abs(v.x) < std::abs(v.z) ? Axis::Right : Axis::Forward;
    return Normalized(Cross(v, fartherAxis));
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    // Each axis runs by itself, so one may stop at its target while the others still move.
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

}  // namespace hg
