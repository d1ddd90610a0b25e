/*
 * Keeps a map of the heights at which rain lands around the eye, in a fixed grid that wraps
 * around. The place stored in a slot tells whose height it holds, so when the eye moves by one
 * cell, only the places that come into range need a ray. `Follow` fills such gaps over as many
 * calls as it takes, and once none is left it measures one cell again per call, so that moved
 * colliders are noticed in time.
 */
#include "engine/particles/RainCover.h"

#include "engine/physics/Physics.h"

namespace hg {
namespace {

constexpr int NewCellsPerFrame = 48;
constexpr float Headroom = 40.0f;  ///< Metres above the eye at which a roof still counts.
constexpr float Depth = 20.0f;     ///< Metres below the eye at which the ground is still found.
constexpr float Infinity = std::numeric_limits<float>::infinity();

int Wrap(int coordinate) {
    // The remainder keeps the sign in C++, so -1 stays -1 here and becomes the last index below.
    const int rest = coordinate % RainCover::CellsAcross;
    return rest < 0 ? rest + RainCover::CellsAcross : rest;
}

/// 0, -1, 1, -2, 2 and so on: the rows nearest to the eye are measured first.
int Outward(int step) {
    return step % 2 == 0 ? step / 2 : -(step + 1) / 2;
}

}  // namespace

void RainCover::Follow(Vector3 eye, LayerMask layers) {
    const Place center = PlaceOf(eye);
    if (center == m_completeAround) {
        m_nextToRefresh = (m_nextToRefresh + 1) % m_cells.size();
        Probe(m_cells[m_nextToRefresh].Measured, eye.y, layers);
        return;
    }

    int casts = 0;
    for (int step = 0; step < CellsAcross * CellsAcross; ++step) {
        const Place place{center.X + Outward(step % CellsAcross), center.Z + Outward(step / CellsAcross)};
        if (m_cells[IndexOf(place)].Measured == place)
            continue;
        if (++casts > NewCellsPerFrame) {
            // What has been measured so far stays in its slots, and the next call skips it and
            // carries on.
            m_completeAround = {};
            return;
        }
        Probe(place, eye.y, layers);
    }
    m_completeAround = center;
}

float RainCover::LandingHeight(Vector3 point) const {
    const Place place = PlaceOf(point);
    const Cell& cell = m_cells[IndexOf(place)];
    // The slot may still hold another place, a whole number of grid widths away.
    return cell.Measured == place ? cell.Height : Infinity;
}

RainCover::Place RainCover::PlaceOf(Vector3 point) {
    constexpr float Limit = 1e6f;
    return {FloorToInt(Clamp(point.x, -Limit, Limit) / CellSize), FloorToInt(Clamp(point.z, -Limit, Limit) / CellSize)};
}

std::size_t RainCover::IndexOf(Place place) {
    return static_cast<std::size_t>(Wrap(place.Z)) * CellsAcross + Wrap(place.X);
}

void RainCover::Probe(Place place, float eyeHeight, LayerMask layers) {
    const Vector2 middle = (Vector2(place.X, place.Z) + 0.5f) * CellSize;
    // With the eye at 2 m, the ray runs from 42 m down to -18 m.
    const Ray drop{{middle.x, eyeHeight + Headroom, middle.y}, Axis::Down};
    const std::optional<Hit> hit = Physics::CastRay(drop, Headroom + Depth, layers, Triggers::Ignore);
    m_cells[IndexOf(place)] = {place, hit ? hit->Point.y : -Infinity};
}

}  // namespace hg
