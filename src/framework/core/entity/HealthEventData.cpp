/*
 * Registers the damage types and the fields of a health event by name for the engine's type
 * description. Both lists are written by hand, so a new enumerator or field needs its own line to
 * be described.
 */
#include "framework/core/entity/HealthEventData.h"

#include "engine/data/Type.h"
#include "framework/core/entity/LivingEntity.h"

namespace hg {

void Describe(EnumType<DamageType>& type) {
    type.Value("Generic", DamageType::Generic);
    type.Value("Cut", DamageType::Cut);
    type.Value("Hit", DamageType::Hit);
    type.Value("Stab", DamageType::Stab);
    type.Value("Bullet", DamageType::Bullet);
    type.Value("Radiation", DamageType::Radiation);
}

void HealthEventData::Describe(Type<HealthEventData>& type) {
    type.Field("Delta", &HealthEventData::Delta);
    type.Field("Source", &HealthEventData::Source);
    // Inside the struct this name means the member, which hides the enumeration; that is why the
    // header writes hg::DamageType for the type.
    type.Field("DamageType", &HealthEventData::DamageType);
    type.Field("HitPoint", &HealthEventData::HitPoint);
    type.Field("HitDirection", &HealthEventData::HitDirection);
    type.Field("HitImpulse", &HealthEventData::HitImpulse);
    type.Field("HitNormal", &HealthEventData::HitNormal);
}

}  // namespace hg
