#pragma once

#include "engine/physics/shapes/FacetedShape.h"

#include <span>

namespace hg {

/// The smallest convex solid around some points.
struct Hull {
    /// There must be at least one point.
    explicit Hull(std::span<const Vector3> points);

    std::vector<Vector3> Corners;
    std::vector<Triangle> Faces;
    Bounds LocalBounds;
};

/// A box or a hull. Unlike a bare surface it has an inside.
class ConvexShape final : public FacetedShape {
public:
    /// A box.
    ConvexShape(Vector3 center, Vector3 size);

    /// The hull must outlive the shape.
    ConvexShape(const Hull& hull, Vector3 scale);

    Capsule InnerBall() const override;

private:
    void ForEachTriangle(const Bounds& bounds, Visitor visit) const override;
    std::optional<Touch> LocalFirstTouch(const Sweep& sweep) const override;
    std::optional<Touch> LocalOverlap(const Capsule& capsule) const override;

    /// Through the face that needs the shortest move, for a capsule whose core is inside.
    Touch WayOut(const Capsule& capsule) const;

    const Hull& m_hull;
    Vector3 m_scale;
};

}  // namespace hg
