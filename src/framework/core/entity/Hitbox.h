#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Hook.h"
#include "framework/core/entity/HealthEventData.h"
#include "framework/core/sound/SoundPlayer.h"

namespace hg {

class RigidBody;

/// A part of a living entity that can be hit. It needs a rigid body beside it and an entity above it.
class Hitbox : public Component, public IDamageable, public IContactListener {
public:
    using DamageEvent = Hook<HealthEventData>;
    using DamageEventSimple = Hook<float>;

    static void Describe(Type<Hitbox>& type);

    Ref<Collider> GetCollider() const { return m_Collider; }

    /// Hurts a living entity and pushes a dead one. A disabled hitbox does neither.
    void TakeDamage(const HealthEventData& data) override;
    Ref<LivingEntity> GetEntity() const override { return m_ParentEntity; }

    void Respawn() { m_HitboxImpact = false; }

private:
    void OnCreate() override;
    void OnContact(const Contact& contact) override;

    float m_DamageMultiplier = 1.0f;
    SoundPlayer m_GroundImpactSound;
    DamageEvent m_OnDamageEvent;
    DamageEventSimple m_OnDamageEventSimple;  ///< With the change of health, before the multiplier.

    Ref<Collider> m_Collider;
    Ref<RigidBody> m_Rigidbody;
    Ref<LivingEntity> m_ParentEntity;
    bool m_HitboxImpact = false;  ///< The impact sound has played in this life.
};

}  // namespace hg
