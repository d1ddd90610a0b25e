#pragma once

#include "framework/equipment/item/EquipmentItem.h"
#include "framework/equipment/melee/Blow.h"

namespace hg {

/// A held weapon with a choice of swings, each of which lands a moment after it starts.
class MeleeWeapon : public EquipmentItem {
public:
    struct MeleeWeaponSettings {
        static void Describe(Type<MeleeWeaponSettings>& type);

        LayerMask HitMask;
        float CastDistance = 1.5f;  ///< Metres.
        SurfaceEffects ImpactEffect = SurfaceEffects::Slash;
        hg::DamageType DamageType = hg::DamageType::Hit;
        bool CanContinuouslyAttack = false;
        bool ResetSwingsIfNotUsed = false;  ///< After a rest, the first swing of the list is taken.
        float ResetSwingsDelay = 1.0f;      ///< Seconds.
    };

    struct SwingData : CloneableObject<SwingData> {
        static void Describe(Type<SwingData>& type);

        std::string Name = "Strong Attack";
        float Cooldown = 1.0f;    ///< Seconds.
        float CastDelay = 0.4f;   ///< Seconds.
        float CastRadius = 0.2f;  ///< Metres.
        float DamagePerHit = 15.0f;
        float ImpactForcePerHit = 30.0f;
        DelayedSound Audio;
        int AnimationIndex = 0;
        float AnimationSpeed = 1.0f;
        DelayedCameraForce SwingCamForce;
        Vector3 SwingCamPositionForce{0.0f};
        DelayedCameraForce ImpactCamForce;
    };

    static void Describe(Type<MeleeWeapon>& type);

    /// Without swings it refuses.
    bool TryUseOnce(Camera& camera) override;
    bool TryUseContinuously(Camera& camera) override;

protected:
    void OnStart() override;
    virtual Ref<IDamageable> SphereCast(Camera& camera, const SwingData& swing);

private:
    SwingData& SelectSwing();
    void ShowSwing(SwingData& swing);

    /// The swing is a copy, because choosing the next may reorder the list.
    Routine CastLater(Ref<Camera> camera, SwingData swing);

    MeleeWeaponSettings m_MeleeWeaponSettings;
    ItemSelection::Method m_SwingSelection = ItemSelection::Method::RandomExcludeLast;
    std::vector<SwingData> m_Swings;
    int m_LastFreeSwing = 0;
    float m_NextResetSwingSelectionTime = 0.0f;  ///< Game time.
};

}  // namespace hg
