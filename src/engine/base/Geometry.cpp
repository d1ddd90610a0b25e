/*
 * Tests and grows boxes and rectangles, one axis at a time.
 */
#include "engine/base/Geometry.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

namespace hg {

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes meet when they overlap on all three axes. Touching is enough: 0..1 meets 1..2.
    return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return glm::clamp(point, Min, Max);
}

void Bounds::Include(Vector3 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

void Bounds::Include(const Bounds& other) {
    // The two corners span the whole box, so no others are needed.
    Include(other.Min);
    Include(other.Max);
}

bool Rect::Contains(Vector2 point) const {
    return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
}

}  // namespace hg
