/*
 * Measures the gap between a capsule and a second capsule or a triangle, and finds how far a
 * capsule can travel before it touches one. `Nearest` answers for one position; `FirstTouch` steps
 * along a sweep by asking `Nearest` again and again, except for a ray against a triangle, which is
 * solved in one go. `Crossing` is the cheaper test on boxes that tells whether, and for which
 * stretch, a sweep comes near at all. Nothing is kept between calls, and travelled distances are
 * right only if the sweep's direction has unit length.
 */
#include "engine/physics/shapes/Proximity.h"

#include <glm/common.hpp>

#include <algorithm>

namespace hg {
namespace {

/// Metres. A gap this small is a touch.
constexpr float TouchingGap = 1e-4f;

/// A capsule that closes in by less than this for each metre travelled is sliding along.
constexpr float GrazingRate = 1e-3f;

/// As a share of a triangle, so that no ray slips between two of them.
constexpr float SeamOverlap = 1e-5f;

// Compared with squares, so a segment shorter than 1e-6 counts as a point.
constexpr float TinySquare = 1e-12f;
// A sweep that has used up its advances without a touch reports none.
constexpr int MaxAdvances = 32;

// The points lie on the cores, so radii are still to be taken off the distance.
struct PointPair {
    Vector3 OnCapsule;
    Vector3 OnObstacle;

