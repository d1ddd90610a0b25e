/*
 * Answers sweeps and overlaps for a surface of triangles, which derived classes supply through
 * `ForEachTriangle`. A sweep is cut down to the part within the bounds and searched stride by
 * stride from its start, so the first stride with a touch ends the search. Distances below zero
 * mean overlap.
 */
#include "engine/physics/shapes/FacetedShape.h"

#include <glm/common.hpp>

#include <algorithm>

namespace hg {
namespace {

constexpr float Stride = 3.0f;
constexpr int MaxStrides = 256;

/// Metres by which a search is widened against rounding.
constexpr float Slack = 1e-3f;

}  // namespace

std::optional<Touch> FacetedShape::LocalFirstTouch(const Sweep& sweep) const {
    const std::optional<Interval> within = Crossing(sweep, LocalBounds());
    if (!within)
        return std::nullopt;

    const Sides sides = sweep.Mode == Sweep::Kind::Slide ? Sides::Both : Sides::Front;
    // A stretch of 10 is cut into 4 strides of 2.5. Very long ones get `MaxStrides` longer strides
    // instead of more.
    const int strides = Clamp(CeilToInt((within->End - within->Begin) / Stride), 1, MaxStrides);
    const auto mark = [&](int i) { return Lerp(within->Begin, within->End, static_cast<float>(i) / strides); };
    for (int i = 0; i < strides; ++i) {
        if (const std::optional<Touch> touch = FirstTouchWithin(sweep, {mark(i), mark(i + 1)}, sides))
            return touch;
    }
    return std::nullopt;
}

std::optional<Touch> FacetedShape::FirstTouchWithin(Sweep sweep, Interval stretch, Sides sides) const {
    Bounds swept = sweep.Start.MovedBy(sweep.Direction * stretch.Begin).GetBounds();
    swept.Include(sweep.Start.MovedBy(sweep.Direction * stretch.End).GetBounds());
    // A large triangle may reach beyond this stretch. Without the cut, a touch far ahead could be
    // returned before a nearer one in the next stride.
    sweep.Length = std::min(sweep.Length, stretch.End + Slack);

    std::optional<Touch> first;
    ForEachTriangle(Grown(swept, Slack), [&](const Triangle& triangle) {
        // Triangles seen edge-on are left out together with the backs.
        if (sides == Sides::Front && Dot(triangle.AreaNormal(), sweep.Direction) >= 0.0f)
            return;
        if (const std::optional<Touch> touch = hg::FirstTouch(sweep, triangle)) {
            first = touch;
            // Shortening the sweep, which is a copy, lets later triangles win only by being
            // nearer.
            sweep.Length = touch->Distance;
        }
    });
    return first;
}

std::optional<Touch> FacetedShape::LocalOverlap(const Capsule& capsule) const {
    std::optional<Touch> deepest;
    ForEachTriangle(capsule.GetBounds(), [&](const Triangle& triangle) {
        const Touch touch = Nearest(capsule, triangle);
        // The first touch needs a distance of 0 or less, so bare contact counts; after that only
        // one at least as deep replaces it.
        if (touch.Distance <= (deepest ? deepest->Distance : 0.0f))
            deepest = touch;
    });
    return deepest;
}

void FacetedShape::AppendLocalTriangles(std::vector<Vector3>& corners) const {
    // The slack keeps triangles on the very edge of the bounds from being lost to rounding.
    ForEachTriangle(Grown(LocalBounds(), Slack), [&](const Triangle& triangle) {
        corners.insert(corners.end(), {triangle.A, triangle.B, triangle.C});
    });
}

Triangle FacetedShape::Scaled(const Triangle& triangle, Vector3 scale) {
    Triangle scaled{triangle.A * scale, triangle.B * scale, triangle.C * scale, triangle.Index};
    // One or three negative axes mirror the triangle, while two only turn it: (-1, 1, 1) needs the
    // swap and (-1, -1, 1) does not.
    if (scale.x * scale.y * scale.z < 0.0f)
        std::swap(scaled.B, scaled.C);
    return scaled;
}

Bounds FacetedShape::Scaled(const Bounds& bounds, Vector3 scale) {
    // A range from 1 to 3 scaled by -1 has its centre at -2 and a size of 2, so it runs from -3 to
    // -1 with its ends in order.
    return Bounds::FromCenter(bounds.Center() * scale, bounds.Size() * glm::abs(scale));
}

}  // namespace hg
