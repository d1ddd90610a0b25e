#pragma once

#include "engine/base/Geometry.h"
#include "engine/physics/Hit.h"
#include "engine/time/Routine.h"
#include "framework/equipment/guns/WeaponSettings.h"
#include "framework/equipment/item/EquipmentItem.h"

#include <optional>

namespace hg {

/// A weapon that fires cartridges from a magazine: its fire modes, their timing, and the reload.
/// What leaves the muzzle is up to the subclass's `Shoot`.
class ProjectileBasedWeapon : public EquipmentItem {
public:
    static void Describe(Type<ProjectileBasedWeapon>& type);

    /// One value of `FireMode`, as the item's property keeps it.
    int SelectedFireMode() const { return m_SelectedFireMode; }
    void SetSelectedFireMode(int mode) { m_SelectedFireMode = mode; }
    bool IsInMode(FireMode mode) const { return m_SelectedFireMode == static_cast<int>(mode); }

    /// The shots of the present run of shots.
    int ContinuouslyUsedTimes() const { return continuouslyUsedTimes; }

    bool TryUseOnce(Camera& camera) override;
    bool TryUseContinuously(Camera& camera) override;
    bool TryStartReloading() override;
    bool IsDoneReloading() override;
    void OnReloadEnd() override;
    bool CanAim() const override;
    void OnAimStart() override;
    void OnAimEnd() override;
    float GetTimeBetweenUses() const override;
    void OnUseEnd() override { continuouslyUsedTimes = 0; }

    /// The sound, the movement and the cartridge of one shot. Out of cartridges it does nothing.
    virtual void Shoot(Camera& camera);

    /// Once for each ray, with nothing for a miss.
    Message<std::optional<Hit>> WeaponShoot;

    /// The ray of the latest `WeaponShoot`, so that its listeners know where a miss went.
    const Ray& LastShotRay() const { return m_LastShotRay; }

protected:
    void OnStart() override;

    bool IsOutOfCartridges() const { return NeedsAmmoToUse() && CartridgesInMagazine() <= 0; }

    /// The shots of this run as a share of a full magazine; 0 for a weapon without one.
    float ShareOfMagazineFired() const;

    /// Seconds from one use to the next. A mode that is neither single nor burst counts as automatic.
    float UseThresholdOf(FireMode mode) const;

    FireModeSettings fireMode;
    ReloadSettings m_ReloadSettings;
    CameraForcesModule m_CameraForces;
    WeaponAudioSetttings m_GunAudio;
    int continuouslyUsedTimes = 0;
    float nextTimeCanAim = 0.0f;  ///< Game time.
    Ray m_LastShotRay;

private:
    float TimeToNextShot() const;
    void DryFire();
    void PlayFireAnimation();
    Routine FireBurst(Ref<Camera> camera);
    Routine ReloadAfterLastShot();

    bool IsProgressive() const { return m_ReloadSettings.ReloadType == ReloadSettings::Type::Progressive; }
    bool NeedsEmptyReload() const { return CartridgesInMagazine() == 0 && m_ReloadSettings.HasEmptyReload; }

    // Each of these two returns whether the reload is done.
    bool FinishStartPhase();
    bool FinishLoopPhase();

    /// Loads one cartridge of a cartridge-by-cartridge reload, and begins the next movement.
    void FinishShell();

    void PlayEmptyReload();
    void PlayStartPhase();
    void BeginLoopPhase();
    void BeginEndPhase();
    void PlayReloadMovement(std::string_view trigger, const std::vector<DelayedCameraForce>& forces,
                            std::vector<DelayedSound>& sounds);
    void LoadCartridges(int count);
    void ClearQueuedEffects();

    int m_SelectedFireMode = static_cast<int>(FireMode::SemiAuto);
    bool m_ReloadLoopStarted = false;
    float m_ReloadLoopEndTime = 0.0f;  ///< Game time at which the present phase is over.
    float m_ReloadStartTime = 0.0f;    ///< Game time at which the start phase is over.
    bool m_EndReload = false;          ///< The end phase is playing.
    float m_BurstWait = 0.0f;          ///< Seconds between the shots of a burst.
    float m_FireWait = 0.0f;           ///< Seconds from the last cartridge to the reload.
    int m_CurrentFireAnimIndex = 0;
};

}  // namespace hg
