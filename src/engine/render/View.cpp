/*
 * Turns the pose and lens of an eye into a clip matrix and four side planes, then tests boxes and
 * spheres against a distance and those planes. The near plane takes no part.
 */
#include "engine/render/View.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace hg {

View::View(Vector3 eye, Quaternion rotation, const Lens& lens)
    : Reach(lens.Far), FarReach(lens.Far), m_eye(eye), m_rotation(rotation), m_lens(lens) {
    const Vector2 half = lens.HalfExtent;
    const Matrix4 projection = glm::perspectiveLH_NO(2.0f * std::atan(half.y), half.x / half.y, lens.Near, lens.Far);
    m_worldToClip = projection * Inverse(ComposeMatrix(eye, rotation, Vector3(1.0f)));

    // In eye space, where z runs forward: with half.x = 1, the edge point (-1, 0, 1) gives 0 on
    // the first normal and (-2, 0, 1) gives -1, which is outside.
    m_sides = {Vector3(1.0f, 0.0f, half.x), Vector3(-1.0f, 0.0f, half.x), Vector3(0.0f, 1.0f, half.y),
               Vector3(0.0f, -1.0f, half.y)};
    for (Vector3& side : m_sides)
        side = rotation * Normalized(side);
}

bool View::Sees(const Bounds& bounds, float reach) const {
    const Vector3 center = bounds.Center() - m_eye;
    const Vector3 extents = bounds.Extents();
    if (LengthSquared(glm::max(glm::abs(center) - extents, 0.0f)) > reach * reach)
        return false;
    // The second term is how far the box reaches along the normal, so a box fails only when it
    // lies wholly outside one plane.
    return std::all_of(m_sides.begin(), m_sides.end(),
                       [&](Vector3 side) { return Dot(side, center) + Dot(glm::abs(side), extents) >= 0.0f; });
}

bool View::Sees(Vector3 center, float radius, float reach) const {
    const Vector3 offset = center - m_eye;
    if (Length(offset) - radius > reach)
        return false;
    return std::all_of(m_sides.begin(), m_sides.end(), [&](Vector3 side) { return Dot(side, offset) >= -radius; });
}

}  // namespace hg
