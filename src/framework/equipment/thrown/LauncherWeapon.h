#pragma once

#include "framework/equipment/guns/ProjectileBasedWeapon.h"
#include "framework/equipment/thrown/ShaftedProjectile.h"

namespace hg {

/// A bow or a crossbow: a magazine weapon that sends a bolt off a moment after each shot.
class LauncherWeapon final : public ProjectileBasedWeapon {
public:
    struct LauncherSettings {
        static void Describe(Type<LauncherSettings>& type);

        float ProjectileSpread = 1.5f;  ///< Degrees either way.
        float AimSpreadFactor = 0.8f;
        float CrouchSpreadFactor = 0.95f;
        float WalkSpreadFactor = 0.95f;
        float RunSpreadFactor = 0.95f;
        float JumpSpreadFactor = 0.95f;
    };

    struct ProjectileSettings {
        static void Describe(Type<ProjectileSettings>& type);

        Ref<ShaftedProjectile> Projectile;  ///< The template of the bolt.
        float LaunchSpeed = 15.0f;          ///< Metres per second.
        Vector3 AngularVelocity{0.0f};      ///< Kept for the data; a bolt flies without spin.
        Vector3 SpawnOffset{0.0f};          ///< From the weapon, in the camera's axes.
        float SpawnDelay = 0.3f;            ///< Seconds from the shot to the launch.
    };

    static void Describe(Type<LauncherWeapon>& type);

    /// A shot that spent no cartridge sends nothing off.
    void Shoot(Camera& camera) override;

protected:
    void OnStart() override;

private:
    Routine LaunchAfterShot(Ref<Camera> camera);
    void Launch(Camera& camera);
    float Spread() const;

    LauncherSettings m_Launcher;
    ProjectileSettings m_Projectile;
    float m_WaitAfterLaunch = 0.0f;  ///< Seconds, taken from the settings at the start.
};

}  // namespace hg
