#pragma once

#include "engine/base/Scalar.h"

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>

namespace hg {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

/// Space is left-handed.
namespace Axis {
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};
}  // namespace Axis

inline bool IsFinite(Vector2 v) {
    return IsFinite(v.x) && IsFinite(v.y);
}

inline bool IsFinite(Vector3 v) {
    return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z);
}

inline float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// Right crossed with up is forward.
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float LengthSquared(Vector2 v) {
    return Dot(v, v);
}

inline float LengthSquared(Vector3 v) {
    return Dot(v, v);
}

inline float Length(Vector2 v) {
    return std::sqrt(Dot(v, v));
}

inline float Length(Vector3 v) {
    return std::sqrt(Dot(v, v));
}

inline float Distance(Vector2 a, Vector2 b) {
    return Length(a - b);
}

inline float Distance(Vector3 a, Vector3 b) {
    return Length(a - b);
}

inline Vector3 LerpUnclamped(Vector3 from, Vector3 to, float factor) {
    return from + (to - from) * factor;
}

/// The factor is clamped to 0..1.
inline Vector2 Lerp(Vector2 from, Vector2 to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

inline Vector3 Lerp(Vector3 from, Vector3 to, float factor) {
    return LerpUnclamped(from, to, Clamp01(factor));
}

/// A vector that is too short to have a direction, or is not finite, gives zero.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);

/// Steps toward the target without passing it.
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

Vector2 ClampLength(Vector2 v, float maxLength);
Vector3 ClampLength(Vector3 v, float maxLength);

/// Degrees within 0..180; 0 when either vector is zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);

/// Degrees, counter-clockwise positive.
float SignedAngle(Vector2 from, Vector2 to);

/// The angle between the vectors, negative when the turn runs against the axis. About up, a right turn is positive.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// The part of a vector along a direction of any length; zero for a zero direction.
Vector3 Project(Vector3 v, Vector3 direction);

/// The part of a vector across a normal of any length.
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);

/// Bounces a vector off a plane with the given unit normal.
Vector3 Reflect(Vector3 v, Vector3 normal);

/// Some unit vector at a right angle to the given one; zero for zero.
Vector3 Perpendicular(Vector3 v);

/// Each component follows its target as the scalar SmoothDamp does.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

}  // namespace hg
