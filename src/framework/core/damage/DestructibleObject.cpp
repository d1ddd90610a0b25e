/*
 * Wears a prop down and replaces it with its broken version. TakeDamage lowers the health by what
 * the resistance lets through, and at zero hands the fatal hit to DestroyObject. That drops the
 * loot, brings in the broken version, throws its fragments using the same hit, and removes the
 * prop last, because the steps before it still read the prop's transform.
 */
#include "framework/core/damage/DestructibleObject.h"

#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

namespace hg {
namespace {

/// The pieces of a broken prop are thrown down and away from its middle, as well as along the hit.
constexpr Vector3 DebrisDownward{0.0f, -1.0f, 0.0f};

}  // namespace

void DestructibleObject::DebrisFragment::Describe(Type<DebrisFragment>& type) {
    type.Field("m_Piece", &DebrisFragment::m_Piece);
    type.Field("m_DefaultForceMin", &DebrisFragment::m_DefaultForceMin);
    type.Field("m_DefaultForceMax", &DebrisFragment::m_DefaultForceMax);
}

// Each axis is drawn on its own, so the direction varies as well as the strength.
void DestructibleObject::DebrisFragment::ApplyDefaultForce() const {
    const float x = Random::Range(m_DefaultForceMin.x, m_DefaultForceMax.x);
    const float y = Random::Range(m_DefaultForceMin.y, m_DefaultForceMax.y);
    const float z = Random::Range(m_DefaultForceMin.z, m_DefaultForceMax.z);
    ApplyCustomForce({x, y, z}, ForceMode::Impulse);
}

void DestructibleObject::DebrisFragment::ApplyCustomForce(Vector3 force, ForceMode mode) const {
    // A fragment without a body is passed over, so an empty entry in the data does no harm.
    if (m_Piece)
        m_Piece->AddForce(force, mode);
}

void DestructibleObject::Describe(Type<DestructibleObject>& type) {
    type.Field("m_InitialHealth", &DestructibleObject::m_InitialHealth);
    type.Field("m_DamageResistance", &DestructibleObject::m_DamageResistance);
    type.Field("m_AllPossibleLoot", &DestructibleObject::m_AllPossibleLoot);
    type.Field("m_LootGiveAmount", &DestructibleObject::m_LootGiveAmount);
    type.Field("m_LootSpawnOffset", &DestructibleObject::m_LootSpawnOffset);
    type.Field("m_DestroyedVersion", &DestructibleObject::m_DestroyedVersion);
    type.Field("m_DebrisFragments", &DestructibleObject::m_DebrisFragments);
    type.Field("m_ApplyDefaultDebrisForce", &DestructibleObject::m_ApplyDefaultDebrisForce);
    type.Field("m_CustomDebrisForceMult", &DestructibleObject::m_CustomDebrisForceMult);
    type.State("CurrentHealth", &DestructibleObject::CurrentHealth);
    type.State("IsDestroyed", &DestructibleObject::IsDestroyed);
}

void DestructibleObject::OnStart() {
    m_CurrentHealth = m_InitialHealth;
}

void DestructibleObject::TakeDamage(const HealthEventData& data) {
    // The other pellets of a shot, or a blast in the same frame, must not break it a second time.
    if (m_IsDestroyed)
        return;
    const float resistance = m_DamageResistance.GetDamageResistance(data);
    // The sign of Delta does not matter: -40 against a resistance of 0.25 takes off 30. The clamp
    // stops at exactly 0, which is what makes the equality test below reliable.
    m_CurrentHealth = Clamp(m_CurrentHealth - std::abs(data.Delta) * (1.0f - resistance), 0.0f, m_InitialHealth);
    if (m_CurrentHealth == 0.0f)
        DestroyObject(data);
}

void DestructibleObject::DestroyObject(const HealthEventData& data) {
    if (m_IsDestroyed)
        return;
    // Set before anything else happens, so that damage arriving while the prop breaks up, or a
    // second direct call, finds it already destroyed.
    m_IsDestroyed = true;
    SpawnLoot();
    if (m_DestroyedVersion) {
        // Moved up to the prop's own parent, so that a broken version kept under the prop does not
        // go with it when it is destroyed below.
        m_DestroyedVersion->GetTransform().SetParent(GetTransform().Parent());
        // Switched on before ThrowFragments, so that the pieces are active when they are pushed.
        m_DestroyedVersion->SetActive(true);
    }
    ThrowFragments(data);
    Object().Destroy();
}

void DestructibleObject::ThrowFragments(const HealthEventData& data) const {
    // The impulse is split evenly: 100 over 5 fragments with a multiplier of 1 gives 20 each. With
    // no fragments the quotient goes unused, as the loop does not run.
    const float share = m_CustomDebrisForceMult * data.HitImpulse / static_cast<float>(m_DebrisFragments.size());
    for (const DebrisFragment& fragment : m_DebrisFragments) {
        if (m_ApplyDefaultDebrisForce) {
            fragment.ApplyDefaultForce();
        } else if (fragment.Fragment()) {
            // Not normalised, so a piece farther from the prop's origin is pushed harder. This
            // origin is still valid because the prop is destroyed only after the throw.
            const Vector3 outward = fragment.Fragment()->GetTransform().Position() - GetTransform().Position();
            fragment.ApplyCustomForce(share * (data.HitDirection + DebrisDownward + outward), ForceMode::Impulse);
        }
    }
}

void DestructibleObject::SpawnLoot() {
    std::vector<Ref<ItemPickup>> loot;
    if (!m_AllPossibleLoot.GetRandomItems(m_LootGiveAmount, loot))
        return;
    // The offset turns with the prop, but the copies get a default rotation whichever way the prop
    // faces.
    const CopyPlace place{.Position = GetTransform().Position() + GetTransform().VectorToWorld(m_LootSpawnOffset),
                          .Rotation = Quaternion()};
    for (const Ref<ItemPickup>& pickup : loot) {
        if (pickup)
            Objects::Copy(*pickup, place);
    }
}

}  // namespace hg
