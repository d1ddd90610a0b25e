#pragma once

#include "engine/base/Geometry.h"
#include "engine/data/Asset.h"
#include "engine/navigation/bake/BakeSettings.h"

#include <array>
#include <cstdint>
#include <vector>

namespace hg {

inline constexpr int TileSide = 48;  ///< Cells.
inline constexpr int TileArea = TileSide * TileSide;
inline constexpr float CellHeight = 0.1f;

/// A polygon's reference has room for no more than this.
inline constexpr int MaxTiles = 1 << 14;

/// The cells of a tile, row by row.
struct TileCells {
    using Grid = std::array<std::uint8_t, TileArea>;

    Grid Heights;  ///< In units of `CellHeight` above the tile's box.
    Grid Areas;    ///< 0 where nobody can stand.
    Grid Links;    ///< Which neighbours can be walked to.

    /// As runs of equal values.
    std::string Pack() const;

    /// Throws a `DataError` when the runs do not fill the grids exactly.
    static TileCells Unpack(std::string_view runs);
};

/// One storey of one square of the level.
struct BakedTile {
    int Column = 0;
    int Row = 0;
    int Storey = 0;
    Bounds Box;
    std::string Cells;  ///< Packed.
};

/// Where a level can be walked. It is kept as cells and not as polygons, so that obstacles can be cut out of it later.
struct BakedMesh final : Asset {
    /// A damaged file is a `DataError`.
    static std::unique_ptr<BakedMesh> Load(const std::string& path);

    /// Changes whenever a bake would come out differently.
    static std::uint64_t FingerprintOf(const std::vector<Vector3>& corners, const BakeSettings& settings);

    std::string ToBytes() const;
    float TileSize() const { return TileSide * Settings.CellSize; }

    std::uint64_t Fingerprint = 0;
    BakeSettings Settings;
    Bounds Box;
    std::vector<BakedTile> Tiles;
};

}  // namespace hg
