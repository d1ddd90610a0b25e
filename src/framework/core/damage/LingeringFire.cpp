/*
 * Burns on one spot for a while and hurts the living entities inside it. StartFire sets off the
 * effects, settles the fire on the ground and starts Burn, which waits out the lingering time,
 * fades sound and damage together, and finally switches the damage off. Meanwhile the trigger
 * callbacks keep the list of entities inside, and OnTriggerStay takes health from those listed.
 * Burn and the callbacks meet in m_DamageMultiplier and m_CanDamage.
 */
#include "framework/core/damage/LingeringFire.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "framework/core/behaviours/LightEffect.h"
#include "framework/core/entity/LivingEntity.h"

#include <algorithm>

namespace hg {
namespace {

/// Metres below the fire within which it finds the ground to settle on.
constexpr float GroundSearchDistance = 10.0f;

}  // namespace

void LingeringFire::Describe(Type<LingeringFire>& type) {
    type.Field("m_LightEffect", &LingeringFire::m_LightEffect);
    type.Field("m_DamagePerSecond", &LingeringFire::m_DamagePerSecond);
    type.Field("m_LingeringTime", &LingeringFire::m_LingeringTime);
    type.Field("m_StopDuration", &LingeringFire::m_StopDuration);
    type.Field("m_LayerMask", &LingeringFire::m_LayerMask);
    type.Field("m_FireParticles", &LingeringFire::m_FireParticles);
    type.Field("m_AudioS", &LingeringFire::m_AudioS);
    type.Field("m_CanDamage", &LingeringFire::m_CanDamage);
    type.Field("m_DamageMultiplier", &LingeringFire::m_DamageMultiplier);
    type.State("CanDamage", &LingeringFire::CanDamage);
    type.State("AffectedEntityCount", &LingeringFire::AffectedEntityCount);
    type.Operation("StartFire", &LingeringFire::StartFire);
}

void LingeringFire::StartFire() {
    // Both are looked up on this object at each start, which replaces whatever the data had set
    // for them.
    m_AudioS = Object().Get<AudioSource>();
    m_FireParticles = Object().Get<ParticleSystem>();
    if (m_FireParticles) {
        // The duration is set between Stop and Play, so that the new run takes it up from its
        // beginning.
        m_FireParticles->Stop();
        m_FireParticles->Duration = m_LingeringTime;
        m_FireParticles->Play();
    }
    if (m_LightEffect && !m_LightEffect->IsPlaying())
        m_LightEffect->Play(true);
    // Done before the burn starts. If the ray finds no ground in reach, the fire stays where it
    // is.
    PositionFire();
    StartRoutine(Burn());
}

void LingeringFire::PositionFire() {
    const Ray down{GetTransform().Position(), -Axis::Up};
    if (const std::optional<Hit> ground = Physics::CastRay(down, GroundSearchDistance, m_LayerMask))
        GetTransform().SetPosition(ground->Point);
}

Routine LingeringFire::Burn() {
    co_await Wait::Seconds(m_LingeringTime);
    if (m_FireParticles)
        m_FireParticles->Stop();
    if (m_LightEffect)
        m_LightEffect->Stop(true);

    // The end is fixed once, when the loop begins. With a stop duration of 0 the loop is skipped
    // and the damage ends at once.
    for (const float end = Time::Now() + m_StopDuration; Time::Now() < end;) {
        co_await Wait::EndOfFrame();
        // The part of the fade that this frame covers: a frame of 0.02 s in a fade of 2 s takes
        // 0.01 off both the volume and the multiplier. These steps add up to about 1 over the
        // whole fade.
        const float fade = m_StopDuration > 0.0f ? Time::Delta() / m_StopDuration : 1.0f;
        if (m_AudioS)
            m_AudioS->SetVolume(m_AudioS->Volume() - fade);
        m_DamageMultiplier = std::max(m_DamageMultiplier - fade, 0.0f);
    }
    // Needed as well as the fade, since the multiplier may not have reached exactly 0, or may not
    // have been lowered at all.
    m_CanDamage = false;
}

void LingeringFire::OnTriggerEnter(Collider& other) {
    // An entity is listed once for each of its colliders that enters, so duplicates are expected.
    if (const Ref<LivingEntity> entity = other.Object().Get<LivingEntity>())
        m_AffectedEntities.push_back(entity);
}

void LingeringFire::OnTriggerExit(Collider& other) {
    const Ref<LivingEntity> entity = other.Object().Get<LivingEntity>();
    if (!entity)
        return;
    // Takes out a single entry, so an entity with two colliders inside stays listed until both
    // have left.
    if (const auto listed = std::ranges::find(m_AffectedEntities, entity); listed != m_AffectedEntities.end())
        m_AffectedEntities.erase(listed);
}

void LingeringFire::OnTriggerStay(Collider&) {
    if (!m_CanDamage)
        return;
    // Turns damage per second into damage per physics step: 25 a second with a step of 0.02 s
    // gives 0.5, and half of that once the multiplier has fallen to 0.5.
    const float damage = m_DamagePerSecond * m_DamageMultiplier * Time::FixedDelta;
    // A listener may take the list apart, so it is walked as it was.
    const std::vector<Ref<LivingEntity>> listed = m_AffectedEntities;
    for (const Ref<LivingEntity>& entity : listed) {
        if (entity)
            entity->ChangeHealth.Try({.Delta = -damage});
    }
}

}  // namespace hg
