#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/data/Context.h"

namespace hg {

class LivingEntity;

enum class DamageType { Generic, Cut, Hit, Stab, Bullet, Radiation };

void Describe(EnumType<DamageType>& type);

/// One change of health. Name only what applies: `{.Delta = -10.0f, .DamageType = DamageType::Cut}`.
struct HealthEventData {
    static void Describe(Type<HealthEventData>& type);

    float Delta = 0.0f;  ///< Negative is damage, positive is healing.
    Ref<LivingEntity> Source;
    hg::DamageType DamageType = hg::DamageType::Generic;
    Vector3 HitPoint;
    Vector3 HitDirection;
    float HitImpulse = 0.0f;
    Vector3 HitNormal;
};

/// One change of radiation.
struct RadiationEventData {
    float Value = 0.0f;  ///< Negative lowers it.
};

/// Something that weapons can hurt.
class IDamageable {
public:
    virtual void TakeDamage(const HealthEventData& data) = 0;

    /// Empty for a thing that is not alive.
    virtual Ref<LivingEntity> GetEntity() const = 0;

protected:
    ~IDamageable() = default;
};

}  // namespace hg
