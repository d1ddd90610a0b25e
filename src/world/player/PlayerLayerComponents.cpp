/*
 * Enters four component types of the player's layer in `ComponentTypes`, with one `Register` call
 * for each; another type joins them by one more call of the same form.
 */
#include "world/player/PlayerLayerComponents.h"

#include "engine/data/Type.h"
#include "engine/scene/ComponentType.h"
#include "world/player/InventoryItemUI.h"
#include "world/player/PlayerActionSystem.h"
#include "world/player/PlayerStatsWatcher.h"
#include "world/player/PlayerSystemCore.h"

namespace hg {

void RegisterPlayerLayerComponents() {
    ComponentTypes::Register<PlayerActionSystem>();
    ComponentTypes::Register<PlayerSystemCore>();
    ComponentTypes::Register<PlayerStatsWatcher>();
    ComponentTypes::Register<InventoryItemUI>();
}

}  // namespace hg