    float DistanceSquared() const { return LengthSquared(OnCapsule - OnObstacle); }
};

/// The nearest points of a capsule's core and the segment from `from` to `to`.
PointPair NearestToSegment(const Capsule& capsule, Vector3 from, Vector3 to) {
    const Vector3 core = capsule.B - capsule.A;
    const Vector3 edge = to - from;
    const Vector3 apart = capsule.A - from;
    const auto shareAlong = [](Vector3 offset, Vector3 line) {
        // A segment without length yields its start, which lets a sphere pass as a capsule with
        // equal ends.
        return LengthSquared(line) > TinySquare ? Clamp01(Dot(offset, line) / LengthSquared(line)) : 0.0f;
    };

    const Vector3 across = Cross(core, edge);
    const bool areParallel = LengthSquared(across) <= TinySquare;
    // The guess is where the two endless lines come closest, clamped to the core. Projecting it
    // onto the edge and the result back onto the core then corrects for an edge that ends earlier.
    // For parallel lines the division would fail, and any start will do.
    const float guess = areParallel ? 0.0f : Clamp01(Dot(Cross(edge, apart), across) / LengthSquared(across));
    const Vector3 onEdge = from + edge * shareAlong(apart + core * guess, edge);
    return {capsule.A + core * shareAlong(onEdge - capsule.A, core), onEdge};
}

// Tells whether the point lies in the upright prism over the triangle. A point exactly on a side
// is outside, and so is every point if the normal is zero, which sends triangles without area to
// the edge test.
bool IsOverFace(Vector3 point, const Triangle& triangle, Vector3 normal) {
    const auto isInside = [&](Vector3 from, Vector3 to) { return Dot(Cross(to - from, point - from), normal) > 0.0f; };
    return isInside(triangle.A, triangle.B) && isInside(triangle.B, triangle.C) && isInside(triangle.C, triangle.A);
}

Touch ToTouch(const PointPair& points, float radii, Vector3 fallbackNormal) {
    const float distance = std::sqrt(points.DistanceSquared());
    // With the points this close, their difference is mostly rounding error or zero and gives no
    // usable direction.
    const Vector3 normal = distance > TouchingGap ? (points.OnCapsule - points.OnObstacle) / distance : fallbackNormal;
    return {points.OnObstacle, normal, distance - radii};
}

/// The gap to a convex obstacle is a convex function of the way travelled, so a step along its tangent can never
/// pass the first touch.
template <class Obstacle>
std::optional<Touch> Advance(const Sweep& sweep, const Obstacle& obstacle) {
    float travelled = 0.0f;
    for (int i = 0; i < MaxAdvances && travelled <= sweep.Length; ++i) {
        Touch touch = Nearest(sweep.Start.MovedBy(sweep.Direction * travelled), obstacle);
        const float closingRate = -Dot(touch.Normal, sweep.Direction);
        const bool startsInside = i == 0 && touch.Distance < 0.0f;
        // Because the gap is convex, a capsule that is not closing in now never will be, so the
        // search can end. This also lets a slide leave an obstacle it starts in, whereas a cast
        // ignores such an obstacle whichever way it goes.
        if (closingRate <= GrazingRate || (startsInside && sweep.Mode == Sweep::Kind::Cast))
            return std::nullopt;
        if (touch.Distance <= TouchingGap) {
            touch.Distance = travelled;
            return touch;
        }
        // At a gap of 0.5 that closes by 0.5 per metre, the next look is 1 m further on. Against a
        // flat face this lands on the touch at once; round obstacles take more steps, each of them
        // short of it.
        travelled += touch.Distance / closingRate;
    }
    return std::nullopt;
}

std::optional<Touch> Pierce(const Sweep& ray, const Triangle& triangle) {
    const Vector3 normal = triangle.AreaNormal();
    // Positive when the ray meets the front, and 0 when it runs along the plane or the triangle
    // has no area.
    const float facing = -Dot(normal, ray.Direction);
    if (facing == 0.0f)
        return std::nullopt;

    const Vector3 offset = ray.Start.A - triangle.A;
    const Vector3 turn = Cross(offset, ray.Direction);
    // The normal's length is in both parts of each fraction and cancels out, so it need not be
    // normalized: 2 m above the face, with a normal of length 6 and a ray straight down, this is
    // 12 / 6 = 2.
    const float distance = Dot(offset, normal) / facing;
    // The shares of the sides AB and AC that lead from A to the hit.
    const float u = Dot(triangle.C - triangle.A, turn) / facing;
    const float v = -Dot(triangle.B - triangle.A, turn) / facing;
    const bool isWithin = u >= -SeamOverlap && v >= -SeamOverlap && u + v <= 1.0f + SeamOverlap;
    if (!isWithin || distance < 0.0f || distance > ray.Length)
        return std::nullopt;
    return Touch{ray.Start.A + ray.Direction * distance, triangle.Normal() * Sign(facing), distance, triangle.Index};
}

}  // namespace

Bounds Capsule::GetBounds() const {
    return {glm::min(A, B) - Radius, glm::max(A, B) + Radius};
}

Vector3 Triangle::Normal() const {
    const Vector3 normal = AreaNormal();
    const float length = Length(normal);
    return length > 0.0f ? normal / length : Vector3();
}

Bounds Triangle::GetBounds() const {
    return {glm::min(A, glm::min(B, C)), glm::max(A, glm::max(B, C))};
}

Bounds Grown(const Bounds& bounds, float margin) {
    return {bounds.Min - margin, bounds.Max + margin};
}

std::optional<Interval> Crossing(const Sweep& sweep, const Bounds& bounds) {
    // The margin keeps boxes that merely touch, or are flat, from being lost to rounding.
    const Bounds start = Grown(sweep.Start.GetBounds(), TouchingGap);
    Interval within{0.0f, sweep.Length};
    for (int axis = 0; axis < 3; ++axis) {
        // How far the sweep's box must move on this axis to reach the other box, and to leave it
        // behind. With 4 and 7 at a rate of 0.5, they meet between 8 and 14 m; a negative rate
        // swaps the two, hence the min and max below.
        const float least = bounds.Min[axis] - start.Max[axis];
        const float most = bounds.Max[axis] - start.Min[axis];
        const float rate = sweep.Direction[axis];
        if (rate != 0.0f) {
            within.Begin = std::max(within.Begin, std::min(least / rate, most / rate));
            within.End = std::min(within.End, std::max(least / rate, most / rate));
        } else if (least > 0.0f || most < 0.0f) {
            // Without movement on this axis a gap stays open for the whole sweep.
            return std::nullopt;
        }
    }
    return within.Begin <= within.End ? std::optional(within) : std::nullopt;
}

Touch Nearest(const Capsule& capsule, const Capsule& obstacle) {
    const PointPair cores = NearestToSegment(capsule, obstacle.A, obstacle.B);
    Touch touch = ToTouch(cores, capsule.Radius + obstacle.Radius, Axis::Right);
    // Moves the point from the obstacle's core out to its surface.
    touch.Point += touch.Normal * obstacle.Radius;
    return touch;
}

Touch Nearest(const Capsule& capsule, const Triangle& obstacle) {
    const Vector3 normal = obstacle.Normal();
    const float heightA = Dot(capsule.A - obstacle.A, normal);
    const float heightB = Dot(capsule.B - obstacle.A, normal);

    // The point of the core that is nearest to the plane settles it, if it lies over the face.
    const bool crossesPlane = heightA * heightB < 0.0f;
    const float nearerEnd = std::abs(heightA) <= std::abs(heightB) ? 0.0f : 1.0f;
    // Heights of 3 and -1 put the crossing at 3 / 4 of the way from A to B.
    const float share = crossesPlane ? heightA / (heightA - heightB) : nearerEnd;
    const Vector3 point = LerpUnclamped(capsule.A, capsule.B, share);
    if (IsOverFace(point, obstacle, normal)) {
        const float height = crossesPlane ? 0.0f : LerpUnclamped(heightA, heightB, share);
        // The sign turns the normal to the capsule's side: at height -0.5 and radius 0.3 it points
        // out of the back, with a gap of 0.2. A core that crosses the face has the full radius as
        // its overlap.
        return {point - normal * height, normal * Sign(height), std::abs(height) - capsule.Radius, obstacle.Index};
    }

    const auto isNearer = [](const PointPair& a, const PointPair& b) {
        return a.DistanceSquared() < b.DistanceSquared();
    };
    // Beside the face, the nearest place is on one of the three edges, corners included.
    const PointPair nearest =
        std::min({NearestToSegment(capsule, obstacle.A, obstacle.B), NearestToSegment(capsule, obstacle.B, obstacle.C),
                  NearestToSegment(capsule, obstacle.C, obstacle.A)},
                 isNearer);
    Touch touch = ToTouch(nearest, capsule.Radius, normal);
    touch.TriangleIndex = obstacle.Index;
    return touch;
}

std::optional<Touch> FirstTouch(const Sweep& sweep, const Capsule& obstacle) {
    return Advance(sweep, obstacle);
}

std::optional<Touch> FirstTouch(const Sweep& sweep, const Triangle& obstacle) {
    // `Pierce` looks at end A alone, so a sweep without radius must have both ends in the same
    // place.
    return sweep.Start.Radius > 0.0f ? Advance(sweep, obstacle) : Pierce(sweep, obstacle);
}

}  // namespace hg
