#pragma once

#include "engine/base/Geometry.h"

#include <optional>

namespace hg {

// Casts and the character measure distances exactly, here. Bullet's general sweeps iterate to a tolerance, which in
// single precision gives normals that wobble on large faces and catch on the seams between triangles.

/// The points within `Radius` of a segment. It also stands for a sphere, and with no radius for the tip of a ray.
struct Capsule {
    Vector3 A;
    Vector3 B;
    float Radius = 0.0f;

    Capsule MovedBy(Vector3 offset) const { return {A + offset, B + offset, Radius}; }
    Bounds GetBounds() const;
};

struct Triangle {
    Vector3 A;
    Vector3 B;
    Vector3 C;
    int Index = -1;

    /// Out of the front, and twice as long as the area.
    Vector3 AreaNormal() const { return Cross(B - A, C - A); }

    /// Zero for a triangle without area.
    Vector3 Normal() const;
    Bounds GetBounds() const;
};

/// A place on an obstacle's surface.
struct Touch {
    Vector3 Point;
    Vector3 Normal;         ///< Toward the capsule.
    float Distance = 0.0f;  ///< Of `Nearest`, the gap, negative in an overlap. Of a sweep, the way travelled.
    int TriangleIndex = -1;
};

/// A capsule on its way along a direction of unit length.
struct Sweep {
    /// A cast leaves out what it starts inside. A slide is stopped by it, unless it is on its way out.
    enum class Kind { Cast, Slide };

    Capsule Start;
    Vector3 Direction;
    float Length = 0.0f;
    Kind Mode = Kind::Cast;
};

struct Interval {
    float Begin = 0.0f;
    float End = 0.0f;
};

Bounds Grown(const Bounds& bounds, float margin);

/// The stretch of a sweep during which its bounds meet `bounds`.
std::optional<Interval> Crossing(const Sweep& sweep, const Bounds& bounds);

Touch Nearest(const Capsule& capsule, const Capsule& obstacle);
Touch Nearest(const Capsule& capsule, const Triangle& obstacle);

std::optional<Touch> FirstTouch(const Sweep& sweep, const Capsule& obstacle);

/// Both sides of the triangle count.
std::optional<Touch> FirstTouch(const Sweep& sweep, const Triangle& obstacle);

}  // namespace hg
