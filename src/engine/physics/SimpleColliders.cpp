/*
 * Turns the measures of boxes, spheres and capsules into shapes. The setters go through
 * `SetMeasure`, which asks for a new shape only when a finite value really differs. `MakeShape`
 * then works the scale into the measures and keeps each radius and box side from falling below
 * `LeastMeasure`.
 */
#include "engine/physics/SimpleColliders.h"

#include "engine/data/Type.h"
#include "engine/physics/shapes/ConvexShape.h"
#include "engine/physics/shapes/RoundShape.h"

#include <glm/common.hpp>

#include <algorithm>

namespace hg {

void SimpleCollider::Describe(Type<SimpleCollider>& type) {
    type.Base<Collider>();
    type.Field("Center", &SimpleCollider::Center, &SimpleCollider::SetCenter);
}

void SimpleCollider::SetCenter(Vector3 center) {
    SetMeasure(m_center, center);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<SimpleCollider>();
    type.Field("Size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vector3 size) {
    SetMeasure(m_size, size);
}

std::unique_ptr<Shape> BoxCollider::MakeShape(Vector3 scale) const {
    // The size loses its sign but the centre keeps it, so a mirrored object has its box on the
    // other side. With a scale of -2 along x, a centre at 1 moves to -2 and a side of 1 becomes 2.
    return std::make_unique<ConvexShape>(Center() * scale, glm::max(glm::abs(m_size * scale), LeastMeasure));
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<SimpleCollider>();
    type.Field("Radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float radius) {
    SetMeasure(m_radius, radius);
}

std::unique_ptr<Shape> SphereCollider::MakeShape(Vector3 scale) const {
    const Vector3 radii = glm::abs(scale * m_radius);
    // A radius of 0.5 under a scale of (1, 3, 2) becomes 1.5.
    return std::make_unique<RoundShape>(Center() * scale, std::max({radii.x, radii.y, radii.z, LeastMeasure}));
}

void Describe(EnumType<CapsuleAxis>& type) {
    type.Value("X", CapsuleAxis::X);
    type.Value("Y", CapsuleAxis::Y);
    type.Value("Z", CapsuleAxis::Z);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<SimpleCollider>();
    type.Field("Radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
    type.Field("Height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
    type.Field("Axis", &CapsuleCollider::m_axis);
}

void CapsuleCollider::SetRadius(float radius) {
    SetMeasure(m_radius, radius);
}

void CapsuleCollider::SetHeight(float height) {
    SetMeasure(m_height, height);
}

std::unique_ptr<Shape> CapsuleCollider::MakeShape(Vector3 scale) const {
    // Used as an index into vectors, so the enumerators must stay in the order X, Y, Z from 0.
    const int axis = static_cast<int>(m_axis);
    const Vector3 radii = glm::abs(scale * m_radius);
    // Only the two axes across the capsule widen it; for Y these are Z and X.
    const float radius = std::max({radii[(axis + 1) % 3], radii[(axis + 2) % 3], LeastMeasure});
    // Half the straight part, without the caps. A height of 2 with a radius of 0.5 leaves 0.5; a
    // height of 0.8 would leave -0.1, so it becomes 0 and the capsule a sphere.
    const float halfLength = std::max(std::abs(m_height * scale[axis]) * 0.5f - radius, 0.0f);
    return std::make_unique<RoundShape>(Center() * scale, radius, halfLength, axis);
}

}  // namespace hg
