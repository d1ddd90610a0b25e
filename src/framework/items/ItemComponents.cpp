/*
 * Registers the inventory, the pickup and the spawner as component types with the engine, in one
 * call.
 */
#include "engine/scene/ComponentType.h"
#include "framework/FrameworkComponents.h"
#include "framework/items/BoxSpawner.h"
#include "framework/items/Inventory.h"
#include "framework/items/ItemPickup.h"

namespace hg {

void RegisterItemComponents() {
    ComponentTypes::Register<Inventory, ItemPickup, Vexmark::ItemSpawner>();
}

}  // namespace hg
