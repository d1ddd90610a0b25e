/*
 * Finds the program for a shader and a set of features, compiling it if needed. The programs are
 * kept in the shader's own uploaded copy, in a map keyed by the features, and each set of features
 * turns into preprocessor defines for the shader's sources.
 */
#include "engine/render/passes/ShaderVariants.h"

#include "engine/base/Log.h"
#include "engine/data/DataError.h"

namespace hg {
namespace {

constexpr std::string_view DepthOnlySource = "shaders/depth.frag";

std::vector<std::string> DefinesOf(const Shader& shader, const ShaderFeatures& features) {
    const std::pair<bool, const char*> switches[] = {
        {features.Placement == Placement::Skinned, "SKINNED"},
        {features.Placement == Placement::Instanced, "INSTANCED"},
        {features.Alpha == AlphaMode::Cutout, "CUTOUT"},
        {features.Alpha == AlphaMode::Blend, "BLEND"},
        {features.Alpha == AlphaMode::Additive, "ADDITIVE"},
        {features.HasMainTexture, "MAIN_TEXTURE"},
        {features.HasNormalMap, "NORMAL_MAP"},
        {features.HasEmissionMap, "EMISSION_MAP"},
        {features.Burns, "BURN"},
        {features.Sways, "SWAY"},
        {features.HasShadow, "SHADOW"},
    };
    std::vector<std::string> defines = shader.Defines;
    for (const auto& [isOn, name] : switches) {
        if (isOn)
            defines.emplace_back(name);
    }
    // The switches are defined only when on, but the counts always are, even as `LAMPS 0`, so that
    // shader code can use them as numbers.
    defines.push_back(fmt::format("LAMPS {}", features.Lamps));
    defines.push_back(fmt::format("GLOWS {}", features.Glows));
    return defines;
}

// A depth-only variant replaces just the fragment source. The vertex source stays the shader's
// own, so that a shadow follows the same movement as its surface. Sampler units are stored in the
// program, so setting them once here lasts for its lifetime.
std::unique_ptr<gl::Program> Compile(const Shader& shader, const ShaderFeatures& features) {
    const std::string_view fragment = features.IsDepthOnly ? DepthOnlySource : shader.FragmentSource;
    auto program = std::make_unique<gl::Program>(shader.VertexSource, fragment, DefinesOf(shader, features));
    program->Use();
    program->BindBlock("View", ViewBlockBinding);
    program->SetSampler("uMainTexture", TextureUnit::Main);
    program->SetSampler("uNormalMap", TextureUnit::Normal);
    program->SetSampler("uEmissionMap", TextureUnit::Emission);
    program->SetSampler("uShadowMap", TextureUnit::Shadow);
    return program;
}

}  // namespace

const gl::Program* ShaderVariants::Get(const Shader& shader, const ShaderFeatures& features) {
    std::unique_ptr<GpuCopy>& copy = shader.Uploaded();
    if (!copy)
        copy = std::make_unique<ShaderVariants>();

    auto& variants = static_cast<ShaderVariants&>(*copy);
    // Clearing destroys the programs of the scene before, so a pointer from Get must not be kept
    // across ForgetAll.
    if (variants.m_scene != s_scene) {
        variants.m_programs.clear();
        variants.m_scene = s_scene;
    }
    // The null entry goes in before compiling. If that throws, the entry stays, and later calls
    // return null without trying again until the scene changes.
    const auto [place, isNew] = variants.m_programs.try_emplace(features);
    try {
        if (isNew)
            place->second = Compile(shader, features);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
    return place->second.get();
}

}  // namespace hg
