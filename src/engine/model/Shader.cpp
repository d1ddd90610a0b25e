/*
 * Names the alpha modes and shader fields for their type descriptions, and checks a loaded
 * shader's sources.
 */
#include "engine/model/Shader.h"

#include "engine/data/DataFiles.h"
#include "engine/data/Type.h"

#include <fmt/core.h>

namespace hg {

void Describe(EnumType<AlphaMode>& type) {
    type.Value("Opaque", AlphaMode::Opaque);
    type.Value("Cutout", AlphaMode::Cutout);
    type.Value("Blend", AlphaMode::Blend);
    type.Value("Additive", AlphaMode::Additive);
}

void Shader::Describe(Type<Shader>& type) {
    type.Field("VertexSource", &Shader::VertexSource);
    type.Field("FragmentSource", &Shader::FragmentSource);
    type.Field("Defines", &Shader::Defines);
    type.Field("Alpha", &Shader::Alpha);
    type.Field("IsLit", &Shader::IsLit);
}

void Shader::OnLoaded() {
    // Both paths must exist, and the first missing one is reported. The fragment source has no
    // default, so a shader that leaves it out fails here too.
    for (const std::string& source : {VertexSource, FragmentSource}) {
        if (!DataFiles::Exists(source))
            throw DataError(fmt::format("the source '{}' is missing", source));
    }
}

}  // namespace hg
