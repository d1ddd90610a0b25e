/*
 * Registers the components of the level in one call: doors, interiors, map zones and details that
 * depend on graphics quality.
 */
#include "engine/scene/ComponentType.h"
#include "world/WorldComponents.h"
#include "world/levels/LevelChanger.h"
#include "world/levels/LevelDetailsChanger.h"
#include "world/levels/LevelsPartManager.h"
#include "world/levels/MapChunk.h"

namespace hg {

void RegisterLevelComponents() {
    ComponentTypes::Register<LevelChanger, LevelDetailsChanger, LevelsPartManager, MapChunk>();
}

}  // namespace hg
