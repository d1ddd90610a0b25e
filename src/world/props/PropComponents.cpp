/*
 * Registers the prop components with the engine in a single call. `DestroyComponent` and
 * `DestroyTrigger` are listed separately although one derives from the other, and a new prop
 * component belongs in the same list.
 */
#include "world/props/PropComponents.h"

#include "engine/data/Type.h"
#include "engine/scene/ComponentType.h"
#include "world/props/BreakableComponent.h"
#include "world/props/DestroyComponent.h"
#include "world/props/HideAfterMoving.h"
#include "world/props/LookAtCamera.h"
#include "world/props/RadiationZone.h"
#include "world/props/RandomMaterial.h"
#include "world/props/WorldDataWatcher.h"

namespace hg {

void RegisterPropComponents() {
    ComponentTypes::Register<BreakableComponent, DestroyComponent, DestroyTrigger, HideAfterMoving, LookAtCamera,
                             RadiationZone, RandomMaterial, WorldDataWatcher>();
}

}  // namespace hg
