/*
 * Sweeps a sphere along the camera's view and answers the first thing it meets with an impact
 * effect, a push, damage and a camera kick, in that order. A miss ends it before any of these.
 */
#include "framework/equipment/melee/Blow.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/surfaces/SurfaceManager.h"
#include "framework/equipment/arms/EquipmentHandler.h"

namespace hg {

Ref<IDamageable> Blow::Land(Camera& camera, EquipmentHandler& hands) const {
    const Ray ray{camera.GetTransform().Position(), camera.GetTransform().Forward()};
    const std::optional<Hit> hit = Physics::CastSphere(ray, Radius, Distance, HitMask, Triggers::Ignore);
    if (!hit)
        return nullptr;

    SurfaceManager::SpawnEffect(*hit, ImpactEffect, 1.0f);
    // A hit without a body is not pushed, but the damage below is still tried.
    if (hit->Body)
        hit->Body->AddForceAt(ray.Direction * Impulse, hit->Point, ForceMode::Impulse);

    const Ref<IDamageable> damageable = hit->Collider->Object().Get<IDamageable>();
    if (damageable) {
        damageable->TakeDamage({.Delta = -Damage,
                                .Source = hands.GetPlayer(),
                                .DamageType = DamageType,
                                .HitPoint = hit->Point,
                                .HitDirection = ray.Direction,
                                .HitImpulse = Impulse});
    }
    // The kick comes with any hit, also on something that cannot be hurt.
    hands.PlayCameraForce(ImpactCamForce);
    return damageable;
}

}  // namespace hg
