#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/time/Routine.h"

#include <vector>

namespace hg {

class AudioSource;
class LightEffect;
class LivingEntity;
class ParticleSystem;

/// A patch of burning ground. While it burns it hurts the living things inside its trigger; then it dies down over a
/// second, hurting less and sounding quieter, and is harmless from then on.
class LingeringFire final : public Component, public ITriggerListener {
public:
    static void Describe(Type<LingeringFire>& type);

    /// Sets it on the ground below and lights it.
    void StartFire();

    bool CanDamage() const { return m_CanDamage; }
    int AffectedEntityCount() const { return static_cast<int>(m_AffectedEntities.size()); }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void PositionFire();
    Routine Burn();

    Ref<LightEffect> m_LightEffect;
    float m_DamagePerSecond = 20.0f;
    float m_LingeringTime = 5.0f;  ///< Seconds at full strength.
    float m_StopDuration = 1.0f;   ///< Seconds of dying down.
    LayerMask m_LayerMask;         ///< What the fire settles on.
    Ref<ParticleSystem> m_FireParticles;
    Ref<AudioSource> m_AudioS;
    bool m_CanDamage = true;

    /// One entry for each collider inside, so a thing with two colliders is listed twice.
    std::vector<Ref<LivingEntity>> m_AffectedEntities;
    float m_DamageMultiplier = 1.0f;
};

}  // namespace hg
