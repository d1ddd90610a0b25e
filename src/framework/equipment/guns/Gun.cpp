/*
 * Turns each shot of a gun into rays from the centre of the screen and lets the player switch fire
 * modes. The base class decides when a shot may happen and calls Shoot, which spends the cartridge
 * through the base and then casts the rays; DoHitscan spreads a ray, passes a hit to Strike and
 * tells the listeners. The mode is kept both in the base class and in the held item's property, so
 * SetSelectedFireMode and SelectFireMode have to be called together.
 */
#include "framework/equipment/guns/Gun.h"

#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/ui/Label.h"
#include "framework/core/game/WorldLinks.h"
#include "framework/core/surfaces/SurfaceManager.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/control/EquipmentManager.h"

namespace hg {
namespace {

constexpr Vector2 ScreenCentre{0.5f, 0.5f};

/// Seconds in which the gun neither fires nor changes its mode again.
constexpr float ModeChangePause = 0.3f;

constexpr int FirstMode = static_cast<int>(FireMode::Safety);
constexpr int LastMode = static_cast<int>(FireMode::FullAuto);
constexpr int MostModesTried = 21;

/// Wide, because the mode comes from a saved value and may be any number.
std::int64_t ModeAfter(std::int64_t mode) {
    // The round is 1, 2, 4, 8 and back to 1. A number such as 3 misses 8: it becomes 6, then 12,
    // where the search stops.
    return mode == LastMode ? FirstMode : mode * 2;
}

}  // namespace

void Gun::Describe(Type<Gun>& type) {
    type.Base<ProjectileBasedWeapon>();
    type.Field("m_Shooting", &Gun::m_Shooting);
}

void Gun::OnStart() {
    ProjectileBasedWeapon::OnStart();
    UpdateUI();
}

// Takes the mode over from the item. Without a "FireMode" property the gun keeps the mode it has,
// and ChangeFireMode refuses.
void Gun::Wield(const std::shared_ptr<SaveableItem>& item) {
    ProjectileBasedWeapon::Wield(item);
    m_FireModes = FindHeldProperty("FireMode");
    if (m_FireModes) {
        SetSelectedFireMode(ToInt(m_FireModes->Val().Current()));
        SelectFireMode(SelectedFireMode());
    }
    UpdateUI();
}

void Gun::OnReloadEnd() {
    ProjectileBasedWeapon::OnReloadEnd();
    UpdateUI();
}

void Gun::OnAimStart() {
    ProjectileBasedWeapon::OnAimStart();
    nextTimeCanAim = Time::Now() + m_Shooting.AimThreeshold;
}

void Gun::OnUseEnd() {
    m_EHandler->GetEquipmentManager()->PlayPersistentAudio(m_GunAudio.FireTailSounds);
}

bool Gun::ChangeFireMode() {
    if (!m_FireModes || Time::Now() <= m_NextTimeCanChangeMode)
        return false;
    m_NextTimeCanChangeMode = Time::Now() + ModeChangePause;
    m_NextTimeCanUse = m_NextTimeCanChangeMode;

    const int next = GetNextFireModeIndex(SelectedFireMode());
    if (next == SelectedFireMode())
        return false;
    SetSelectedFireMode(next);
    SelectFireMode(next);
    m_EHandler->PlaySounds(m_GunAudio.FireModeChangeSounds);
    return true;
}

// Leaves the base's selected mode alone, which the callers set first. A number that is none of the
// four single modes changes no timing but is still recorded.
void Gun::SelectFireMode(int mode) {
    const auto selected = static_cast<FireMode>(mode);
    if (selected == FireMode::Safety) {
        m_UseThreshold = fireMode.FireDuration;
        m_UseClickBuffer = false;
    } else if (selected == FireMode::SemiAuto || selected == FireMode::Burst || selected == FireMode::FullAuto) {
        m_UseThreshold = UseThresholdOf(selected);
        m_UseClickBuffer = true;
    }
    if (!m_FireModes)
        return;

    ItemProperty::Float value = m_FireModes->Val();
    value.SetCurrent(static_cast<float>(mode));
    m_FireModes->SetValue(value);
}

// With SemiAuto and FullAuto allowed, 2 tries 4, then returns 8; from 8 it tries 1, then returns
// 2. With one mode allowed the round comes back to that mode itself, which ChangeFireMode reads as
// no change.
int Gun::GetNextFireModeIndex(int current) const {
    std::int64_t candidate = ModeAfter(current);
    for (int tried = 0; tried < MostModesTried && candidate <= LastMode; ++tried) {
        if (HasFlag(fireMode.Modes, static_cast<FireMode>(candidate)))
            return static_cast<int>(candidate);
        candidate = ModeAfter(candidate);
    }
    return current;
}

void Gun::Shoot(Camera& camera) {
    // A burst goes on calling this after the last cartridge, and the base returns without saying
    // so; unchecked, rays would fly with no cartridge spent.
    if (IsOutOfCartridges())
        return;
    ProjectileBasedWeapon::Shoot(camera);
    PlayShellDrop();
    for (int ray = 0; ray < m_Shooting.RayCount; ++ray)
        DoHitscan(camera);
    UpdateUI();
}

void Gun::PlayShellDrop() {
    std::vector<DelayedSound>& sounds = m_GunAudio.ShellDropSounds;
    if (!GetPlayer()->IsGrounded.Get() || sounds.empty())
        return;
    const int chosen = Random::ForSounds().Range(0, static_cast<int>(sounds.size()));
    m_EHandler->PlayDelayedSound(sounds.at(static_cast<std::size_t>(chosen)));
}

void Gun::DoHitscan(Camera& camera) {
    const float spread = Spread();
    // Pitch and yaw are drawn separately, so the draws cover a square of angles and not a circle.
    const float pitch = Random::Range(-spread, spread);
    const float yaw = Random::Range(-spread, spread);
    Ray ray = camera.ViewportPointToRay(ScreenCentre);
    ray.Direction = FromEuler(camera.GetTransform().VectorToWorld({pitch, yaw, 0.0f})) * ray.Direction;

    const std::optional<Hit> hit = Physics::CastRay(ray, m_Shooting.MaxDistance, m_Shooting.Mask, Triggers::Ignore);
    if (hit)
        Strike(*hit, ray.Direction);
    // Stored before the message goes out, as a listener may read LastShotRay while handling it.
    m_LastShotRay = ray;
    WeaponShoot.Send(hit);
}

// After a full magazine the default curve gives 1 degree; walking makes that 0.95, and aiming as
// well 0.76.
float Gun::Spread() const {
    const float spread = m_Shooting.SpreadOverTime.Evaluate(ShareOfMagazineFired()) * MovementSpreadFactor();
    return GetPlayer()->Aim.Active() ? spread * m_Shooting.AimSpreadFactor : spread;
}

// The first match wins and the factors don't multiply: a jump during a run gives the jump's factor
// alone.
float Gun::MovementSpreadFactor() const {
    const Player& player = *GetPlayer();
    if (player.Jump.Active())
        return m_Shooting.JumpSpreadFactor;
    if (player.Run.Active())
        return m_Shooting.RunSpreadFactor;
    if (player.Crouch.Active())
        return m_Shooting.CrouchSpreadFactor;
    return player.Walk.Active() ? m_Shooting.WalkSpreadFactor : 1.0f;
}

void Gun::Strike(const Hit& hit, Vector3 direction) {
    const float impulse = m_Shooting.RayImpact.GetImpulseAtDistance(hit.Distance, m_Shooting.MaxDistance);
    if (hit.Body)
        hit.Body->AddForceAt(direction * impulse, hit.Point, ForceMode::Impulse);

    // Delta is negative because it is a change of health. HitImpulse stands for the whole shot:
    // with 8 rays at 5 newton seconds it says 40, while the body above is pushed by 5 for each
    // ray.
    const HealthEventData damage{.Delta =
                                     -m_Shooting.RayImpact.GetDamageAtDistance(hit.Distance, m_Shooting.MaxDistance),
                                 .Source = GetPlayer(),
                                 .DamageType = DamageType::Bullet,
                                 .HitPoint = hit.Point,
                                 .HitDirection = direction,
                                 .HitImpulse = impulse * static_cast<float>(m_Shooting.RayCount),
                                 .HitNormal = hit.Normal};

    const Ref<IDamageable> damageable = hit.Collider->Object().Get<IDamageable>();
    const Ref<IHitZone> hitZone = hit.Collider->Object().Get<IHitZone>();
    if (damageable)
        damageable->TakeDamage(damage);
    if (hitZone)
        hitZone->TakeShot(damage);
    SurfaceManager::SpawnEffect(hit, SurfaceEffects::BulletHit, 1.0f);
}

void Gun::UpdateUI() const {
    const Ref<SceneObject> counter = Find::WithTag("AmmoCurrent");
    if (counter && m_AmmoProperty)
        counter->Get<Label>()->SetText(std::to_string(ToInt(m_AmmoProperty->Val().Current())));
}

}  // namespace hg
