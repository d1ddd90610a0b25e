/*
 * Turns events and states of the fight into spoken remarks. Hits, kills and sightings arrive
 * through listeners on the action hub, while long-lasting situations are measured in `OnFrame`.
 * Remarks with an amount go through `RunWhenDue`, which compares it with their threshold; the
 * others go straight to `RunScenario`. `WaitReset` marks a remark that is cooling down, and the
 * amount returns to zero when that ends.
 */
#include "world/story/BattleSpecificEvent.h"

#include "engine/data/Type.h"
#include "engine/scene/Find.h"
#include "engine/time/Time.h"
#include "framework/core/entity/Player.h"
#include "world/levels/LevelsPartManager.h"
#include "world/monsters/ai/HollowgrinAI.h"
#include "world/monsters/ai/VisionController.h"
#include "world/player/PlayerActionSystem.h"
#include "world/player/PlayerSystemCore.h"

#include <type_traits>

namespace hg {

// `IsHollowgrin` would take a class derived from the main monster's for it as well, so that class must stay final.
static_assert(std::is_final_v<HollowgrinAI>);

void BattleSpecificEvent::EnemyDamageReaction::Describe(Type<EnemyDamageReaction>& type) {
    type.Base<ResetableEventDescription>();
    type.Field("DamageForReaction", &EnemyDamageReaction::DamageForReaction);
    type.State("MemoryDamage", &EnemyDamageReaction::MemoryDamage);
}

void BattleSpecificEvent::Describe(Type<BattleSpecificEvent>& type) {
    type.Base<SpecificEvent>();
    type.Field("hollowgrinFall", &BattleSpecificEvent::hollowgrinFall);
    type.Field("hollowgrinDamage", &BattleSpecificEvent::hollowgrinDamage);
    type.Field("hollowgrinFireDamage", &BattleSpecificEvent::hollowgrinFireDamage);
    type.Field("monsterKill", &BattleSpecificEvent::monsterKill);
    type.Field("hollowgrinAttackSuccess", &BattleSpecificEvent::hollowgrinAttackSuccess);
    type.Field("hollowgrinAttackMiss", &BattleSpecificEvent::hollowgrinAttackMiss);
    type.Field("whenHGfollowPlayer", &BattleSpecificEvent::whenHGfollowPlayer);
    type.Field("whenPlayerDetectByHG", &BattleSpecificEvent::whenPlayerDetectByHG);
    type.Field("whenPlayerLostedByHG", &BattleSpecificEvent::whenPlayerLostedByHG);
    type.Field("whenPlayerLostedInBuildingByHG", &BattleSpecificEvent::whenPlayerLostedInBuildingByHG);
    type.Field("whenPlayerLongInBuilding", &BattleSpecificEvent::whenPlayerLongInBuilding);
    type.Field("whenPlayerLongDontShoot", &BattleSpecificEvent::whenPlayerLongDontShoot);
}

void BattleSpecificEvent::SetupListeners() {
    // The monster and the player may still be inactive at this point, so the search includes
    // inactive objects.
    hollowgrin = Find::First<HollowgrinAI>(Inactive::Include);
    levelCore = LevelsPartManager::Instance();
    playerCore = Find::First<PlayerSystemCore>(Inactive::Include);
    m_player = Find::First<Player>(Inactive::Include);

    // The hub must exist by now, as it is dereferenced without a test.
    PlayerActionSystem& hub = *ActionSystem();
    hub.OnSendDamage.AddListener({this, &BattleSpecificEvent::OnSendDamage});
    hub.OnPlayerKill.AddListener({this, &BattleSpecificEvent::OnPlayerKill});
    hub.OnRecieveDamage.AddListener({this, &BattleSpecificEvent::OnRecieveDamage});
    hub.OnMissDamage.AddListener({this, &BattleSpecificEvent::OnMissDamage});
    hub.WhenPlayerDetected.AddListener({this, &BattleSpecificEvent::WhenPlayerDetected});
    hub.WhenPlayerLosted.AddListener({this, &BattleSpecificEvent::WhenPlayerLosted});
}

void BattleSpecificEvent::OnSendDamage(const HealthEventData& data, const Ref<PatrolableAI>& target) {
    if (!IsHollowgrin(target))
        return;
    const HollowgrinAI& monster = *target.As<HollowgrinAI>();

    // The damage type is read from what the player holds when the hit is reported, not from the
    // hit itself. Without a player it counts as ordinary damage.
    const bool burning = m_player && PlayerInventoryView::IsFlamethrower(m_player->EquippedItem.Get());
    EnemyDamageReaction& remark = burning ? hollowgrinFireDamage : hollowgrinDamage;
    // The monster has already taken this hit into its meter.
    const float hit = std::abs(data.Delta);
    if (monster.DamageToStun() <= monster.CurrentDamageToStun() + hit && !hollowgrinFall.WaitReset) {
        // The fall takes precedence over the hit remarks, and this hit is not added to either of
        // them. It runs without asking its own threshold. While it cools down, the hit is treated
        // like any other below.
        RunScenario(hollowgrinFall);
        return;
    }
    // Hits that land during the cool-down or on a stunned monster are dropped, not kept for later.
    if (remark.WaitReset || monster.Stunned())
        return;
    // Fire and other damage build up separately. With a threshold of 30 and hits of 12, the amount
    // goes 12, 24, 36, and the third hit brings the remark.
    remark.AddDamage(hit);
    RunWhenDue(remark);
}

void BattleSpecificEvent::OnPlayerKill(const Ref<PatrolableAI>& target) {
    // The main monster is left out, so this remark is for the others alone.
    if (!IsHollowgrin(target))
        RunScenario(monsterKill);
}

void BattleSpecificEvent::OnRecieveDamage(const HealthEventData&, const Ref<PatrolableAI>& target) {
    if (IsHollowgrin(target))
        RunScenario(hollowgrinAttackSuccess);
}

void BattleSpecificEvent::OnMissDamage(const Ref<PatrolableAI>& target) {
    if (IsHollowgrin(target))
        RunScenario(hollowgrinAttackMiss);
}

void BattleSpecificEvent::WhenPlayerDetected(const Ref<PatrolableAI>& target) {
    if (IsHollowgrin(target))
        RunScenario(whenPlayerDetectByHG);
}

void BattleSpecificEvent::WhenPlayerLosted(const Ref<PatrolableAI>& target) {
    if (!IsHollowgrin(target))
        return;
    // Without a level manager the player counts as outdoors.
    const bool indoors = levelCore && levelCore->InBuilding();
    RunScenario(indoors ? whenPlayerLostedInBuildingByHG : whenPlayerLostedByHG);
}

void BattleSpecificEvent::OnFrame() {
    // Stays outside the test below because it depends on the level alone and goes on without the
    // monster.
    UpdateLongInBuilding();
    // Once the main monster is gone there is nothing more to say about it.
    if (hollowgrin) {
        UpdateFollowedFromAfar();
        UpdateLongWithoutShooting();
    }
}

void BattleSpecificEvent::UpdateLongInBuilding() {
    if (whenPlayerLongInBuilding.WaitReset || !levelCore)
        return;
    if (!levelCore->InBuilding()) {
        // Leaving the building discards the time, so separate visits do not add up.
        whenPlayerLongInBuilding.SetDamage(0.0f);
        return;
    }
    // Overwrites the amount with the level's own clock instead of summing frames. If the player is
    // still indoors when the cool-down ends, the next frame writes the full time again and the
    // remark may be due at once.
    whenPlayerLongInBuilding.SetDamage(levelCore->CurrentSceneActiveTime());
    RunWhenDue(whenPlayerLongInBuilding);
}

void BattleSpecificEvent::UpdateFollowedFromAfar() {
    if (whenHGfollowPlayer.WaitReset || !hollowgrin->vision)
        return;
    // What has gathered stays when it loses sight of the player, until the remark's cool-down ends.
    if (hollowgrin->vision->IsPlayerVisibled() && !hollowgrin->PlayerIsNear()) {
        // Adds up only the frames that qualify: with a threshold of 5 seconds, 3 seconds of being
        // followed and 2 more after a break are enough.
        whenHGfollowPlayer.AddDamage(Time::Delta());
        RunWhenDue(whenHGfollowPlayer);
    }
}

void BattleSpecificEvent::UpdateLongWithoutShooting() {
    // Until the monster has been hurt once, there is no last attack to count from.
    if (!hollowgrin->WasAttacked() || whenPlayerLongDontShoot.WaitReset || !hollowgrin->vision)
        return;
    // The remark is held back while the monster sees the player. The clock is read anew
    // afterwards, so the time in sight still counts.
    if (hollowgrin->vision->IsPlayerVisibled())
        return;
    whenPlayerLongDontShoot.SetDamage(hollowgrin->LastAttackTime());
    RunWhenDue(whenPlayerLongDontShoot);
}

void BattleSpecificEvent::RunWhenDue(EnemyDamageReaction& remark) {
    // Reaching the threshold exactly is enough, and a threshold of 0 is due at once. The cool-down
    // is not tested here, so callers check `WaitReset` first.
    if (remark.CanPlay())
        RunScenario(remark);
}

}  // namespace hg
