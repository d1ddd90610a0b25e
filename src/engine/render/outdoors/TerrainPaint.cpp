/*
 * Turns a terrain's layers into textures and uniforms, either in full, with a colour and a normal
 * map for each layer, or reduced to mean colours and one packed brightness picture. Prepare picks
 * the form from the current quality level and builds the reduced data when it is first wanted.
 * Bind then sets what the shader of that form reads. It goes by the choice that Prepare stored, so
 * Prepare must come first. The weights are uploaded at construction and serve both forms.
 */
#include "engine/render/outdoors/TerrainPaint.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/render/Quality.h"
#include "engine/render/passes/ShaderVariants.h"

#include <future>

namespace hg {
namespace {

constexpr Color32 Blank{128, 128, 128, 255};
constexpr int BrightnessSize = 512;
constexpr float ShortestTile = 0.01f;

// ReduceLayers writes each layer into the channel at the layer's own index.
constexpr std::array Channels{&Color32::R, &Color32::G, &Color32::B, &Color32::A};
constexpr std::array ColorSamplers{"uColor0", "uColor1", "uColor2", "uColor3"};
constexpr std::array NormalSamplers{"uNormal0", "uNormal1", "uNormal2", "uNormal3"};

/// One channel for each layer, with z rising from row to row.
Picture WeightsOf(const TerrainData& data) {
    Picture picture{data.PaintResolution(), data.PaintResolution(), {}};
    for (int z = 0; z < picture.Height; ++z) {
        for (int x = 0; x < picture.Width; ++x) {
            const TerrainData::LayerWeights weights = data.WeightsAt(x, z);
            picture.Pixels.push_back(ToColor32({weights[0], weights[1], weights[2], weights[3]}));
        }
    }
    return picture;
}

/// Each layer's picture is decoded beside the others'. A missing layer, or one without a map, is blank.
std::future<Picture> DecodeColors(const TerrainData& data, std::size_t layer) {
    // This future is fulfilled before it is returned, so get() does not wait and no thread is
    // started.
    if (layer >= data.Layers().size() || !data.Layers()[layer].ColorMap) {
        std::promise<Picture> blank;
        blank.set_value({1, 1, {Blank}});
        return blank.get_future();
    }
    // The task holds a reference to the texture, which must live until decoding ends. A future
    // from std::async waits for its task when destroyed, so no task outlives ReduceLayers, even if
    // an exception leaves it early.
    return std::async(std::launch::async, [&map = *data.Layers()[layer].ColorMap] { return map.Decode(); });
}

/// A broken picture is logged, and blank too.
Picture ColorsOf(std::future<Picture>& decoding) try { return decoding.get(); } catch (const DataError& error) {
    // An exception in the worker is kept in the future and thrown again by get(), so it arrives
    // here on the calling thread. Types other than DataError pass on to the caller.
    Log::Error("{}", error.what());
    return {1, 1, {Blank}};
}

Vector3 MeanOf(const Picture& picture) {
    // Starting at one rather than zero keeps the mean of an all-black picture above zero, since
    // ReduceLayers divides by it.
    Vector3 sum(1.0f);
    for (const Color32 pixel : picture.Pixels)
        sum += Vector3(pixel.R, pixel.G, pixel.B);
    return sum / static_cast<float>(picture.Pixels.size());
}

void BindSampler(const gl::Program& program, std::string_view name, const gl::Texture2D& texture, int unit) {
    program.SetSampler(name, unit);
    texture.Bind(unit);
}

}  // namespace

TerrainPaint::TerrainPaint(const TerrainData& data)
    : m_data(data),
      m_weights(WeightsOf(data)),
      m_blank(Picture{1, 1, {Blank}}),
      m_repeatsPerMetre(1.0f),
      m_roughness(1.0f) {
    m_full.Shader = Resources::Load<Shader>("shaders/terrain.json");
    m_reduced.Shader = Resources::Load<Shader>("shaders/reduced_terrain.json");
    // Slots without a layer keep the 1.0 set above. A tile of 4 metres gives 0.25 repeats per
    // metre; a size of 0 is raised to 0.01 and gives 100.
    for (int index = 0; const TerrainLayer& layer : data.Layers()) {
        m_repeatsPerMetre[index] = 1.0f / std::max(layer.TileSize, ShortestTile);
        m_roughness[index++] = layer.Roughness;
    }
}

const Material& TerrainPaint::Prepare() {
    m_isReduced = !Quality::Current().HasNormalMaps;
    // The brightness picture is kept once made, so switching quality back and forth reduces the
    // layers only once.
    if (m_isReduced && !m_brightness)
        ReduceLayers();
    return m_isReduced ? m_reduced : m_full;
}

void TerrainPaint::Bind(const gl::Program& program) const {
    program.Set("uSize", m_data.Size());
    program.Set("uRepeats", m_repeatsPerMetre);
    program.Set("uRoughness", m_roughness);
    BindSampler(program, "uWeights", m_weights, TextureUnit::FirstFree);
    if (!m_isReduced) {
        BindLayers(program);
        return;
    }
    program.Set("uMeanColors", m_meanColors);
    BindSampler(program, "uBrightness", *m_brightness, TextureUnit::FirstFree + 1);
}

void TerrainPaint::BindLayers(const gl::Program& program) const {
    // The weights hold FirstFree itself, so the counter is raised before each use: layer 0 takes
    // FirstFree + 1 and + 2, layer 3 takes + 7 and + 8.
    int unit = TextureUnit::FirstFree;
    const auto bind = [&](std::string_view name, const Ref<Texture>& map) {
        BindSampler(program, name, map ? gl::Texture2D::Of(*map) : m_blank, ++unit);
    };
    // Runs over all slots, not just the terrain's layers, so that no sampler is left with a
    // texture from an earlier draw.
    for (std::size_t index = 0; index < TerrainData::MaxLayers; ++index) {
        const TerrainLayer layer = index < m_data.Layers().size() ? m_data.Layers()[index] : TerrainLayer();
        bind(ColorSamplers.at(index), layer.ColorMap);
        bind(NormalSamplers.at(index), layer.NormalMap);
    }
}

void TerrainPaint::ReduceLayers() {
    constexpr float White = 255.0f;
    std::array<std::future<Picture>, TerrainData::MaxLayers> decoding;
    // Waiting for a result inside this loop would decode the layers one after another, hence the
    // second loop below.
    for (std::size_t layer = 0; layer < TerrainData::MaxLayers; ++layer)
        decoding.at(layer) = DecodeColors(m_data, layer);

    Picture brightness{BrightnessSize, BrightnessSize, std::vector<Color32>(BrightnessSize * BrightnessSize)};
    for (std::size_t layer = 0; layer < TerrainData::MaxLayers; ++layer) {
        const Picture colors = ColorsOf(decoding.at(layer));
        const Vector3 mean = MeanOf(colors);
        m_meanColors.at(layer) = Vector4(mean / White, 1.0f);

        // The mean is stored as a half, which leaves room for what is twice as bright.
        const float scale = White / 2.0f / (mean.r + mean.g + mean.b);
        std::uint8_t Color32::* const channel = Channels.at(layer);
        auto packed = brightness.Pixels.begin();
        for (int y = 0; y < BrightnessSize; ++y) {
            // Picks the nearest source row by integer division. In a picture 1024 high, y = 3
            // reads row 6; in a 1x1 blank each y reads row 0.
            const auto row = colors.Pixels.begin() + std::ptrdiff_t{y * colors.Height / BrightnessSize} * colors.Width;
            for (int x = 0; x < BrightnessSize; ++x) {
                const Color32 pixel = row[x * colors.Width / BrightnessSize];
                // If the mean's channels add up to 150, the scale is 0.85: a pixel sum of 150 is
                // stored as 127, one of 300 as 255, and anything brighter is held at 255.
                const auto sum = static_cast<float>(pixel.R + pixel.G + pixel.B);
                (*packed++).*channel = static_cast<std::uint8_t>(std::min(sum * scale, White));
            }
        }
    }
    m_brightness.emplace(brightness);
}

}  // namespace hg
