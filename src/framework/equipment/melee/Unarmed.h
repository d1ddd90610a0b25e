#pragma once

#include "framework/equipment/item/EquipmentItem.h"
#include "framework/equipment/melee/Blow.h"

namespace hg {

/// Bare hands. They are out of sight at rest: the first use raises the fists, the next ones punch, and after a while
/// they sink again.
class Unarmed : public EquipmentItem {
public:
    struct GeneralUnarmedSettings {
        static void Describe(Type<GeneralUnarmedSettings>& type);

        bool AlwaysShowArms = false;
        float ArmsShowDuration = 3.0f;  ///< Seconds after the last use.
        float RunAnimSpeed = 1.0f;
    };

    struct PunchingModule {
        static void Describe(Type<PunchingModule>& type);

        LayerMask HitMask;
        SurfaceEffects ImpactEffect = SurfaceEffects::Slash;
        hg::DamageType DamageType = hg::DamageType::Hit;
        float Cooldown = 1.0f;      ///< Seconds.
        float CastDistance = 1.5f;  ///< Metres.
        float CastDelay = 0.4f;     ///< Seconds.
        float CastRadius = 0.2f;    ///< Metres.
        float DamagePerHit = 5.0f;
        float ImpactForcePerHit = 10.0f;
        DelayedSound PunchAudio;
        int AnimationAmount = 2;
        float AnimationSpeed = 1.0f;  ///< Not read: punches play at the speed that the graph gives them.
        DelayedCameraForce PunchCamForce;
        DelayedCameraForce ImpactCamForce;
    };

    static void Describe(Type<Unarmed>& type);

    bool TryUseOnce(Camera& camera) override;
    void Wield(const std::shared_ptr<SaveableItem>& item) override;
    void Unwield() override;

    void ChangeArmsVisibility(bool show);
    void Punch();

    /// False while the hands stand in for an item without a model, or are about to take one up.
    bool PlayerIsUnarmed() const;

protected:
    void OnStart() override;
    void OnFrame() override;
    virtual Ref<IDamageable> SphereCast(Camera& camera);

private:
    void OnRunStopped();
    void OnJumpStarted();
    void OnGroundedChanged(bool isGrounded);
    void StartCooldown();
    void SetAnimatorSwitch(std::string_view parameter, bool on) const;
    Routine CastLater();

    GeneralUnarmedSettings m_GeneralUnarmedSettings;
    PunchingModule m_PunchingSettings;
    float m_NextTimeToHideArms = 1.0f;  ///< Game time.
    bool m_ArmsAreVisible = false;
    int m_LastPunchIndex = -1;
};

}  // namespace hg
