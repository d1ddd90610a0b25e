#pragma once

#include "engine/base/Vector.h"

namespace hg {

struct Ray {
    Vector3 Origin;
    Vector3 Direction = Axis::Forward;  ///< Of unit length.

    Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

/// A box along the axes. Its faces count as inside.
struct Bounds {
    Vector3 Min;
    Vector3 Max;

    static Bounds FromCenter(Vector3 center, Vector3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vector3 Center() const { return (Min + Max) * 0.5f; }
    Vector3 Size() const { return Max - Min; }
    Vector3 Extents() const { return Size() * 0.5f; }

    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;

    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;

    /// Grows just enough to hold the point or the box.
    void Include(Vector3 point);
    void Include(const Bounds& other);

    bool operator==(const Bounds&) const = default;
};

/// A rectangle from its bottom left to its top right. The top and right edges are outside, so that neighbours never
/// share a point.
struct Rect {
    Vector2 Min;
    Vector2 Max;

    Vector2 Center() const { return (Min + Max) * 0.5f; }
    Vector2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }

    bool Contains(Vector2 point) const;

    bool operator==(const Rect&) const = default;
};

}  // namespace hg
