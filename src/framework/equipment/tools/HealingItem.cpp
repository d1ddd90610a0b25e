/*
 * Heals the player by a routine that starts as the item is wielded. Heal waits, gives a random
 * amount of health and then stops the player's Healing, checking before each of the two that the
 * healing is still wanted. Nothing in this class starts Healing, so it must be active by the time
 * the health is due.
 */
#include "framework/equipment/tools/HealingItem.h"

#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "engine/time/Routine.h"
#include "engine/time/Wait.h"
#include "framework/equipment/arms/EquipmentHandler.h"

namespace hg {

void HealingItem::HealingSettings::Describe(Type<HealingSettings>& type) {
    type.Field("UseAnimSpeed", &HealingSettings::UseAnimSpeed);
    type.Field("HealTime", &HealingSettings::HealTime);
    type.Field("GiveHealthDelay", &HealingSettings::GiveHealthDelay);
    type.Field("MinHealingAmount", &HealingSettings::MinHealingAmount);
    type.Field("MaxHealingAmount", &HealingSettings::MaxHealingAmount);
}

void HealingItem::Describe(Type<HealingItem>& type) {
    type.Base<EquipmentItem>();
    type.Field("m_HealingSettings", &HealingItem::m_HealingSettings);
    type.Field("m_HealingCameraForces", &HealingItem::m_HealingCameraForces);
    type.Field("m_HealingAudio", &HealingItem::m_HealingAudio);
    type.State("m_IsHealing", &HealingItem::m_IsHealing);
}

void HealingItem::OnCreate() {
    // A kit that was broken off lingers while it is put away, and must not serve a healing begun meanwhile.
    GetPlayer()->Healing.AddStopListener({this, [this] { m_IsHealing = false; }});
}

void HealingItem::Wield(const std::shared_ptr<SaveableItem>&) {
    if (m_IsHealing)
        return;
    m_IsHealing = true;
    SetAnimatorValue("Use Speed", m_HealingSettings.UseAnimSpeed);
    SetAnimatorTrigger("Use");
    StartRoutine(Heal());
}

Routine HealingItem::Heal() {
    m_EHandler->PlayCameraForces(m_HealingCameraForces);
    m_EHandler->PlaySounds(m_HealingAudio);
    SetAnimatorTrigger("Use");

    const float untilHealth = m_HealingSettings.GiveHealthDelay / m_HealingSettings.UseAnimSpeed;
    co_await Wait::Seconds(untilHealth);
    if (IsStillWanted()) {
        const float amount = Random::Range(m_HealingSettings.MinHealingAmount, m_HealingSettings.MaxHealingAmount);
        GetPlayer()->ChangeHealth.Try(HealthEventData{.Delta = amount});
    }

    // A quick clip gives the health early, and this wait fills up the rest of the delay. With a
    // delay of 3 and a speed of 2, the health comes at 1.5 seconds and the end at 3; at a speed of
    // 0.5 it comes at 6, and nothing is left to wait.
    co_await Wait::Seconds(std::max(m_HealingSettings.GiveHealthDelay - untilHealth, 0.0f));
    if (IsStillWanted())
        GetPlayer()->Healing.ForceStop();
    m_IsHealing = false;
}

bool HealingItem::IsStillWanted() const {
    // The flag falls when a healing stops and stays down when another starts, so Active alone
    // would not be enough.
    return m_IsHealing && GetPlayer()->Healing.Active();
}

}  // namespace hg
