/*
 * Draws queue entries with the shader variant, uniforms, textures and GL state that each one
 * needs. BeginFrame sets the state common to a frame, BeginView uploads what one view shares and
 * notes whether it is for a shadow, and Paint then works out features and lamps item by item.
 * EndFrame must follow, since the sampler object bound here would override the texture settings of
 * later passes. WarmUp and Upload prepare programs and textures from the same features that Paint
 * uses.
 */
#include "engine/render/passes/SurfacePainter.h"

#include "engine/data/Type.h"
#include "engine/render/Drawable.h"
#include "engine/render/gl/Draw.h"
#include "engine/render/gl/Texture2D.h"
#include "engine/render/passes/ViewBlock.h"

#include <utility>
#include <vector>

namespace hg {
namespace {

// The floats that the engine's own shaders read. They are always set, so that no material sees another's.
constexpr std::string_view Burn = "_Burn";
constexpr std::string_view Turbulence = "_Turbulence";
constexpr std::string_view ProbesOn = "_ProbesOn";

ShaderFeatures FeaturesOf(const DrawItem& item) {
    const Material& material = *item.Material;
    // Blended materials keep their normal map even at a quality level that drops it for others.
    // Lamps, glows and shadow depend on the view, so callers fill them in.
    return {
        .Placement = item.Placement,
        .Alpha = material.EffectiveAlpha(),
        .HasMainTexture = static_cast<bool>(material.MainTexture),
        .HasNormalMap = material.NormalMap && (Quality::Current().HasNormalMaps || material.IsBlended()),
        .HasEmissionMap = static_cast<bool>(material.EmissionMap),
        .Burns = material.GetFloat(Burn) > 0.0f,
        .Sways = material.GetFloat(Turbulence) > 0.0f,
    };
}

// Keeps only what changes the silhouette, so that many materials share one depth variant. Alpha
// matters just for a cutout with a texture to cut by; anything else counts as opaque.
ShaderFeatures ForDepthOnly(const ShaderFeatures& features) {
    const bool hasHoles = features.Alpha == AlphaMode::Cutout && features.HasMainTexture;
    return {.Placement = features.Placement,
            .Alpha = hasHoles ? AlphaMode::Cutout : AlphaMode::Opaque,
            .HasMainTexture = hasHoles,
            .Sways = features.Sways,
            .IsDepthOnly = true};
}

/// One lamp is the common case and has a variant of its own. More share one, to keep the variants few.
int LampSlotsFor(int lamps) {
    // With `LampsPerDraw` at 4, counts of 2, 3 and 4 all give 4, while 0 and 1 stay as they are.
    return lamps <= 1 ? lamps : Quality::Current().LampsPerDraw;
}

void SetEnabled(GLenum capability, bool isEnabled) {
    (isEnabled ? glEnable : glDisable)(capability);
}

void SetState(const DrawItem& item) {
    const bool isBlended = item.Material->IsBlended();
    SetEnabled(GL_BLEND, isBlended);
    // Blended surfaces are still tested against depth but do not write it, so they cannot hide one
    // another.
    glDepthMask(!isBlended);
    SetEnabled(GL_CULL_FACE, !item.Material->IsDoubleSided);
    // Mirroring reverses the winding of every triangle, so the front side has to be swapped, or
    // culling would remove the wrong faces.
    glFrontFace(item.IsMirrored ? GL_CCW : GL_CW);
}

void BindTextures(const Material& material, const ShaderFeatures& features) {
    if (features.HasMainTexture)
        gl::Texture2D::Of(*material.MainTexture).Bind(TextureUnit::Main);
    if (features.HasNormalMap)
        gl::Texture2D::Of(*material.NormalMap).Bind(TextureUnit::Normal);
    if (features.HasEmissionMap)
        gl::Texture2D::Of(*material.EmissionMap).Bind(TextureUnit::Emission);
}

void SetValues(const gl::Program& program, const Material& material) {
    // Squared like a texel, so that an unlit surface comes out as exactly its colour.
    program.Set("uColor", material.Color * material.Color.WithAlpha(1.0f));
    program.Set("uEmission", ToLinear(material.Emission) * material.EmissionStrength);
    program.Set("uFinish", Vector3(material.Roughness, material.Metallic, material.Cutoff));
    program.Set("uTiling", material.Tiling);
    for (const std::string_view name : {Burn, Turbulence, ProbesOn})
        program.Set(name, 0.0f);
    // Comes after the zeros, so that a value the material does have replaces them.
    for (const auto& [name, value] : material.Floats())
        program.Set(name, value);
}

// Stops at `LastFree`, which leaves out the shadow unit: the shadow map keeps the sampling
// parameters of its own texture.
void BindToMaterialUnits(GLuint sampler) {
    for (GLuint unit = TextureUnit::Main; unit <= TextureUnit::LastFree; ++unit)
        glBindSampler(unit, sampler);
}

}  // namespace

// Only a reference to the lights is kept, so they must outlive the painter and be gathered before
// a view begins.
SurfacePainter::SurfacePainter(const FrameLights& lights)
    : m_lights(lights),
      m_standardShader(Resources::Load<Shader>("shaders/lit.json")),
      m_leafShader(Resources::Load<Shader>("shaders/leaves.json")),
      m_skyShader(Resources::Load<Shader>("shaders/sky.json")),
      m_clouds(Resources::Load<Texture>("textures/effects/clouds.png")) {}

void SurfacePainter::BeginFrame() {
    const GLint filter = Quality::Current().BlendsMipLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glSamplerParameteri(m_sampler.Get(), GL_TEXTURE_MIN_FILTER, filter);
    BindToMaterialUnits(m_sampler.Get());

    glEnable(GL_DEPTH_TEST);
    // Equal depth passes as well, because a sky drawn right at the far end would otherwise fail
    // against the cleared buffer.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);

    // Shaders multiply by their opacity themselves, so that one function serves blended and additive surfaces.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void SurfacePainter::EndFrame() {
    // Sampler 0 makes the parameters of each texture count again.
    BindToMaterialUnits(0);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND})
        glDisable(capability);
    glBindVertexArray(0);
}

