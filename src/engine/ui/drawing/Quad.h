#pragma once

#include "engine/base/Geometry.h"

#include <glm/common.hpp>

#include <array>

namespace hg {

/// Four corners, going round.
using Quad = std::array<Vector2, 4>;

inline Quad CornersOf(const Rect& rect) {
    return {rect.Min, Vector2(rect.Min.x, rect.Max.y), rect.Max, Vector2(rect.Max.x, rect.Min.y)};
}

/// The point at fractions of the rectangle's size from its bottom left.
inline Vector2 PointIn(const Rect& rect, Vector2 fractions) {
    return rect.Min + rect.Size() * fractions;
}

inline Rect Overlap(const Rect& a, const Rect& b) {
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

inline bool IsEmpty(const Rect& rect) {
    return rect.Width() <= 0.0f || rect.Height() <= 0.0f;
}

}  // namespace hg
