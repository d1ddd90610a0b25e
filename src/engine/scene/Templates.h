#pragma once

#include "engine/base/Service.h"
#include "engine/scene/Address.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace hg {

/// Keeps each template as a tree of objects that stands outside the scene and never comes to life.
/// Its components can be looked at like any others, and `Objects::Copy` makes the real thing.
class Templates final : public Service<Templates>, private IReferenceResolver {
public:
    Templates();
    ~Templates();

    /// The root of the template in a JSON file or a model. It is built on first use; a fault is a `DataError`.
    static SceneObject& Load(std::string_view path);

private:
    /// For assets, which outlast every scene and so may refer only to templates.
    Tracked& Resolve(std::string_view address, const ReferenceKind& kind) const override;

    std::map<std::string, Ref<SceneObject>, std::less<>> m_roots;
};

}  // namespace hg
