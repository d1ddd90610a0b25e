#pragma once

#include "engine/scene/Transform.h"

namespace hg {

namespace Vector3Utils {

// These three only rotate: they neither move nor scale.
Vector3 LocalToWorld(const Transform& transform, Vector3 vector);
Vector3 WorldToLocal(const Transform& transform, Vector3 vector);
Vector3 Convert(Vector3 vector, const Transform& from, const Transform& to);

/// Varies each component by up to the share of itself that `jitter` gives for that axis.
Vector3 JitterVector(Vector3 vector, Vector3 jitter);

}  // namespace Vector3Utils

namespace MATH_UTILS {

/// Each NaN becomes 0.
Vector3 GetNaNSafeVector3(Vector3 vector);

/// An S-curve from 0 to 1, held outside that range.
float GetBezier(float time);

/// 3 to 100 unit directions, evenly spaced from the first direction to one space short of the second.
/// With `relativeTo` they are scaled and rotated by it. The radius has no effect.
std::vector<Vector3> GetArchVertices(Vector3 startDirection, Vector3 endDirection, float radius, int vertexCount,
                                     const Ref<Transform>& relativeTo = nullptr);

}  // namespace MATH_UTILS

}  // namespace hg
