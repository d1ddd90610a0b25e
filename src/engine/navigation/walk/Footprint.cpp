/*
 * Fits an upright box around a tilted one, then tests points for feet against it in the box's own
 * directions. Reach gives level bounds for the same test, so callers can discard whole tiles
 * before asking Blocks about single cells. Any margin added to Blocks must therefore also fit
 * inside Reach.
 */
#include "engine/navigation/walk/Footprint.h"

#include "engine/navigation/walk/Flat.h"

#include <algorithm>

namespace hg {

Footprint Footprint::Around(Vector3 center, const std::array<Vector3, 3>& halfAxes) {
    const Vector3 longest = std::ranges::max(halfAxes, {}, [](Vector3 axis) { return LengthSquared(Flat(axis)); });
    const Vector3 along = Normalized(Flat(longest));

    // When no axis has a level part there is no direction to normalise, so any will do.
    Footprint footprint{.Center = center, .Forward = along == Vector3() ? Axis::Forward : along};
    for (const Vector3 axis : halfAxes) {
        footprint.Extents += Vector3(std::abs(Dot(axis, RightOf(footprint.Forward))), std::abs(axis.y),
                                     std::abs(Dot(axis, footprint.Forward)));
    }
    return footprint;
}

bool Footprint::Blocks(Vector3 feet, const BakeSettings& agent) const {
    const Vector3 offset = feet - Center;
    if (offset.y > Extents.y || offset.y + agent.AgentHeight < -Extents.y)
        return false;

    // Zero on a side that the point lies within, so corners are round: 0.3 and 0.4 outside make
    // 0.5.
    const Vector2 outside(std::max(std::abs(Dot(offset, RightOf(Forward))) - Extents.x, 0.0f),
                          std::max(std::abs(Dot(offset, Forward)) - Extents.z, 0.0f));
    return Length(outside) <= agent.AgentRadius + agent.CellSize * 0.5f;
}

Bounds Footprint::Reach(const BakeSettings& agent) const {
    const float radius = Length(Flat(Extents)) + agent.AgentRadius + agent.CellSize;
    const Vector3 half(radius, Extents.y, radius);
    // Feet below the box are still blocked when the head reaches it.
    return {Center - half - Axis::Up * agent.AgentHeight, Center + half};
}

}  // namespace hg
