#pragma once

#include "framework/core/entity/Player.h"
#include "framework/core/vitals/EntityVitals.h"

namespace hg {

struct ShakeEventData;

/// The player's vitals, with stamina and the sounds of the body. It keeps the health that a loaded game gave it.
class PlayerVitals final : public EntityVitals {
public:
    static void Describe(Type<PlayerVitals>& type);

    /// Holds the stamina within 0..100.
    void ModifyStamina(float delta);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    bool Try_ChangeHealth(const HealthEventData& data) override;
    bool Try_ChangeRadiation(const RadiationEventData& data) override;

    Ref<Player> GetPlayer() const;
    void UpdateStamina();
    void BreatheIfExhausted();
    bool HasJustUsedTiringItem() const;

    bool TryRun();
    void OnJump();
    void OnCrouchStart();
    void OnCrouchEnd();
    void OnShakeEvent(const ShakeEventData& shake);

    float m_StaminaDepletionRate = 30.0f;  ///< Per second of running.
    StatRegenData m_StaminaRegeneration;
    SoundPlayer m_BreathingHeavyAudio;
    float m_BreathingHeavyDuration = 11.0f;  ///< Seconds before it may be heard again.
    float m_JumpStaminaTake = 15.0f;
    SoundPlayer m_JumpAudio;
    SoundPlayer m_CrouchAudio;
    SoundPlayer m_StandUpAudio;
    SoundPlayer m_EarRingingAudio;
    float m_EarRingingAudioVolumeDecrease = 0.5f;  ///< Of the master volume, at the centre of an explosion.
    float m_EarRingVolumeGainSpeed = 0.15f;        ///< Per second.

    mutable Ref<Player> m_Player;
    float m_LastHeavyBreathTime = 0.0f;
};

}  // namespace hg
