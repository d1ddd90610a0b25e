#pragma once

#include "engine/render/passes/PostPass.h"
#include "engine/render/passes/SurfacePainter.h"

namespace hg {

class Camera;

/// Draws the world: the torch's shadow, the main camera's view with the sky, the overlay cameras, then the effects.
class WorldPass {
public:
    /// Without a main camera the screen is black. It leaves the screen bound, with no depth test, culling or blending.
    void Draw();

    /// Compiles the shader variants that the scene may need at the current quality level.
    void WarmUp();

    /// Puts the textures of the whole scene on the device, so that the first frames need not stop to decode them.
    void Upload();

private:
    void DrawShadow(const View& main);
    void DrawView(const View& view, bool hasSky);
    void DrawOverlays();

    FrameLights m_lights;
    SurfacePainter m_painter{m_lights};
    PostPass m_post;
    DrawQueue m_queue;
    std::optional<gl::RenderTarget> m_shadowMap;
};

}  // namespace hg
