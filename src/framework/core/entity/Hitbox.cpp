/*
 * Passes hits on one part of a body to the living entity above it, and plays at most one impact
 * sound per life. A hit raises the hitbox's own events, then asks the entity to change its health,
 * and pushes the rigid body if health is then zero. OnCreate looks up the entity and the body that
 * the other methods use, and listens for the respawn that lets the sound play again.
 */
#include "framework/core/entity/Hitbox.h"

#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/entity/LivingEntity.h"

namespace hg {
namespace {

// Compared with a squared length, so the speed itself has to exceed about 2.24, the root of 5.
constexpr float SilentImpactSpeedSquared = 5.0f;

}  // namespace

void Hitbox::Describe(Type<Hitbox>& type) {
    type.Field("m_DamageMultiplier", &Hitbox::m_DamageMultiplier);
    type.Field("m_GroundImpactSound", &Hitbox::m_GroundImpactSound);
    type.Field("m_OnDamageEvent", &Hitbox::m_OnDamageEvent);
    type.Field("m_OnDamageEventSimple", &Hitbox::m_OnDamageEventSimple);
    type.State("m_HitboxImpact", &Hitbox::m_HitboxImpact);
    type.Operation("TakeDamage", &Hitbox::TakeDamage);
}

void Hitbox::TakeDamage(const HealthEventData& data) {
    if (!IsEnabled())
        return;
    // Raised before health is looked at, so listeners also hear of hits on a dead entity.
    m_OnDamageEvent.Invoke(data);
    m_OnDamageEventSimple.Invoke(data.Delta);
    if (!m_ParentEntity)
        return;

    if (m_ParentEntity->Health.Get() > 0.0f) {
        // Only this copy is scaled: a Delta of -10 with a multiplier of 2 asks the entity for -20.
        HealthEventData scaled = data;
        scaled.Delta *= m_DamageMultiplier;
        m_ParentEntity->ChangeHealth.Try(scaled);
    }
    // Health is read again after the attempt, so a hit that brings it to exactly zero also pushes
    // the body.
    if (m_ParentEntity->Health.Is(0.0f))
        m_Rigidbody->AddForceAt(data.HitDirection * data.HitImpulse, data.HitPoint, ForceMode::Impulse);
}

void Hitbox::OnCreate() {
    m_ParentEntity = Object().GetInParents<LivingEntity>();
    m_Collider = Object().Get<Collider>();
    m_Rigidbody = Object().Get<RigidBody>();
    m_ParentEntity->Respawn.AddListener({this, &Hitbox::Respawn});
}

void Hitbox::OnContact(const Contact& contact) {
    const bool isHard = LengthSquared(contact.RelativeVelocity) > SilentImpactSpeedSquared;
    // A soft contact leaves the flag unset, so a harder one later can still sound.
    if (!isHard || m_HitboxImpact || m_Rigidbody->IsKinematic())
        return;
    m_GroundImpactSound.PlayAtPosition(ItemSelection::Method::RandomExcludeLast, GetTransform().Position());
    m_HitboxImpact = true;
}

}  // namespace hg
