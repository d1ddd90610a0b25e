/*
 * Decides what becomes of each request to change health or radiation. Requests come in through
 * `ChangeHealth` and `ChangeRadiation`, and the methods that `BecomeTryer` installs refuse them
 * with false or apply them. Regeneration sends its gain the same way, so it meets the same ceiling
 * as any other healing. Radiation lowers that ceiling.
 */
#include "framework/core/vitals/GenericVitals.h"

#include "engine/data/Type.h"

namespace hg {

void DamageResistance::Describe(Type<DamageResistance>& type) {
    type.Field("m_GenericResistance", &DamageResistance::m_GenericResistance);
    type.Field("m_CutResistance", &DamageResistance::m_CutResistance);
    type.Field("m_HitResistance", &DamageResistance::m_HitResistance);
    type.Field("m_StabResistance", &DamageResistance::m_StabResistance);
    type.Field("m_BulletResistance", &DamageResistance::m_BulletResistance);
}

float DamageResistance::GetDamageResistance(const HealthEventData& data) const {
    switch (data.DamageType) {
    case DamageType::Generic: return m_GenericResistance;
    case DamageType::Cut: return m_CutResistance;
    case DamageType::Hit: return m_HitResistance;
    case DamageType::Stab: return m_StabResistance;
    case DamageType::Bullet: return m_BulletResistance;
    // Kinds of damage without a field of their own are taken in full.
    default: return 0.0f;
    }
}

void StatRegenData::Describe(Type<StatRegenData>& type) {
    type.Field("m_Enabled", &StatRegenData::m_Enabled);
    type.Field("m_Pause", &StatRegenData::m_Pause);
    type.Field("m_Speed", &StatRegenData::m_Speed);
}

void GenericVitals::Describe(Type<GenericVitals>& type) {
    type.Field("m_DamageResistance", &GenericVitals::m_DamageResistance);
    type.Field("m_MaxHealth", &GenericVitals::m_MaxHealth);
    type.Field("m_HealthRegeneration", &GenericVitals::m_HealthRegeneration);
    type.Field("m_AudioSource", &GenericVitals::m_AudioSource);
    type.Field("m_HealthDelta", &GenericVitals::m_HealthDelta);
}

void GenericVitals::OnStart() {
    BecomeTryer();
    // Written directly, so neither the clamp nor the refusal for the dead applies to the starting
    // value.
    Entity()->Health.Set(m_MaxHealth);
    Entity()->Radiation.Set(0.0f);
}

void GenericVitals::OnFrame() {
    const float health = Entity()->Health.Get();
    if (m_HealthRegeneration.CanRegenerate() && health < FullVital && health > 0.0f)
        Entity()->ChangeHealth.Try({.Delta = m_HealthRegeneration.RegenDelta()});
}

bool GenericVitals::Try_ChangeHealth(const HealthEventData& data) {
    LivingEntity& entity = *Entity();
    // Healing at full health is refused, but damage still goes through.
    if (IsDead() || (data.Delta > 0.0f && entity.Health.Is(FullVital)))
        return false;

    float delta = data.Delta;
    if (delta < 0.0f)
        delta *= 1.0f - m_DamageResistance.GetDamageResistance(data);
    // With `FullVital` at 100, health at 50, radiation at 30 and a resistance of 0.1, a delta of
    // -40 becomes -36 and leaves 14. A delta of 40 would reach 90, but stops at 70.
    entity.Health.Set(Clamp(entity.Health.Get() + delta, 0.0f, FullVital - entity.Radiation.Get()));
    // Tests the reduced delta, so damage that is resisted entirely does not hold up regeneration.
    if (delta < 0.0f)
        m_HealthRegeneration.Pause();
    return true;
}

bool GenericVitals::Try_ChangeRadiation(const RadiationEventData& data) {
    if (IsDead())
        return false;
    // A negative value lowers the radiation and so raises the ceiling, but gives back no health
    // itself.
    SetRadiation(Entity()->Radiation.Get() + data.Value);
    return true;
}

// The methods are virtual, so an override in a derived class is the one that answers.
void GenericVitals::BecomeTryer() {
    Entity()->ChangeRadiation.SetTryer({this, &GenericVitals::Try_ChangeRadiation});
    Entity()->ChangeHealth.SetTryer({this, &GenericVitals::Try_ChangeHealth});
}

void GenericVitals::SetRadiation(float radiation) {
    LivingEntity& entity = *Entity();
    // Set before the health, so that the request at the end is clamped against the new radiation.
    entity.Radiation.Set(radiation);

    // Death is a health of exactly 0, which an overdose must not skip.
    const float mostHealth = std::max(m_MaxHealth - radiation, 0.0f);
    if (entity.Health.Get() > mostHealth)
        entity.Health.Set(mostHealth);
    // With both `m_MaxHealth` and `FullVital` at 100, a dose of 100 has already brought the health
    // to 0 above, and this request is refused. With an `m_MaxHealth` of 150 it finds 50 left and
    // takes that.
    if (radiation >= FullVital)
        entity.ChangeHealth.Try({.Delta = -m_MaxHealth});
}

}  // namespace hg
