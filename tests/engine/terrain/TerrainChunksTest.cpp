/*
 * Checks the triangle lists of a terrain chunk at each level of detail: they face up, fill the
 * square exactly and shrink as the level rises. The border has to keep its full number of edges,
 * so that neighbours at different levels meet without gaps.
 */
#include "engine/terrain/TerrainChunks.h"

#include "engine/base/Vector.h"

#include <gtest/gtest.h>

#include <set>

namespace hg {
namespace {

using namespace TerrainChunks;

Vector3 PlaceOf(int index) {
    return {index % VerticesAcross, 0, index / VerticesAcross};
}

TEST(TerrainChunks, EveryLevelCoversTheChunkOnceAndKeepsItsWholeBorder) {
    for (int level = 0; level < Levels; ++level) {
        const std::vector<std::uint16_t> indices = Indices(level);
        float area = 0.0f;
        std::set<std::pair<int, int>> openEdges;
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            const int a = indices[first];
            const int b = indices[first + 1];
            const int c = indices[first + 2];
            const float upwardArea = Cross(PlaceOf(b) - PlaceOf(a), PlaceOf(c) - PlaceOf(a)).y / 2.0f;
            ASSERT_GT(upwardArea, 0.0f) << "level " << level;
            area += upwardArea;
            for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
                // Two triangles that share an edge run along it in opposite directions, so the
                // second removes what the first added. What remains is the outline.
                if (openEdges.erase({to, from}) == 0)
                    openEdges.emplace(from, to);
            }
        }
        // Exact comparison works because the areas are small multiples of one half, which a float
        // holds without rounding.
        EXPECT_EQ(area, CellsAcross * CellsAcross) << "level " << level;
        EXPECT_EQ(std::ssize(openEdges), 4 * CellsAcross) << "level " << level;
        // Level 1 may use at most half the indices of level 0, level 2 a third, and so on.
        EXPECT_LT(indices.size(), Indices(0).size() / (level + 1) + 1) << "level " << level;
    }
}

}  // namespace
}  // namespace hg
