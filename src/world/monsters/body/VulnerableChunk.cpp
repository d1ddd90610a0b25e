/*
 * Scales a hit by the zone's modifier, passes it to the health found among its parents, and
 * reports shots to the player's action system.
 */
#include "world/monsters/body/VulnerableChunk.h"

#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "world/monsters/ai/PatrolableAI.h"
#include "world/monsters/body/HealthController.h"
#include "world/player/PlayerActionSystem.h"

namespace hg {

void VulnerableChunk::Describe(Type<VulnerableChunk>& type) {
    type.State("Core", &VulnerableChunk::Core);
    type.Field("damageModifer", &VulnerableChunk::damageModifer);
}

void VulnerableChunk::TakeDamage(HealthEventData data) const {
    if (!Core)
        return;
    data.Delta *= damageModifer;
    Core->TakeDamage(data);
}

void VulnerableChunk::TakeShot(const HealthEventData& data) {
    TakeDamage(data);
    // TakeDamage scales its own copy, so the report carries the unscaled hit: with a modifier of
    // 2, a Delta of -20 costs 40 health and is reported as -20.
    if (Core)
        PlayerActionSystem::Raise(&PlayerActionSystem::OnSendDamage, data, Core->Object().Get<PatrolableAI>());
}

void VulnerableChunk::FindCore() {
    Core = Object().GetInParents<HealthController>();
}

}  // namespace hg
