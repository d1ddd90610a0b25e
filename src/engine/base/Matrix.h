#pragma once

#include "engine/base/Rotation.h"

#include <glm/ext/matrix_float4x4.hpp>

namespace hg {

/// Column-major; the default is the identity.
using Matrix4 = glm::mat4;

/// Scales, then rotates, then moves.
Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

/// A matrix that flattens space has no inverse, and gives the identity.
Matrix4 Inverse(const Matrix4& matrix);

inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return Vector3(matrix * Vector4(point, 1.0f));
}

/// Rotates and scales, without moving.
inline Vector3 TransformVector(const Matrix4& matrix, Vector3 vector) {
    return Vector3(matrix * Vector4(vector, 0.0f));
}

}  // namespace hg
