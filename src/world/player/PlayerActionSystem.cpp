/*
 * Registers the hub's events by name and passes two listener calls on as events, so that
 * subscribers need only know the hub. Nothing is stored or filtered on the way.
 */
#include "world/player/PlayerActionSystem.h"

#include "engine/data/Type.h"
#include "framework/items/ItemData.h"

namespace hg {

void PlayerActionSystem::Describe(Type<PlayerActionSystem>& type) {
    type.Base<SingletoneBehaviour>();
    type.Field("OnItemAdded", &PlayerActionSystem::OnItemAdded);
    type.Field("OnItemRemoved", &PlayerActionSystem::OnItemRemoved);
    type.Field("OnBulletsEnded", &PlayerActionSystem::OnBulletsEnded);
    type.Field("OnSendDamage", &PlayerActionSystem::OnSendDamage);
    type.Field("OnRecieveDamage", &PlayerActionSystem::OnRecieveDamage);
    type.Field("OnPlayerKill", &PlayerActionSystem::OnPlayerKill);
    type.Field("OnMissDamage", &PlayerActionSystem::OnMissDamage);
    type.Field("WhenPlayerRunsAway", &PlayerActionSystem::WhenPlayerRunsAway);
    type.Field("WhenPlayerLosted", &PlayerActionSystem::WhenPlayerLosted);
    type.Field("WhenPlayerDetected", &PlayerActionSystem::WhenPlayerDetected);
}

// Invokes the hook of this very object, where Raise would first look up the scene's instance. The
// hook hands out a Ref made from the reference.
void PlayerActionSystem::OnEmptyWeaponUsed(const ItemData& weapon) {
    OnBulletsEnded.Invoke(weapon);
}

// The source goes along unchanged, so a subscriber can tell the ways of getting an item apart.
void PlayerActionSystem::OnItemGranted(const ItemData& item, ItemSourceType source) {
    OnItemAdded.Invoke(item, source);
}

}  // namespace hg
