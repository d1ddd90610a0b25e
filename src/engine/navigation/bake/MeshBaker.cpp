/*
 * Turns triangles into walkable cells with Recast, one square of the level at a time. BakeMesh
 * checks the settings and measures the level, then a Baker sorts the triangles by the squares they
 * can affect, and threads draw squares from a shared counter until none are left. The Baker does
 * not change after its constructor and each square has its own slot for results, so the threads
 * need no lock. The slots are joined in the order of the squares, whichever thread finished first.
 */
#include "engine/navigation/bake/MeshBaker.h"

#include "engine/data/DataError.h"

#include <Recast.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <span>
#include <thread>

namespace hg {
namespace {

/// Lets a measure that is a whole number of cells count as one in spite of rounding.
constexpr float CellTolerance = 0.001f;

/// Cells around a tile, beyond the agent's radius, that are baked with it so that its edges match its neighbours'.
constexpr int BorderCells = 3;

void RequireWithin(std::string_view name, float value, float min, float max) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(value >= min && value <= max))
        throw DataError(fmt::format("{} must lie between {} and {}, but is {}", name, min, max, value));
}

// CellSize is checked before the radius, whose limit depends on it: cells of 0.15 allow a radius
// of up to 7.2. A slope of at most 85 degrees keeps the tangent in FilterLedges finite.
void Validate(const BakeSettings& settings) {
    RequireWithin("CellSize", settings.CellSize, 0.02f, 2.0f);
    RequireWithin("AgentRadius", settings.AgentRadius, 0.0f, TileSide * settings.CellSize);
    RequireWithin("AgentHeight", settings.AgentHeight, 3 * CellHeight, 20.0f);
    RequireWithin("StepHeight", settings.StepHeight, 0.0f, settings.AgentHeight);
    RequireWithin("MaxSlope", settings.MaxSlope, 0.0f, 85.0f);
}

Bounds BoundsOf(std::span<const Vector3> points) {
    // Needs at least one point. Starting from it, and not from zero, keeps the origin out of the
    // box.
    Bounds box{points.front(), points.front()};
    for (const Vector3 point : points)
        box.Include(point);
    return box;
}

/// Cuts the level into squares, each of which can be baked by itself.
class Baker {
public:
    // Radius and height round up and the step rounds down, so that the cells do not promise more
    // room or reach than the settings give. The defaults come to 2 cells of radius, 20 of height,
    // 4 of step and 5 of border. The border is computed from the radius, so `m_radiusCells` must
    // stay declared before it.
    Baker(std::span<const Vector3> corners, const BakedMesh& mesh)
        : m_corners(corners),
          m_mesh(mesh),
          m_radiusCells(CeilToInt(mesh.Settings.AgentRadius / mesh.Settings.CellSize - CellTolerance)),
          m_heightCells(CeilToInt(mesh.Settings.AgentHeight / CellHeight - CellTolerance)),
          m_stepCells(FloorToInt(mesh.Settings.StepHeight / CellHeight + CellTolerance)),
          m_borderCells(m_radiusCells + BorderCells) {
        const Vector3 size = mesh.Box.Size();
        // Adding one gives the far edge a square to fall in, and a level without width still one
        // column. With tiles of 7.2 m, a level 10 m wide gets 2 columns.
        const float columns = std::floor(size.x / mesh.TileSize()) + 1.0f;
        const float rows = std::floor(size.z / mesh.TileSize()) + 1.0f;
        // Tested as floats, before the conversion to int could overflow. The negation also refuses
        // sizes that are NaN.
        if (!(columns * rows <= MaxTiles && size.y < RC_SPAN_MAX_HEIGHT * CellHeight))
            throw DataError(fmt::format("{} by {} by {} m is too large to bake", size.x, size.y, size.z));
        m_columns = ToInt(columns);
        m_rows = ToInt(rows);
        SortIntoSquares();
    }

    int SquareCount() const { return m_columns * m_rows; }

