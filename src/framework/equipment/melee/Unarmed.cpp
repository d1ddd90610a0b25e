/*
 * Drives the bare hands through the animator's switches and triggers, following the player's
 * running, jumping and landing. A use either raises hidden arms or punches with visible ones, and
 * a punch lands through a delayed sphere cast. Two deadlines in game time steer this: one blocks
 * uses until the cooldown is over, the other tells the frame update when to lower the arms.
 * Several listeners do less or nothing while an item is equipped, because the hands are then not
 * the player's own to show.
 */
#include "framework/equipment/melee/Unarmed.h"

#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/time/Routine.h"
#include "engine/time/Wait.h"
#include "framework/core/camera/FirstPersonCamera.h"
#include "framework/equipment/arms/EquipmentHandler.h"

namespace hg {

void Unarmed::GeneralUnarmedSettings::Describe(Type<GeneralUnarmedSettings>& type) {
    type.Field("AlwaysShowArms", &GeneralUnarmedSettings::AlwaysShowArms);
    type.Field("ArmsShowDuration", &GeneralUnarmedSettings::ArmsShowDuration);
    type.Field("RunAnimSpeed", &GeneralUnarmedSettings::RunAnimSpeed);
}

void Unarmed::PunchingModule::Describe(Type<PunchingModule>& type) {
    type.Field("HitMask", &PunchingModule::HitMask);
    type.Field("ImpactEffect", &PunchingModule::ImpactEffect);
    type.Field("DamageType", &PunchingModule::DamageType);
    type.Field("Cooldown", &PunchingModule::Cooldown);
    type.Field("CastDistance", &PunchingModule::CastDistance);
    type.Field("CastDelay", &PunchingModule::CastDelay);
    type.Field("CastRadius", &PunchingModule::CastRadius);
    type.Field("DamagePerHit", &PunchingModule::DamagePerHit);
    type.Field("ImpactForcePerHit", &PunchingModule::ImpactForcePerHit);
    type.Field("PunchAudio", &PunchingModule::PunchAudio);
    type.Field("AnimationAmount", &PunchingModule::AnimationAmount);
    type.Field("AnimationSpeed", &PunchingModule::AnimationSpeed);
    type.Field("PunchCamForce", &PunchingModule::PunchCamForce);
    type.Field("ImpactCamForce", &PunchingModule::ImpactCamForce);
}

void Unarmed::Describe(Type<Unarmed>& type) {
    type.Base<EquipmentItem>();
    type.Field("m_GeneralUnarmedSettings", &Unarmed::m_GeneralUnarmedSettings);
    type.Field("m_PunchingSettings", &Unarmed::m_PunchingSettings);
    type.State("m_ArmsAreVisible", &Unarmed::m_ArmsAreVisible);
    type.State("m_LastPunchIndex", &Unarmed::m_LastPunchIndex);
}

void Unarmed::OnStart() {
    Player& player = *GetPlayer();
    player.Run.AddStartListener({this, [this] { SetAnimatorSwitch("IsRunning", true); }});
    player.Run.AddStopListener({this, &Unarmed::OnRunStopped});
    player.Jump.AddStartListener({this, &Unarmed::OnJumpStarted});
    player.IsGrounded.AddChangeListener({this, &Unarmed::OnGroundedChanged});

    SetAnimatorValue("RunSpeed", m_GeneralUnarmedSettings.RunAnimSpeed);
    if (m_GeneralUnarmedSettings.AlwaysShowArms)
        ChangeArmsVisibility(true);
}

void Unarmed::OnFrame() {
    // Arms are lowered here only while nothing is equipped; with an item in hand, `Unwield` and
    // `OnRunStopped` see to it.
    if (!m_ArmsAreVisible || m_GeneralUnarmedSettings.AlwaysShowArms || !PlayerIsUnarmed())
        return;
    if (Time::Now() <= m_NextTimeToHideArms)
        return;
    ChangeArmsVisibility(false);
    SetAnimatorTrigger("Hide");
}

void Unarmed::Wield(const std::shared_ptr<SaveableItem>&) {
    if (m_GeneralUnarmedSettings.AlwaysShowArms || GetPlayer()->Run.Active())
        ChangeArmsVisibility(true);
    // Hands that have just been taken up cannot punch until one cooldown has passed.
    StartCooldown();
}

void Unarmed::Unwield() {
    // The trigger depends on the old visibility, so this check must come before the flag is
    // cleared below.
    if (m_ArmsAreVisible)
        SetAnimatorTrigger("Hide");
    // Once an item is equipped, `OnGroundedChanged` ignores the landing, so a switch left on here
    // would stay on.
    SetAnimatorSwitch("IsAirborne", false);
    ChangeArmsVisibility(false);
}

bool Unarmed::TryUseOnce(Camera&) {
    // Uses in the air are refused without starting a cooldown or keeping the arms up for longer.
    if (Time::Now() <= m_NextTimeCanUse || !GetPlayer()->IsGrounded.Get())
        return false;
    StartCooldown();
    // Each accepted use moves the deadline on. With 3 seconds, a use at 10.0 keeps the arms up
    // until 13.0, and a punch at 12.0 extends that to 15.0.
    m_NextTimeToHideArms = Time::Now() + m_GeneralUnarmedSettings.ArmsShowDuration;

    if (!m_ArmsAreVisible) {
        ChangeArmsVisibility(true);
        // Raising the fists counts as no use for the caller, yet it has spent the cooldown, so the
        // first punch must wait for that to end.
        return false;
    }
    Punch();
    return true;
}

// Flag and animator switch change together here. Setting the flag elsewhere would let the frame
// update and the animation disagree.
void Unarmed::ChangeArmsVisibility(bool show) {
    m_ArmsAreVisible = show;
    SetAnimatorSwitch("ArmsAreVisible", show);
}

void Unarmed::Punch() {
    // The index starts at -1, so the first punch plays 0. With an amount of 2 the punches go 0, 1,
    // 0, 1; with an amount of 1 or less it stays at 0.
    m_LastPunchIndex = m_LastPunchIndex + 1 < m_PunchingSettings.AnimationAmount ? m_LastPunchIndex + 1 : 0;
    SetAnimatorValue("PunchIndex", static_cast<float>(m_LastPunchIndex));
    SetAnimatorTrigger("Punch");
    m_EHandler->PlayCameraForce(m_PunchingSettings.PunchCamForce);
    m_EHandler->PlayDelayedSound(m_PunchingSettings.PunchAudio);
    StartRoutine(CastLater());
}

bool Unarmed::PlayerIsUnarmed() const {
    return !GetPlayer()->EquippedItem.Get();
}

Routine Unarmed::CastLater() {
    co_await Wait::Seconds(m_PunchingSettings.CastDelay);
    // The camera is looked up after the delay, so the punch follows the view at the moment it
    // lands.
    SphereCast(*GetPlayer()->GetCamera()->GetCamera());
}

Ref<IDamageable> Unarmed::SphereCast(Camera& camera) {
    const Blow blow{.HitMask = m_PunchingSettings.HitMask,
                    .Distance = m_PunchingSettings.CastDistance,
                    .Radius = m_PunchingSettings.CastRadius,
                    .ImpactEffect = m_PunchingSettings.ImpactEffect,
                    .DamageType = m_PunchingSettings.DamageType,
                    .Damage = m_PunchingSettings.DamagePerHit,
                    .Impulse = m_PunchingSettings.ImpactForcePerHit,
                    .ImpactCamForce = m_PunchingSettings.ImpactCamForce};
    return blow.Land(camera, *m_EHandler);
}

void Unarmed::OnRunStopped() {
    // This comes before the check because the start listener turns the switch on whether or not an
    // item is equipped. Bare hands then keep their arms until `OnFrame` finds the time over.
    SetAnimatorSwitch("IsRunning", false);
    if (PlayerIsUnarmed())
        return;
    StartCooldown();
    ChangeArmsVisibility(false);
}

void Unarmed::OnJumpStarted() {
    if (!PlayerIsUnarmed())
        return;
    SetAnimatorSwitch("IsAirborne", true);
    SetAnimatorSwitch("Jumping", true);
}

void Unarmed::OnGroundedChanged(bool isGrounded) {
    // Without an animator the whole event is dropped, the landing cooldown included.
    if (!PlayerIsUnarmed() || !m_EHandler->GetAnimator())
        return;
    SetAnimatorSwitch("IsAirborne", !isGrounded);
    if (isGrounded) {
        SetAnimatorSwitch("Jumping", false);
        // Landing starts the cooldown afresh: with 1 second, a landing at 20.0 blocks punches up
        // to and including 21.0.
        StartCooldown();
    } else {
        // This fires on any loss of ground, after a jump as well as on a step over an edge.
        SetAnimatorTrigger("Falling");
    }
}

void Unarmed::StartCooldown() {
    m_NextTimeCanUse = Time::Now() + m_PunchingSettings.Cooldown;
}

void Unarmed::SetAnimatorSwitch(std::string_view parameter, bool on) const {
    SetAnimatorValue(parameter, on ? 1.0f : 0.0f);
}

}  // namespace hg
