/*
 * Registers the screens in one call; a new screen component has to be added to this list to be
 * known by its type.
 */
#include "engine/scene/ComponentType.h"
#include "shell/ShellComponents.h"
#include "shell/screens/DeathScreen.h"
#include "shell/screens/LevelLoadUI.h"
#include "shell/screens/MapUI.h"
#include "shell/screens/StoreGroup.h"
#include "shell/screens/WinScreen.h"

namespace hg {

void RegisterScreenComponents() {
    ComponentTypes::Register<DeathScreen, LevelLoadUI, MapUI, StoreGroup, WinScreen>();
}

}  // namespace hg
