#pragma once

#include "shell/saves/SaveSlot.h"
#include "world/monsters/ai/StrikingAI.h"

namespace hg {

class DataHandler;
class HollowgrinAnimations;
class HollowgrinSounds;

/// The main monster. Ordinary hits only fill its stun meter; when that overflows it falls, and only while it lies can
/// a flamethrower hurt it. After every strike it smashes the props around it. It saves itself, and marks its death in
/// the current slot as soon as it dies.
class HollowgrinAI final : public StrikingAI, public ISavable {
public:
    static constexpr std::string_view SaveTagPrefix = "Hollowgrin_";

    static void Describe(Type<HollowgrinAI>& type);

    void SetupComplication(ComplicationType diffusity) override;

    Task<> Save(SaveSlot slot) override;
    /// A slot without the monster's keys was saved after its body was gone, so it comes back dead.
    Task<> Load(SaveSlot slot) override;

    /// Lying knocked down.
    bool Stunned() const { return stunState; }
    /// The stun meter's threshold.
    float DamageToStun() const { return damageToStun; }
    /// The stun meter.
    float CurrentDamageToStun() const { return currentDamageHolder; }
    /// Seconds since it was last hit.
    float LastAttackTime() const;
    /// Hit at least once in this game.
    bool WasAttacked() const { return m_wasAttacked; }
    /// Close enough to hear it growl, and too close for its far roars.
    bool IsPlayerNear() const;

private:
    void OnStart() override;
    void OnFrame() override;
    void FindComponents() override;
    void TakeDamage(const HealthEventData& hit) override;
    void Dead() override;
    void AnimatedMove(Vector3 target, bool isRunning) override;
    void WindUp(float progress) override;
    void DealBlow() override;
    bool CanHitPlayer() const override;
    /// Knocked down, it lies where it fell; standing up clears what the strike held.
    bool IsStrikeCutShort() const override { return stunState; }

    void CanRecieveDamageUpdate() const;
    bool PlayerFlamethrowerEquipped() const;
    void Hunt();
    void LieStunned();
    Task<> StandUp();
    void EnterStunState();
    void FillStunMeter(float damage);
    void PlayHitSound();
    void PursuitPlayer();
    Task<> PlayerAttack();
    void BreakObjectsArroundWithPlayer() const;
    void UpdateSounds();
    void DrawFarSoundRate();
    void OnPlayerLosted() { playerPursiut = false; }
    void OnPlayerInMemory();
    void OnPatrolPointComming() const;
    void RecordDeath() const;

    Ref<HollowgrinSounds> sounds;
    Ref<HollowgrinAnimations> animations;
    float nearSoundChance = 0.5f;
    float farDistance = 150.0f;            ///< Metres.
    Vector2 farSoundsRate{5.0f, 10.0f};    ///< The shortest and the longest pause between far roars, in seconds.
    Vector2 stunedGetHitRate{1.0f, 3.0f};  ///< The same for its cries when hit.
    float breakeRadius = 5.0f;             ///< Metres around `breakePointer`.
    Ref<Transform> breakePointer;
    float damageToStun = 400.0f;  ///< The meter must go over this.
    float StunTime = 10.0f;       ///< Seconds that it lies.
    float StunExitTime = 0.3f;    ///< Seconds of getting up before it acts again.
    ChangableValue stuning;
    Ref<DataHandler> data;
    Ref<Transform> player;
    float stunEnterTime = 0.0f;
    float currentDamageHolder = 0.0f;
    float lastDamageTime = 0.0f;
    float nextFarSoundTime = 0.0f;  ///< When it last roared afar; 0 before the first.
    float generatedFarSoundRate = 0.0f;
    float lastDamageRecieved = 0.0f;  ///< When it last cried out at a hit.
    float nextDamageRecieveTime = 0.0f;
    bool stunState = false;
    bool stunExitMode = false;
    bool m_wasAttacked = false;  ///< Never cleared.
};

}  // namespace hg
