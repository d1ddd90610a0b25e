/*
 * Builds a Detour mesh from baked tiles, lays tiles again where footprints change, and finds spots
 * and corners on the result. Laying tiles changes polygon references, so the islands are surveyed
 * after every laying and before anything asks whether two spots are connected. Searches for a
 * nearest spot use the shared query, while a whole path in one call gets a query of its own.
 */
#include "engine/navigation/walk/WalkMesh.h"

#include "engine/data/DataError.h"
#include "engine/navigation/walk/Flat.h"
#include "engine/navigation/walk/TilePolygons.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <future>
#include <thread>

namespace hg {
namespace {

/// What a polygon's reference has left for the tile and the polygon within it.
constexpr int MaxPolygons = 1 << 22;

/// The most that the library can count; a path across a forest needs half of them.
constexpr int SearchNodes = 65535;

/// Most destinations lie on the mesh, so the look for the nearest spot starts small.
constexpr float FirstReach = 0.5f;
// Reaches go 0.5, 1.5, 4.5, 13.5 and so on.
constexpr float ReachGrowth = 3.0f;

constexpr std::size_t MostHelpers = 3;

void AppendMissing(const std::vector<Footprint>& these, const std::vector<Footprint>& from,
                   std::vector<Footprint>& missing) {
    std::ranges::copy_if(these, std::back_inserter(missing),
                         [&](const Footprint& one) { return std::ranges::find(from, one) == from.end(); });
}

/// Traces the tiles on a few cores, then puts them into the mesh one by one, in their order.
void LayTiles(dtNavMesh& mesh, std::span<const BakedTile* const> tiles, const BakeSettings& settings,
              std::span<const Footprint> footprints) {
    // Each slot is written by the one thread that drew its index, so the slots need no lock. They
    // are optional because a traced tile has no default state.
    std::vector<std::optional<TracedTile>> traced(tiles.size());
    std::atomic<std::size_t> next = 0;
    const int maxPolygons = mesh.getParams()->maxPolys;
    const auto work = [&] {
        // Drawing from a shared counter evens out the load: a thread with simple tiles just takes
        // more of them.
        for (std::size_t index = next++; index < tiles.size(); index = next++)
            traced[index] = TraceTile(*tiles[index], settings, footprints, maxPolygons);
    };

    // A few helpers do most of the good: each keeps a heap of its own, and more of them leave more memory behind.
    const std::size_t helpers =
        std::min<std::size_t>({std::thread::hardware_concurrency(), tiles.size() / 2, MostHelpers});
    // Five tiles on eight cores get two helpers besides this thread. A single tile, or a core
    // count reported as 0, gets none, and this thread does it all.
    std::vector<std::future<void>> workers(helpers);
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, work);
    work();
    // Waits for the helper and passes on whatever it threw; only after this are all slots filled.
    for (std::future<void>& worker : workers)
        worker.get();

    // A fixed order gives the same mesh whichever thread finished first.
    for (std::size_t index = 0; index < tiles.size(); ++index)
        PutTile(mesh, *tiles[index], std::move(*traced[index]));
}

}  // namespace

// Receives polygons from the library in batches and keeps the nearest spot, if `start` is given
// only among those connected to it.
class WalkMesh::NearestFinder final : public dtPolyQuery {
public:
    NearestFinder(const WalkMesh& mesh, Vector3 point, const Spot* start)
        : m_mesh(mesh), m_point(point), m_start(start) {}

    std::optional<Spot> Within(float reach) {
        // Starting at the reach, the best distance also serves as the limit: a spot in the corner
        // of the box but farther off than `reach` is not accepted.
        m_distance = reach;
        const Vector3 extents(reach, reach + m_mesh.HeightSlack(), reach);
        if (Bounds{m_point - extents, m_point + extents}.Intersects(m_mesh.m_baked.Box))
            m_mesh.m_query.queryPolygons(&m_point.x, &extents.x, &m_mesh.m_filter, this);
        return m_nearest;
    }

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        for (const dtPolyRef polygon : std::span(polygons, count))
            Consider({.Polygon = polygon});
    }

private:
    void Consider(Spot spot) {
        // Checked before distance, so a close spot on another island cannot hide a farther one
        // that can be reached.
        if (m_start && !m_mesh.AreConnected(*m_start, spot))
            return;
        m_mesh.m_query.closestPointOnPoly(spot.Polygon, &m_point.x, &spot.Point.x, nullptr);
        // Height within the slack is free. With a slack of 0.5, a spot 0.9 higher and 0.3 to the
        // side counts as 0.4 up and 0.3 across, which is 0.5 away.
        const float rise = std::max(std::abs(spot.Point.y - m_point.y) - m_mesh.HeightSlack(), 0.0f);
        const float distance = Length(Vector2(FlatDistance(spot.Point, m_point), rise));
        if (distance < m_distance) {
            m_distance = distance;
            m_nearest = spot;
        }
    }

    const WalkMesh& m_mesh;
    Vector3 m_point;
    const Spot* m_start;
    float m_distance = 0.0f;
    std::optional<Spot> m_nearest;
};

