#pragma once

#include "engine/scene/Component.h"
#include "framework/core/entity/HealthEventData.h"

#include <vector>

namespace hg {

class AudioSource;
class ParticleSystem;
class RigidBody;

/// A barrel of water that springs a leak wherever it is hit. Every leak drains it faster, and it grows lighter as it
/// empties; how hard the hit was does not matter.
class WaterBarrel final : public Component, public IDamageable {
public:
    static void Describe(Type<WaterBarrel>& type);

    /// A hit without a point or a direction opens no leak, and nor does any hit on an empty barrel.
    void TakeDamage(const HealthEventData& data) override;
    Ref<LivingEntity> GetEntity() const override { return nullptr; }

    float CurrentWaterQuantity() const { return m_CurrentWaterQuantity; }
    int LeakCount() const { return static_cast<int>(m_WaterLeaks.size()); }

private:
    void OnStart() override;
    void OnFrame() override;
    void Drain();

    Ref<AudioSource> m_AudioSource;  ///< The sound of pouring water.
    Ref<RigidBody> m_Rigidbody;
    float m_MassWithoutWater = 15.0f;  ///< Kilograms.
    Ref<ParticleSystem> m_WaterFX;     ///< The template of one leak.
    float m_WaterQuantity = 10.0f;     ///< Each leak lets out one unit a second.
    float m_DefaultStartSpeed = 2.0f;  ///< The speed multiplier of a leak from a full barrel.
    std::vector<Ref<ParticleSystem>> m_WaterLeaks;
    float m_CurrentWaterQuantity = 0.0f;
    float m_InitialMass = 0.0f;
};

}  // namespace hg
