#include "engine/model/Shader.h"

#include "engine/data/DataFiles.h"
#include "engine/data/Type.h"

#include <fmt/core.h>

namespace hg {

void Shader::Describe(Type<Shader>& type) {
    type.Field("VertexSource", &Shader::VertexSource);
    type.Field("FragmentSource", &Shader::FragmentSource);
    type.Field("Defines", &Shader::Defines);
    type.Field("IsLit", &Shader::IsLit);
}

void Shader::OnLoaded() {
    for (const std::string& source : {VertexSource, FragmentSource}) {
        if (!DataFiles::Exists(source))
            throw DataError(fmt::format("the source '{}' is missing", source));
    }
}

}  // namespace hg
