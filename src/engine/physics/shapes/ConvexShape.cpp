/*
 * Builds convex hulls with Bullet and answers sweeps and overlaps against them as solids. A hull
 * is kept unscaled and shared by reference, and each query scales its faces on the way; a box is
 * the unit cube scaled by its size. The surface tests come from `FacetedShape`, and `WayOut` adds
 * the depth below the face planes, without which a capsule wholly inside would touch nothing.
 */
#include "engine/physics/shapes/ConvexShape.h"

#include "engine/physics/shapes/Bullet.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <limits>

namespace hg {
namespace {

/// Metres. Bullet pads a hull on the outside, and its own 4 cm would make a dropped key hover.
constexpr float HullMargin = 0.004f;

/// Metres. A core this near to the surface may as well be through it.
constexpr float CoreClearance = 1e-3f;

// Built once and kept until the program ends, since every box holds a reference to it.
const Hull& UnitCube() {
    static const Hull cube = [] {
        std::vector<Vector3> corners;
        corners.reserve(8);
        for (int i = 0; i < 8; ++i)
            corners.push_back(Vector3(i & 1, i >> 1 & 1, i >> 2) - 0.5f);
        return Hull(corners);
    }();
    return cube;
}

std::unique_ptr<btCollisionShape> MakeSolid(const Hull& hull, Vector3 scale) {
    auto solid = std::make_unique<btConvexHullShape>();
    // `false` puts off the bounds, which are worked out once below, after the margin that they
    // include.
    for (const Vector3 corner : hull.Corners)
        solid->addPoint(ToBullet(corner * scale), false);
    solid->setMargin(HullMargin);
    solid->recalcLocalAabb();
    return solid;
}

}  // namespace

Hull::Hull(std::span<const Vector3> points) : LocalBounds{points.front(), points.front()} {
    btConvexHullComputer computer;
    computer.compute(&points.front().x, sizeof(Vector3), static_cast<int>(points.size()), 0.0f, 0.0f);

    // The computer's own vertices are rounded to a grid.
    for (int i = 0; i < computer.vertices.size(); ++i) {
        // Taking the input point instead keeps the corners exact.
        Corners.push_back(points[computer.original_vertex_index[i]]);
        LocalBounds.Include(Corners.back());
    }
    for (int i = 0; i < computer.faces.size(); ++i) {
        // Cuts the face into a fan around its first corner. A face 0, 1, 2, 3 gives the triangles
        // 0-1-2 and 0-2-3, and the walk stops at the edge that leads back to 0.
        const btConvexHullComputer::Edge& first = computer.edges[computer.faces[i]];
        const int hub = first.getSourceVertex();
        for (auto* edge = first.getNextEdgeOfFace(); edge->getTargetVertex() != hub; edge = edge->getNextEdgeOfFace())
            Faces.push_back({Corners[hub], Corners[edge->getSourceVertex()], Corners[edge->getTargetVertex()]});
    }
}

ConvexShape::ConvexShape(Vector3 center, Vector3 size)
    : FacetedShape(center, Bounds::FromCenter({}, size), std::make_unique<btBoxShape>(ToBullet(size * 0.5f))),
      m_hull(UnitCube()),
      m_scale(size) {}

ConvexShape::ConvexShape(const Hull& hull, Vector3 scale)
    : FacetedShape({}, Scaled(hull.LocalBounds, scale), MakeSolid(hull, scale)), m_hull(hull), m_scale(scale) {}

// The mean of the corners lies within a convex solid, and its depth below the nearest face plane
// is the radius. A box of 2 by 4 by 6 gives a ball of radius 1.
Capsule ConvexShape::InnerBall() const {
    Vector3 middle;
    for (const Vector3 corner : m_hull.Corners)
        middle += corner * m_scale / static_cast<float>(m_hull.Corners.size());
    return {middle, middle, -WayOut({middle, middle}).Distance};
}

void ConvexShape::ForEachTriangle(const Bounds& bounds, Visitor visit) const {
    for (const Triangle& face : m_hull.Faces) {
        const Triangle scaled = Scaled(face, m_scale);
        if (scaled.GetBounds().Intersects(bounds))
            visit(scaled);
    }
}

std::optional<Touch> ConvexShape::LocalFirstTouch(const Sweep& sweep) const {
    const std::optional<Interval> within = Crossing(sweep, LocalBounds());
    if (!within)
        return std::nullopt;

    // A ray from the inside meets only the backs of faces, but a sphere could catch a rim.
    const bool isSphereCast = sweep.Mode == Sweep::Kind::Cast && sweep.Start.Radius > 0.0f;
    // The overlap test is run only if the sweep is within the bounds from its very start. A sphere
    // that already touches there finds nothing.
    if (isSphereCast && within->Begin == 0.0f && LocalOverlap(sweep.Start))
        return std::nullopt;
    // Slides also meet only the fronts here, so one that starts inside can get out. The stretch is
    // not cut into strides, as each call goes through all faces anyway.
    return FirstTouchWithin(sweep, *within, Sides::Front);
}

std::optional<Touch> ConvexShape::LocalOverlap(const Capsule& capsule) const {
    const std::optional<Touch> atSurface = FacetedShape::LocalOverlap(capsule);
    // `Distance` has the radius taken off, so adding it back gives the gap between core and
    // surface. With a radius of 0.5 and a distance of -0.3 the gap is 0.2, and the surface's
    // answer stands.
    const bool crossesSurface = atSurface && atSurface->Distance + capsule.Radius < CoreClearance;
    // One end is enough: if the core does not cross the surface, both ends are on the same side.
    const bool isInside = LocalBounds().Contains(capsule.A) && WayOut({capsule.A, capsule.A}).Distance < 0.0f;
    return crossesSurface || isInside ? WayOut(capsule) : atSurface;
}

// The highest of the heights over the face planes belongs to the shortest way out. In a unit box,
// a point at x = 0.4 is at -0.1 from the right face and -0.9 from the left, so it leaves to the
// right.
Touch ConvexShape::WayOut(const Capsule& capsule) const {
    Touch best{.Distance = std::numeric_limits<float>::lowest()};
    for (const Triangle& face : m_hull.Faces) {
        const Triangle scaled = Scaled(face, m_scale);
        const Vector3 normal = scaled.Normal();
        // The lower end counts, so that the move brings the whole capsule out.
        const float height = std::min(Dot(capsule.A - scaled.A, normal), Dot(capsule.B - scaled.A, normal));
        // A face squashed to no area has no normal and cannot show a way out.
        if (normal != Vector3() && height - capsule.Radius > best.Distance)
            best = {scaled.A, normal, height - capsule.Radius};
    }
    return best.Normal == Vector3() ? Touch{} : best;
}

}  // namespace hg
