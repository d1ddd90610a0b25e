/*
 * Carries queries from the world into a shape's own space and the answers back, so that derived
 * classes need not know where they are. `Place` sets the origin, rotation and world bounds that
 * the other calls rely on, and must run again whenever the object moves. The change of space only
 * turns and shifts, so radii, lengths and distances pass through unaltered.
 */
#include "engine/physics/shapes/Shape.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace hg {

Shape::Shape(Vector3 offset, const Bounds& localBounds, std::unique_ptr<btCollisionShape> solid)
    : m_offset(offset), m_localBounds(localBounds), m_solid(std::move(solid)) {}

Shape::~Shape() = default;

void Shape::Place(Vector3 position, Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    m_origin = position + axes * m_offset;
    m_rotation = rotation;

    const Vector3 size = m_localBounds.Size();
    // Each world axis collects what the three turned sides contribute to it, which gives the
    // upright box around the turned one: a size of (4, 2, 2) after a quarter turn about y becomes
    // (2, 2, 4).
    const Vector3 turnedSize = glm::abs(axes[0]) * size.x + glm::abs(axes[1]) * size.y + glm::abs(axes[2]) * size.z;
    m_worldBounds = Bounds::FromCenter(m_origin + axes * m_localBounds.Center(), turnedSize);
}

Capsule Shape::InnerBall() const {
    const Vector3 half = m_localBounds.Extents();
    return {m_localBounds.Center(), m_localBounds.Center(), std::min({half.x, half.y, half.z})};
}

std::optional<Touch> Shape::FirstTouch(const Sweep& sweep) const {
    // The direction is turned but not shifted, since it has no place.
    return ToWorld(
        LocalFirstTouch({ToLocal(sweep.Start), Inverse(m_rotation) * sweep.Direction, sweep.Length, sweep.Mode}));
}

std::optional<Touch> Shape::Overlap(const Capsule& capsule) const {
    return ToWorld(LocalOverlap(ToLocal(capsule)));
}

void Shape::AppendTriangles(std::vector<Vector3>& corners) const {
    // The list may already hold corners of other shapes, which must not be moved again.
    const std::size_t first = corners.size();
    AppendLocalTriangles(corners);
    for (std::size_t i = first; i < corners.size(); ++i)
        corners[i] = m_origin + m_rotation * corners[i];
}

Capsule Shape::ToLocal(const Capsule& capsule) const {
    const Quaternion inverse = Inverse(m_rotation);
    return {inverse * (capsule.A - m_origin), inverse * (capsule.B - m_origin), capsule.Radius};
}

std::optional<Touch> Shape::ToWorld(std::optional<Touch> touch) const {
    if (touch) {
        touch->Point = m_origin + m_rotation * touch->Point;
        touch->Normal = m_rotation * touch->Normal;
    }
    return touch;
}

}  // namespace hg
