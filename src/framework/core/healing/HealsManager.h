#pragma once

#include "framework/core/entity/Player.h"

namespace hg {

/// Starts `Healing` by putting a first-aid kit in the player's hands. The kit heals and stops the activity; it is
/// then used up, and what was held before comes back. A kit that leaves the hands early is lost only if it has healed.
class HealsManager final : public PlayerComponent {
public:
    static void Describe(Type<HealsManager>& type);

    /// The first kit in the backpack, or null.
    std::shared_ptr<SaveableItem> TryGetHealingItem() const;

private:
    void OnCreate() override;
    bool TryStart_Healing();
    void OnStop_Healing();
    void OnHealthChanged(const HealthEventData& change);
    void OnEquippedItemChanged(const std::shared_ptr<SaveableItem>& item);
    void OnDeath();

    /// Ends the healing without the kit's doing.
    void Interrupt();
    void UseUp(const std::shared_ptr<SaveableItem>& kit) const;

    std::string m_HealsContainerName = "Backpack";
    std::string m_HealsItemName = "First Aid Kit";
    bool m_HealWhileRunning = false;
    bool m_HealWithMaxHealth = false;
    std::shared_ptr<SaveableItem> m_beforeStartPrevious;

    std::shared_ptr<SaveableItem> m_kitInUse;
    bool m_kitHasHealed = false;
};

}  // namespace hg
