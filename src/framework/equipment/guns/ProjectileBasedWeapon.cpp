/*
 * Runs a weapon's firing and reloading against game time. A use passes TryUseOnce, which checks
 * the mode, the magazine and the time of the next use, then calls Shoot once or starts FireBurst
 * to call it repeatedly; Shoot spends the cartridge and may start a delayed reload. A reload is a
 * small state machine: TryStartReloading fixes the number of cartridges and plays the first
 * movement, IsDoneReloading has to be called repeatedly to move it through its phases by their end
 * times, and OnReloadEnd resets the state for the next one.
 */
#include "framework/equipment/guns/ProjectileBasedWeapon.h"

#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/time/Wait.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/control/EquipmentManager.h"

namespace hg {
namespace {

constexpr float SecondsPerMinute = 60.0f;
constexpr float PauseBeforeAutoReload = 0.3f;

// How far the curve of the rate of fire may shorten and stretch the time between shots.
constexpr float ShortestShotFactor = 0.1f;
constexpr float LongestShotFactor = 10.0f;

/// Outside automatic fire a run of shots is over long before the next shot can follow.
constexpr float SingleUseDivisor = 10.0f;

// "Fire Index" is the sum of the first two, as they apply, or else the third.
constexpr int AimedFireIndex = 1;
constexpr int AlternativeFireIndex = 2;
constexpr int DryFireIndex = 4;

}  // namespace

void ProjectileBasedWeapon::Describe(Type<ProjectileBasedWeapon>& type) {
    type.Base<EquipmentItem>();
    type.Field("fireMode", &ProjectileBasedWeapon::fireMode);
    type.Field("m_ReloadSettings", &ProjectileBasedWeapon::m_ReloadSettings);
    type.Field("m_CameraForces", &ProjectileBasedWeapon::m_CameraForces);
    type.Field("m_GunAudio", &ProjectileBasedWeapon::m_GunAudio);
    type.State("SelectedFireMode", &ProjectileBasedWeapon::SelectedFireMode);
    type.State("ContinuouslyUsedTimes", &ProjectileBasedWeapon::ContinuouslyUsedTimes);
}

void ProjectileBasedWeapon::OnStart() {
    // A length of 0 is divided as 1. A burst of 3 in 0.3 seconds waits 0.1 after each shot.
    m_BurstWait = fireMode.BurstDuration / static_cast<float>(std::max(fireMode.BurstLength, 1));
    m_FireWait = fireMode.FireDuration + PauseBeforeAutoReload;
    m_UseThreshold = UseThresholdOf(static_cast<FireMode>(m_SelectedFireMode));
}

bool ProjectileBasedWeapon::TryUseOnce(Camera& camera) {
    const float now = Time::Now();
    if (IsOutOfCartridges() || IsInMode(FireMode::Safety)) {
        if (now > m_NextTimeCanUse && !GetPlayer()->Reload.Active())
            DryFire();
        return false;
    }
    if (now < m_NextTimeCanUse)
        return false;

    // Worked out before the count below goes up, so the wait follows from the uses before this
    // one.
    m_NextTimeCanUse = now + TimeToNextShot();
    // A whole burst adds one, since the count goes up here and not in Shoot.
    continuouslyUsedTimes = m_EHandler->UsingItem.Active() ? continuouslyUsedTimes + 1 : 1;
    if (IsInMode(FireMode::Burst))
        StartRoutine(FireBurst(camera));
    else
        Shoot(camera);
    return true;
}

// The magazine is checked here as well, because TryUseOnce answers an empty one with a dry fire,
// which sets no wait and could repeat for as long as the trigger is held.
bool ProjectileBasedWeapon::TryUseContinuously(Camera& camera) {
    return IsInMode(FireMode::FullAuto) && !IsOutOfCartridges() && TryUseOnce(camera);
}

float ProjectileBasedWeapon::GetTimeBetweenUses() const {
    return IsInMode(FireMode::FullAuto) ? TimeToNextShot() : m_UseThreshold / SingleUseDivisor;
}

void ProjectileBasedWeapon::Shoot(Camera&) {
    if (IsOutOfCartridges())
        return;
    UpdateAmmoInfo();
    m_EHandler->PlayAudio(m_GunAudio.FireSounds);
    m_EHandler->PlaySounds(m_GunAudio.HandlingSounds);
    PlayFireAnimation();
    m_EHandler->PlayCameraForces(m_CameraForces.HandlingCamForces);
    if (!NeedsAmmoToUse())
        return;

    AdjustMagazine(-1);
    UpdateAmmoInfo();
    if (IsOutOfCartridges() && m_EHandler->GetEquipmentManager()->AutoReload())
        StartRoutine(ReloadAfterLastShot());
}

bool ProjectileBasedWeapon::CanAim() const {
    return Time::Now() > nextTimeCanAim;
}

void ProjectileBasedWeapon::OnAimStart() {
    EquipmentItem::OnAimStart();
    m_EHandler->PlayAudio(m_GunAudio.AimSounds);
}

void ProjectileBasedWeapon::OnAimEnd() {
    EquipmentItem::OnAimEnd();
    m_EHandler->PlayAudio(m_GunAudio.AimSounds);
}

float ProjectileBasedWeapon::ShareOfMagazineFired() const {
    const int size = m_Ammo.Settings.MagazineSize;
    return size > 0 ? static_cast<float>(continuouslyUsedTimes) / static_cast<float>(size) : 0.0f;
}

// 600 rounds a minute give 0.1 seconds. The threshold of a burst covers its pause too, as it is
// counted from the first shot.
float ProjectileBasedWeapon::UseThresholdOf(FireMode mode) const {
    if (mode == FireMode::SemiAuto)
        return fireMode.FireDuration;
    if (mode == FireMode::Burst)
        return fireMode.BurstDuration + fireMode.BurstPause;
    return SecondsPerMinute / static_cast<float>(fireMode.RoundsPerMinute);
}

// A rate of 2 halves the threshold, from 0.1 seconds to 0.05. A rate of 0 makes the quotient
// infinite, and the clamp holds it to 10 times the threshold, here 1 second.
float ProjectileBasedWeapon::TimeToNextShot() const {
    const float rate = fireMode.FireRateOverTime.Evaluate(ShareOfMagazineFired());
    return m_UseThreshold * Clamp(1.0f / rate, ShortestShotFactor, LongestShotFactor);
}

void ProjectileBasedWeapon::DryFire() {
    m_EHandler->PlayAudio(m_GunAudio.EmptyGunSounds);
    if (!fireMode.HasDryFireAnim)
        return;
    SetAnimatorValue("Fire Index", DryFireIndex);
    SetAnimatorTrigger("Fire");
}

void ProjectileBasedWeapon::PlayFireAnimation() {
    // Hip fire gives 0 or 2 and aimed fire 1 or 3, which leaves 4 to the dry fire. With an
    // alternative animation the shots take turns between the two of a pair.
    const int index = m_CurrentFireAnimIndex * AlternativeFireIndex + (GetPlayer()->Aim.Active() ? AimedFireIndex : 0);
    if (fireMode.HasAlternativeFireAnim)
        m_CurrentFireAnimIndex = 1 - m_CurrentFireAnimIndex;

    SetAnimatorValue("Fire Index", static_cast<float>(index));
    SetAnimatorValue("Fire Speed", fireMode.FireAnimationSpeed);
    SetAnimatorTrigger("Fire");
}

// Holds the camera as a Ref, because the routine outlives the call that started it. Each shot goes
// through the virtual Shoot, which does nothing once the magazine is empty.
Routine ProjectileBasedWeapon::FireBurst(Ref<Camera> camera) {
    for (int shot = 0; shot < fireMode.BurstLength; ++shot) {
        Shoot(*camera);
        co_await Wait::Seconds(m_BurstWait);
    }
}

Routine ProjectileBasedWeapon::ReloadAfterLastShot() {
    co_await Wait::Seconds(m_FireWait);
    GetPlayer()->Reload.TryStart();
}

bool ProjectileBasedWeapon::TryStartReloading() {
    const float now = Time::Now();
    const int room = m_Ammo.Settings.MagazineSize - CartridgesInMagazine();
    if (now <= m_NextTimeCanUse || now <= m_ReloadLoopEndTime || !NeedsAmmoToUse() || room <= 0)
        return false;

    ClearQueuedEffects();
    // With 12 of 30 loaded and 10 in storage there is room for 18, but only 10 are to be added.
    m_AmmoToAdd = std::min(room, CurrentAmmoInfo.Get().CurrentInStorage);
    if (m_AmmoToAdd < 1)
        return false;

    // In a cartridge-by-cartridge reload the empty movement takes the place of the start phase,
    // otherwise that of the loop, so its length goes into the matching end time.
    if (NeedsEmptyReload()) {
        (IsProgressive() ? m_ReloadStartTime : m_ReloadLoopEndTime) = now + m_ReloadSettings.EmptyReloadDuration;
        PlayEmptyReload();
    } else if (IsProgressive()) {
        SetAnimatorValue("Reload Speed", m_ReloadSettings.ReloadAnimationSpeed);
        m_ReloadStartTime = now + m_ReloadSettings.ReloadStartDuration;
        PlayStartPhase();
    } else {
        SetAnimatorValue("Reload Speed", m_ReloadSettings.ReloadAnimationSpeed);
        BeginLoopPhase();
    }
    if (!IsProgressive())
        UpdateAmmoInfo();
    return true;
}

bool ProjectileBasedWeapon::IsDoneReloading() {
    if (!m_ReloadLoopStarted)
        return Time::Now() > m_ReloadStartTime && FinishStartPhase();
    return Time::Now() >= m_ReloadLoopEndTime && FinishLoopPhase();
}

void ProjectileBasedWeapon::OnReloadEnd() {
    // Lifts an end time that may still lie ahead, which would make TryStartReloading refuse.
    m_ReloadLoopEndTime = Time::Now();
    m_EndReload = false;
    m_ReloadLoopStarted = false;
    ClearQueuedEffects();
}

bool ProjectileBasedWeapon::FinishStartPhase() {
    m_ReloadLoopStarted = true;
    if (!NeedsEmptyReload()) {
        // A whole-magazine reload has no start phase and comes here at once, so its movement is begun a second time.
        BeginLoopPhase();
        return false;
    }
    if (!m_ReloadSettings.ProgressiveEmptyReload || !IsProgressive())
        return false;

    // A single cartridge counts as brought in by the empty movement itself. With more to add, the
    // start movement follows, and FinishShell loads the first cartridge when it ends.
    if (m_AmmoToAdd < 2) {
        LoadCartridges(1);
        UpdateAmmoInfo();
        return true;
    }
    m_ReloadLoopEndTime = Time::Now() + m_ReloadSettings.ReloadStartDuration;
    PlayStartPhase();
    return false;
}

bool ProjectileBasedWeapon::FinishLoopPhase() {
    // An empty weapon whose empty movement loads everything has no end movement of its own to play.
    const bool loadsAll = !IsProgressive() || (CartridgesInMagazine() == 0 && !m_ReloadSettings.ProgressiveEmptyReload);
    if (loadsAll && m_AmmoToAdd > 0)
        LoadCartridges(m_AmmoToAdd);
    else if (!loadsAll)
        FinishShell();

    UpdateAmmoInfo();
    // During the end phase nothing is left to load, so m_EndReload alone keeps the reload going
    // until that movement is over.
    return !m_EndReload && m_AmmoToAdd == 0;
}

// With 2 to add, the first loop's end loads one and begins another loop; the second loads the last
// and begins the end phase. When that is over this runs once more, loads nothing and clears
// m_EndReload, which lets FinishLoopPhase report the reload as done.
void ProjectileBasedWeapon::FinishShell() {
    if (m_AmmoToAdd > 0)
        LoadCartridges(1);

    if (m_AmmoToAdd > 0)
        BeginLoopPhase();
    else if (m_EndReload)
        m_EndReload = false;
    else
        BeginEndPhase();
}

void ProjectileBasedWeapon::PlayEmptyReload() {
    SetAnimatorValue("Empty Reload Speed", m_ReloadSettings.EmptyReloadAnimationSpeed);
    PlayReloadMovement("Empty Reload", m_CameraForces.EmptyReloadLoopCamForces, m_GunAudio.EmptyReloadSounds);
}

void ProjectileBasedWeapon::PlayStartPhase() {
    PlayReloadMovement("Start Reload", m_CameraForces.ReloadStartCamForces, m_GunAudio.ReloadStartSounds);
}

void ProjectileBasedWeapon::BeginLoopPhase() {
    m_ReloadLoopEndTime = Time::Now() + m_ReloadSettings.ReloadDuration;
    PlayReloadMovement("Reload", m_CameraForces.ReloadLoopCamForces, m_GunAudio.ReloadSounds);
}

void ProjectileBasedWeapon::BeginEndPhase() {
    m_EndReload = true;
    m_ReloadLoopEndTime = Time::Now() + m_ReloadSettings.ReloadEndDuration;
    PlayReloadMovement("End Reload", m_CameraForces.ReloadEndCamForces, m_GunAudio.ReloadEndSounds);
}

void ProjectileBasedWeapon::PlayReloadMovement(std::string_view trigger, const std::vector<DelayedCameraForce>& forces,
                                               std::vector<DelayedSound>& sounds) {
    SetAnimatorTrigger(trigger);
    m_EHandler->PlayCameraForces(forces);
    m_EHandler->PlaySounds(sounds);
}

void ProjectileBasedWeapon::LoadCartridges(int count) {
    // Some may have been dropped since the reload began, or lie outside the pouches.
    AdjustMagazine(GetAmmoFromInventory(count));
    // Falls by the number asked for, not the number received, so the reload can end even when the
    // inventory gives less.
    m_AmmoToAdd -= count;
}

void ProjectileBasedWeapon::ClearQueuedEffects() {
    m_EHandler->ClearDelayedCamForces();
    m_EHandler->ClearDelayedSounds();
}

}  // namespace hg
