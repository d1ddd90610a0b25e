#pragma once

#include "engine/render/PostProcessing.h"
#include "engine/render/View.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/RenderTarget.h"

#include <array>

namespace hg {

/// The part of the depth range that overlay cameras draw into, in front of all that the main camera draws.
inline constexpr float OverlayDepthShare = 0.05f;

/// Decides whether the world goes straight to the screen or through a texture, and in that case puts it on the screen
/// with the effects of the post-processing volume.
class PostPass {
public:
    /// Binds what the world is to be drawn into.
    void Begin();

    /// Leaves the screen bound.
    void Finish(const View::Lens& lens);

    void WarmUp();

private:
    struct Effects {
        DepthOfField Blur;
        float Saturation = 0.0f;
        float Vignette = 0.0f;
        float Grain = 0.0f;

        bool IsAny() const { return Blur.Active || Saturation != 0.0f || Vignette > 0.0f || Grain > 0.0f; }
    };

    static Effects CurrentEffects();
    const gl::Program& ProgramFor(bool hasBlur);

    Effects m_effects;
    bool m_isNeeded = false;
    std::optional<gl::RenderTarget> m_target;
    std::optional<gl::Program> m_sharpProgram;
    std::optional<gl::Program> m_blurProgram;
    gl::VertexArray m_noVertices;
};

}  // namespace hg
