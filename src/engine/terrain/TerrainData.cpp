/*
 * Loads a terrain's height and paint pictures and answers questions about the ground from them.
 * OnLoaded checks the settings and fills the sample arrays, which the queries index directly, so
 * it must run before them. Heights are turned into rows of rising z while loading, but paint stays
 * in picture order and is flipped at each lookup. HeightAt builds on Vertex, and NormalAt on
 * HeightAt.
 */
#include "engine/terrain/TerrainData.h"

#include "engine/data/DataFiles.h"
#include "engine/data/Type.h"
#include "engine/model/Texture.h"

#include <fmt/core.h>

#include <algorithm>

namespace hg {
namespace {

// Two samples a side make one cell; with fewer, the divisions by `last` in Vertex would be by
// zero.
void RequireSquare(int width, int height) {
    if (width != height || width < 2)
        throw DataError(fmt::format("expected a square picture of at least 2x2, found {}x{}", width, height));
}

/// The index of a sample in a picture, whose first row lies at the greatest z.
std::size_t PixelIndex(int x, int z, int resolution) {
    // At a resolution of 4, sample (1, 0) is pixel (3 - 0) * 4 + 1 = 13, in the bottom row.
    const int last = resolution - 1;
    return static_cast<std::size_t>((last - std::clamp(z, 0, last)) * resolution + std::clamp(x, 0, last));
}

}  // namespace

void TerrainLayer::Describe(Type<TerrainLayer>& type) {
    type.Field("ColorMap", &TerrainLayer::ColorMap);
    type.Field("NormalMap", &TerrainLayer::NormalMap);
    type.Field("TileSize", &TerrainLayer::TileSize);
    type.Field("Roughness", &TerrainLayer::Roughness);
}

void TerrainData::Describe(Type<TerrainData>& type) {
    type.Field("Size", &TerrainData::m_size);
    type.Field("HeightMap", &TerrainData::m_heightMap);
    type.Field("PaintMap", &TerrainData::m_paintMap);
    type.Field("Layers", &TerrainData::m_layers);
}

void TerrainData::OnLoaded() {
    // HeightAt divides by the x and z sizes, and NormalAt by the size of a cell.
    if (m_size.x <= 0.0f || m_size.y <= 0.0f || m_size.z <= 0.0f)
        throw DataError("every side of 'Size' must be above 0");
    if (m_layers.size() > MaxLayers)
        throw DataError(fmt::format("a terrain has at most {} layers", MaxLayers));
    InField("HeightMap", [this] { ReadHeights(); });
    InField("PaintMap", [this] { ReadPaint(); });
}

Vector3 TerrainData::Vertex(int x, int z) const {
    const int last = m_resolution - 1;
    x = std::clamp(x, 0, last);
    z = std::clamp(z, 0, last);
    return {m_size.x * x / last, m_heights[z * m_resolution + x], m_size.z * z / last};
}

float TerrainData::HeightAt(float x, float z) const {
    const int last = m_resolution - 1;
    const Vector2 grid = Vector2(Clamp01(x / m_size.x), Clamp01(z / m_size.z)) * static_cast<float>(last);
    // The far edge belongs to the last cell: with 5 samples over 100 metres, x = 100 gives grid 4,
    // column 3 and `within` 1, so column + 1 is still a sample.
    const int column = std::min(ToInt(grid.x), last - 1);
    const int row = std::min(ToInt(grid.y), last - 1);
    const Vector2 within = grid - Vector2(column, row);

    const float right = Vertex(column + 1, row).y;
    const float ahead = Vertex(column, row + 1).y;
    // On the near side of the diagonal the height is measured from the near corner, beyond it from
    // the far one, and on it both give the same. With right and ahead at 4, far at 10 and `within`
    // (0.75, 0.75), the result is 10 - 6 * 0.25 - 6 * 0.25 = 7.
    if (within.x + within.y <= 1.0f) {
        const float near = Vertex(column, row).y;
        return near + (right - near) * within.x + (ahead - near) * within.y;
    }
    const float far = Vertex(column + 1, row + 1).y;
    return far + (ahead - far) * (1.0f - within.x) + (right - far) * (1.0f - within.y);
}

Vector3 TerrainData::NormalAt(float x, float z) const {
    // Takes the slope between the points one cell to either side. The normal of a height field is
    // (-riseX, 1, -riseZ) before scaling, so a rise of 1 along x alone gives about (-0.71, 0.71,
    // 0).
    const Vector3 cell = m_size / static_cast<float>(m_resolution - 1);
    const float riseX = (HeightAt(x + cell.x, z) - HeightAt(x - cell.x, z)) / (2.0f * cell.x);
    const float riseZ = (HeightAt(x, z + cell.z) - HeightAt(x, z - cell.z)) / (2.0f * cell.z);
    return Normalized(Vector3(-riseX, 1.0f, -riseZ));
}

TerrainData::LayerWeights TerrainData::WeightsAt(int x, int z) const {
    // Without paint all the weight is on layer 0; the other entries are zero.
    if (m_paint.empty())
        return {1.0f};
    const Color paint = ToColor(m_paint[PixelIndex(x, z, m_paintResolution)]);
    const float painted = paint.R + paint.G + paint.B;
    // Scales down only paint that adds up to more than 1. Red at 0.25 leaves 0.75 for layer 0,
    // while full red and full green share the sample at 0.5 each and leave it none.
    const float total = std::max(painted, 1.0f);
    return {1.0f - painted / total, paint.R / total, paint.G / total, paint.B / total};
}

void TerrainData::ReadHeights() {
    if (m_heightMap.empty()) {
        // The resolution is still 2 here, which makes one flat cell of four samples.
        m_heights.assign(m_resolution * m_resolution, 0.0f);
        return;
    }
    InFile(m_heightMap, [this] {
        const GreyPicture picture = GreyPicture::Decode(DataFiles::Read(m_heightMap));
        RequireSquare(picture.Width, picture.Height);
        m_resolution = picture.Width;
        // The samples are appended, so x must run inside z to match the z * m_resolution + x by
        // which Vertex finds them.
        for (int z = 0; z < m_resolution; ++z) {
            for (int x = 0; x < m_resolution; ++x)
                m_heights.push_back(picture.Levels[PixelIndex(x, z, m_resolution)] * m_size.y);
        }
    });
}

void TerrainData::ReadPaint() {
    if (m_paintMap.empty())
        return;
    InFile(m_paintMap, [this] {
        Picture picture = Picture::Decode(DataFiles::Read(m_paintMap));
        RequireSquare(picture.Width, picture.Height);
        m_paintResolution = picture.Width;
        m_paint = std::move(picture.Pixels);
    });
}

}  // namespace hg
