/*
 * Registers the components that make up monsters, in three calls that follow the folders of the
 * headers: what decides and sees, what the body shows and suffers, and what spawns them. The order
 * of the headers and the calls carries no data between them; each call just hands its types to the
 * registry.
 */
#include "world/monsters/MonsterComponents.h"

#include "engine/data/Type.h"
#include "engine/scene/ComponentType.h"
#include "world/monsters/ai/AI.h"
#include "world/monsters/ai/HollowgrinAI.h"
#include "world/monsters/ai/PatrolController.h"
#include "world/monsters/ai/VisionController.h"
#include "world/monsters/body/AIGameUtils.h"
#include "world/monsters/body/HealthController.h"
#include "world/monsters/body/HollowgrinAnimations.h"
#include "world/monsters/body/HollowgrinSounds.h"
#include "world/monsters/body/MonsterAnimations.h"
#include "world/monsters/body/MonsterSoundsController.h"
#include "world/monsters/body/RagdollController.h"
#include "world/monsters/body/VulnerableChunk.h"
#include "world/monsters/spawning/MonsterSpawn.h"
#include "world/monsters/spawning/PreparedMonsters.h"

namespace hg {

void RegisterMonsterComponents() {
    // MovingTarget has no header of its own in the list above; its declaration arrives through
    // another one.
    ComponentTypes::Register<AI, HollowgrinAI, MovingTarget, PatrolController, VisionController>();
    ComponentTypes::Register<AIGameUtils, HealthController, HollowgrinAnimations, HollowgrinSounds, MonsterAnimations,
                             MonsterSoundsController, RagdollController, VulnerableChunk>();
    ComponentTypes::Register<MonsterSpawn, PreparedMonsters>();
}

}  // namespace hg
