/*
 * Adds a flying bolt to the magazine weapon's shot. The base class fires and spends the cartridge,
 * and if one was spent, or none is needed, a routine waits and then copies the bolt's template,
 * aims it by the camera with a random spread, gives it speed and launches it. The bolt then finds
 * its own hits, while the launcher makes one early check from the camera for things close by.
 */
#include "framework/equipment/thrown/LauncherWeapon.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Wait.h"

namespace hg {
namespace {

constexpr Vector2 ScreenCentre{0.5f, 0.5f};

}  // namespace

void LauncherWeapon::LauncherSettings::Describe(Type<LauncherSettings>& type) {
    type.Field("ProjectileSpread", &LauncherSettings::ProjectileSpread);
    type.Field("AimSpreadFactor", &LauncherSettings::AimSpreadFactor);
    type.Field("CrouchSpreadFactor", &LauncherSettings::CrouchSpreadFactor);
    type.Field("WalkSpreadFactor", &LauncherSettings::WalkSpreadFactor);
    type.Field("RunSpreadFactor", &LauncherSettings::RunSpreadFactor);
    type.Field("JumpSpreadFactor", &LauncherSettings::JumpSpreadFactor);
}

void LauncherWeapon::ProjectileSettings::Describe(Type<ProjectileSettings>& type) {
    type.Field("Projectile", &ProjectileSettings::Projectile);
    type.Field("LaunchSpeed", &ProjectileSettings::LaunchSpeed);
    type.Field("AngularVelocity", &ProjectileSettings::AngularVelocity);
    type.Field("SpawnOffset", &ProjectileSettings::SpawnOffset);
    type.Field("SpawnDelay", &ProjectileSettings::SpawnDelay);
}

void LauncherWeapon::Describe(Type<LauncherWeapon>& type) {
    type.Base<ProjectileBasedWeapon>();
    type.Field("m_Launcher", &LauncherWeapon::m_Launcher);
    type.Field("m_Projectile", &LauncherWeapon::m_Projectile);
}

void LauncherWeapon::OnStart() {
    ProjectileBasedWeapon::OnStart();
    m_WaitAfterLaunch = m_Projectile.SpawnDelay;
}

void LauncherWeapon::Shoot(Camera& camera) {
    // The base shot does nothing out of cartridges, and a bolt must not come from nowhere.
    if (IsOutOfCartridges())
        return;
    // The base shot does not report whether it fired, so the count tells: 5 before and 4 after is
    // a shot, 5 and 5 is none. A weapon that needs no ammo skips this test.
    const int before = CartridgesInMagazine();
    ProjectileBasedWeapon::Shoot(camera);
    if (NeedsAmmoToUse() && CartridgesInMagazine() >= before)
        return;
    StartRoutine(LaunchAfterShot(&camera));
}

Routine LauncherWeapon::LaunchAfterShot(Ref<Camera> camera) {
    co_await Wait::Seconds(m_WaitAfterLaunch);
    // Aim and spread are worked out after the wait, from the view and the player's movement at
    // that time.
    Launch(*camera);
}

void LauncherWeapon::Launch(Camera& camera) {
    if (!m_Projectile.Projectile) {
        Log::Error("The launcher '{}' has no projectile template assigned.", Object().Name());
        return;
    }
    const Transform& view = camera.GetTransform();
    const float spread = Spread();
    Ray ray = camera.ViewportPointToRay(ScreenCentre);
    // Both angles are drawn separately, so with a spread of 1.5 a bolt may be 1.5 degrees off in
    // each, about 2.1 on the diagonal. There is no roll.
    const Vector3 turn{Random::Range(-spread, spread), Random::Range(-spread, spread), 0.0f};
    ray.Direction = FromEuler(view.VectorToWorld(turn)) * ray.Direction;

    // The bolt starts at the weapon but takes its direction from the camera, so apart from the
    // spread it flies beside the line of sight, not towards it.
    const CopyPlace place{.Position = GetTransform().Position() + view.VectorToWorld(m_Projectile.SpawnOffset),
                          .Rotation = LookRotation(ray.Direction)};
    const Ref<ShaftedProjectile> bolt = Objects::Copy(*m_Projectile.Projectile, place);
    // The speed must be set before the check for surfaces below, since a strike there reads it to
    // work out the damage.
    if (const Ref<RigidBody> body = bolt->Object().Get<RigidBody>())
        body->SetVelocity(bolt->GetTransform().Forward() * m_Projectile.LaunchSpeed);
    // Launching comes before that check too: it names the launcher as the source of damage and
    // turns off the collider, which a strike turns on again.
    bolt->Launch(GetPlayer());

    // Something right in front of the player is met before the bolt's own first look ahead.
    bolt->CheckForSurfaces(view.Position(), view.Forward());
    WeaponShoot.Send(std::nullopt);
}

// One movement factor applies, and the first match wins, so a jump out of a run counts as a jump.
// Aiming multiplies on top: 1.5 degrees, walking and aiming, gives 1.5 * 0.95 * 0.8 = 1.14.
float LauncherWeapon::Spread() const {
    const Player& player = *GetPlayer();
    float spread = m_Launcher.ProjectileSpread;
    if (player.Jump.Active())
        spread *= m_Launcher.JumpSpreadFactor;
    else if (player.Run.Active())
        spread *= m_Launcher.RunSpreadFactor;
    else if (player.Crouch.Active())
        spread *= m_Launcher.CrouchSpreadFactor;
    else if (player.Walk.Active())
        spread *= m_Launcher.WalkSpreadFactor;
    return player.Aim.Active() ? spread * m_Launcher.AimSpreadFactor : spread;
}

}  // namespace hg
