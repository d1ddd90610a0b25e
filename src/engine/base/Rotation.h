#pragma once

#include "engine/base/Vector.h"

#include <glm/ext/quaternion_float.hpp>

namespace hg {

/// A rotation; the default is none. `a * b` applies b first, and `rotation * vector` turns the vector.
/// The constructor takes w first.
using Quaternion = glm::quat;

inline bool IsFinite(Quaternion q) {
    return IsFinite(q.x) && IsFinite(q.y) && IsFinite(q.z) && IsFinite(q.w);
}

/// The opposite of a rotation of unit length.
inline Quaternion Inverse(Quaternion q) {
    return {q.w, -q.x, -q.y, -q.z};
}

/// Zero, or anything not finite, gives no rotation.
Quaternion Normalized(Quaternion q);

/// Applies z, then x, then y. Positive x looks down, positive y turns right.
Quaternion FromEuler(Vector3 degrees);
Quaternion FromEuler(float x, float y, float z);

/// Degrees within [0, 360). Looking straight up or down, the whole turn reads in y and z reads 0.
Vector3 ToEuler(Quaternion rotation);

/// The axis may have any length; a zero axis gives no rotation.
Quaternion AngleAxis(float degrees, Vector3 axis);

/// Points +Z along `forward`, with +Y as near to `up` as it can be. A zero `forward` gives no rotation.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);

/// The shortest rotation from one direction to another; none when either is zero.
Quaternion FromToRotation(Vector3 from, Vector3 to);

/// Blends the short way round at a steady rate. The factor is clamped to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float factor);

/// Cheaper than Slerp, and a little faster in the middle of a wide turn. The factor is clamped to 0..1.
Quaternion Lerp(Quaternion from, Quaternion to, float factor);

/// Turns toward the target without passing it.
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// Degrees within 0..180.
float Angle(Quaternion from, Quaternion to);

}  // namespace hg
