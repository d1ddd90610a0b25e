/*
 * Takes an attack from the button press to the blow. A use that passes the cooldown picks a swing,
 * hands on its animation, sound and camera forces, and leaves a routine to wait out the swing's
 * delay before the weapon's settings and the swing's numbers go into a `Blow`. Two deadlines in
 * game time link one use to the next: one ends the cooldown, the other decides whether the choice
 * of swings starts over.
 */
#include "framework/equipment/melee/MeleeWeapon.h"

#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/time/Routine.h"
#include "engine/time/Wait.h"
#include "framework/core/camera/FirstPersonCamera.h"
#include "framework/equipment/arms/EquipmentHandler.h"

namespace hg {

void MeleeWeapon::MeleeWeaponSettings::Describe(Type<MeleeWeaponSettings>& type) {
    type.Field("HitMask", &MeleeWeaponSettings::HitMask);
    type.Field("CastDistance", &MeleeWeaponSettings::CastDistance);
    type.Field("ImpactEffect", &MeleeWeaponSettings::ImpactEffect);
    type.Field("DamageType", &MeleeWeaponSettings::DamageType);
    type.Field("CanContinuouslyAttack", &MeleeWeaponSettings::CanContinuouslyAttack);
    type.Field("ResetSwingsIfNotUsed", &MeleeWeaponSettings::ResetSwingsIfNotUsed);
    type.Field("ResetSwingsDelay", &MeleeWeaponSettings::ResetSwingsDelay);
}

void MeleeWeapon::SwingData::Describe(Type<SwingData>& type) {
    type.Field("Name", &SwingData::Name);
    type.Field("Cooldown", &SwingData::Cooldown);
    type.Field("CastDelay", &SwingData::CastDelay);
    type.Field("CastRadius", &SwingData::CastRadius);
    type.Field("DamagePerHit", &SwingData::DamagePerHit);
    type.Field("ImpactForcePerHit", &SwingData::ImpactForcePerHit);
    type.Field("Audio", &SwingData::Audio);
    type.Field("AnimationIndex", &SwingData::AnimationIndex);
    type.Field("AnimationSpeed", &SwingData::AnimationSpeed);
    type.Field("SwingCamForce", &SwingData::SwingCamForce);
    type.Field("SwingCamPositionForce", &SwingData::SwingCamPositionForce);
    type.Field("ImpactCamForce", &SwingData::ImpactCamForce);
}

void MeleeWeapon::Describe(Type<MeleeWeapon>& type) {
    type.Base<EquipmentItem>();
    type.Field("m_MeleeWeaponSettings", &MeleeWeapon::m_MeleeWeaponSettings);
    type.Field("m_SwingSelection", &MeleeWeapon::m_SwingSelection);
    type.Field("m_Swings", &MeleeWeapon::m_Swings);
}

void MeleeWeapon::OnStart() {
    m_UseClickBuffer = true;
}

bool MeleeWeapon::TryUseOnce(Camera& camera) {
    if (Time::Now() < m_NextTimeCanUse || m_Swings.empty())
        return false;

    SwingData& swing = SelectSwing();
    m_UseThreshold = swing.Cooldown;
    m_NextTimeCanUse = Time::Now() + swing.Cooldown;
    // The rest counts from the start of this swing, not from the end of its cooldown. With both at
    // 1 second and a swing at 10.0, the next may start at 11.0, and from just after 11.0 it is the
    // first of the list again.
    if (m_MeleeWeaponSettings.ResetSwingsIfNotUsed)
        m_NextResetSwingSelectionTime = Time::Now() + m_MeleeWeaponSettings.ResetSwingsDelay;

    ShowSwing(swing);
    // True tells the caller that a swing has started, not that it hit.
    StartRoutine(CastLater(&camera, swing));
    return true;
}

bool MeleeWeapon::TryUseContinuously(Camera& camera) {
    return m_MeleeWeaponSettings.CanContinuouslyAttack && TryUseOnce(camera);
}

// The deadline starts at 0, so with resets on, the very first use takes the front swing too. The
// list must not be empty here; `TryUseOnce` has checked that.
MeleeWeapon::SwingData& MeleeWeapon::SelectSwing() {
    if (m_MeleeWeaponSettings.ResetSwingsIfNotUsed && Time::Now() > m_NextResetSwingSelectionTime)
        return m_Swings.front();
    return *ItemSelection::Select(m_Swings, m_LastFreeSwing, m_SwingSelection, Random::ForGame());
}

void MeleeWeapon::ShowSwing(SwingData& swing) {
    // Speed and index go in before the trigger, so that the animation it starts finds the values
    // of this swing.
    SetAnimatorValue("Swing Speed", swing.AnimationSpeed);
    SetAnimatorValue("Swing Index", static_cast<float>(swing.AnimationIndex));
    SetAnimatorTrigger("Swing");

    m_EHandler->PlayCameraForce(swing.SwingCamForce);
    // The position force has no distribution of its own and borrows the one of `SwingCamForce`.
    GetPlayer()->GetCamera()->AddPositionForce(swing.SwingCamPositionForce, swing.SwingCamForce.Force.Distribution);
    m_EHandler->PlayDelayedSound(swing.Audio);
}

Routine MeleeWeapon::CastLater(Ref<Camera> camera, SwingData swing) {
    co_await Wait::Seconds(swing.CastDelay);
    // The camera's place and direction are read after the delay, so the blow goes where the player
    // looks by then.
    SphereCast(*camera, swing);
}

Ref<IDamageable> MeleeWeapon::SphereCast(Camera& camera, const SwingData& swing) {
    const Blow blow{.HitMask = m_MeleeWeaponSettings.HitMask,
                    .Distance = m_MeleeWeaponSettings.CastDistance,
                    .Radius = swing.CastRadius,
                    .ImpactEffect = m_MeleeWeaponSettings.ImpactEffect,
                    .DamageType = m_MeleeWeaponSettings.DamageType,
                    .Damage = swing.DamagePerHit,
                    .Impulse = swing.ImpactForcePerHit,
                    .ImpactCamForce = swing.ImpactCamForce};
    return blow.Land(camera, *m_EHandler);
}

}  // namespace hg
