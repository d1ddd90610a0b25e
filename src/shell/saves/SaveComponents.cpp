/*
 * Registers the slot data handler as a component type at startup.
 */
#include "engine/scene/ComponentType.h"
#include "shell/ShellComponents.h"
#include "shell/saves/DataHandler.h"

namespace hg {

void RegisterSaveComponents() {
    ComponentTypes::Register<DataHandler>();
}

}  // namespace hg