WalkMesh::WalkMesh(const BakedMesh& baked) : m_baked(baked) {
    // Tile and polygon share the bits of a reference, so both limits are powers of two: 100 tiles
    // round up to 128, which leaves 32768 polygons for each. No tiles at all still gives 1, so the
    // division below holds.
    const int tileCount = static_cast<int>(std::bit_ceil(baked.Tiles.size()));
    const dtNavMeshParams params{.orig = {baked.Box.Min.x, baked.Box.Min.y, baked.Box.Min.z},
                                 .tileWidth = baked.TileSize(),
                                 .tileHeight = baked.TileSize(),
                                 .maxTiles = tileCount,
                                 .maxPolys = MaxPolygons / tileCount};
    if (dtStatusFailed(m_polygons.init(&params)) || dtStatusFailed(m_query.init(&m_polygons, SearchNodes)))
        throw DataError("the navigation mesh is too large");

    std::vector<const BakedTile*> tiles;
    tiles.reserve(baked.Tiles.size());
    for (const BakedTile& tile : baked.Tiles)
        tiles.push_back(&tile);
    LayTiles(m_polygons, tiles, baked.Settings, {});
    m_islands.Survey();
}

bool WalkMesh::SetFootprints(std::vector<Footprint> footprints) {
    std::vector<Footprint> changed;
    // Compared both ways, this collects what has come and what has gone. A footprint that moved is
    // in there twice, so the tiles at its old and its new place are both laid again. It has to
    // happen before the old list is replaced.
    AppendMissing(footprints, m_footprints, changed);
    AppendMissing(m_footprints, footprints, changed);
    m_footprints = std::move(footprints);

    std::vector<const BakedTile*> touched;
    for (const BakedTile& tile : m_baked.Tiles) {
        const auto touchesTile = [&](const Footprint& one) { return one.Reach(m_baked.Settings).Intersects(tile.Box); };
        if (std::ranges::any_of(changed, touchesTile))
            touched.push_back(&tile);
    }
    // False means that the mesh is as it was and references into it still hold.
    if (touched.empty())
        return false;
    // Takes all footprints and not just the changed ones, since each tile is cut afresh from its
    // baked cells.
    LayTiles(m_polygons, touched, m_baked.Settings, m_footprints);
    m_islands.Survey();
    return true;
}

std::optional<Spot> WalkMesh::Nearest(Vector3 point, float reach, const Spot* start) const {
    return IsFinite(point) ? NearestFinder(*this, point, start).Within(reach) : std::nullopt;
}

Spot WalkMesh::NearestReachable(const Spot& start, Vector3 point) const {
    // Brings a destination outside the level to its edge, so that the reach need not grow across
    // empty space.
    const Vector3 inLevel = m_baked.Box.ClosestPoint(point);
    // Far enough to take in the start itself.
    const float farthest = Distance(start.Point, inLevel) + FirstReach;
    // The bound lets the full distance be tried once before giving up: for 10.5 the reaches are
    // 0.5, 1.5, 4.5 and 10.5, the last cut down from 13.5.
    for (float reach = FirstReach; reach < farthest * ReachGrowth; reach *= ReachGrowth) {
        if (const std::optional<Spot> spot = Nearest(inLevel, std::min(reach, farthest), &start))
            return *spot;
    }
    return start;
}

std::vector<Vector3> WalkMesh::CornersBetween(const Spot& start, const Spot& goal) const {
    constexpr int MaxLength = 4096;

    // The shared query may be in the middle of an agent's search.
    dtNavMeshQuery query;
    // Sets up a whole node pool for each call, which is too costly for every agent in every frame.
    query.init(&m_polygons, SearchNodes);
    std::vector<dtPolyRef> path(MaxLength);
    int length = 0;
    // If the goal cannot be reached, the path leads to the polygon found nearest to it, and the
    // corners end there.
    query.findPath(start.Polygon, goal.Polygon, &start.Point.x, &goal.Point.x, &m_filter, path.data(), &length,
                   MaxLength);

    std::vector<Vector3> corners(MaxLength);
    int count = 0;
    query.findStraightPath(&start.Point.x, &goal.Point.x, path.data(), length, &corners.front().x, nullptr, nullptr,
                           &count, MaxLength);
    // Stays empty when no path was found, because the count is then 0.
    corners.resize(static_cast<std::size_t>(count));
    return corners;
}

}  // namespace hg
