/*
 * Hands the component classes of the interaction code to ComponentTypes, one call for each. A call
 * names its class, so a further component needs its header included above as well as a line here.
 */
#include "engine/scene/ComponentType.h"
#include "world/WorldComponents.h"
#include "world/interaction/AdvancedInteractable.h"
#include "world/interaction/CombinationUnlockScreen.h"
#include "world/interaction/Note.h"
#include "world/interaction/PlayerInteractionHistory.h"
#include "world/interaction/SlotMachine.h"
#include "world/interaction/UniqueID.h"
#include "world/interaction/UnlockingScreen.h"

namespace hg {

void RegisterInteractionComponents() {
    ComponentTypes::Register<AdvancedInteractable>();
    ComponentTypes::Register<CombinationUnlockScreen>();
    ComponentTypes::Register<Note>();
    ComponentTypes::Register<PlayerInteractionHistory>();
    ComponentTypes::Register<SlotMachine>();
    ComponentTypes::Register<UniqueID>();
    ComponentTypes::Register<UnlockingScreen>();
}

}  // namespace hg
