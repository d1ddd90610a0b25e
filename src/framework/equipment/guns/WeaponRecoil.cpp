/*
 * Kicks the held item and the camera on successful uses of a projectile weapon, and drags the view
 * along a pattern while a run of uses lasts. ItemUsed leads to AddImpulseRecoil, which drives the
 * springs; the start and stop of UsingItem set the flags by which OnFrame chooses between
 * FollowPattern and Recover. These two share m_RecoilToAdd: a run clears it and builds it up, and
 * the recovery, begun after a delay, works it off while turning the view back.
 */
#include "framework/equipment/guns/WeaponRecoil.h"

#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/core/camera/FirstPersonCamera.h"
#include "framework/core/camera/MouseLook.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/arms/EquipmentPhysicsHandler.h"
#include "framework/equipment/guns/ProjectileBasedWeapon.h"

#include <cmath>

namespace hg {
namespace {

/// Takes the player's own look movement off the remainder, when it runs against it. It never crosses zero.
float TakeCorrection(float remainder, float correction) {
    if (remainder == 0.0f || Sign(correction) == Sign(remainder))
        return remainder;
    return std::max(remainder + correction, 0.0f);
}

/// One frame of the pull back. A value that would cross zero, or is no number at all, ends at zero.
float Decay(float remainder, float rate, float deltaTime) {
    // With 10 left, a rate of 2 and a frame of 0.1 seconds, 8 remain. A rate of 12 would overshoot
    // to -2 in that frame and gives zero.
    const float decayed = remainder - deltaTime * rate * remainder;
    return std::isfinite(decayed) && Sign(decayed) == Sign(remainder) ? decayed : 0.0f;
}

bool IsZero(Vector3 vector) {
    return vector == Vector3(0.0f);
}

}  // namespace

void WeaponRecoilModule::Describe(Type<WeaponRecoilModule>& type) {
    type.Field("RecoilOverTime", &WeaponRecoilModule::RecoilOverTime);
    type.Field("PositionSpring", &WeaponRecoilModule::PositionSpring);
    type.Field("RotationSpring", &WeaponRecoilModule::RotationSpring);
    type.Field("ShootForce", &WeaponRecoilModule::ShootForce);
    type.Field("AimShootForce", &WeaponRecoilModule::AimShootForce);
    type.Field("DryFireForce", &WeaponRecoilModule::DryFireForce);
    type.Field("ChangeFireModeForce", &WeaponRecoilModule::ChangeFireModeForce);
}

void CameraRecoilModule::Describe(Type<CameraRecoilModule>& type) {
    type.Field("AimMultiplier", &CameraRecoilModule::AimMultiplier);
    type.Field("RecoilPatternMultiplier", &CameraRecoilModule::RecoilPatternMultiplier);
    type.Field("RecoilPattern", &CameraRecoilModule::RecoilPattern);
    type.Field("RecoilControlEasing", &CameraRecoilModule::RecoilControlEasing);
    type.Field("RecoilControlDelay", &CameraRecoilModule::RecoilControlDelay);
    type.Field("RecoilControlDuration", &CameraRecoilModule::RecoilControlDuration);
    type.Field("SpringData", &CameraRecoilModule::SpringData);
    type.Field("ShootForce", &CameraRecoilModule::ShootForce);
    type.Field("ShootShake", &CameraRecoilModule::ShootShake);
}

void WeaponRecoil::Describe(Type<WeaponRecoil>& type) {
    type.Field("m_WeaponModelRecoil", &WeaponRecoil::m_WeaponModelRecoil);
    type.Field("m_CameraRecoil", &WeaponRecoil::m_CameraRecoil);
    type.State("m_AdditiveRecoilActive", &WeaponRecoil::m_AdditiveRecoilActive);
    type.State("m_RecoilControlActive", &WeaponRecoil::m_RecoilControlActive);
    type.State("m_RecoilToAdd", &WeaponRecoil::m_RecoilToAdd);
}

// Each listener added here is removed in OnDestroy by the same object and method, so a new one
// needs a line in both.
void WeaponRecoil::OnStart() {
    m_EHandler->UsingItem.AddStartListener({this, &WeaponRecoil::StartRecoil});
    m_EHandler->UsingItem.AddStopListener({this, &WeaponRecoil::StopRecoil});
    m_EHandler->ItemUsed.AddListener({this, &WeaponRecoil::AddImpulseRecoil});
    GetPlayer()->ChangeFireMode.AddListener({this, &WeaponRecoil::OnFireModeChanged});

    GetPlayer()->GetCamera()->AdjustRecoilSettings(m_CameraRecoil.SpringData, m_CameraRecoil.SpringData);

    m_RecoilControlLerper = Easer(m_CameraRecoil.RecoilControlEasing, m_CameraRecoil.RecoilControlDuration);
    // Null when the item is no ProjectileBasedWeapon: AddImpulseRecoil then does nothing, and
    // FollowPattern stays at the first entry.
    m_AttachedWeapon = dynamic_cast<ProjectileBasedWeapon*>(m_EHandler->CurrentItem().Get());
    m_Look = GetPlayer()->Object().GetInChildren<MouseLook>();
}

void WeaponRecoil::OnDestroy() {
    if (!m_EHandler)
        return;
    m_EHandler->UsingItem.RemoveStartListener({this, &WeaponRecoil::StartRecoil});
    m_EHandler->UsingItem.RemoveStopListener({this, &WeaponRecoil::StopRecoil});
    m_EHandler->ItemUsed.RemoveListener({this, &WeaponRecoil::AddImpulseRecoil});
    if (const Ref<Player> player = GetPlayer())
        player->ChangeFireMode.RemoveListener({this, &WeaponRecoil::OnFireModeChanged});
}

void WeaponRecoil::AddImpulseRecoil(bool succeeded, bool continuous) {
    if (!m_AttachedWeapon)
        return;
    const ProjectileBasedWeapon& weapon = *m_AttachedWeapon;
    const bool aiming = IsAiming();

    // A use refused only because it came too soon gives no jolt. The jolt is for a single use with
    // the safety on, or with an empty magazine outside a run of uses.
    if (!succeeded) {
        const bool empty = weapon.CurrentAmmoInfo.Get().CurrentInMagazine <= 0;
        if (!continuous && (weapon.IsInMode(FireMode::Safety) || (empty && !m_EHandler->UsingItem.Active())))
            PlayOnHeldItem(m_WeaponModelRecoil.DryFireForce, 1.0f);
        return;
    }

    const int shots = weapon.ContinuouslyUsedTimes();
    const Ref<EquipmentPhysicsHandler> physics = m_EHandler->PhysicsHandler();
    // The springs are set on the first shot of a run. A run that begins while aiming leaves
    // m_ChangedSpring false, so they are set at its first shot without aiming.
    if ((shots == 1 || !m_ChangedSpring) && !aiming && physics) {
        physics->PositionSpring().Adjust(m_WeaponModelRecoil.PositionSpring);
        physics->RotationSpring().Adjust(m_WeaponModelRecoil.RotationSpring);
        m_ChangedSpring = true;
    }

    const int magazine = weapon.TryGetMagazineSize();
    // Shot 15 from a magazine of 30 reads the curve at 0.5. A weapon without a magazine stays at
    // 0.
    const float share = magazine > 0 ? static_cast<float>(shots) / static_cast<float>(magazine) : 0.0f;
    const float multiplier = m_WeaponModelRecoil.RecoilOverTime.Evaluate(share);
    PlayOnHeldItem(aiming ? m_WeaponModelRecoil.AimShootForce : m_WeaponModelRecoil.ShootForce, multiplier);

    FirstPersonCamera& camera = *GetPlayer()->GetCamera();
    camera.ApplyRecoil(m_CameraRecoil.ShootForce, aiming ? m_CameraRecoil.AimMultiplier : 1.0f);
    const CameraShakeSettings& shake = m_CameraRecoil.ShootShake;
    if (!IsZero(shake.PositionAmplitude) && !IsZero(shake.RotationAmplitude))
        camera.DoShake(shake, 1.0f);
}

void WeaponRecoil::StartRecoil() {
    m_RecoilStartTime = Time::Now();
    m_AdditiveRecoilActive = true;
    // What was left of the run before is given up, so that the new remainder holds only what this
    // run adds.
    m_RecoilToAdd = {};

    // Only a recovery that has yet to begin is dropped; one under way carries on after this run.
    m_Recovery.Stop();
}

void WeaponRecoil::StopRecoil() {
    m_ChangedSpring = false;
    m_AdditiveRecoilActive = false;
    m_Recovery = StartRoutine(RecoverAfterDelay());
}

Routine WeaponRecoil::RecoverAfterDelay() {
    co_await Wait::Seconds(m_CameraRecoil.RecoilControlDelay);
    m_RecoilControlLerper.Reset();
    // The time is counted from the start of the run and takes in the delay: a duration of 0.5 and
    // 2 seconds since the start give a span of 1. A span of 0 makes the rate infinite or no
    // number, and Decay then ends the recovery in one frame.
    const float span = m_CameraRecoil.RecoilControlDuration * (Time::Now() - m_RecoilStartTime);
    m_RecoilFrameRemove = m_RecoilToAdd * (1.0f / span);
    m_RecoilControlActive = true;
}

void WeaponRecoil::OnFireModeChanged() {
    PlayOnHeldItem(m_WeaponModelRecoil.ChangeFireModeForce, 1.0f);
}

void WeaponRecoil::OnFrame() {
    if (m_CameraRecoil.RecoilPattern.empty() || !m_Look)
        return;
    if (m_AdditiveRecoilActive)
        FollowPattern();
    else if (m_RecoilControlActive)
        Recover();
}

void WeaponRecoil::FollowPattern() {
    // Relies on OnFrame having ruled out an empty pattern, for which the clamp below would have no
    // valid range.
    const std::vector<Vector2>& pattern = m_CameraRecoil.RecoilPattern;
    const int shots = m_AttachedWeapon ? m_AttachedWeapon->ContinuouslyUsedTimes() : 1;
    // The last entry serves every shot beyond the pattern.
    const int entry = Clamp(shots - 1, 0, static_cast<int>(pattern.size()) - 1);
    // With three entries, shot 1 reads entry 0, and shots 3 and 5 both read entry 2. The entry is
    // a speed: a value of 2 over a frame of 0.02 seconds moves the view by 0.04 before the
    // multipliers.
    const Vector2 speed = pattern[static_cast<std::size_t>(entry)];
    const float scale =
        m_CameraRecoil.RecoilPatternMultiplier * Time::Delta() * (IsAiming() ? m_CameraRecoil.AimMultiplier : 1.0f);
    const Vector2 move = speed * scale;

    m_Look->MoveCamera(move.x, move.y);
    const Vector2 ownMove = m_Look->LastMovement();
    // The remainder gathers the opposite of each move, ready for Recover to work off.
    m_RecoilToAdd -= move;
    m_RecoilToAdd.x = TakeCorrection(m_RecoilToAdd.x, -ownMove.x);
    m_RecoilToAdd.y = TakeCorrection(m_RecoilToAdd.y, -ownMove.y);
}

void WeaponRecoil::Recover() {
    const Vector2 ownMove = m_Look->LastMovement();
    m_RecoilToAdd.x = TakeCorrection(m_RecoilToAdd.x, ownMove.x);
    m_RecoilToAdd.y = TakeCorrection(m_RecoilToAdd.y, ownMove.y);

    // Only the climb is given back: a sideways pull that the player left in stays where it went.
    const float before = m_RecoilToAdd.x;
    m_RecoilToAdd.x = Decay(m_RecoilToAdd.x, m_RecoilFrameRemove.x, Time::Delta());
    m_RecoilToAdd.y = Decay(m_RecoilToAdd.y, m_RecoilFrameRemove.y, Time::Delta());
    Vector2 angles = m_Look->LookAngles();
    // Adds the part that Decay has just taken off: from 2 to 1.9, the angle grows by 0.1. The
    // player's own correction came off before the first reading, so it is not turned back a second
    // time.
    angles.x -= m_RecoilToAdd.x - before;
    m_Look->SetLookAngles(angles);

    if (m_RecoilToAdd == Vector2(0.0f))
        m_RecoilControlActive = false;
}

// The force reaches the item through the springs of the physics handler; without a handler it is
// dropped.
void WeaponRecoil::PlayOnHeldItem(const RecoilForce& force, float multiplier) const {
    const Ref<EquipmentPhysicsHandler> physics = m_EHandler->PhysicsHandler();
    if (!physics)
        return;
    force.PlayRecoilForce(multiplier, &physics->RotationSpring(), &physics->PositionSpring());
}

bool WeaponRecoil::IsAiming() const {
    return GetPlayer()->Aim.Active();
}

}  // namespace hg