    std::vector<BakedTile> BakeSquare(int square) const {
        if (m_trianglesBySquare[square].empty())
            return {};

        rcContext context(false);
        rcHeightfield solid;
        Rasterize(context, square, solid);
        // This filter makes low obstacles walkable, so it runs before the ledge filter, whose
        // result it would otherwise override.
        rcFilterLowHangingWalkableObstacles(&context, m_stepCells, solid);
        FilterLedges(context, solid);
        rcFilterWalkableLowHeightSpans(&context, m_heightCells, solid);

        rcCompactHeightfield open;
        rcHeightfieldLayerSet storeys;
        Require(rcBuildCompactHeightfield(&context, m_heightCells, m_stepCells, solid, open), square);
        // The border is still there, so a wall just outside the square pushes the mesh back as it
        // should.
        Require(rcErodeWalkableArea(&context, m_radiusCells, open), square);
        // Splits floors that lie above one another into layers and drops the border, which leaves
        // TileSide cells a side.
        Require(rcBuildHeightfieldLayers(&context, open, m_borderCells, m_heightCells, storeys), square);

        std::vector<BakedTile> tiles;
        tiles.reserve(storeys.nlayers);
        for (int storey = 0; storey < storeys.nlayers; ++storey)
            tiles.push_back(ToTile(storeys.layers[storey], square, storey));
        return tiles;
    }

private:
    float Border() const { return static_cast<float>(m_borderCells) * m_mesh.Settings.CellSize; }

    // Squares are numbered row by row: with 5 columns, square 7 is column 2 of row 1.
    Vector3 CornerOf(int square) const {
        return m_mesh.Box.Min + Vector3(square % m_columns, 0, square / m_columns) * m_mesh.TileSize();
    }

    // A triangle goes to all squares that its box, widened by the border, touches. With the
    // default settings the border is 0.75 m and a tile 7.2 m, so a triangle from x 6.8 to 7.0 goes
    // to columns 0 and 1. The clamping drops the part of the border that lies outside the level.
    void SortIntoSquares() {
        m_trianglesBySquare.resize(SquareCount());
        for (std::size_t first = 0; first + 2 < m_corners.size(); first += 3) {
            const Bounds box = BoundsOf(m_corners.subspan(first, 3));
            const Vector3 from = (box.Min - Border() - m_mesh.Box.Min) / m_mesh.TileSize();
            const Vector3 to = (box.Max + Border() - m_mesh.Box.Min) / m_mesh.TileSize();
            for (int row = std::max(ToInt(from.z), 0); row <= std::min(ToInt(to.z), m_rows - 1); ++row) {
                for (int column = std::max(ToInt(from.x), 0); column <= std::min(ToInt(to.x), m_columns - 1); ++column)
                    m_trianglesBySquare[row * m_columns + column].push_back(&m_corners[first]);
            }
        }
    }

    void Rasterize(rcContext& context, int square, rcHeightfield& solid) const {
        const int side = TileSide + 2 * m_borderCells;
        const float cellSize = m_mesh.Settings.CellSize;
        const Vector3 min = CornerOf(square) - Vector3(Border(), 0.0f, Border());
        // The extra CellHeight gives even a perfectly flat level some height.
        const Vector3 max = min + Vector3(side * cellSize, m_mesh.Box.Size().y + CellHeight, side * cellSize);
        Require(rcCreateHeightfield(&context, solid, side, side, &min.x, &max.x, cellSize, CellHeight), square);

        const float leastUpward = std::cos(ToRadians(m_mesh.Settings.MaxSlope));
        for (const Vector3* corner : m_trianglesBySquare[square]) {
            const Vector3 normal = Cross(corner[1] - corner[0], corner[2] - corner[0]);
            // Comparing with the normal's length saves normalizing it. A triangle without area has
            // a zero normal, and the first test keeps it from counting as ground.
            const bool isGround = normal.y > 0.0f && normal.y >= leastUpward * Length(normal);
            // Steep and downward faces are drawn too, as they still block the way and take up
            // headroom.
            Require(rcRasterizeTriangle(&context, &corner[0].x, &corner[1].x, &corner[2].x,
                                        isGround ? RC_WALKABLE_AREA : RC_NULL_AREA, solid, m_stepCells),
                    square);
        }
    }

