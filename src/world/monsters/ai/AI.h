#pragma once

#include "world/monsters/ai/StrikingAI.h"

#include <string>

namespace hg {

class MonsterAnimations;

/// The ordinary monster. It flinches when shot, stands searching when it has lost the player, and vanishes when the
/// player is far away.
class AI final : public StrikingAI {
public:
    static void Describe(Type<AI>& type);

    void SetupComplication(ComplicationType diffusity) override;

    /// So far from the player that it despawns. At its death this tells a despawn from a kill.
    bool OverDeathDistance() const;

    std::string MonsterTag;  ///< The kind that the spawner knows it by.
    bool CanPlayerDecect = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void FindComponents() override;
    void TakeDamage(const HealthEventData& data) override;
    void Dead() override;
    void AnimatedMove(Vector3 target, bool isRunning) override;

    void UpdateDestroyByDistance();
    void PursuitPlayer();
    Task<> PlayerAttack();
    Task<> Flinch();
    Task<> OnPlayerLostedSuccess();
    void StandStill() const;

    float playerLostDelay = 5.0f;  ///< Seconds.
    float destroyDistanceFromPlayer = 500.0f;
    Ref<MonsterSoundsController> sounds;
    Ref<MonsterAnimations> animations;
};

}  // namespace hg
