/*
 * Turns a held item into a thrown projectile, by a long throw on use and a short one on aim. Both
 * go through StartThrow, which sets off the animation and the sounds and then starts the Throw
 * routine with the settings of the chosen throw. That routine hides the held model, makes the
 * projectile and the optional extra object, and last asks the player to destroy the item.
 * m_IsThrown bars a second throw, and the routine's handle lets Unwield break one off.
 */
#include "framework/equipment/thrown/ThrowingWeapon.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Wait.h"
#include "framework/core/pooling/PoolingManager.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/control/EquipmentManager.h"

namespace hg {
namespace {

// The pool of the extra object that goes with each throw.
constexpr int ExtraPoolMin = 3;
constexpr int ExtraPoolMax = 6;
constexpr float ExtraReleaseSeconds = 10.0f;

// The id comes from the template's instance number, which keeps the pools of different templates
// apart. OnCreate and SpawnExtraObject must both build it here, or the object is asked for under
// an id that has no pool.
std::string ExtraPoolId(const SceneObject& original) {
    return std::to_string(original.InstanceNumber());
}

}  // namespace

void ThrowingWeapon::ThrowingWeaponGeneralModule::Describe(Type<ThrowingWeaponGeneralModule>& type) {
    type.Field("Projectile", &ThrowingWeaponGeneralModule::Projectile);
    type.Field("ObjectToSpawn", &ThrowingWeaponGeneralModule::ObjectToSpawn);
    type.Field("ObjectToSpawnOffset", &ThrowingWeaponGeneralModule::ObjectToSpawnOffset);
}

void ThrowingWeapon::ThrowingSettings::Describe(Type<ThrowingSettings>& type) {
    type.Field("ThrowVelocity", &ThrowingSettings::ThrowVelocity);
    type.Field("AngularSpeed", &ThrowingSettings::AngularSpeed);
    type.Field("SpawnOffset", &ThrowingSettings::SpawnOffset);
    type.Field("AnimThrowSpeed", &ThrowingSettings::AnimThrowSpeed);
    type.Field("ModelDisableDelay", &ThrowingSettings::ModelDisableDelay);
    type.Field("SpawnDelay", &ThrowingSettings::SpawnDelay);
    type.Field("CameraForces", &ThrowingSettings::CameraForces);
    type.Field("ThrowAudio", &ThrowingSettings::ThrowAudio);
}

void ThrowingWeapon::Describe(Type<ThrowingWeapon>& type) {
    type.Base<EquipmentItem>();
    type.Field("m_ThrowingWeaponSettings", &ThrowingWeapon::m_ThrowingWeaponSettings);
    type.Field("m_LongThrowSettings", &ThrowingWeapon::m_LongThrowSettings);
    type.Field("m_ShortThrowSettings", &ThrowingWeapon::m_ShortThrowSettings);
    type.State("IsThrown", &ThrowingWeapon::IsThrown);
}

void ThrowingWeapon::OnCreate() {
    const Ref<SceneObject>& extra = m_ThrowingWeaponSettings.ObjectToSpawn;
    if (extra && PoolingManager::Instance())
        PoolingManager::Instance()->CreatePool(extra, ExtraPoolMin, ExtraPoolMax, true, ExtraPoolId(*extra),
                                               ExtraReleaseSeconds);
}

void ThrowingWeapon::OnStart() {
    // The aim request is what starts the short throw.
    SetEnableAiming(true);
}

void ThrowingWeapon::Wield(const std::shared_ptr<SaveableItem>& item) {
    EquipmentItem::Wield(item);
    // Unwield stops the routine but leaves the flag set; without this, an item put away in
    // mid-throw would refuse every later throw.
    m_IsThrown = false;
}

void ThrowingWeapon::Unwield() {
    EquipmentItem::Unwield();
    m_Throw.Stop();
}

bool ThrowingWeapon::TryUseOnce(Camera& camera) {
    if (m_IsThrown)
        return false;
    StartThrow(m_LongThrowSettings, "Long Throw Speed", "Long Throw", camera);
    return true;
}

void ThrowingWeapon::OnAimStart() {
    if (m_IsThrown)
        return;
    StartThrow(m_ShortThrowSettings, "Short Throw Speed", "Short Throw",
               *m_EHandler->GetEquipmentManager()->WorldCamera());
}

void ThrowingWeapon::StartThrow(ThrowingSettings& settings, std::string_view speedParameter, std::string_view trigger,
                                Camera& camera) {
    SetAnimatorValue(speedParameter, settings.AnimThrowSpeed);
    SetAnimatorTrigger(trigger);
    m_EHandler->PlaySounds(settings.ThrowAudio);
    m_Throw = StartRoutine(Throw(&settings, &camera));
}

Routine ThrowingWeapon::Throw(const ThrowingSettings* settings, Ref<Camera> camera) {
    // Both delays count from the start of the throw, so the second wait is only their difference.
    // With the default delays and an AnimThrowSpeed of 2, the model is hidden after 0.45 seconds
    // and the projectile is made 0.05 later, at 0.5.
    const float slowness = 1.0f / settings->AnimThrowSpeed;
    m_IsThrown = true;
    m_EHandler->PlayCameraForces(settings->CameraForces);

    co_await Wait::Seconds(settings->ModelDisableDelay * slowness);
    m_EHandler->ItemModelTransform().SetActive(false);
    co_await Wait::Seconds((settings->SpawnDelay - settings->ModelDisableDelay) * slowness);

    // The view is read after the waits, so the throw goes where the camera faces at release, not
    // where it faced at the start.
    const Transform& view = camera->GetTransform();
    SpawnProjectile(*settings, view);
    SpawnExtraObject(view);
    // Both spawns read this weapon's transform and settings, so the item is given up only after
    // them.
    GetPlayer()->DestroyEquippedItem.Try(0.0f);
}

void ThrowingWeapon::SpawnProjectile(const ThrowingSettings& settings, const Transform& camera) {
    const Ref<Projectile>& original = m_ThrowingWeaponSettings.Projectile;
    // Only the projectile is skipped: Throw still goes on to the extra object and gives up the
    // item.
    if (!original) {
        Log::Error("The throwing weapon '{}' has no projectile to throw.", Object().Name());
        return;
    }
    const CopyPlace place{.Position = GetTransform().Position() + camera.VectorToWorld(settings.SpawnOffset),
                          .Rotation = camera.Rotation()};
    const Ref<Projectile> projectile = Objects::Copy(*original, place);
    // The copy took the camera's rotation, so its forward axis is the direction of view. Without a
    // rigid body it is still launched, but gets no speed here.
    if (const Ref<RigidBody> body = projectile->Object().Get<RigidBody>()) {
        body->SetVelocity(projectile->GetTransform().Forward() * settings.ThrowVelocity);
        body->SetAngularVelocity(Random::OnUnitSphere() * settings.AngularSpeed);
    }
    projectile->Launch(GetPlayer());
}

void ThrowingWeapon::SpawnExtraObject(const Transform& camera) {
    const Ref<SceneObject>& extra = m_ThrowingWeaponSettings.ObjectToSpawn;
    if (!extra || !PoolingManager::Instance())
        return;
    const Vector3 position =
        GetTransform().Position() + camera.VectorToWorld(m_ThrowingWeaponSettings.ObjectToSpawnOffset);
    PoolingManager::Instance()->GetObject(ExtraPoolId(*extra), position, camera.Rotation());
}

}  // namespace hg
