#pragma once

#include <cstdint>
#include <vector>

/// A terrain is drawn in square chunks of cells, each at a level of detail of its own.
namespace hg::TerrainChunks {

inline constexpr int CellsAcross = 32;
inline constexpr int VerticesAcross = CellsAcross + 1;

/// Level 0 has every cell, and each further level has cells of twice the size.
inline constexpr int Levels = 4;

/// The triangles of a chunk whose vertices run row after row of rising z. Every level keeps all the vertices of the
/// border, so that there is no crack between neighbours, whatever their levels.
std::vector<std::uint16_t> Indices(int level);

}  // namespace hg::TerrainChunks
