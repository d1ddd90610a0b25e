/*
 * Implements spheres and capsules through one local capsule, centred on the shape's origin with
 * its core along one axis. Touch and overlap queries pass it to the proximity functions, Bullet
 * gets a solid of the same measures, and the triangles are sampled from its surface. A half length
 * of 0 makes both ends coincide, and that alone makes the shape a sphere.
 */
#include "engine/physics/shapes/RoundShape.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace hg {
namespace {

constexpr int Sides = 12;
constexpr int BandsPerCap = 3;

Capsule MakeCapsule(float radius, float halfLength, int axis) {
    Vector3 end;
    end[axis] = halfLength;
    return {-end, end, radius};
}

std::unique_ptr<btCollisionShape> MakeSolid(float radius, float halfLength, int axis) {
    if (halfLength == 0.0f)
        return std::make_unique<btSphereShape>(radius);
    // Bullet's height runs between the centres of the caps, without the radius: radius 0.5 and
    // half length 1 give height 2, and 3 from tip to tip.
    switch (axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(radius, 2.0f * halfLength);
    case 1: return std::make_unique<btCapsuleShape>(radius, 2.0f * halfLength);
    default: return std::make_unique<btCapsuleShapeZ>(radius, 2.0f * halfLength);
    }
}

}  // namespace

RoundShape::RoundShape(Vector3 center, float radius, float halfLength, int axis)
    : Shape(center, MakeCapsule(radius, halfLength, axis).GetBounds(), MakeSolid(radius, halfLength, axis)),
      m_capsule(MakeCapsule(radius, halfLength, axis)),
      m_axis(axis) {}

Capsule RoundShape::WorldCapsule() const {
    return {Origin() + Rotation() * m_capsule.A, Origin() + Rotation() * m_capsule.B, m_capsule.Radius};
}

std::optional<Touch> RoundShape::LocalFirstTouch(const Sweep& sweep) const {
    // The qualifier is needed, as the member `Shape::FirstTouch` hides the free function.
    return hg::FirstTouch(sweep, m_capsule);
}

std::optional<Touch> RoundShape::LocalOverlap(const Capsule& capsule) const {
    const Touch touch = Nearest(capsule, m_capsule);
    return touch.Distance <= 0.0f ? std::optional(touch) : std::nullopt;
}

void RoundShape::AppendLocalTriangles(std::vector<Vector3>& corners) const {
    // The equator is there twice, once for each cap; the band between the two is the cylinder.
    const auto corner = [this](int ring, int side) {
        const bool isUpper = ring > BandsPerCap;
        // Rings 0 to 3 climb from -90 to 0 degrees about A, and rings 4 to 7 from 0 to 90 about B.
        // The 1 taken off above makes ring 4 an equator again.
        const float latitude = static_cast<float>(ring - BandsPerCap - (isUpper ? 1 : 0)) * Pi / (2 * BandsPerCap);
        const float longitude = static_cast<float>(side) * 2.0f * Pi / Sides;
        Vector3 outward;
        outward[m_axis] = std::sin(latitude);
        // Taking the other two axes in cyclic order keeps the triangles wound the same way for
        // every `m_axis`.
        outward[(m_axis + 1) % 3] = std::cos(latitude) * std::cos(longitude);
        outward[(m_axis + 2) % 3] = std::cos(latitude) * std::sin(longitude);
        return (isUpper ? m_capsule.B : m_capsule.A) + outward * m_capsule.Radius;
    };

    constexpr int LastBand = 2 * BandsPerCap;
    for (int ring = 0; ring <= LastBand; ++ring) {
        // The two equators of a sphere coincide, so the band between them would have no area.
        if (ring == BandsPerCap && m_capsule.A == m_capsule.B)
            continue;
        for (int side = 0; side < Sides; ++side) {
            // At either pole a whole ring shrinks to a point, so the triangle with two corners
            // there is left out.
            if (ring > 0)
                corners.insert(corners.end(), {corner(ring, side), corner(ring, side + 1), corner(ring + 1, side)});
            if (ring < LastBand)
                corners.insert(corners.end(),
                               {corner(ring, side + 1), corner(ring + 1, side + 1), corner(ring + 1, side)});
        }
    }
}

}  // namespace hg
