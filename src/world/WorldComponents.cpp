/*
 * Gathers the registrations of the world's folders into one call, so a new folder has to be added
 * here for its components to be registered.
 */
#include "world/WorldComponents.h"

#include "world/monsters/MonsterComponents.h"
#include "world/player/PlayerLayerComponents.h"
#include "world/props/PropComponents.h"

namespace hg {

void RegisterWorldComponents() {
    RegisterInteractionComponents();
    RegisterSpawnerComponents();
    RegisterStoryComponents();
    RegisterMonsterComponents();
    RegisterPlayerLayerComponents();
    RegisterPropComponents();
    RegisterLevelComponents();
    RegisterWeatherComponents();
}

}  // namespace hg
