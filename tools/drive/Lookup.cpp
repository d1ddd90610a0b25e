/*
 * Finds objects and components in the scene by the names a script uses, and turns failed lookups
 * into the driver's own errors. Components are addressed relative to an owner, which is looked up
 * first by path or by type.
 */
#include "drive/Lookup.h"

#include "drive/Errors.h"
#include "engine/scene/Address.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Find.h"

#include <fmt/core.h>

#include <algorithm>

namespace hg {
namespace {

bool IsKnownType(std::string_view name) {
    // These two names are tested apart from the registered component types. For those, IsA
    // decides.
    return name == TypeName<SceneObject>() || name == TypeName<Transform>() ||
           std::ranges::any_of(ComponentTypes::All(), [&](const ComponentType* type) { return type->Info.IsA(name); });
}

SceneObject* FirstCarrying(std::string_view typeName) {
    // Two passes, so an inactive object is found only when no active one carries the type.
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
        if (const Ref<Component> component = Find::OfTypeNamed(typeName, inactive))
            return &component->Object();
    }
    return nullptr;
}

/// `address` may start from `self`.
Tracked& Resolve(std::string_view address, SceneObject* self) {
    try {
        return AddressResolver(self).Resolve(address, KindOf<Tracked>());
    } catch (const DataError& error) {
        throw Missing(error.what());
    }
}

}  // namespace

SceneObject& LookUpObject(std::string_view pathOrType) {
    // One leading slash is dropped, so `/Hall/Door` is sought as `Hall/Door`. A path wins over a
    // type of the same name.
    if (const Ref<SceneObject> object = Find::AtPath(pathOrType.substr(pathOrType.starts_with('/') ? 1 : 0)))
        return *object;
    if (SceneObject* object = FirstCarrying(pathOrType))
        return *object;
    throw Missing(fmt::format("there is no object '{}'", pathOrType));
}

Tracked& LookUpComponent(std::string_view object, std::string_view key) {
    // For `Button#2` the type is `Button`, but the whole key goes into the address `.:Button#2`,
    // resolved from the owner.
    const std::string_view typeName = key.substr(0, key.find('#'));
    if (!IsKnownType(typeName))
        throw BadScript(fmt::format("there is no component type '{}'", typeName));

    SceneObject* owner = object.empty() ? FirstCarrying(typeName) : &LookUpObject(object);
    if (!owner)
        throw Missing(fmt::format("there is no {} in the scene", typeName));
    return Resolve(fmt::format(".:{}", key), owner);
}

Tracked& LookUpAddress(std::string_view address) {
    return Resolve(address, nullptr);
}

}  // namespace hg
