/*
 * Sets off a blast, either one frame after the start or when other code calls Explode. It first
 * sends the shake, then gathers the colliders in reach. One pass over them hurts the living
 * entities by distance and collects the rigid bodies, and Push throws those bodies afterwards. The
 * radius is shared by the shake, the search, the damage and the push.
 */
#include "framework/core/damage/Explosion.h"

#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Wait.h"
#include "framework/core/camera/ShakeManager.h"
#include "framework/core/entity/LivingEntity.h"

#include <algorithm>

namespace hg {
namespace {

/// Metres below the centre from which the push seems to come, which throws things upward.
constexpr float UpwardsModifier = 2.0f;

}  // namespace

void Explosion::Describe(Type<Explosion>& type) {
    type.Field("m_DetonateOnStart", &Explosion::m_DetonateOnStart);
    type.Field("m_Force", &Explosion::m_Force);
    type.Field("m_Damage", &Explosion::m_Damage);
    type.Field("m_Radius", &Explosion::m_Radius);
    type.Field("m_Scale", &Explosion::m_Scale);
}

void Explosion::OnStart() {
    StartRoutine(ExplodeNextFrame());
}

Routine Explosion::ExplodeNextFrame() {
    co_await Wait::NextFrame();
    // Read after the wait, so a change made to the flag during the first frame still counts.
    if (m_DetonateOnStart)
        Explode(nullptr);
}

void Explosion::Explode(const Ref<LivingEntity>&) {
    const Vector3 centre = GetTransform().Position();
    ShakeManager::ShakeEvent().Send({.Position = centre, .Radius = m_Radius, .Scale = m_Scale});

    std::vector<Ref<Collider>> colliders;
    Physics::OverlapSphere(centre, m_Radius, colliders);

    std::vector<Ref<RigidBody>> bodies;
    for (const Ref<Collider>& collider : colliders) {
        const Ref<RigidBody> body = collider->Body();
        // Several colliders can belong to one body. Listing it once keeps it from being pushed
        // once per collider.
        if (body && std::ranges::find(bodies, body) == bodies.end())
            bodies.push_back(body);

        // Each collider of a living thing takes its own share: one with two colliders is hurt twice.
        const Ref<LivingEntity> entity = collider->Object().Get<LivingEntity>();
        if (!entity)
            continue;
        // Measured to the entity's own position and not to the collider, so an entity whose
        // collider reaches into the sphere while its origin lies outside takes 0.
        const Vector3 toEntity = entity->GetTransform().Position() - centre;
        const float falloff = FalloffAt(LengthSquared(toEntity));
        // Damage is a negative change: at half the radius, 100 damage becomes -75. HitImpulse
        // carries the full force, without the falloff.
        entity->ChangeHealth.Try({.Delta = -m_Damage * falloff,
                                  .HitPoint = centre,
                                  .HitDirection = Normalized(toEntity),
                                  .HitImpulse = m_Force});
    }
    Push(bodies);
}

float Explosion::FalloffAt(float squaredDistance) const {
    // Keeps a zero radius out of the division below.
    if (m_Radius <= 0.0f)
        return 0.0f;
    return 1.0f - Clamp(squaredDistance / (m_Radius * m_Radius), 0.0f, 1.0f);
}

void Explosion::Push(const std::vector<Ref<RigidBody>>& bodies) const {
    const Vector3 centre = GetTransform().Position();
    for (const Ref<RigidBody>& body : bodies) {
        float force = m_Force;
        const Ref<IDamageable> damageable = body->Object().Get<IDamageable>();
        // With 7 hitboxes a force of 105 becomes 15 for each body. The minimum of 1 avoids
        // dividing by zero when there are none. A damageable without an entity, such as a
        // DestructibleObject, takes the full force.
        if (damageable && damageable->GetEntity())
            force /= static_cast<float>(std::max<std::size_t>(damageable->GetEntity()->Hitboxes.size(), 1));
        body->AddExplosionForce(force, centre, m_Radius, UpwardsModifier, ForceMode::Impulse);
    }
}

}  // namespace hg
