/*
 * Decides whether an anti-radiation item may be used and how much of a dose passes the suit.
 * `TryStart_Antirad` lowers the radiation at once, but the item is removed only in
 * `OnStop_Antirad`, so a successful start needs a stop to pay for it.
 */
#include "framework/core/healing/RadiationManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "framework/items/Inventory.h"

namespace hg {

void RadiationManager::Describe(Type<RadiationManager>& type) {
    type.Field("m_HealsContainerName", &RadiationManager::m_HealsContainerName);
    type.Field("m_AntiradItemName", &RadiationManager::m_AntiradItemName);
    type.Field("m_ProtectSuitItemName", &RadiationManager::m_ProtectSuitItemName);
    type.Field("m_HealWithMaxHealth", &RadiationManager::m_HealWithMaxHealth);
    type.Field("m_useSound", &RadiationManager::m_useSound);
    type.Field("m_amount", &RadiationManager::m_amount);
    type.Field("m_amountForUse", &RadiationManager::m_amountForUse);
    type.Field("m_amountSuitFactor", &RadiationManager::m_amountSuitFactor);
    type.State("hasEquippedSuit", &RadiationManager::hasEquippedSuit);
}

bool RadiationManager::hasEquippedSuit() const {
    return GetPlayer()->GetInventory()->GetItemCount(m_ProtectSuitItemName) > 0;
}

float RadiationManager::RecalculateRadiation(float value) const {
    // With the default factor a dose of 20 becomes 3 behind the suit, while -15 stays -15.
    return value >= 0.0f && hasEquippedSuit() ? value * m_amountSuitFactor : value;
}

void RadiationManager::OnCreate() {
    Activity& antiradUse = GetPlayer()->AntiradUse;
    antiradUse.AddStartTryer({this, &RadiationManager::TryStart_Antirad});
    antiradUse.AddStopListener({this, &RadiationManager::OnStop_Antirad});
}

bool RadiationManager::TryStart_Antirad() {
    Player& player = *GetPlayer();
    // By default a radiation of 5 is refused and 6 is allowed. `m_HealWithMaxHealth` lifts only
    // this limit, not the need for an item.
    const bool wouldBeWasted = m_currentRadiation() <= m_amountForUse && !m_HealWithMaxHealth;
    if (wouldBeWasted || player.AntiradUse.Active())
        return false;
    if (player.GetInventory()->GetItemCount(m_AntiradItemName) == 0)
        return false;

    if (m_useSound)
        m_useSound->Play();
    // The change is signed, so the negated amount takes radiation away.
    player.ChangeRadiation.Try({-m_amount});
    return true;
}

void RadiationManager::OnStop_Antirad() {
    GetPlayer()->GetInventory()->RemoveItems(m_AntiradItemName, 1, ItemContainerFlags::Storage);
}

}  // namespace hg
