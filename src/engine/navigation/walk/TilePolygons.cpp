/*
 * Turns a tile's baked cells into the library's tile data and swaps that data into a mesh. Tracing
 * unpacks the cells, blanks those that footprints block, and goes from regions to outlines to
 * polygons, all in memory of its own. Only the last step, putting the tile in, changes the mesh,
 * so it must not run on several threads for one mesh.
 */
#include "engine/navigation/walk/TilePolygons.h"

#include "engine/base/Log.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>

namespace hg {
namespace {

/// How many cells a polygon's edge may stray from the outline that it stands for.
constexpr float OutlineTolerance = 1.0f;

/// Queries skip a polygon that has no flag at all.
constexpr unsigned short WalkableFlag = 1;

// Tests each cell by the world position of its middle, at the height of its floor. Cell `TileSide
// + 2` is column 2 of row 1, so its middle lies 2.5 by 1.5 cells from the tile's corner.
void CutOut(const Footprint& footprint, const BakedTile& tile, const BakeSettings& settings, TileCells& cells) {
    for (int cell = 0; cell < TileArea; ++cell) {
        const int row = cell / TileSide;
        const Vector3 place(cell % TileSide + 0.5f, cells.Heights[cell], row + 0.5f);
        const Vector3 feet = tile.Box.Min + place * Vector3(settings.CellSize, CellHeight, settings.CellSize);
        if (footprint.Blocks(feet, settings))
            cells.Areas[cell] = DT_TILECACHE_NULL_AREA;
    }
}

/// Owns what the library allocates on the way from cells to polygons.
class Tracer {
public:
    Tracer() = default;
    // A copy would free the same outlines and polygons a second time.
    Tracer(const Tracer&) = delete;
    Tracer& operator=(const Tracer&) = delete;

    ~Tracer() {
        dtFreeTileCacheContourSet(&m_memory, m_outlines);
        dtFreeTileCachePolyMesh(&m_memory, m_polygons);
    }

    /// Null when it fails.
    dtTileCachePolyMesh* Trace(TileCells& cells, const BakeSettings& settings) {
        TileCells::Grid regions;
        dtTileCacheLayerHeader header{.width = TileSide, .height = TileSide};
        // The layer only borrows these arrays, which live on the stack or in `cells`, so nothing
        // may hold on to it after this call.
        dtTileCacheLayer layer{.header = &header,
                               .heights = cells.Heights.data(),
                               .areas = cells.Areas.data(),
                               .cons = cells.Links.data(),
                               .regs = regions.data()};
        // The library counts climbs in whole cell heights: a step of 0.4 over cells 0.2 high would
        // be 2.
        const int step = RoundToInt(settings.StepHeight / CellHeight);
        // Each stage reads what the one before it wrote, so the first failure ends the chain.
        const bool traced =
            dtStatusSucceed(dtBuildTileCacheRegions(&m_memory, layer, step)) &&
            dtStatusSucceed(dtBuildTileCacheContours(&m_memory, layer, step, OutlineTolerance, *m_outlines)) &&
            dtStatusSucceed(dtBuildTileCachePolyMesh(&m_memory, *m_outlines, *m_polygons));
        // The polygons still belong to the tracer and are gone once it is destroyed.
        return traced ? m_polygons : nullptr;
    }

private:
    // Declared before the two below, whose initialisers allocate through it.
    dtTileCacheAlloc m_memory;
    dtTileCacheContourSet* m_outlines = dtAllocTileCacheContourSet(&m_memory);
    dtTileCachePolyMesh* m_polygons = dtAllocTileCachePolyMesh(&m_memory);
};

TracedTile MeshData(dtTileCachePolyMesh& polygons, const BakedTile& tile, const BakeSettings& settings,
                    int maxPolygons) {
    // A tile that is blocked entirely is a valid result. It is caught here because the library
    // refuses to build data without polygons, which would look like a failure.
    if (polygons.npolys == 0)
        return TracedTile::Empty();
    // The mesh numbers polygons within a tile only up to this limit.
    if (polygons.npolys > maxPolygons)
        return TracedTile::Failed();

    std::fill_n(polygons.flags, polygons.npolys, WalkableFlag);
    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = polygons.flags,
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = DT_VERTS_PER_POLYGON,
                                 .tileX = tile.Column,
                                 .tileY = tile.Row,
                                 .tileLayer = tile.Storey,
                                 .walkableHeight = settings.AgentHeight,
                                 .walkableRadius = settings.AgentRadius,
                                 .walkableClimb = settings.StepHeight,
                                 .cs = settings.CellSize,
                                 .ch = CellHeight};
    dtVcopy(params.bmin, &tile.Box.Min.x);
    dtVcopy(params.bmax, &tile.Box.Max.x);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
        return TracedTile::Failed();
    return {data, size};
}

}  // namespace

// The data comes from the library's allocator, so it has to go back there and not to `delete`.
void TracedTile::Release::operator()(unsigned char* data) const {
    dtFree(data);
}

bool TracedTile::PutInto(dtNavMesh& mesh, const BakedTile& tile) {
    // The old tile goes first, since the mesh refuses a second one in the same place. It goes even
    // when tracing failed, so that no outdated ground stays walkable.
    mesh.removeTile(mesh.getTileRefAt(tile.Column, tile.Row, tile.Storey), nullptr, nullptr);
    if (!m_isTraced)
        return false;
    if (!m_data)
        return true;
    // The mesh keeps a copy made here rather than the tracer's own, which may come from another thread's heap: a
    // level's worth of those would stay spread over every heap long after the tracing is done.
    std::unique_ptr<unsigned char, Release> kept(static_cast<unsigned char*>(dtAlloc(m_size, DT_ALLOC_PERM)));
    std::copy_n(m_data.get(), m_size, kept.get());
    // Frees the tracer's block before the mesh links the new tile. The object is spent after this:
    // putting it in again would find no data and leave the place empty.
    m_data.reset();
    // The flag hands the memory over only if adding succeeds; on failure `kept` still owns it and
    // frees it.
    if (dtStatusFailed(mesh.addTile(kept.get(), m_size, DT_TILE_FREE_DATA, 0, nullptr)))
        return false;
    // The mesh frees it now.
    (void)kept.release();  // NOLINT(bugprone-unused-return-value)
    return true;
}

TracedTile TraceTile(const BakedTile& tile, const BakeSettings& settings, std::span<const Footprint> footprints,
                     int maxPolygons) {
    // Cutting works on this unpacked copy. The baked cells stay whole, so ground returns when a
    // footprint is gone and the tile is traced again.
    TileCells cells = TileCells::Unpack(tile.Cells);
    for (const Footprint& footprint : footprints) {
        // A cheap test of bounds spares most footprints the walk over every cell.
        if (footprint.Reach(settings).Intersects(tile.Box))
            CutOut(footprint, tile, settings, cells);
    }

    // Has to outlive the call to `MeshData`, which reads the polygons that it owns.
    Tracer tracer;
    dtTileCachePolyMesh* polygons = tracer.Trace(cells, settings);
    return polygons ? MeshData(*polygons, tile, settings, maxPolygons) : TracedTile::Failed();
}

void PutTile(dtNavMesh& mesh, const BakedTile& tile, TracedTile traced) {
    if (!traced.PutInto(mesh, tile))
        Log::Error("The navigation mesh is too intricate near x {}, z {}", tile.Box.Min.x, tile.Box.Min.z);
}

}  // namespace hg
