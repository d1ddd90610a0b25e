/*
 * Finds the texture painted at a point of a terrain by turning the point into a paint sample and
 * taking its heaviest layer. Position and layers are copied on construction, so later changes to
 * them go unnoticed.
 */
#include "framework/core/surfaces/TerrainInfo.h"

#include "engine/model/Texture.h"
#include "engine/terrain/Terrain.h"
#include "framework/core/extensions/Extensions.h"

#include <algorithm>

namespace hg {

TerrainInfo::TerrainInfo(const Terrain& terrain)
    : Position(terrain.GetTransform().Position()),
      Data(terrain.GetData()),
      m_Terrain(terrain),
      m_Layers(Data->Layers()) {}

Ref<Texture> TerrainInfo::GetSplatmapPrototypeId(int i) const {
    return Extensions::IndexIsValid(m_Layers, i) ? m_Layers.at(i).ColorMap : nullptr;
}

void TerrainInfo::GetAlphamaps(int x, int y, int width, int height,
                               std::span<TerrainData::LayerWeights> weights) const {
    const int count = std::min(width * height, static_cast<int>(weights.size()));
    // With a width of 3, i = 4 is the sample at x + 1, y + 1.
    for (int i = 0; i < count; ++i)
        weights[i] = Data->WeightsAt(x + i % width, y + i / width);
}

Ref<Texture> TerrainInfo::TextureAt(Vector3 point) const {
    // On a terrain 1000 wide with a paint resolution of 512, a point 250 from its corner falls on
    // sample 128.
    const Vector3 sample = (point - Position) / Data->Size() * static_cast<float>(Data->PaintResolution());
    TerrainData::LayerWeights weights{};
    GetAlphamaps(ToInt(sample.x), ToInt(sample.z), 1, 1, {&weights, 1});
    return GetSplatmapPrototypeId(static_cast<int>(std::ranges::max_element(weights) - weights.begin()));
}

}  // namespace hg