void SurfacePainter::BeginView(const View& view) {
    m_isForShadow = view.IsForShadow;
    m_viewBlock.Upload(std::array{ViewBlock(view, m_lights)});
    glBindBufferBase(GL_UNIFORM_BUFFER, ViewBlockBinding, m_viewBlock.Get());
}

void SurfacePainter::Paint(std::span<const DrawQueue::Entry> entries) {
    for (const DrawQueue::Entry& entry : entries)
        Guarded(*entry.Item.Owner, [&] { Paint(entry.Item); });
    // The last item may have been blended and left depth writes off, which would also keep a later
    // clear from touching the depth buffer.
    glDepthMask(GL_TRUE);
}

void SurfacePainter::PaintSky() {
    const int glows = m_lights.Glows().empty() ? 0 : Quality::Current().Glows;
    const gl::Program* program = ShaderVariants::Get(*m_skyShader, {.Glows = glows});
    if (!program)
        return;
    program->Use();
    gl::Texture2D::Of(*m_clouds).Bind(TextureUnit::Main);
    // Paint leaves the state of its last item behind, so the sky sets its own.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    m_noVertices.Bind();
    gl::DrawVertices(GL_TRIANGLES, 0, 3);
}

void SurfacePainter::Upload(std::span<const DrawQueue::Entry> entries) {
    std::vector<const Texture*> textures;
    for (const DrawQueue::Entry& entry : entries) {
        const Material& material = *entry.Item.Material;
        const ShaderFeatures features = FeaturesOf(entry.Item);
        for (const auto& [isUsed, texture] : {std::pair{features.HasMainTexture, &material.MainTexture},
                                              std::pair{features.HasNormalMap, &material.NormalMap},
                                              std::pair{features.HasEmissionMap, &material.EmissionMap}}) {
            // A texture that several items use is listed once for each use, so the list can hold
            // duplicates.
            if (isUsed && texture->Get())
                textures.push_back(texture->Get());
        }
    }
    gl::Texture2D::Upload(textures);
}

// Goes through the combinations that Paint can ask for. For a lit shader with shadows on, several
// lamps per draw and glows allowed, that is one variant without lamps and two each for one lamp
// and for many, times two for glows: ten, plus one for depth unless the material is blended.
// Combinations that come up twice are only looked up again.
void SurfacePainter::WarmUp(std::span<const DrawQueue::Entry> entries) const {
    const QualityLevel& quality = Quality::Current();
    for (const DrawQueue::Entry& entry : entries) {
        const Shader& shader = ShaderOf(*entry.Item.Material);
        ShaderFeatures features = FeaturesOf(entry.Item);
        if (quality.ShadowSize > 0 && !entry.Item.Material->IsBlended())
            ShaderVariants::Get(shader, ForDepthOnly(features));

        for (const int lamps : {0, 1, quality.LampsPerDraw}) {
            features.Lamps = shader.IsLit ? lamps : 0;
            // Without shadows or lamps both values are false, and the second turn finds the
            // variant already there.
            for (const bool hasShadow : {false, quality.ShadowSize > 0 && features.Lamps > 0}) {
                features.HasShadow = hasShadow;
                for (const int glows : {0, quality.Glows}) {
                    features.Glows = glows;
                    ShaderVariants::Get(shader, features);
                }
            }
        }
    }
}

void SurfacePainter::Paint(const DrawItem& item) {
    const Shader& shader = ShaderOf(*item.Material);
    // A shadow view writes only depth, so it skips the search for lamps.
    const LampSet lamps = shader.IsLit && !m_isForShadow ? m_lights.LampsFor(item.Bounds) : LampSet();

    ShaderFeatures features = FeaturesOf(item);
    features.Lamps = LampSlotsFor(lamps.Count);
    features.HasShadow = lamps.HasShadow;
    features.Glows = m_lights.IsBehindGlow(item.Bounds) ? Quality::Current().Glows : 0;
    if (m_isForShadow)
        features = ForDepthOnly(features);

    const gl::Program* program = ShaderVariants::Get(shader, features);
    if (!program)
        return;
    program->Use();
    // Sized by the variant's slots, not by the lamps found: 2 lamps in a variant for 4 send the
    // vectors of 4. A depth-only variant has no slots and sends none.
    program->Set("uLamps", std::span(lamps.Vectors).first(features.Lamps * std::size_t{LampSet::VectorsPerLamp}));
    SetValues(*program, *item.Material);
    program->Set("uFarSeen", item.Owner->SeenFromAfar ? 1.0f : 0.0f);
    BindTextures(*item.Material, features);
    SetState(item);
    item.Owner->Draw(*program, item.Piece);
}

// A material's own shader always wins. Otherwise the leaf shader is for cutouts that neither glow
// nor burn, and only while the quality level does not light leaves by the pixel.
const Shader& SurfacePainter::ShaderOf(const Material& material) const {
    if (material.Shader)
        return *material.Shader;
    const bool isLeaves =
        material.Alpha == AlphaMode::Cutout && material.Emission == Colors::Black && material.GetFloat(Burn) <= 0.0f;
    return isLeaves && !Quality::Current().LightsLeavesByPixel ? *m_leafShader : *m_standardShader;
}

}  // namespace hg
