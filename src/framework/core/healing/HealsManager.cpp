/*
 * Runs the player's healing activity around a kit held in the hands. `OnCreate` hooks into the
 * player's events; the start tryer equips the kit, and a stop, a change of equipment or death ends
 * its use. `m_kitInUse` marks a use in progress and is cleared before anything else is triggered,
 * so that events caused by the ending do not end it twice.
 */
#include "framework/core/healing/HealsManager.h"

#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/vitals/GenericVitals.h"
#include "framework/items/Inventory.h"

#include <utility>

namespace hg {

void HealsManager::Describe(Type<HealsManager>& type) {
    type.Field("m_HealsContainerName", &HealsManager::m_HealsContainerName);
    type.Field("m_HealsItemName", &HealsManager::m_HealsItemName);
    type.Field("m_HealWhileRunning", &HealsManager::m_HealWhileRunning);
    type.Field("m_HealWithMaxHealth", &HealsManager::m_HealWithMaxHealth);
}

std::shared_ptr<SaveableItem> HealsManager::TryGetHealingItem() const {
    Inventory& inventory = *GetPlayer()->GetInventory();
    const Ref<ItemContainer> backpack = inventory.GetContainerWithName(m_HealsContainerName);
    // `UseUp` removes from storage containers, so a kit is offered only if the inventory has one.
    if (!backpack || !inventory.HasContainerWithFlags(ItemContainerFlags::Storage))
        return nullptr;
    const Ref<ItemSlot> slot = backpack->FirstSlotHolding(m_HealsItemName);
    return slot ? slot->Item() : nullptr;
}

void HealsManager::OnCreate() {
    Player& player = *GetPlayer();
    player.Healing.AddStartTryer({this, &HealsManager::TryStart_Healing});
    player.Healing.AddStopListener({this, &HealsManager::OnStop_Healing});
    player.ChangeHealth.AddListener({this, &HealsManager::OnHealthChanged});
    player.EquippedItem.AddChangeListener({this, &HealsManager::OnEquippedItemChanged});
    player.Death.AddListener({this, &HealsManager::OnDeath});
}

bool HealsManager::TryStart_Healing() {
    Player& player = *GetPlayer();
    if (player.Run.Active() && !m_HealWhileRunning)
        return false;
    // Radiation lowers the level that counts as unhurt: if `FullVital` were 100, a radiation of 30
    // would make 70 health enough.
    const bool isUnhurt = player.Health.Get() >= FullVital - player.Radiation.Get();
    if ((isUnhurt && !m_HealWithMaxHealth) || player.Healing.Active())
        return false;

    const std::shared_ptr<SaveableItem> kit = TryGetHealingItem();
    if (kit) {
        player.Reload.ForceStop();
        player.Aim.ForceStop();
        player.EquipItem.Try(kit, false);
    }
    // This has to follow the equip, when the previous value is the item that the kit replaced.
    m_beforeStartPrevious = player.EquippedItem.GetPreviousValue();
    m_kitInUse = kit;
    m_kitHasHealed = false;
    return kit != nullptr;
}

void HealsManager::OnStop_Healing() {
    if (!m_kitInUse)
        return;
    // With `m_kitInUse` already cleared, the equip below does not reach `Interrupt` through the
    // change listener.
    UseUp(std::exchange(m_kitInUse, nullptr));
    GetPlayer()->EquipItem.Try(m_beforeStartPrevious, false);
}

void HealsManager::OnHealthChanged(const HealthEventData& change) {
    if (!m_kitInUse || change.Delta <= 0.0f)
        return;
    const Ref<GenericVitals> vitals = GetPlayer()->Object().GetInChildren<GenericVitals>();
    // Regeneration does not count, or a kit put away early would be lost without having healed.
    if (!vitals || !vitals->IsRegeneration(change))
        m_kitHasHealed = true;
}

void HealsManager::OnEquippedItemChanged(const std::shared_ptr<SaveableItem>& item) {
    if (m_kitInUse && item != m_kitInUse)
        Interrupt();
}

void HealsManager::OnDeath() {
    if (!m_kitInUse)
        return;
    Interrupt();

    // Death may have scattered the player's belongings.
    Player& player = *GetPlayer();
    const bool isStillOwned = static_cast<bool>(player.GetInventory()->GetItemSlot(m_beforeStartPrevious));
    player.EquipItem.Try(isStillOwned ? m_beforeStartPrevious : nullptr, false);
}

void HealsManager::Interrupt() {
    const std::shared_ptr<SaveableItem> kit = std::exchange(m_kitInUse, nullptr);
    if (m_kitHasHealed)
        UseUp(kit);
    // The stop listener finds no kit and returns, so it does not bring the former item back over a
    // newly chosen one.
    GetPlayer()->Healing.ForceStop();
}

void HealsManager::UseUp(const std::shared_ptr<SaveableItem>& kit) const {
    Inventory& inventory = *GetPlayer()->GetInventory();
    // A kit that has left the inventory costs nothing more. The removal goes by name and could
    // otherwise take another one.
    if (inventory.GetItemSlot(kit))
        inventory.RemoveItems(kit->Name(), 1, ItemContainerFlags::Storage);
}

}  // namespace hg
