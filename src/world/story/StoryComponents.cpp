/*
 * Registers the story's concrete component types with ComponentTypes in one call. A new component
 * of the story belongs in this list; shared bases such as SpecificEvent and ScenarioSpeaker are
 * not registered themselves.
 */
#include "engine/scene/ComponentType.h"
#include "world/WorldComponents.h"
#include "world/story/AdditionalSpeaker.h"
#include "world/story/BattleSpecificEvent.h"
#include "world/story/GameEventController.h"
#include "world/story/HintOffer.h"
#include "world/story/InventorySpecificEvent.h"
#include "world/story/MoveSpecificEvent.h"

namespace hg {

void RegisterStoryComponents() {
    ComponentTypes::Register<AdditionalSpeaker>();
    ComponentTypes::Register<BattleSpecificEvent>();
    ComponentTypes::Register<GameEventController>();
    ComponentTypes::Register<HintOffer>();
    ComponentTypes::Register<InventorySpecificEvent>();
    ComponentTypes::Register<MoveSpecificEvent>();
}

}  // namespace hg
