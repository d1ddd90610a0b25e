#pragma once

#include "engine/terrain/TerrainData.h"

namespace hg {

class Terrain;

/// Tells what a terrain is painted with.
class TerrainInfo {
public:
    /// The terrain must have data.
    explicit TerrainInfo(const Terrain& terrain);

    /// The colour map of a layer. Empty when there is no such layer.
    Ref<Texture> GetSplatmapPrototypeId(int i) const;

    /// Writes the paint of a block of samples into `weights`, row after row, as far as there is room.
    void GetAlphamaps(int x, int y, int width, int height, std::span<TerrainData::LayerWeights> weights) const;

    /// That of the strongest layer at a point in the world; of equals, the first.
    Ref<Texture> TextureAt(Vector3 point) const;

    Vector3 Position;
    Ref<TerrainData> Data;

private:
    Ref<const Terrain> m_Terrain;
    std::vector<TerrainLayer> m_Layers;
};

}  // namespace hg
