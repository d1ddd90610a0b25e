/*
 * Holds the table from names to component types, which `Register` fills and the lookups read.
 */
#include "engine/scene/ComponentType.h"

#include <fmt/core.h>

#include <map>

namespace hg::ComponentTypes {
namespace {

std::map<std::string_view, const ComponentType*>& Registry() {
    static std::map<std::string_view, const ComponentType*> registry;
    return registry;
}

}  // namespace

void Register(const ComponentType& type) {
    // The table keeps a pointer and a view of the name, so `type` must outlive it. Registering a
    // name again replaces the earlier type.
    Registry()[type.Info.Name()] = &type;
}

const ComponentType& Named(std::string_view name) {
    const auto found = Registry().find(name);
    if (found == Registry().end())
        throw DataError(fmt::format("there is no component type '{}'", name));
    return *found->second;
}

std::vector<const ComponentType*> All() {
    std::vector<const ComponentType*> types;
    for (const auto& [name, type] : Registry())
        types.push_back(type);
    return types;
}

}  // namespace hg::ComponentTypes
