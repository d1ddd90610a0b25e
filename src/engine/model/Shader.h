#pragma once

#include "engine/model/GpuCopy.h"

#include <optional>
#include <vector>

namespace hg {

template <class E>
class EnumType;

/// What a surface does with its opacity.
enum class AlphaMode { Opaque, Cutout, Blend, Additive };
void Describe(EnumType<AlphaMode>& type);

/// A way of drawing a surface. The renderer compiles a variant of it for each mix of features that is drawn.
struct Shader final : UploadedAsset {
    static void Describe(Type<Shader>& type);

    /// Refuses a shader whose source files are missing.
    void OnLoaded() override;

    std::string VertexSource = "shaders/surface.vert";
    std::string FragmentSource;
    std::vector<std::string> Defines;
    std::optional<AlphaMode> Alpha;  ///< Overrules the material's.
    bool IsLit = true;               ///< False when it ignores lamps, so that none are looked for.
};

}  // namespace hg
