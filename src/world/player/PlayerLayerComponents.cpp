#include "world/player/PlayerLayerComponents.h"

#include "engine/data/Type.h"
#include "engine/scene/ComponentType.h"
#include "world/player/PlayerActionSystem.h"

namespace hg {

void RegisterPlayerLayerComponents() {
    ComponentTypes::Register<PlayerActionSystem>();
}

}  // namespace hg
