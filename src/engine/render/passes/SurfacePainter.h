#pragma once

#include "engine/model/Material.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/passes/FrameLights.h"
#include "engine/render/passes/ShaderVariants.h"

namespace hg {

/// Turns draw items into draw calls: picks the shader's variant, and sets the material, the lamps and the GL state.
class SurfacePainter {
public:
    explicit SurfacePainter(const FrameLights& lights);

    /// Takes over the GL state for a frame, and gives it back as other passes expect it: no depth test, culling,
    /// blending or sampler objects.
    void BeginFrame();
    void EndFrame();

    void BeginView(const View& view);
    void Paint(std::span<const DrawQueue::Entry> entries);

    /// Fills whatever nothing has been drawn on.
    void PaintSky();

    /// Compiles the variants that the items may come to need.
    void WarmUp(std::span<const DrawQueue::Entry> entries) const;

    /// Puts the textures that the items draw with on the device, decoding them side by side.
    static void Upload(std::span<const DrawQueue::Entry> entries);

private:
    void Paint(const DrawItem& item);
    const Shader& ShaderOf(const Material& material) const;

    const FrameLights& m_lights;
    Ref<Shader> m_standardShader;
    Ref<Shader> m_leafShader;
    Ref<Shader> m_skyShader;
    Ref<Texture> m_clouds;
    gl::Buffer m_viewBlock{GL_UNIFORM_BUFFER, GL_STREAM_DRAW};
    gl::Name<glGenSamplers, glDeleteSamplers> m_sampler;
    gl::VertexArray m_noVertices;
    bool m_isForShadow = false;
};

}  // namespace hg
