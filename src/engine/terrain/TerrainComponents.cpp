/*
 * Registers the terrain and vegetation components with the scene's component types in one call.
 */
#include "engine/terrain/TerrainComponents.h"

#include "engine/scene/ComponentType.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/Vegetation.h"

namespace hg {

void RegisterTerrainComponents() {
    ComponentTypes::Register<Terrain, Vegetation>();
}

}  // namespace hg
