#pragma once

#include "world/player/PlayerActionSystem.h"
#include "world/story/SpecificEvent.h"

namespace hg {

/// Remarks on what the player finds, wins and runs out of.
class InventorySpecificEvent final : public SpecificEvent {
public:
    struct ItemReaction : EventDescription {
        static void Describe(Type<ItemReaction>& type);

        bool WhenAdd = false;
        std::string ItemName;
        ItemSourceType NeededSource = ItemSourceType::Game;
    };

    struct BulletEnded : ResetableEventDescription {
        static void Describe(Type<BulletEnded>& type);

        bool ContainsWeapon(std::string_view name) const;

        std::vector<std::string> GunsName;  ///< Item names.
    };

    static void Describe(Type<InventorySpecificEvent>& type);

    /// For the slot machine's hook on a win.
    void TryPlayInSlotMachine() { RunScenario(slotmachine); }

private:
    void SetupListeners() override;
    void OnItemAdded(Ref<const ItemData> item, ItemSourceType source);
    void OnBulletsEnded(Ref<const ItemData> weapon);

    std::vector<ItemReaction> itemsWithReactions;  ///< Only the first that fits is considered.
    BulletEnded weaponsEmptyReactions;
    ResetableEventDescription slotmachine;
};

}  // namespace hg
