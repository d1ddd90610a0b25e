/*
 * Registers the game's core controller with the engine's component types.
 */
#include "engine/scene/ComponentType.h"
#include "shell/ShellComponents.h"
#include "shell/game/GameCoreController.h"

namespace hg {

void RegisterGameCoreComponents() {
    ComponentTypes::Register<GameCoreController>();
}

}  // namespace hg
