/*
 * Builds template trees on first use, keeps them by path and, for as long as it lives, is the
 * resolver that `Resources` uses for references to templates.
 */
#include "engine/scene/Templates.h"

#include "engine/data/Resources.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneBuilder.h"

#include <fmt/core.h>

namespace hg {

Templates::Templates() {
    Resources::SetTemplateResolver(this);
}

Templates::~Templates() {
    Resources::SetTemplateResolver(nullptr);
}

SceneObject& Templates::Load(std::string_view path) {
    // References into a `std::map` survive insertions, so `file` and `root` stay valid if reading
    // the fields loads further templates.
    auto& [file, root] = *Instance().m_roots.try_emplace(std::string(path)).first;
    if (root)
        return *root;

    // Known before its fields are read, so that templates may refer to each other.
    SceneBuilder builder;
    root = builder.BuildTemplate(file);
    builder.ReadFields();
    Objects::Instance().Validate(builder.Release());
    return *root;
}

Tracked& Templates::Resolve(std::string_view address, const ReferenceKind& kind) const {
    if (!Resources::IsDocument(address.substr(0, address.find_first_of("#:"))))
        throw DataError(fmt::format("expected the path of a template, found '{}'", address));
    return AddressResolver().Resolve(address, kind);
}

}  // namespace hg
