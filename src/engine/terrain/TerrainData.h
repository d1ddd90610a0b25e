#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/data/Asset.h"

#include <array>
#include <span>
#include <vector>

namespace hg {

class Texture;

/// One kind of ground that a terrain is painted with.
struct TerrainLayer {
    static void Describe(Type<TerrainLayer>& type);

    Ref<Texture> ColorMap;
    Ref<Texture> NormalMap;
    float TileSize = 4.0f;  ///< Metres covered by one repeat of the maps.
    float Roughness = 0.8f;
};

/// The shape and the paint of a terrain. It spans from the origin to `Size()`, and is neither turned nor scaled.
/// Its pictures are maps: +X is to the right and +Z is up.
class TerrainData final : public Asset {
public:
    static constexpr int MaxLayers = 4;
    using LayerWeights = std::array<float, MaxLayers>;

    static void Describe(Type<TerrainData>& type);
    void OnLoaded() override;

    /// Width, greatest possible height and length, in metres.
    Vector3 Size() const { return m_size; }

    /// Height samples along each side, at least 2.
    int Resolution() const { return m_resolution; }

    /// In metres, row after row of rising z.
    std::span<const float> Heights() const { return m_heights; }

    /// The position of a sample. Indexes outside the grid are clamped.
    Vector3 Vertex(int x, int z) const;

    /// The height of the surface. Each cell is split along the diagonal from (x + 1, z) to (x, z + 1).
    float HeightAt(float x, float z) const;

    /// Smoothed over the neighbouring cells.
    Vector3 NormalAt(float x, float z) const;

    const std::vector<TerrainLayer>& Layers() const { return m_layers; }

    /// Paint samples along each side.
    int PaintResolution() const { return m_paintResolution; }

    /// How much of each layer one paint sample has; together 1. Indexes outside the grid are clamped.
    LayerWeights WeightsAt(int x, int z) const;

private:
    void ReadHeights();
    void ReadPaint();

    Vector3 m_size{100.0f, 20.0f, 100.0f};
    std::string m_heightMap;  ///< A square grey picture, best of 16 bits. Without one the ground is flat.
    std::string m_paintMap;   ///< A square picture: red, green and blue are layers 1 to 3, and the rest is layer 0.
    std::vector<TerrainLayer> m_layers;

    int m_resolution = 2;
    int m_paintResolution = 1;
    std::vector<float> m_heights;
    std::vector<Color32> m_paint;
};

}  // namespace hg
