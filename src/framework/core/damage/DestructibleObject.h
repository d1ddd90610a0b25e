#pragma once

#include "engine/physics/RigidBody.h"
#include "framework/core/entity/HealthEventData.h"
#include "framework/core/vitals/GenericVitals.h"
#include "framework/items/ItemPickup.h"

namespace hg {

/// A prop that weapons wear down. At no health it gives way to its broken version, whose pieces fly apart, and drops
/// some of its loot.
class DestructibleObject final : public Component, public IDamageable {
public:
    /// One piece of the broken version.
    class DebrisFragment {
    public:
        static void Describe(Type<DebrisFragment>& type);

        DebrisFragment() = default;
        DebrisFragment(Ref<RigidBody> piece, Vector3 forceMin, Vector3 forceMax)
            : m_Piece(piece), m_DefaultForceMin(forceMin), m_DefaultForceMax(forceMax) {}

        const Ref<RigidBody>& Fragment() const { return m_Piece; }

        /// An impulse drawn between the two bounds, axis by axis.
        void ApplyDefaultForce() const;
        void ApplyCustomForce(Vector3 force, ForceMode mode) const;

    private:
        Ref<RigidBody> m_Piece;
        Vector3 m_DefaultForceMin{0.0f};
        Vector3 m_DefaultForceMax{0.0f};
    };

    static void Describe(Type<DestructibleObject>& type);

    /// Once it has given way, further hits find nothing left to break.
    void TakeDamage(const HealthEventData& data) override;
    Ref<LivingEntity> GetEntity() const override { return nullptr; }

    void DestroyObject(const HealthEventData& data);
    void SpawnLoot();

    float CurrentHealth() const { return m_CurrentHealth; }
    bool IsDestroyed() const { return m_IsDestroyed; }

private:
    void OnStart() override;
    void ThrowFragments(const HealthEventData& data) const;

    float m_InitialHealth = 100.0f;
    DamageResistance m_DamageResistance;
    ItemPickupRandomList m_AllPossibleLoot;
    int m_LootGiveAmount = 1;
    Vector3 m_LootSpawnOffset{0.0f};      ///< In the prop's own axes and scale.
    Ref<SceneObject> m_DestroyedVersion;  ///< Inactive until the prop gives way.
    std::vector<DebrisFragment> m_DebrisFragments;
    bool m_ApplyDefaultDebrisForce = false;  ///< Each piece gets its own drawn push, instead of one from the hit.
    float m_CustomDebrisForceMult = 1.0f;
    float m_CurrentHealth = 0.0f;
    bool m_IsDestroyed = false;
};

}  // namespace hg
