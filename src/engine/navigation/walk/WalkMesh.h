#pragma once

#include "engine/navigation/bake/BakedMesh.h"
#include "engine/navigation/walk/Footprint.h"
#include "engine/navigation/walk/Islands.h"

#include <DetourNavMeshQuery.h>

#include <optional>

namespace hg {

/// A point on the mesh. On uneven ground its height is only roughly the ground's.
struct Spot {
    dtPolyRef Polygon = 0;
    Vector3 Point;
};

/// The polygons that agents walk on: a baked mesh with the obstacles cut out.
class WalkMesh {
public:
    /// `baked` must outlive it.
    explicit WalkMesh(const BakedMesh& baked);

    /// Lays those tiles anew that the change touches, which ends their polygons. Returns whether there were any.
    bool SetFootprints(std::vector<Footprint> footprints);

    /// The nearest spot that is at most `reach` away. Up to half an agent's height above or below counts as no way.
    /// With a `start`, only what can be walked to from there counts.
    std::optional<Spot> Nearest(Vector3 point, float reach, const Spot* start = nullptr) const;

    /// The spot nearest to `point`, however far, of those that can be walked to from `start`.
    Spot NearestReachable(const Spot& start, Vector3 point) const;

    /// The corners of the shortest way, both ends included.
    std::vector<Vector3> CornersBetween(const Spot& start, const Spot& goal) const;

    bool AreConnected(const Spot& a, const Spot& b) const { return m_islands.Of(a.Polygon) == m_islands.Of(b.Polygon); }

    /// How far above or below the real ground the polygons may lie.
    float HeightSlack() const { return m_baked.Settings.AgentHeight * 0.5f; }

    dtNavMeshQuery* Query() { return &m_query; }
    const dtQueryFilter* Filter() const { return &m_filter; }

private:
    class NearestFinder;

    const BakedMesh& m_baked;
    dtNavMesh m_polygons;
    dtNavMeshQuery m_query;
    dtQueryFilter m_filter;
    Islands m_islands{m_polygons};
    std::vector<Footprint> m_footprints;
};

}  // namespace hg
