#pragma once

#include "engine/model/Shader.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/gl/Program.h"

#include <compare>
#include <map>

namespace hg {

/// Which texture unit feeds which sampler. Units from `FirstFree` to `LastFree` are for a drawable's own textures.
namespace TextureUnit {
enum : int { Main, Normal, Emission, FirstFree, LastFree = 13, Shadow };
}

/// The binding point of the block in "shaders/include/view.glsl".
inline constexpr GLuint ViewBlockBinding = 0;

/// What one variant of a shader does. Whatever a draw does not need is compiled out rather than branched around,
/// because a software rasteriser, like many a phone, runs both sides of a branch.
struct ShaderFeatures {
    hg::Placement Placement = Placement::Plain;
    AlphaMode Alpha = AlphaMode::Opaque;
    bool HasMainTexture = false;
    bool HasNormalMap = false;
    bool HasEmissionMap = false;
    bool Burns = false;
    bool Sways = false;
    bool IsDepthOnly = false;
    bool HasShadow = false;  ///< Cast by the first lamp.
    int Lamps = 0;
    int Glows = 0;

    auto operator<=>(const ShaderFeatures&) const = default;
};

/// The programs that have been compiled from one shader for the scene now shown.
class ShaderVariants final : public GpuCopy {
public:
    /// Compiles on first use. A variant that does not compile is logged once for each scene, and is null.
    static const gl::Program* Get(const Shader& shader, const ShaderFeatures& features);

    /// Lets go of every program compiled so far, each when its shader next asks for one, so that a new scene compiles
    /// its own. The software rasteriser's disk cache seems to key what it builds for a program on what that program
    /// drew earlier in the run: programs kept from the menu missed the cache in the level on the next start, and the
    /// level's first frame built them all again; compiled afresh for the level, they are found.
    static void ForgetAll() { ++s_scene; }

private:
    static inline int s_scene = 0;

    int m_scene = s_scene;
    std::map<ShaderFeatures, std::unique_ptr<gl::Program>> m_programs;
};

}  // namespace hg
