/*
 * Presents a terrain's height grid as a collision shape centred on the middle of the terrain's
 * box. Bullet gets a height field over the same samples, while triangle queries build their
 * triangles on demand, from just the cells under the given box. Both read the heights in place.
 */
#include "engine/physics/shapes/TerrainShape.h"

#include "engine/physics/shapes/Bullet.h"
#include "engine/terrain/TerrainData.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>

namespace hg {
namespace {

// A row of 257 samples has 256 cells, so the resolution must be at least 2. Heights are not
// stretched, hence the 1.
Vector3 CellSize(const TerrainData& terrain) {
    const auto cells = static_cast<float>(terrain.Resolution() - 1);
    return {terrain.Size().x / cells, 1.0f, terrain.Size().z / cells};
}

std::unique_ptr<btCollisionShape> MakeSolid(const TerrainData& terrain) {
    constexpr int UpAxis = 1;
    // Bullet centres the field on the middle of the height range given here, so 0 to `Size().y`
    // matches the offset of half the size.
    auto solid = std::make_unique<btHeightfieldTerrainShape>(
        terrain.Resolution(), terrain.Resolution(), terrain.Heights().data(), 0.0f, terrain.Size().y, UpAxis, false);
    solid->setLocalScaling(ToBullet(CellSize(terrain)));
    return solid;
}

}  // namespace

// Bullet puts the origin of a height field in the middle of its box.
TerrainShape::TerrainShape(const TerrainData& terrain)
    : FacetedShape(terrain.Size() * 0.5f, Bounds::FromCenter({}, terrain.Size()), MakeSolid(terrain)),
      m_terrain(terrain) {}

void TerrainShape::ForEachTriangle(const Bounds& bounds, Visitor visit) const {
    const Vector3 middle = m_terrain.Size() * 0.5f;
    const Vector3 cell = CellSize(m_terrain);
    // Shifts from the centred space to one that starts at the grid's corner, then counts in cells:
    // with a width of 100 and cells of 1, x = -50 falls in column 0.
    const Vector3 least = (bounds.Min + middle) / cell;
    const Vector3 most = (bounds.Max + middle) / cell;
    const int resolution = m_terrain.Resolution();
    // A cell needs the sample after it, so the last one starts at `resolution - 2`. A box beside
    // the terrain leaves the range empty.
    const int lastX = std::min(FloorToInt(most.x), resolution - 2);
    const int lastZ = std::min(FloorToInt(most.z), resolution - 2);
    const int firstX = std::max(FloorToInt(least.x), 0);

    const std::span<const float> heights = m_terrain.Heights();
    const auto height = [&](int x, int z) { return heights[z * resolution + x]; };
    const auto vertex = [&](int x, int z) { return Vector3(x, height(x, z), z) * cell - middle; };
    for (int z = std::max(FloorToInt(least.z), 0); z <= lastZ; ++z) {
        for (int x = firstX; x <= lastX; ++x) {
            const auto [low, high] =
                std::minmax({height(x, z), height(x + 1, z), height(x, z + 1), height(x + 1, z + 1)});
            // Passes over cells whose four corners all lie above the box or all below it.
            if (low > most.y || high < least.y)
                continue;
            // Both triangles share the diagonal from (x + 1, z) to (x, z + 1) and are wound so
            // that their fronts face up.
            visit({vertex(x, z), vertex(x, z + 1), vertex(x + 1, z)});
            visit({vertex(x + 1, z), vertex(x, z + 1), vertex(x + 1, z + 1)});
        }
    }
}

}  // namespace hg
