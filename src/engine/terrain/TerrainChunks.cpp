/*
 * Builds a chunk's triangle list by walking its cells at full detail and moving inside vertices to
 * the nearest kept one. Triangles that collapse on the way are dropped, which thins out the
 * inside.
 */
#include "engine/terrain/TerrainChunks.h"

#include <algorithm>

namespace hg::TerrainChunks {
namespace {

bool IsOnBorder(int coordinate) {
    return coordinate == 0 || coordinate == CellsAcross;
}

/// The vertex that stands in for (x, z) when only every `step`th one of the inside is kept.
std::uint16_t Kept(int x, int z, int step) {
    // Rounds to a multiple of `step`, then clamps so that no inside vertex lands on the border:
    // with a step of 4, 5 goes to 4, 1 would go to 0 but becomes 4, and 31 becomes 28.
    const auto snap = [step](int each) {
        return std::clamp((each + step / 2) / step * step, step, CellsAcross - step);
    };
    const bool stays = IsOnBorder(x) || IsOnBorder(z);
    return static_cast<std::uint16_t>(stays ? z * VerticesAcross + x : snap(z) * VerticesAcross + snap(x));
}

}  // namespace

std::vector<std::uint16_t> Indices(int level) {
    const int step = 1 << level;
    std::vector<std::uint16_t> indices;
    const auto addUnlessCollapsed = [&](std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        if (a != b && b != c && c != a)
            indices.insert(indices.end(), {a, b, c});
    };
    for (int z = 0; z < CellsAcross; ++z) {
        for (int x = 0; x < CellsAcross; ++x) {
            addUnlessCollapsed(Kept(x, z, step), Kept(x, z + 1, step), Kept(x + 1, z, step));
            addUnlessCollapsed(Kept(x + 1, z, step), Kept(x, z + 1, step), Kept(x + 1, z + 1, step));
        }
    }
    return indices;
}

}  // namespace hg::TerrainChunks
