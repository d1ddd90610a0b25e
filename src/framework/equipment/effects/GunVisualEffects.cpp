/*
 * Plays the visible side of firing and reloading with objects taken from pools. OnStart looks up
 * the weapon, subscribes to its shots and to the player's reloads, and creates the pools, which
 * must exist before anything is taken from them. Each ray reported to SpawnEffects gets its
 * tracer, then passes a time gate that lets through one flash, light pulse and casing per shot.
 * Casings and magazines wait out a delay in routines of their own, then receive their motion
 * through a rigid body. Pooled objects may carry traces of earlier use, so their pose, scale and
 * speed are set again where they matter.
 */
#include "framework/equipment/effects/GunVisualEffects.h"

#include "engine/base/Rotation.h"
#include "engine/data/Type.h"
#include "engine/particles/Effects.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "framework/core/behaviours/LightEffect.h"
#include "framework/core/camera/FirstPersonCamera.h"
#include "framework/core/pooling/PoolingManager.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/guns/ProjectileBasedWeapon.h"

namespace hg {
namespace {

/// A shotgun's pellets are one shot: they share one flash, one light pulse and one casing.
constexpr float ShortestTimeBetweenShots = 0.05f;

// Magazines drop once per reload and not once per shot, so their pool has a fixed size and does
// not grow with the gun's magazine.
constexpr int MagazinePoolMinSize = 3;
constexpr int MagazinePoolMaxSize = 10;

// Seconds that each kind of object stays out before it goes back to its pool.
constexpr float MuzzleFlashLifetime = 1.0f;
constexpr float TracerLifetime = 3.0f;
constexpr float MagazineLifetime = 10.0f;
constexpr float CasingLifetime = 5.0f;

/// Whole degrees to either side that a casing leaves the port turned by.
constexpr int CasingTilt = 30;

/// Radians a second; high enough never to hold back a casing's spin.
constexpr float CasingMaxAngularSpeed = 10000.0f;

// The template's instance number serves as the key of its pool. CreatePoolFor and Take must both
// build the key here, or Take would ask for a pool that was not created under that name.
std::string PoolIdOf(const SceneObject& original) {
    return std::to_string(original.InstanceNumber());
}

/// Creates no pool for a gun without that kind of object.
void CreatePoolFor(const Ref<SceneObject>& original, int minSize, int maxSize, float releaseDelay) {
    if (original)
        PoolingManager::Instance()->CreatePool(original, minSize, maxSize, true, PoolIdOf(*original), releaseDelay);
}

// The result can be empty, so callers that go on to change the object test it first.
Ref<PoolableObject> Take(const SceneObject& original, Vector3 position, Quaternion rotation,
                         const Ref<Transform>& parent = nullptr) {
    return PoolingManager::Instance()->GetObject(PoolIdOf(original), position, rotation, parent);
}

}  // namespace

void GunVisualEffects::VisualEffectsSettings::Describe(Type<VisualEffectsSettings>& type) {
    type.Field("MuzzleFlash", &VisualEffectsSettings::MuzzleFlash);
    type.Field("MuzzleFlashOffset", &VisualEffectsSettings::MuzzleFlashOffset);
    type.Field("MuzzleFlashRandomScale", &VisualEffectsSettings::MuzzleFlashRandomScale);
    type.Field("MuzzleFlashRandomRot", &VisualEffectsSettings::MuzzleFlashRandomRot);
    type.Field("Tracer", &VisualEffectsSettings::Tracer);
    type.Field("TracerOffset", &VisualEffectsSettings::TracerOffset);
    type.Field("LightOffset", &VisualEffectsSettings::LightOffset);
}

void GunVisualEffects::CasingEjectionSettings::Describe(Type<CasingEjectionSettings>& type) {
    type.Field("Casing", &CasingEjectionSettings::Casing);
    type.Field("SpawnDelay", &CasingEjectionSettings::SpawnDelay);
    type.Field("CasingScale", &CasingEjectionSettings::CasingScale);
    type.Field("Spin", &CasingEjectionSettings::Spin);
    type.Field("SpawnOffset", &CasingEjectionSettings::SpawnOffset);
    type.Field("SpawnVelocity", &CasingEjectionSettings::SpawnVelocity);
}

void GunVisualEffects::MagazineEjectionSettings::Describe(Type<MagazineEjectionSettings>& type) {
    type.Field("Magazine", &MagazineEjectionSettings::Magazine);
    type.Field("SpawnDelay", &MagazineEjectionSettings::SpawnDelay);
    type.Field("MagazineOffset", &MagazineEjectionSettings::MagazineOffset);
    type.Field("MagazineAngularVelocity", &MagazineEjectionSettings::MagazineAngularVelocity);
}

void GunVisualEffects::Describe(Type<GunVisualEffects>& type) {
    type.Field("m_ParticleEffects", &GunVisualEffects::m_ParticleEffects);
    type.Field("m_CasingEjection", &GunVisualEffects::m_CasingEjection);
    type.Field("m_MagazineEjection", &GunVisualEffects::m_MagazineEjection);
    type.Operation("SpawnMagazine", &GunVisualEffects::SpawnMagazine);
}

void GunVisualEffects::Initialize(Ref<EquipmentHandler> handler) {
    FPEquipmentComponent::Initialize(handler);
    m_EquipHandler = handler;
    const EquipmentHandler::EquipmentSettings& rig = handler->EquipSettings();
    // The position is worked out from the rig's stored original and not from the light's present
    // place, so wielding guns one after another does not pile up their offsets.
    if (rig.LightEffect)
        rig.LightEffect->GetTransform().SetLocalPosition(rig.OriginalLightPosition + m_ParticleEffects.LightOffset);
}

void GunVisualEffects::OnStart() {
    m_Random = Effects::NewGenerator();
    m_Weapon = m_EHandler->CurrentItem().As<ProjectileBasedWeapon>();
    m_CasingSpawnDelay = m_CasingEjection.SpawnDelay;
    m_MagazineSpawnDelay = m_MagazineEjection.SpawnDelay;
    // An item that is not a projectile weapon gets no listeners and no pools. CreatePools relies
    // on this, as it reads the magazine size from m_Weapon without a test.
    if (!m_Weapon)
        return;

    m_Weapon->WeaponShoot.AddListener({this, &GunVisualEffects::SpawnEffects});
    GetPlayer()->Reload.AddStartListener({this, &GunVisualEffects::SpawnMagazine});
    CreatePools();
}

void GunVisualEffects::OnDestroy() {
    if (m_Weapon)
        m_Weapon->WeaponShoot.RemoveListener({this, &GunVisualEffects::SpawnEffects});
    if (const Ref<Player> player = GetPlayer())
        player->Reload.RemoveStartListener({this, &GunVisualEffects::SpawnMagazine});
}

void GunVisualEffects::CreatePools() {
    const int magazine = m_Weapon->TryGetMagazineSize();
    // Flashes, tracers and casings scale with the magazine: 30 rounds give a minimum of 60 and a
    // maximum of 120 objects in each pool.
    CreatePoolFor(m_ParticleEffects.MuzzleFlash, 2 * magazine, 4 * magazine, MuzzleFlashLifetime);
    CreatePoolFor(m_ParticleEffects.Tracer, 2 * magazine, 4 * magazine, TracerLifetime);
    CreatePoolFor(m_MagazineEjection.Magazine, MagazinePoolMinSize, MagazinePoolMaxSize, MagazineLifetime);
    CreatePoolFor(m_CasingEjection.Casing, 2 * magazine, 4 * magazine, CasingLifetime);
}

void GunVisualEffects::SpawnEffects(const std::optional<Hit>& hit) {
    if (!Object().IsActive())
        return;
    // The tracer comes before the time gate because each ray needs its own. Of 8 pellets fired at
    // once all 8 get a tracer, but only the first finds the gate open; it moves the gate 0.05
    // seconds ahead, and the other 7 stop there. Separate shots closer together than that share
    // their effects in the same way.
    SpawnTracer(hit);

    const float now = Time::Now();
    if (now < m_NextTimeCanSpawnVfx)
        return;
    SpawnMuzzleFlash();
    m_NextTimeCanSpawnVfx = now + ShortestTimeBetweenShots;
    PlayLight();
    if (m_CasingEjection.Casing)
        StartRoutine(SpawnCasing());
}

void GunVisualEffects::SpawnTracer(const std::optional<Hit>& hit) {
    const Ref<Transform> muzzle = m_EHandler->EquipSettings().Muzzle;
    if (!m_ParticleEffects.Tracer || !muzzle)
        return;

    // A ray that met nothing flies on along its own line.
    const Vector3 direction =
        hit ? hit->Point - GetPlayer()->GetCamera()->GetTransform().Position() : m_Weapon->LastShotRay().Direction;
    // The offset is turned into world space by the muzzle, so it keeps its place relative to the
    // barrel whichever way the gun points.
    const Vector3 start = muzzle->Position() + muzzle->DirectionToWorld(m_ParticleEffects.TracerOffset);
    Take(*m_ParticleEffects.Tracer, start, LookRotation(direction));
}

void GunVisualEffects::SpawnMuzzleFlash() {
    const Ref<Transform> muzzle = m_EHandler->EquipSettings().Muzzle;
    if (!m_ParticleEffects.MuzzleFlash || !muzzle)
        return;
    // The flash is parented to the muzzle and so moves with the gun while it lasts. The world pose
    // passed here is replaced below by a local one.
    const Ref<PoolableObject> flash =
        Take(*m_ParticleEffects.MuzzleFlash, muzzle->Position(), muzzle->Rotation(), muzzle);
    if (!flash)
        return;

    const Vector3 turn = m_ParticleEffects.MuzzleFlashRandomRot;
    // Each draw has its own statement because C++ leaves the order in which function arguments are
    // evaluated open; this way the numbers go to x, y and z in a fixed order.
    const float x = m_Random.Range(-turn.x, turn.x);
    const float y = m_Random.Range(-turn.y, turn.y);
    const float z = m_Random.Range(-turn.z, turn.z);
    const Vector2 scale = m_ParticleEffects.MuzzleFlashRandomScale;
    Transform& transform = flash->GetTransform();
    transform.SetLocalPosition(m_ParticleEffects.MuzzleFlashOffset);
    transform.SetLocalRotation(FromEuler(x, y, z));
    // A single draw fills all three axes, so the flash grows or shrinks without being distorted.
    // Limits of 0.8 and 1.2 give one factor between them.
    transform.SetLocalScale(Vector3(m_Random.Range(scale.x, scale.y)));
}

void GunVisualEffects::PlayLight() {
    const EquipmentHandler::EquipmentSettings& rig = m_EHandler->EquipSettings();
    // A pulse still under way is left to finish and is not started again by the next shot.
    if (rig.LightEffect && rig.Muzzle && !rig.LightEffect->IsPlaying())
        rig.LightEffect->Play(false);
}

// The caller has already checked that there is a casing template. The port is looked up before the
// wait, but its position is read after it, so the casing appears where the gun is by then.
Routine GunVisualEffects::SpawnCasing() {
    const Ref<Transform> port = m_EHandler->EquipSettings().CasingEjection;
    if (!port)
        co_return;
    co_await Wait::Seconds(m_CasingSpawnDelay);

    const int x = m_Random.Range(-CasingTilt, CasingTilt);
    const int y = m_Random.Range(-CasingTilt, CasingTilt);
    const int z = m_Random.Range(-CasingTilt, CasingTilt);
    const Quaternion rotation = FromEuler(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    const Vector3 position = port->Position() + port->DirectionToWorld(m_CasingEjection.SpawnOffset);
    const Ref<PoolableObject> casing = Take(*m_CasingEjection.Casing, position, rotation);
    if (!casing)
        co_return;
    casing->GetTransform().SetLocalScale(Vector3(m_CasingEjection.CasingScale));

    const Ref<RigidBody> body = casing->Object().Get<RigidBody>();
    if (!body)
        co_return;
    const Vector3 push = m_CasingEjection.SpawnVelocity;
    // Each axis varies by its own factor: a push of 2 along x becomes something between 1.5 and
    // 2.3. Braced values are evaluated from left to right, so the order of the draws is fixed here
    // too.
    const Vector3 varied{push.x * m_Random.Range(0.75f, 1.15f), push.y * m_Random.Range(0.9f, 1.1f),
                         push.z * m_Random.Range(0.85f, 1.15f)};
    // The cap is raised before the spin is set below, so that a lower cap cannot cut the spin
    // down.
    body->SetMaxAngularSpeed(CasingMaxAngularSpeed);
    // The player's own velocity is added so that a casing thrown while running keeps pace with the
    // gun instead of falling behind. Setting the velocity, and not adding to it, also discards
    // motion left from the casing's last use.
    body->SetVelocity(GetTransform().DirectionToWorld(varied) + GetPlayer()->Velocity.Get());

    const float spin = m_CasingEjection.Spin;
    const float spinX = m_Random.Range(-spin, spin);
    const float spinY = m_Random.Range(-spin, spin);
    const float spinZ = m_Random.Range(-spin, spin);
    body->SetAngularVelocity({spinX, spinY, spinZ});
}

void GunVisualEffects::SpawnMagazine() {
    if (m_MagazineEjection.Magazine && m_EHandler->EquipSettings().MagazineEjection)
        StartRoutine(EjectMagazine());
}

Routine GunVisualEffects::EjectMagazine() {
    // The port is looked up after the wait, so it is tested again even though SpawnMagazine has
    // just done so.
    co_await Wait::Seconds(m_MagazineSpawnDelay);
    const Ref<Transform> port = m_EHandler->EquipSettings().MagazineEjection;
    if (!port)
        co_return;
    const Vector3 position = port->Position() + port->DirectionToWorld(m_MagazineEjection.MagazineOffset);
    const Ref<PoolableObject> magazine = Take(*m_MagazineEjection.Magazine, position, Quaternion(1, 0, 0, 0));
    if (!magazine)
        co_return;
    // This is a torque and not a speed, so the resulting spin depends on the body's inertia,
    // unlike the casing's spin, which is set outright.
    if (const Ref<RigidBody> body = magazine->Object().Get<RigidBody>())
        body->AddLocalTorque(m_MagazineEjection.MagazineAngularVelocity);
}

}  // namespace hg
