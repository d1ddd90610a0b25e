/*
 * Adds falls and flinching to the generic vitals. A hard landing asks for damage through
 * `ChangeHealth`, which the base class answers. The resulting change of health comes back to
 * `OnChanged_Health`, which plays the flinch.
 */
#include "framework/core/vitals/EntityVitals.h"

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"

namespace hg {

void EntityVitals::Describe(Type<EntityVitals>& type) {
    type.Base<GenericVitals>();
    type.Field("m_MinFallSpeed", &EntityVitals::m_MinFallSpeed);
    type.Field("m_MaxFallSpeed", &EntityVitals::m_MaxFallSpeed);
    type.Field("m_HurtAudio", &EntityVitals::m_HurtAudio);
    type.Field("m_TimeBetweenScreams", &EntityVitals::m_TimeBetweenScreams);
    type.Field("m_FallDamageAudio", &EntityVitals::m_FallDamageAudio);
    type.Field("m_Animator", &EntityVitals::m_Animator);
    type.Field("m_GetHitMax", &EntityVitals::m_GetHitMax);
}

void EntityVitals::OnCreate() {
    // Puts the rules for changes in place at creation; the base class sets them again in
    // `OnStart`.
    BecomeTryer();
    Entity()->FallImpact.AddListener({this, &EntityVitals::On_FallImpact});
    Entity()->Health.AddChangeListener({this, &EntityVitals::OnChanged_Health});
    Entity()->Radiation.AddChangeListener({this, &EntityVitals::OnChanged_Radiation});
}

void EntityVitals::OnChanged_Health(float health) {
    const float loss = Entity()->Health.GetPreviousValue() - health;
    if (loss <= 0.0f || !m_Animator)
        return;
    // A drop from 80 to 65 with a maximum of 30 gives 0.5. Larger losses go above 1, as nothing
    // caps the amount. A maximum of 0 counts as a full flinch and avoids the division.
    m_Animator->SetFloat("Get Hit Amount", m_GetHitMax != 0.0f ? std::abs(loss / m_GetHitMax) : 1.0f);
    m_Animator->SetTrigger("Get Hit");
}

void EntityVitals::Scream() {
    if (Time::Now() <= m_NextTimeCanScream)
        return;
    m_HurtAudio.Play(ItemSelection::Method::RandomExcludeLast, m_AudioSource);
    m_NextTimeCanScream = Time::Now() + m_TimeBetweenScreams;
}

void EntityVitals::On_FallImpact(float speed) {
    if (speed < m_MinFallSpeed)
        return;
    // A landing at 7.5 with a maximum of 15 asks for half of `FullVital`, before resistance.
    // Faster ones than the maximum ask for more than all of it, and the clamp in
    // `Try_ChangeHealth` absorbs the excess.
    const float severity = m_MaxFallSpeed > 0.0f ? speed / m_MaxFallSpeed : 1.0f;
    Entity()->ChangeHealth.Try({.Delta = -severity * FullVital});
    m_FallDamageAudio.Play(ItemSelection::Method::Random, m_AudioSource);
}

}  // namespace hg
