#pragma once

#include "framework/core/entity/HealthEventData.h"
#include "world/story/SpecificEvent.h"

namespace hg {

class LevelsPartManager;
class PatrolableAI;
class Player;
class PlayerSystemCore;

/// Remarks on the fight: the main monster hit, burnt, knocked down, striking, finding and losing the player or
/// trailing behind; an ordinary monster killed; a long stay indoors or a long time without fighting back.
class BattleSpecificEvent final : public SpecificEvent {
public:
    /// A remark that waits until an amount has reached its threshold: damage dealt, or seconds of some situation.
    struct EnemyDamageReaction : ResetableEventDescription {
        static void Describe(Type<EnemyDamageReaction>& type);

        bool CanPlay() const { return DamageForReaction <= MemoryDamage; }
        void AddDamage(float damage) { MemoryDamage += std::abs(damage); }
        void SetDamage(float value) { MemoryDamage = value; }
        void OnReset() override { MemoryDamage = 0.0f; }

        float DamageForReaction = 0.0f;
        float MemoryDamage = 0.0f;
    };

    static void Describe(Type<BattleSpecificEvent>& type);

private:
    void SetupListeners() override;
    void OnFrame() override;

    void OnSendDamage(const HealthEventData& data, const Ref<PatrolableAI>& target);
    void OnPlayerKill(const Ref<PatrolableAI>& target);
    void OnRecieveDamage(const HealthEventData& data, const Ref<PatrolableAI>& target);
    void OnMissDamage(const Ref<PatrolableAI>& target);
    void WhenPlayerDetected(const Ref<PatrolableAI>& target);
    void WhenPlayerLosted(const Ref<PatrolableAI>& target);

    void UpdateLongInBuilding();
    void UpdateFollowedFromAfar();
    void UpdateLongWithoutShooting();
    /// Runs the remark once its amount has reached the threshold.
    void RunWhenDue(EnemyDamageReaction& remark);

    Ref<PlayerSystemCore> playerCore;
    Ref<LevelsPartManager> levelCore;
    Ref<HollowgrinAI> hollowgrin;
    EnemyDamageReaction hollowgrinFall;
    EnemyDamageReaction hollowgrinDamage;      ///< Any weapon but the flamethrower.
    EnemyDamageReaction hollowgrinFireDamage;  ///< The flamethrower.
    EnemyDamageReaction monsterKill;
    EnemyDamageReaction hollowgrinAttackSuccess;
    EnemyDamageReaction hollowgrinAttackMiss;
    EnemyDamageReaction whenHGfollowPlayer;  ///< Seconds in its sight from beyond striking distance.
    ResetableEventDescription whenPlayerDetectByHG;
    ResetableEventDescription whenPlayerLostedByHG;
    ResetableEventDescription whenPlayerLostedInBuildingByHG;
    EnemyDamageReaction whenPlayerLongInBuilding;  ///< Seconds indoors.
    EnemyDamageReaction whenPlayerLongDontShoot;   ///< Seconds since the main monster was last hurt.

    Ref<Player> m_player;  ///< Whose hands tell fire from other damage, with or without the game's player layer.
};

}  // namespace hg