    /// The filter compares the neighbours on both sides of a cell, so it must allow for two cells of the steepest
    /// slope.
    void FilterLedges(rcContext& context, rcHeightfield& solid) const {
        // At 60 degrees and a CellSize of 0.15 the rise is about 0.52 m, so 6 cells are allowed in
        // place of the 4 of the default step. At 45 degrees the step is enough.
        const float rise = 2.0f * m_mesh.Settings.CellSize * std::tan(ToRadians(m_mesh.Settings.MaxSlope));
        rcFilterLedgeSpans(&context, m_heightCells, std::max(m_stepCells, CeilToInt(rise / CellHeight)), solid);
    }

    BakedTile ToTile(const rcHeightfieldLayer& layer, int square, int storey) const {
        TileCells cells;
        // The layer has lost its border, so its grids hold exactly TileArea cells.
        std::copy_n(layer.heights, TileArea, cells.Heights.begin());
        std::copy_n(layer.areas, TileArea, cells.Areas.begin());
        std::copy_n(layer.cons, TileArea, cells.Links.begin());
        return {.Column = square % m_columns,
                .Row = square / m_columns,
                .Storey = storey,
                .Box = {{layer.bmin[0], layer.bmin[1], layer.bmin[2]}, {layer.bmax[0], layer.bmax[1], layer.bmax[2]}},
                .Cells = cells.Pack()};
    }

    // Turns a failure that Recast reports by its return value into an exception that names the
    // place.
    void Require(bool succeeded, int square) const {
        if (!succeeded)
            throw DataError(
                fmt::format("the colliders near x {}, z {} are too intricate", CornerOf(square).x, CornerOf(square).z));
    }

    // Borrowed, as are the pointers into it below, so the corners must stay where they are while
    // the Baker lives.
    std::span<const Vector3> m_corners;
    const BakedMesh& m_mesh;
    int m_radiusCells;
    int m_heightCells;
    int m_stepCells;
    int m_borderCells;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<std::vector<const Vector3*>> m_trianglesBySquare;  ///< The first corner of each.
};

std::vector<BakedTile> BakeOnAllCores(const Baker& baker) {
    std::vector<std::vector<BakedTile>> squares(baker.SquareCount());
    std::atomic<int> next = 0;
    const auto work = [&] {
        // Taking the next square when done, and not a fixed share, keeps a few intricate squares
        // from holding up the rest.
        for (int square = next++; square < baker.SquareCount(); square = next++)
            squares[square] = baker.BakeSquare(square);
    };

    // The number of cores can be reported as 0 when it is unknown. Declared after what the workers
    // use, so that when an exception leaves here, the futures are destroyed first and wait for
    // their threads.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, work);
    // Rethrows here what a worker threw.
    for (std::future<void>& worker : workers)
        worker.get();

    std::vector<BakedTile> tiles;
    for (std::vector<BakedTile>& square : squares)
        std::ranges::move(square, std::back_inserter(tiles));
    return tiles;
}

}  // namespace

std::unique_ptr<BakedMesh> BakeMesh(const std::vector<Vector3>& corners, const BakeSettings& settings) {
    Validate(settings);
    auto mesh = std::make_unique<BakedMesh>();
    // Set before the early return, so that the mesh of a scene without scenery can be recognised
    // as up to date too.
    mesh->Fingerprint = BakedMesh::FingerprintOf(corners, settings);
    mesh->Settings = settings;
    if (corners.empty())
        return mesh;

    // The Baker reads Settings and Box in its constructor, so both must be set by then.
    mesh->Box = BoundsOf(corners);
    mesh->Tiles = BakeOnAllCores(Baker(corners, *mesh));
    // The earlier limit counts squares, but a square can have several storeys: 10,000 squares with
    // 2 each make 20,000 tiles, above the 16,384 allowed.
    if (mesh->Tiles.size() > MaxTiles)
        throw DataError("the level has too many storeys to bake at this CellSize");
    return mesh;
}

}  // namespace hg
