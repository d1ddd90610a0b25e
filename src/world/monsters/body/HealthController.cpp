/*
 * Keeps a monster's health and turns its loss into a damage or a death hook. Hits come in through
 * TakeDamage, while OnFrame catches health that was written directly.
 */
#include "world/monsters/body/HealthController.h"

#include "engine/data/Type.h"

namespace hg {

void HealthController::Describe(Type<HealthController>& type) {
    type.Field("Health", &HealthController::Health);
    type.Field("CanChangeHP", &HealthController::CanChangeHP);
    type.Field("OnDead", &HealthController::OnDead);
    type.Field("OnDamage", &HealthController::OnDamage);
    type.State("IsDead", &HealthController::IsDead);
}

void HealthController::TakeDamage(const HealthEventData& data) {
    if (m_isDead)
        return;
    // Delta is added, so damage is negative: -30 takes 100 down to 70.
    if (CanChangeHP)
        Health += data.Delta;

    if (Health <= 0.0f)
        Die();
    else
        OnDamage.Invoke(data);
}

void HealthController::OnFrame() {
    if (!m_isDead && Health <= 0.0f)
        Die();
}

void HealthController::Die() {
    OnDead.Invoke();
    Health = 0.0f;
    m_isDead = true;
}

}  // namespace hg
