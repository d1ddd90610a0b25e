#pragma once

#include "engine/model/Material.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture2D.h"
#include "engine/terrain/TerrainData.h"

#include <optional>

namespace hg {

/// The layers of a terrain as its shaders need them. At a quality level without normal maps, each layer is reduced to
/// its mean colour and its brightness, and one picture holds the brightness of all four: two fetches in place of nine.
class TerrainPaint {
public:
    explicit TerrainPaint(const TerrainData& data);

    /// The material for the present quality level.
    const Material& Prepare();
    void Bind(const gl::Program& program) const;

private:
    void ReduceLayers();
    void BindLayers(const gl::Program& program) const;

    const TerrainData& m_data;
    Material m_full;
    Material m_reduced;
    bool m_isReduced = false;
    gl::Texture2D m_weights;
    gl::Texture2D m_blank;  ///< In place of a missing map: grey, or level.
    Vector4 m_repeatsPerMetre;
    Vector4 m_roughness;
    std::optional<gl::Texture2D> m_brightness;
    std::array<Vector4, TerrainData::MaxLayers> m_meanColors{};
};

}  // namespace hg
