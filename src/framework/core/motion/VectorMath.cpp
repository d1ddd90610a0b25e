/*
 * Small vector helpers for motion code: changes of space, random variation, NaN removal, an easing
 * curve and arcs of directions. They keep no state of their own.
 */
#include "framework/core/motion/VectorMath.h"

#include "engine/base/Random.h"

#include <algorithm>

namespace hg {

Vector3 Vector3Utils::LocalToWorld(const Transform& transform, Vector3 vector) {
    return transform.DirectionToWorld(vector);
}

Vector3 Vector3Utils::WorldToLocal(const Transform& transform, Vector3 vector) {
    return transform.DirectionToLocal(vector);
}

Vector3 Vector3Utils::Convert(Vector3 vector, const Transform& from, const Transform& to) {
    return WorldToLocal(to, LocalToWorld(from, vector));
}

Vector3 Vector3Utils::JitterVector(Vector3 vector, Vector3 jitter) {
    // A component of 2 with a jitter of 0.1 ends between 1.8 and 2.2. A component of 0 stays 0.
    for (int axis = 0; axis < Vector3::length(); ++axis)
        vector[axis] += vector[axis] * Random::Range(-jitter[axis], jitter[axis]);
    return vector;
}

Vector3 MATH_UTILS::GetNaNSafeVector3(Vector3 vector) {
    // Only NaN is replaced; infinities pass through.
    const auto safe = [](float value) { return std::isnan(value) ? 0.0f : value; };
    return {safe(vector.x), safe(vector.y), safe(vector.z)};
}

float MATH_UTILS::GetBezier(float time) {
    const float t = Clamp01(time);
    // Flat at both ends: 0.25 gives 0.0625 * 2.5 = 0.15625.
    return t * t * (3.0f - 2.0f * t);
}

std::vector<Vector3> MATH_UTILS::GetArchVertices(Vector3 startDirection, Vector3 endDirection, float, int vertexCount,
                                                 const Ref<Transform>& relativeTo) {
    const int count = std::clamp(vertexCount, 3, 100);
    const Quaternion wholeTurn = FromToRotation(startDirection, endDirection);

    std::vector<Vector3> vertices;
    for (int i = 0; i < count; ++i) {
        // Dividing by count, not count - 1, leaves out the end direction: 3 vertices over 90
        // degrees lie at 0, 30 and 60.
        const Quaternion turn = Slerp(Quaternion(), wholeTurn, static_cast<float>(i) / static_cast<float>(count));
        const Vector3 direction = turn * Normalized(startDirection);
        vertices.push_back(relativeTo ? relativeTo->VectorToWorld(direction) : direction);
    }
    return vertices;
}

}  // namespace hg
