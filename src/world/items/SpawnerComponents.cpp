/*
 * Registers the two item-placing components, the scatterer and the hand-placed list, in one call.
 */
#include "engine/scene/ComponentType.h"
#include "world/WorldComponents.h"
#include "world/items/ItemSpawner.h"
#include "world/items/PreparedItems.h"

namespace hg {

void RegisterSpawnerComponents() {
    ComponentTypes::Register<ItemSpawner, PreparedItems>();
}

}  // namespace hg
