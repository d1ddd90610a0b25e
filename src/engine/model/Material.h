#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/model/Shader.h"
#include "engine/model/Texture.h"

#include <map>

namespace hg {

/// How a surface looks. It is shared: a change shows on everything that is drawn with it.
class Material final : public Asset {
public:
    using FloatsByName = std::map<std::string, float, std::less<>>;

    static void Describe(Type<Material>& type);

    /// A copy to change freely. Renderers that still refer to it when it goes draw nothing in its place.
    std::unique_ptr<Material> Clone(std::string name) const;

    /// A value for the shader, such as "_Burn". One that was never set reads 0.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    const FloatsByName& Floats() const { return m_floats; }

    /// `Alpha`, unless the shader insists on another mode.
    AlphaMode EffectiveAlpha() const { return Shader ? Shader->Alpha.value_or(Alpha) : Alpha; }
    bool IsBlended() const { return EffectiveAlpha() == AlphaMode::Blend || EffectiveAlpha() == AlphaMode::Additive; }

    Ref<hg::Shader> Shader;  ///< Empty means the standard lit one.
    hg::Color Color = Colors::White;
    Ref<Texture> MainTexture;
    Ref<Texture> NormalMap;
    Ref<Texture> EmissionMap;
    hg::Color Emission = Colors::Black;
    float EmissionStrength = 1.0f;
    Vector2 Tiling{1.0f};
    float Roughness = 0.8f;
    float Metallic = 0.0f;
    AlphaMode Alpha = AlphaMode::Opaque;
    float Cutoff = 0.5f;  ///< A cut-out surface has holes where its opacity is below this.
    bool IsDoubleSided = false;

private:
    FloatsByName m_floats;
};

}  // namespace hg
