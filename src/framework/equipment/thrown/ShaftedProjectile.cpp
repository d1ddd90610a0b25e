/*
 * Flies a bolt by looking ahead with a ray in each physics step, and settles everything about its
 * impact in one strike. After the launch the collider is off, so hits come from the ray and not
 * from contacts. A strike deals effects, damage and a push, moves the bolt to the point of impact
 * and turns the collider on again; a bolt that may stick then becomes a child of what it hit and
 * quivers there. The launched and done flags bound the flight: the steps look ahead only between
 * the two.
 */
#include "framework/equipment/thrown/ShaftedProjectile.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "engine/particles/Trail.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "framework/core/entity/Hitbox.h"
#include "framework/core/surfaces/SurfaceManager.h"
#include "framework/items/ItemPickup.h"

namespace hg {

void ShaftedProjectile::TwangSettings::Describe(Type<TwangSettings>& type) {
    type.Field("MovementPivot", &TwangSettings::MovementPivot);
    type.Field("Duration", &TwangSettings::Duration);
    type.Field("Range", &TwangSettings::Range);
    type.Field("Audio", &TwangSettings::Audio);
}

void ShaftedProjectile::Describe(Type<ShaftedProjectile>& type) {
    type.Base<Projectile>();
    type.Field("m_Mask", &ShaftedProjectile::m_Mask);
    type.Field("m_MaxDistance", &ShaftedProjectile::m_MaxDistance);
    type.Field("m_Trail", &ShaftedProjectile::m_Trail);
    type.Field("m_AllowSticking", &ShaftedProjectile::m_AllowSticking);
    type.Field("m_MaxDamageSpeed", &ShaftedProjectile::m_MaxDamageSpeed);
    type.Field("m_MaxDamage", &ShaftedProjectile::m_MaxDamage);
    type.Field("m_DamageCurve", &ShaftedProjectile::m_DamageCurve);
    type.Field("m_ImpactForce", &ShaftedProjectile::m_ImpactForce);
    type.Field("m_PenetrationOffset", &ShaftedProjectile::m_PenetrationOffset);
    type.Field("m_RandomRotation", &ShaftedProjectile::m_RandomRotation);
    type.Field("m_PlayTwangAnimation", &ShaftedProjectile::m_PlayTwangAnimation);
    type.Field("m_OnImpact", &ShaftedProjectile::m_OnImpact);
    type.Field("m_TwangSettings", &ShaftedProjectile::m_TwangSettings);
    type.Field("m_AudioSource", &ShaftedProjectile::m_AudioSource);
    type.Field("m_PenetrationEffect", &ShaftedProjectile::m_PenetrationEffect);
    type.Field("m_EnablePickupOnImpact", &ShaftedProjectile::m_EnablePickupOnImpact);
    type.Field("m_Pickup", &ShaftedProjectile::m_Pickup);
    type.State("IsLaunched", &ShaftedProjectile::IsLaunched);
    type.State("IsDone", &ShaftedProjectile::IsDone);
}

void ShaftedProjectile::OnCreate() {
    m_Collider = Object().Get<Collider>();
    m_Rigidbody = Object().Get<RigidBody>();
    if (m_Trail)
        m_Trail->SetEnabled(false);
}

void ShaftedProjectile::Launch(const Ref<LivingEntity>& launcher) {
    if (m_Launcher) {
        Log::Warning("Already launched this projectile!");
        return;
    }
    // Launcher and flag are set before the event goes out, so that its listeners find the bolt
    // already launched.
    m_Launcher = launcher;
    m_Launched = true;
    OnLaunched();
    Launched.Send();
}

void ShaftedProjectile::OnLaunched() {
    // In flight the bolt cannot be picked up; sticking may allow it again.
    if (m_Pickup)
        m_Pickup->EnablePickup(false);
    if (m_Collider)
        m_Collider->SetEnabled(false);
    if (m_Trail)
        m_Trail->SetEnabled(true);
}

void ShaftedProjectile::OnPhysicsStep() {
    // The ray follows the way the bolt points, not its velocity. It has to reach at least as far
    // as one step carries the bolt: at 15 metres per second and steps of 0.02 seconds, that is 0.3
    // metres.
    if (m_Launched && !m_Done)
        CheckForSurfaces(GetTransform().Position(), GetTransform().Forward());
}

void ShaftedProjectile::OnDestroy() {
    // The pivot is the shaft's parent, so it would not go away with the bolt and would stay behind
    // on the struck object.
    if (m_Pivot)
        m_Pivot->Object().Destroy();
}

void ShaftedProjectile::CheckForSurfaces(Vector3 position, Vector3 direction) {
    const std::optional<Hit> hit = Physics::CastRay({position, direction}, m_MaxDistance, m_Mask, Triggers::Ignore);
    if (hit)
        Strike(*hit, direction);
}

void ShaftedProjectile::Strike(const Hit& hit, Vector3 direction) {
    SurfaceManager::SpawnEffect(hit, SurfaceEffects::Stab, 1.0f);

    SceneObject& target = hit.Collider->Object();
    if (const Ref<IDamageable> damageable = target.Get<IDamageable>()) {
        // The speed is read before sticking makes the body kinematic. A bolt without a body counts
        // as standing still.
        const float speed = m_Rigidbody ? Length(m_Rigidbody->Velocity()) : 0.0f;
        // The curve runs from full speed at 0 to standstill at 1. With a limit of 30, a bolt at 30
        // reads it at 0, one at 15 at 0.5, and a faster one below 0.
        const float share = m_DamageCurve.Evaluate(1.0f - speed / m_MaxDamageSpeed);
        damageable->TakeDamage({.Delta = -share * m_MaxDamage,
                                .Source = m_Launcher,
                                .DamageType = DamageType::Stab,
                                .HitPoint = hit.Point,
                                .HitDirection = direction,
                                .HitImpulse = m_ImpactForce,
                                .HitNormal = hit.Normal});
    }

    const Vector3 forward = GetTransform().Forward();
    if (hit.Body)
        hit.Body->AddForceAt(forward * m_ImpactForce, hit.Point, ForceMode::Impulse);

    SurfaceManager::SpawnEffect(hit, m_PenetrationEffect, 1.0f);
    // The offset is measured from the point of impact along the shaft: a positive one sinks the
    // bolt in, a negative one holds it back.
    GetTransform().SetPosition(hit.Point + forward * m_PenetrationOffset);

    m_OnImpact.Invoke();
    // The hitbox is empty when the struck object has none.
    Impact.Send({.Hitbox = target.Get<Hitbox>()});
    if (m_Collider)
        m_Collider->SetEnabled(true);

    // The pickup is required even for plain sticking, because `OnSurfacePenetrated` may use it
    // without a check of its own.
    if (m_AllowSticking && m_Pickup)
        StickInto(hit);
    // This ends the looking ahead. A bolt that did not stick is left to its body and its collider,
    // and strikes no more from the physics step.
    m_Done = true;
}

void ShaftedProjectile::StickInto(const Hit& hit) {
    // As a child, the bolt moves along with what it hit. This comes first because the quiver hangs
    // its pivot under the shaft's parent at that time.
    GetTransform().SetParent(hit.Collider->GetTransform());
    OnSurfacePenetrated();
    // The shaft now sits inside the other collider, and without this the two would push each other
    // apart.
    if (m_Collider)
        Physics::IgnoreCollisions(*m_Collider, *hit.Collider);
}

void ShaftedProjectile::OnSurfacePenetrated() {
    if (m_Rigidbody)
        m_Rigidbody->SetKinematic(true);
    if (m_PlayTwangAnimation)
        StartRoutine(Twang());
    if (m_EnablePickupOnImpact)
        m_Pickup->EnablePickup(true);
}

Routine ShaftedProjectile::Twang() {
    Transform& shaft = GetTransform();
    SceneObject& pivot = Objects::Create("Shafted Projectile Pivot", shaft.Parent());
    // The pivot takes the shaft's rotation and a point given in the shaft's own space, so that
    // hanging the shaft from it moves nothing yet.
    pivot.GetTransform().SetPositionAndRotation(shaft.PointToWorld(m_TwangSettings.MovementPivot), shaft.Rotation());
    m_Pivot = pivot.GetTransform();

    // The shaft hangs from the pivot, so that it is the shaft that wobbles.
    shaft.SetParent(m_Pivot);
    if (m_AudioSource)
        m_TwangSettings.Audio.Play(ItemSelection::Method::RandomExcludeLast, m_AudioSource, 1.0f);

    const Quaternion initial = m_Pivot->LocalRotation();
    // The tilt is drawn once and outlasts the quiver, so that bolts do not all stick out at the
    // same angle.
    const Quaternion tilt = FromEuler(Random::Range(-m_RandomRotation.x, m_RandomRotation.x),
                                      Random::Range(-m_RandomRotation.y, m_RandomRotation.y), 0.0f);
    const float end = Time::Now() + m_TwangSettings.Duration;
    float range = m_TwangSettings.Range;
    float rangeSpeed = 0.0f;
    while (Time::Now() < end) {
        // The time left shrinks with each frame, which brings the range to about 0 as the quiver
        // ends. The loop's condition keeps that time above 0.
        range = SmoothDamp(range, 0.0f, rangeSpeed, end - Time::Now(), Time::Delta());
        const Quaternion wobble = FromEuler(Random::Range(-range, range), Random::Range(-range, range), 0.0f);
        // Each frame starts again from the initial rotation, so the random wobbles do not add up
        // and the shaft comes to rest near its tilt.
        m_Pivot->SetLocalRotation(initial * tilt * wobble);
        co_await Wait::NextFrame();
    }
}

}  // namespace hg
